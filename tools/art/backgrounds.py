"""backgrounds"""
import svg
from registry import sprite

"""ui"""
import svg
from registry import sprite

"""enemies"""
import svg
from registry import sprite

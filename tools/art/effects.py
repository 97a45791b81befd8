"""effects"""
import svg
from registry import sprite

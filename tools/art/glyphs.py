"""The sprite font's glyph sheet: white bold glyphs, dark outline, left-aligned per cell."""

import font
from palette import INK
from registry import sprite

U = 1.3            # px per grid unit: caps 13 px tall
TOP = 3.2          # cap top inside the 22 px cell
LEFT = 2.7         # room for the outline on the left


@sprite("spr_font_glyphs")
def font_glyphs(doc, i):
    ch = chr(33 + i)
    return font.glyph_layers(ch, LEFT, TOP, U, [(4.6, INK), (2.5, "#ffffff")])

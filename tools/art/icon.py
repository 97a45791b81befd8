"""The game's icon for desktops and the page: a red cannon on its plate aiming at a bend of
the road, on a grass badge. One 256 x 256 drawing; the PNG sizes are rasterized from it by the
build (packaging/render_icon.cpp), so they are the same picture as the SVG."""

import os

import svg
from palette import INK
import turrets

SIZE = 256


class _Info:
    name, frames, w, h, ox, oy = "icon", 1, SIZE, SIZE, 0.0, 0.0


def drawing(d):
    s = SIZE
    road = [(50, 208), (104, 190), (146, 142), (174, 86), (208, 50)]
    out = [svg.rect(8, 8, s - 16, s - 16, rx=44,
                    fill=d.lin([(0, "#5fae48"), (1, "#2c6a2a")], 0, 0, 0.4, 1),
                    stroke=INK, sw=8),
           svg.g([svg.polyline(road, stroke="#1e1a14", sw=58, lj="round", lc="round"),
                  svg.polyline(road, stroke="#8a6a44", sw=48, lj="round", lc="round"),
                  svg.polyline(road, stroke="#b08a5a", sw=36, lj="round", lc="round"),
                  svg.polyline(road, stroke="#e8d6a8", sw=3, lj="round", lc="round", op=0.6,
                               stroke_dasharray="10 12")]),
           svg.g(turrets.base(d, "piercing", 17), tf="translate(88,92) scale(2.9)"),
           svg.g(turrets.head(d, "red", 1.0), tf="translate(88,92) rotate(40) scale(3.3)")]
    return out


def write(root):
    d = svg.Doc(_Info())
    d.add_frame(0, drawing(d))
    out = os.path.join(root, "packaging", "turret-road.svg")
    with open(out, "w") as f:
        f.write(d.text())
    return out

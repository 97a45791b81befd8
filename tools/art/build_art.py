#!/usr/bin/env python3
"""Draws every sprite of assets/sprites.manifest into assets/sprites/*.svg.

Run from anywhere: tools/art/build_art.py [name ...]  (no names: all sprites and the icon;
`icon` names the icon).
Each sprite module registers drawing functions by sprite name; a function gets the strip
document and a frame index and returns that frame's elements, drawn around the origin."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import registry  # noqa: E402
import svg  # noqa: E402
import turrets, enemies, effects, ui, backgrounds, glyphs  # noqa: E402,F401
import icon  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


class Info:
    def __init__(self, fields):
        self.name = fields[0]
        self.frames, self.w, self.h = int(fields[1]), int(fields[2]), int(fields[3])
        self.ox, self.oy = float(fields[4]), float(fields[5])
        self.box = tuple(int(v) for v in fields[6:10])
        self.file = fields[10]


def read_manifest():
    infos = []
    with open(os.path.join(ROOT, "assets", "sprites.manifest")) as f:
        for raw in f:
            line = raw.strip()
            if line and not line.startswith("#"):
                infos.append(Info(line.split()))
    return infos


def main(names):
    infos = read_manifest()
    missing = [i.name for i in infos if i.name not in registry.DRAWERS]
    if missing:
        print("no drawing for:", " ".join(missing))
    for info in infos:
        if names and info.name not in names:
            continue
        drawer = registry.DRAWERS.get(info.name)
        if drawer is None:
            continue
        doc = svg.Doc(info)
        for i in range(info.frames):
            doc.add_frame(i, drawer(doc, i))
        out = os.path.join(ROOT, "assets", info.file)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            f.write(doc.text())
    if not names or "icon" in names:
        icon.write(ROOT)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Reports sprite frames that draw outside their own cell (which would bleed into the
neighbouring frame of the strip, or be cut off). Renders every frame alone with a margin around the cell,
using the game's loader, and measures what lands in the margin.

Usage: tools/art/check_bounds.py [name ...]"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_art  # noqa: E402
import registry  # noqa: E402
import svg  # noqa: E402

M = 8


def main(names):
    tmp = tempfile.mkdtemp()
    tool = os.path.join(tmp, "svg_to_png")
    flags = subprocess.check_output(["sdl2-config", "--cflags", "--libs"], text=True).split()
    subprocess.check_call(["cc", "-O2", os.path.join(HERE, "svg_to_png.c"), "-o", tool] + flags +
                          ["-lSDL2_image"])
    jobs = []
    for info in build_art.read_manifest():
        if (names and info.name not in names) or info.name.startswith("spr_bg_"):
            continue  # backgrounds run their roads off the screen on purpose
        for i in range(info.frames):
            doc = svg.Doc(info)
            doc.add_frame(0, registry.DRAWERS[info.name](doc, i))
            text = doc.text().replace(
                f'width="{info.w * info.frames}" height="{info.h}" '
                f'viewBox="0 0 {info.w * info.frames} {info.h}"',
                f'width="{info.w + 2 * M}" height="{info.h + 2 * M}" '
                f'viewBox="{-M} {-M} {info.w + 2 * M} {info.h + 2 * M}"')
            base = os.path.join(tmp, f"{info.name}_{i}")
            with open(base + ".svg", "w") as f:
                f.write(text)
            jobs.append((info, i, base))
    if not jobs:
        return 0
    args = []
    for _, _, base in jobs:
        args += [base + ".svg", base + ".png"]
    subprocess.check_call([tool] + args, stdout=subprocess.DEVNULL)
    bad = 0
    for info, i, base in jobs:
        # Clear the cell itself; whatever stays opaque lies outside it.
        out = subprocess.check_output(
            ["convert", base + ".png", "-alpha", "on", "-region",
             f"{info.w}x{info.h}+{M}+{M}", "-alpha", "transparent", "+region",
             "-format", "%[fx:maxima.a]", "info:"], text=True)
        if float(out) > 0.25:
            what = "bleeds into its neighbour" if info.frames > 1 else "is cut off at the edge"
            print(f"{info.name} frame {i}: {what} (alpha {float(out):.2f})")
            bad += 1
    print(f"{len(jobs)} frames checked, {bad} outside their cell")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Composes a 1x mock-up of a battlefield from the rendered sprites (HUD text set with the
glyph sheet, turrets on their bases, enemies with health bars, the build bar), to judge the art
at the size players see it. Needs ImageMagick and a C compiler with SDL2_image.

Usage: tools/art/preview_scene.py OUT.png [easy|medium|hard|extreme]"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_art  # noqa: E402

ROOT = build_art.ROOT


def main(out, level):
    tmp = tempfile.mkdtemp()
    tool = os.path.join(tmp, "svg_to_png")
    flags = subprocess.check_output(["sdl2-config", "--cflags", "--libs"], text=True).split()
    subprocess.check_call(["cc", "-O2", os.path.join(HERE, "svg_to_png.c"), "-o", tool] + flags +
                          ["-lSDL2_image"])
    infos = {i.name: i for i in build_art.read_manifest()}
    args = []
    for i in infos.values():
        args += [os.path.join(ROOT, "assets", i.file), os.path.join(tmp, i.name + ".png")]
    subprocess.check_call([tool] + args, stdout=subprocess.DEVNULL)

    def frame(name, k):
        i = infos[name]
        p = os.path.join(tmp, f"{name}_{k}.png")
        if not os.path.exists(p):
            subprocess.check_call(["convert", os.path.join(tmp, name + ".png"), "-crop",
                                   f"{i.w}x{i.h}+{k * i.w}+0", "+repage", p])
        return p

    ops = []

    def put(name, x, y, k=0, rotate=0):
        """Draws a sprite frame with its origin at (x, y), optionally rotated (ccw degrees)."""
        i = infos[name]
        p = frame(name, k)
        if rotate:
            rp = os.path.join(tmp, f"{name}_{k}_r{rotate}.png")
            subprocess.check_call(["convert", p, "-background", "none", "-rotate", str(-rotate),
                                   rp])
            size = subprocess.check_output(["identify", "-format", "%w %h", rp], text=True)
            w, h = (int(v) for v in size.split())
            ops.extend([rp, "-geometry", f"+{int(x - w / 2)}+{int(y - h / 2)}", "-composite"])
            return
        ops.extend([p, "-geometry", f"+{int(x - i.ox)}+{int(y - i.oy)}", "-composite"])

    widths = {}

    def glyph_width(c):
        if c not in widths:
            p = frame("spr_font_glyphs", ord(c) - 33)
            box = subprocess.check_output(["convert", p, "-trim", "-format", "%w %X", "info:"],
                                          text=True).split()
            widths[c] = int(box[0]) + int(box[1].lstrip("+"))
        return widths[c]

    def text(s, x, y):
        for c in s:
            if c == " ":
                x += 6
                continue
            put("spr_font_glyphs", x, y, ord(c) - 33)
            x += glyph_width(c) + 2

    put(f"spr_bg_{level}", 0, 0)
    put("spr_tree", 90, 190)
    put("spr_rock", 330, 220, 0)
    put("spr_rock", 560, 380, 2)
    put("spr_mark_big", 300, 300)
    for kind, base, x, y, k, ang in (("spr_redturret", "spr_piercing_cannon_b", 250, 250, 0, 30),
                                     ("spr_blueturret", "spr_freezing_cannon_b", 150, 140, 1, 0),
                                     ("spr_greenturret_atk", "spr_posion_cannon_b", 390, 230, 1,
                                      200),
                                     ("spr_purpleturret", "spr_freezing_cannon_b", 520, 220, 2,
                                      90),
                                     ("spr_teleporter", "spr_piercing_cannon_b", 600, 90, 0, 270),
                                     ("spr_ultimate", "spr_ultimate_b", 540, 330, 0, 160)):
        put(base, x, y)
        put(kind, x, y, k, ang)
    for x, y, k, ang in ((200, 150, 0, 270), (200, 230, 1, 270), (330, 300, 2, 0),
                         (450, 210, 3, 90)):
        put("spr_android", x, y, k, ang)
        if k == 1:
            put("spr_wings", x, y, k)
        put("spr_glow", x, y - 16, 46 - 12 * k)
    put("spr_android_ghost", 330, 300, 0)
    put("spr_snowflake", 336, 296, 0)
    put("spr_boss_tank", 650, 250, 0, 270)
    put("spr_glow", 650, 234, 30)
    put("spr_aircraft", 300, 60, 0)
    put("spr_glow", 300, 44, 40)
    put("spr_stealthplane", 700, 380, 1)
    put("spr_piercing", 270, 200, 3, 30)
    put("spr_freezing", 180, 160, 0)
    put("spr_explosion", 420, 300, 2)
    put("spr_stuned", 450, 210, 1)
    put("sprMoney", 40, 5)
    text("400", 70, 5)
    put("sprShield", 190, 5)
    text("10", 220, 5)
    text("Wave: 12 => 39", 300, 5)
    for k, b in enumerate(("piercing_cannon", "freezing_cannon", "posion_cannon", "stuning_tower",
                           "teleporter", "ultimate")):
        put(f"spr_btn_{b}", 8 + 68 * k, 412, 1 if k == 1 else 0)
    text("$100", 8 + 68 * 1 - 7 + 2, 412 - 40 + 10)
    put("spr_upgrade", 440, 448)
    put("spr_sell", 518, 448)
    put("spr_btn_nextwave", 740, 452)
    for name, x in (("spr_load", 650), ("spr_save", 690), ("spr_pause", 730)):
        put(name, x, 38)
    put("spr_btn_menu", 772, 38)
    # Composite in chunks: one convert call with hundreds of layers is fine.
    subprocess.check_call(["convert", "-size", "800x480", "xc:black"] + ops + [out])
    print(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/scene.png",
         sys.argv[2] if len(sys.argv) > 2 else "easy")

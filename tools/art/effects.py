"""Projectiles, impact flashes, markers, explosions, scorch marks and the scenery."""

import math
import random

import svg
from palette import INK
from registry import sprite


def pulse(i, period):
    return 0.5 + 0.5 * math.sin(2 * math.pi * i / period)


def glow(d, colour, r, opacity=0.8, cx=0, cy=0):
    return svg.circle(cx, cy, r, fill=d.rad([(0, colour, opacity), (1, colour, 0)]))


# --- projectiles -----------------------------------------------------------------------

@sprite("spr_piercing")
def piercing(d, i):
    p = pulse(i, 6)
    return [svg.ellipse(0, 0, 6, 2.6 + 0.4 * p, fill=d.rad([(0, "#ff6040", 0.9),
                                                          (1, "#ff2010", 0)])),
            svg.polygon([(5.8, 0), (0, -2), (-5, -1), (-5.8, 0), (-5, 1), (0, 2)],
                        fill="#e02828", stroke="#500810", sw=0.8, lj="round"),
            svg.polygon([(4.5, 0), (0, -0.9), (-3.5, 0), (0, 0.9)], fill="#fff0c8",
                        fo=0.7 + 0.3 * p)]


@sprite("spr_freezing")
def freezing(d, i):
    p = pulse(i, 8)
    rot = i * 15
    shard = svg.g([svg.polygon([(5, 0), (1.5, -2.6), (-4.2, -1.6), (-5, 0), (-4.2, 1.6),
                                (1.5, 2.6)], fill=d.lin([(0, "#ffffff"), (1, "#4aa8f0")]),
                               stroke="#10305a", sw=0.9, lj="round"),
                   svg.line(-3.5, 0, 4, 0, stroke="#ffffff", sw=0.7, op=0.8)],
                  tf=f"rotate({rot})")
    return [glow(d, "#a8e4ff", 5.8, 0.5 + 0.3 * p), shard,
            svg.circle(1.2, -1.2, 0.6 + 0.6 * p, fill="#ffffff")]


@sprite("spr_posion")
def posion(d, i):
    k = 2 * math.pi * i / 18
    pts = []
    for j in range(8):
        a = 2 * math.pi * j / 8
        r = 3.9 + 0.7 * math.sin(3 * a + k) + 0.3 * math.cos(2 * a - 2 * k)
        pts.append((r * math.cos(a), r * math.sin(a)))
    return [glow(d, "#8aff40", 6, 0.45),
            svg.polygon(pts, fill=d.rad([(0, "#e0ff90"), (0.6, "#4cc020"), (1, "#1e6a10")],
                                        cx=0.4, cy=0.35), stroke="#123c08", sw=0.9, lj="round"),
            svg.circle(-1.3, -1.4, 1.1, fill="#ffffff", fo=0.8),
            svg.circle(1.5, 1.2, 0.7, fill="#f0ffc0", fo=0.7)]


def jagged(rnd, a, r0, r1, n=3, amp=1.0):
    pts = []
    for k in range(n + 1):
        r = r0 + (r1 - r0) * k / n
        off = rnd.uniform(-amp, amp) if 0 < k < n else 0
        pts.append((r * math.cos(a) - off * math.sin(a), r * math.sin(a) + off * math.cos(a)))
    return pts


@sprite("spr_stun")
def stun(d, i):
    rnd = random.Random(100 + i)
    out = [glow(d, "#c070ff", 7, 0.6)]
    for k in range(5):
        a = 2 * math.pi * (k / 5 + rnd.uniform(0, 0.1) + i * 0.07)
        out.append(svg.polyline(jagged(rnd, a, 1.5, rnd.uniform(4.5, 6.5)), stroke="#f4e0ff",
                                sw=1.0, lj="round"))
    out += [svg.circle(0, 0, 2.6 + 0.5 * pulse(i, 4), fill="#b060ff", stroke="#3a0c6a", sw=0.8),
            svg.circle(0, 0, 1.2, fill="#ffffff")]
    return out


@sprite("spr_teleport")
def teleport(d, i):
    p = i / 10.0
    return [glow(d, "#60f0ff", 7, 0.55),
            svg.circle(0, 0, 2 + 4.5 * p, fill="none", stroke="#e8ffff", sw=1.0, so=1 - p),
            svg.circle(0, 0, 3.4, fill=d.rad([(0, "#ffffff"), (0.55, "#8ff4ff"), (1, "#1aa0b4")]),
                       stroke="#0a4a58", sw=0.8),
            svg.circle(-1, -1, 0.9, fill="#ffffff")]


@sprite("spr_ultimate_shot")
def ultimate_shot(d, i):
    rot = i * 7.5
    rays = svg.polygon(svg.star_points(0, 0, 9.5, 4, 6, rot), fill="#ffe070",
                       fo=0.35 + 0.3 * pulse(i, 6))
    return [glow(d, "#ffb020", 10, 0.7), rays,
            svg.circle(0, 0, 5, fill=d.rad([(0, "#ffffff"), (0.4, "#fff08a"), (1, "#f07a10")]),
                       stroke="#6a3000", sw=1),
            svg.circle(-1.5, -1.5, 1.4, fill="#ffffff", fo=0.9)]


# --- impact flashes --------------------------------------------------------------------

FLASH_COLOURS = {
    "spr_piercing_e": ("#ff5030", "#ffd080"),
    "spr_freezing_e": ("#5ab8ff", "#ffffff"),
    "spr_stun_e": ("#b060ff", "#f4e0ff"),
    "spr_posion_e": ("#50d020", "#e0ff90"),
    "spr_teleport_e": ("#30e0f0", "#ffffff"),
    "spr_ultimate_e": ("#ff9a10", "#fff4b0"),
}


def burst(d, name, i):
    outer, inner = FLASH_COLOURS[name]
    n = d.frames
    t = i / (n - 1)
    R = min(d.w, d.h) / 2 - 1
    rnd = random.Random(sum(map(ord, name)))
    out = []
    if t < 1:
        out.append(svg.circle(0, 0, R * (0.4 + 0.2 * t), fill=d.rad([(0, inner, 1),
                                                                    (0.6, outer, 0.8),
                                                                    (1, outer, 0)]),
                              fo=(1 - t) ** 1.5))
    out.append(svg.circle(0, 0, R * (0.3 + 0.65 * t), fill="none", stroke=outer,
                          sw=max(0.6, 2.6 * (1 - t)), so=1 - t))
    for k in range(8):
        a = 2 * math.pi * k / 8 + rnd.uniform(-0.2, 0.2)
        r0, r1 = R * (0.2 + 0.6 * t), R * (0.45 + 0.55 * t)
        x0, y0, x1, y1 = r0 * math.cos(a), r0 * math.sin(a), r1 * math.cos(a), r1 * math.sin(a)
        if name == "spr_posion_e":
            out.append(svg.circle(x1, y1, max(0.5, 2.0 * (1 - t)), fill=outer, fo=1 - t * 0.8,
                                  stroke="#124008", sw=0.5))
        elif name == "spr_stun_e":
            out.append(svg.polyline(jagged(rnd, a, r0, r1, 3, 1.2), stroke=inner,
                                    sw=1.1 * (1 - t) + 0.4, so=1 - t * 0.8))
        elif name == "spr_freezing_e":
            out.append(svg.polygon([(x1, y1), (x0 - 0.8 * math.sin(a), y0 + 0.8 * math.cos(a)),
                                    (x0 + 0.8 * math.sin(a), y0 - 0.8 * math.cos(a))],
                                   fill=inner, fo=1 - t * 0.8, stroke=outer, sw=0.5))
        else:
            out.append(svg.line(x0, y0, x1, y1, stroke=inner, sw=1.3 * (1 - t) + 0.4,
                                so=1 - t * 0.8, lc="round"))
    if name == "spr_teleport_e":
        out.append(svg.circle(0, 0, R * (0.1 + 0.4 * t), fill="none", stroke="#ffffff",
                              sw=1.2, so=1 - t))
    return out


for _n in FLASH_COLOURS:
    sprite(_n)(lambda d, i, _n=_n: burst(d, _n, i))


# --- markers ---------------------------------------------------------------------------

def crystal(r, stroke_col, fill_col, width, outline=INK, outline_w=None):
    arms = []
    for k in range(6):
        a = math.radians(60 * k - 90)
        c, s = math.cos(a), math.sin(a)
        arms.append([(0, 0), (r * c, r * s)])
        m = r * 0.55
        for side in (-1, 1):
            b = a + side * math.radians(45)
            arms.append([(m * c, m * s), (m * c + r * 0.35 * math.cos(b),
                                          m * s + r * 0.35 * math.sin(b))])
    out = []
    ow = outline_w if outline_w is not None else width + 1.6
    for a in arms:
        out.append(svg.polyline(a, stroke=outline, sw=ow, lc="round"))
    for a in arms:
        out.append(svg.polyline(a, stroke=stroke_col, sw=width, lc="round"))
    out.append(svg.circle(0, 0, width * 1.1, fill=fill_col))
    return out


@sprite("spr_slowed")
def slowed(d, i):
    return crystal(6.4, "#cfefff", "#ffffff", 1.4, outline="#1a4a80")


@sprite("spr_snowflake")
def snowflake(d, i):
    if i == 0:
        return crystal(3.2, "#ffffff", "#ffffff", 0.8, outline="#6a9ac8", outline_w=1.6)
    if i == 1:
        return [svg.polygon(svg.star_points(0, 0, 3.4, 1.3, 6), fill="#ffffff", stroke="#6a9ac8",
                            sw=0.6)]
    return [svg.circle(0, 0, 2.4, fill="#ffffff", stroke="#6a9ac8", sw=0.6),
            svg.circle(-0.7, -0.7, 0.8, fill="#e0f4ff")]


@sprite("spr_stuned")
def stuned(d, i):
    out = []
    for k in range(3):
        a = math.radians(i * 30 + k * 120)
        x, y = 8.5 * math.cos(a), 3.2 * math.sin(a)
        size = 2.6 + 0.7 * math.sin(a)  # nearer stars (lower) are bigger
        out.append((y, svg.polygon(svg.star_points(x, y, size, size * 0.45, 5),
                                   fill="#ffe23a", stroke=INK, sw=0.7, lj="round")))
    out.sort(key=lambda e: e[0])
    bolt = svg.polyline([(1.5, -5.5), (-0.8, -1), (1, -1), (-1.5, 4)], stroke="#c080ff", sw=1.1,
                        lj="round", so=0.5 + 0.5 * (i % 2))
    return [bolt] + [e[1] for e in out]


# --- explosions ------------------------------------------------------------------------

def explosion(d, i, R, seed, air=False):
    rnd = random.Random(seed)
    puffs = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.15, 0.55), rnd.uniform(0.35, 0.6))
             for _ in range(7)]
    # Keep the cloud's outline centred on the origin whatever the draw gave.
    xs = [(dist * math.cos(a) - size, dist * math.cos(a) + size) for a, dist, size in puffs]
    ys = [(dist * math.sin(a) - size, dist * math.sin(a) + size) for a, dist, size in puffs]
    mx = (min(x[0] for x in xs) + max(x[1] for x in xs)) / 2
    my = (min(y[0] for y in ys) + max(y[1] for y in ys)) / 2
    puffs = [(math.atan2(dist * math.sin(a) - my, dist * math.cos(a) - mx),
              math.hypot(dist * math.cos(a) - mx, dist * math.sin(a) - my), size)
             for a, dist, size in puffs]
    out = []
    if i < 4:
        t = (i + 1) / 4.0
        r = R * (0.35 + 0.55 * t)
        if air and i < 2:
            out.append(svg.circle(0, 0, R * 0.95, fill=d.rad([(0, "#ffffff", 0.9),
                                                              (1, "#ffe080", 0)])))
        for a, dist, size in puffs:
            x, y = r * dist * math.cos(a), r * dist * math.sin(a)
            out.append(svg.circle(x, y, r * size, fill="#d8401a", stroke="#5a1408", sw=1))
        for a, dist, size in puffs:
            x, y = r * dist * math.cos(a), r * dist * math.sin(a)
            out.append(svg.circle(x, y, r * size * 0.78, fill="#ff9a20"))
        out.append(svg.circle(0, 0, r * 0.55, fill=d.rad([(0, "#ffffff"), (0.5, "#fff27a"),
                                                          (1, "#ffc030")])))
        if air:
            for k in range(8):
                a = 2 * math.pi * k / 8 + 0.3
                out.append(svg.line(r * 0.6 * math.cos(a), r * 0.6 * math.sin(a),
                                    min(R, r * 1.2) * math.cos(a), min(R, r * 1.2) * math.sin(a),
                                    stroke="#fff4c0", sw=1.4, lc="round"))
    else:
        t = (i - 3) / 4.0
        r = R * (0.8 + 0.15 * t)
        fade = 1 - t * 0.85
        for a, dist, size in puffs:
            x, y = r * dist * math.cos(a), r * dist * math.sin(a) - 3 * t
            out.append(svg.circle(x, y, r * size * (0.8 + 0.2 * t), fill="#55504c",
                                  fo=0.85 * fade, stroke="#2a2624", sw=1, so=0.6 * fade))
        for a, dist, size in puffs[:4]:
            x, y = r * dist * math.cos(a), r * dist * math.sin(a) - 3 * t
            out.append(svg.circle(x - r * 0.1, y - r * 0.1, r * size * 0.5, fill="#8a847e",
                                  fo=0.7 * fade))
        if i < 6:
            for a, dist, size in puffs[::2]:
                x, y = r * dist * 0.6 * math.cos(a), r * dist * 0.6 * math.sin(a)
                out.append(svg.circle(x, y, r * 0.12 * (6 - i), fill="#ff7a20", fo=0.8))
    return out


sprite("spr_explosion")(lambda d, i: explosion(d, i, 22, 11))
sprite("spr_explosion2")(lambda d, i: explosion(d, i, 30, 23))
sprite("spr_explosion3")(lambda d, i: explosion(d, i, 22, 37, air=True))


@sprite("spr_mark_big")
def mark_big(d, i):
    rnd = random.Random(5)
    out = [svg.circle(0, 0, 19, fill=d.rad([(0, "#0a0806", 0.9), (0.55, "#1a1410", 0.7),
                                            (1, "#1a1410", 0)]))]
    for k in range(9):
        a = 2 * math.pi * k / 9 + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(13, 18.5)
        out.append(svg.polygon([(4 * math.cos(a - 0.3), 4 * math.sin(a - 0.3)),
                                (r * math.cos(a), r * math.sin(a)),
                                (4 * math.cos(a + 0.3), 4 * math.sin(a + 0.3))],
                               fill="#100c0a", fo=0.55))
    out.append(svg.path(svg.blob(0, 0, 8, rnd, 8, 0.3), fill="#050404", fo=0.75))
    return out


# --- scenery ---------------------------------------------------------------------------

def rock_shape(d, rnd, cx, cy, r, squash=0.8):
    body = []
    n = 7
    for k in range(n):
        a = 2 * math.pi * k / n + rnd.uniform(-0.2, 0.2)
        rr = r * rnd.uniform(0.8, 1.05)
        body.append((cx + rr * math.cos(a), cy + rr * squash * math.sin(a)))
    top = [p for p in body if p[1] <= cy]
    return [svg.polygon(body, fill=d.lin([(0, "#c8c4bc"), (0.5, "#8a857c"), (1, "#4a4640")],
                                         0, 0, 0.4, 1), stroke=INK, sw=1.2, lj="round"),
            svg.polyline(top, stroke="#eeeae0", sw=1, so=0.6),
            svg.line(cx - r * 0.3, cy + r * 0.1, cx + r * 0.2, cy - r * 0.2, stroke="#3a3630",
                     sw=0.8)]


@sprite("spr_rock")
def rock(d, i):
    rnd = random.Random(40 + i)
    out = [svg.ellipse(1, 9, 12, 3.5, fill="#000000", fo=0.25)]
    if i == 0:
        out += rock_shape(d, rnd, 0, 1, 10.5)
    elif i == 1:
        out += rock_shape(d, rnd, -3, 2, 8.5) + rock_shape(d, rnd, 6, 5.5, 5)
    else:
        out += rock_shape(d, rnd, 0, 4, 11.5, 0.55)
        out += [svg.ellipse(-3, 0.5, 3.5, 1.4, fill="#5a8a3a", fo=0.9),
                svg.ellipse(3, 1.5, 2, 1, fill="#6a9a48", fo=0.9)]
    return out


@sprite("spr_tree")
def tree(d, i):
    rnd = random.Random(3)
    out = [svg.ellipse(3, 12, 16, 4.5, fill="#000000", fo=0.28),
           svg.path("M-2.6,13 L-1.8,-6 L1.8,-6 L2.6,13 Z", fill=d.lin([(0, "#8a5a30"),
                                                                        (1, "#4a2c14")], 0, 0,
                                                                       1, 0),
                    stroke=INK, sw=1.1)]
    blobs = [(-9, -18, 9), (9, -17, 9.5), (0, -27, 10.5), (-2, -14, 9), (5, -26, 7)]
    for x, y, r in blobs:
        out.append(svg.circle(x, y, r + 1, fill=INK))
    for x, y, r in blobs:
        out.append(svg.circle(x, y, r, fill=d.rad([(0, "#8ed05a"), (0.6, "#4a9a30"),
                                                   (1, "#2a6a1c")], cx=0.4, cy=0.3)))
    for _ in range(6):
        x, y = rnd.uniform(-12, 10), rnd.uniform(-32, -14)
        out.append(svg.circle(x, y, rnd.uniform(1, 2), fill="#b8ec80", fo=0.6))
    return out


@sprite("spr_mist")
def mist(d, i):
    rnd = random.Random(9)
    out = []
    for _ in range(9):
        x, y = rnd.uniform(-50, 50), rnd.uniform(-14, 14)
        rx, ry = rnd.uniform(22, 32), rnd.uniform(12, 20)
        out.append(svg.ellipse(x, y, rx, ry, fill=d.rad([(0, "#ffffff", 0.32),
                                                         (0.6, "#f4f8ff", 0.16),
                                                         (1, "#ffffff", 0)])))
    return out


@sprite("spr_path_marker")
def path_marker(d, i):
    return [svg.rect(-16, -16, 32, 32, fill="#ff00ff", fo=0.4)]

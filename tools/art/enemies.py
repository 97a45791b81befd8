"""Enemies seen from above, facing right (the game rotates them to their heading), their frost
overlays, the wings, the health bar and the debris they leave."""

import math
import random

import svg
from palette import INK, STEEL, GUNMETAL
from registry import sprite

ARMOUR = ("#2a303c", "#8a95a8", "#e2e8f0")   # the androids' pale steel plating
VISOR = "#ff3b2f"
KHAKI = ("#4a3c1c", "#a08a4a", "#e2d29a")
TANK_DARK = ("#1c2026", "#3c434e", "#7a8494")
HAZARD = "#e88a1a"
AIR = ("#2e3a48", "#6a7f94", "#c2d2e2")
STEALTH = ("#0e1016", "#262a36", "#4e5668")

ICE_FILL = ("#5aa8e8", "#bfe8ff")
ICE_EDGE = "#e8f8ff"


def shade(d, ramp, vertical=True):
    if vertical:
        return d.lin([(0, ramp[2]), (0.4, ramp[1]), (0.8, ramp[1]), (1, ramp[0])])
    return d.rad([(0, ramp[2]), (0.4, ramp[1]), (0.85, ramp[1]), (1, ramp[0])], cx=0.55,
                 cy=0.35, r=0.75)


def ice(d):
    return d.lin([(0, ICE_FILL[1]), (1, ICE_FILL[0])], 0, 0, 1, 1)


def frost(d, shapes, highlight):
    """A frost overlay: the body's outline filled with translucent ice and a white glint."""
    return [svg.g(shapes, fill=ice(d), stroke=ICE_EDGE, sw=1.0, fo=0.55, so=0.9),
            highlight]


# --- android ---------------------------------------------------------------------------

def android(d, i):
    s = math.sin(2 * math.pi * i / 4)
    out = []
    for side, sign in ((-1, 1), (1, -1)):
        fx = 4 * s * sign
        out.append(svg.rect(fx - 2.8, side * 3.8 - 1.8, 5.6, 3.6, rx=1.3, fill=GUNMETAL[0],
                            stroke=INK, sw=1))
    out.append(svg.rect(-8, -3.4, 3.8, 6.8, rx=1, fill="#c23a2a", stroke=INK, sw=1))
    for side, sign in ((-1, -1), (1, 1)):
        ax = 2.6 * s * sign
        out += [svg.ellipse(ax + 0.8, side * 8.2, 3, 2.2, fill=shade(d, ARMOUR), stroke=INK,
                            sw=1),
                svg.circle(ax + 3.4, side * 8.2, 1.3, fill=GUNMETAL[1], stroke=INK, sw=0.8)]
    out += [svg.ellipse(-0.6, 0, 4.8, 7.8, fill=shade(d, ARMOUR, False), stroke=INK, sw=1.1),
            svg.path("M-3.6,-5 A5,7 0 0 0 -3.6,5", stroke=ARMOUR[0], sw=0.9, fill="none"),
            svg.circle(1.2, 0, 4, fill=shade(d, STEEL, False), stroke=INK, sw=1.1),
            svg.path("M2.8,-2.8 A3.8,3.8 0 0 1 2.8,2.8", stroke=VISOR, sw=2, fill="none",
                     lc="round"),
            svg.circle(4, 0, 0.9, fill="#ffe0b0"),
            svg.path("M-3,-5.5 A4.5,7 0 0 1 0.5,-7", stroke="#ffffff", sw=1, fill="none",
                     op=0.8)]
    return out


sprite("spr_android")(android)


@sprite("spr_android_ghost")
def android_ghost(d, i):
    shapes = [svg.ellipse(0.8, -8.2, 3.2, 2.4), svg.ellipse(0.8, 8.2, 3.2, 2.4),
              svg.ellipse(-0.6, 0, 5, 8), svg.circle(1.2, 0, 4.2)]
    glint = svg.path("M-3,-4 L0,-6 M-2,2 L1,-1", stroke="#ffffff", sw=1, lc="round", op=0.9)
    return frost(d, shapes, glint)


def wing_shapes(tip_y):
    out = []
    for sign in (-1, 1):
        tx = 17 * sign
        p = [(4 * sign, -1.5), (10 * sign, -2.5 + tip_y * 0.5), (tx, tip_y - 1.5),
             (tx - 1.5 * sign, tip_y + 2.5), (13 * sign, tip_y * 0.6 + 2.8),
             (11.5 * sign, tip_y * 0.4 + 4.8), (8.5 * sign, tip_y * 0.3 + 4.2),
             (7 * sign, 5.5), (4 * sign, 3.5)]
        out.append(p)
    return out


WING_TIPS = [-5.0, -1.5, 2.5, -1.5]


@sprite("spr_wings")
def wings(d, i):
    out = []
    for p in wing_shapes(WING_TIPS[i]):
        out.append(svg.polygon(p, fill=d.lin([(0, "#ffffff"), (1, "#9fb4cc")]), stroke=INK,
                               sw=1, lj="round"))
        sign = 1 if p[0][0] > 0 else -1
        for k in (7, 10, 13):
            out.append(svg.line(k * sign, -0.5 + WING_TIPS[i] * 0.1 * (k - 4) / 3, k * sign + sign,
                                3.5 + WING_TIPS[i] * 0.3, stroke="#6a7f98", sw=0.7))
    return out


@sprite("spr_wings_ghost")
def wings_ghost(d, i):
    shapes = [svg.polygon(p, lj="round") for p in wing_shapes(WING_TIPS[i])]
    glint = svg.line(-14, WING_TIPS[i] - 0.5, -8, -1, stroke="#ffffff", sw=0.9, op=0.9)
    return frost(d, shapes, glint)


# --- health bar ------------------------------------------------------------------------

def bar_colour(t):
    """Green when full, yellow at half, red when nearly empty."""
    stops = [(0.0, (220, 30, 30)), (0.5, (250, 220, 40)), (1.0, (40, 210, 60))]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0)
            c = [round(a + (b - a) * k) for a, b in zip(c0, c1)]
            return "#%02x%02x%02x" % tuple(c)
    return "#28d23c"


@sprite("spr_glow")
def glow(d, i):
    t = i / 46.0
    out = [svg.rect(-16, -2, 32, 4, fill="#101014"), svg.rect(-15, -1, 30, 2, fill="#3a3438")]
    fill_w = round(30 * t)
    if fill_w > 0:
        col = bar_colour(t)
        out += [svg.rect(-15, -1, fill_w, 2, fill=col),
                svg.rect(-15, -1, fill_w, 1, fill="#ffffff", fo=0.35)]
    return out


# --- tanks -----------------------------------------------------------------------------

def treads(d, x0, x1, y0, y1, i, step=4):
    out = [svg.rect(x0, y0, x1 - x0, y1 - y0, rx=2, fill="#24262a", stroke=INK, sw=1.1)]
    off = (i % 4) * step / 4.0
    x = x0 + 1 + off
    while x < x1 - 1:
        out.append(svg.line(x, y0 + 1, x, y1 - 1, stroke="#5a5e66", sw=1.1))
        x += step
    return out


@sprite("spr_boss_tank")
def boss_tank(d, i):
    out = treads(d, -15, 15, -15, -9, i) + treads(d, -15, 15, 9, 15, i)
    out += [svg.rect(-14, -10.5, 28, 21, rx=3, fill=shade(d, KHAKI), stroke=INK, sw=1.3),
            svg.rect(-14, -10.5, 5, 21, rx=2, fill=KHAKI[0], fo=0.5),
            svg.line(-13, -6, 12, -6, stroke="#7a1a1a", sw=1.6),
            svg.line(-13, 6, 12, 6, stroke="#7a1a1a", sw=1.6),
            svg.rect(3, -1.9, 15.5, 3.8, fill=shade(d, TANK_DARK), stroke=INK, sw=1.1),
            svg.rect(15.5, -2.8, 3.5, 5.6, rx=0.8, fill=TANK_DARK[1], stroke=INK, sw=1),
            svg.circle(0, 0, 7, fill=shade(d, KHAKI, False), stroke=INK, sw=1.3),
            svg.circle(-2, -2.5, 1.8, fill=KHAKI[0], stroke=INK, sw=0.7),
            svg.circle(1.8, 0, 1.2, fill="#ffcc44" if i % 2 == 0 else "#cc8822")]
    puff = 0.5 + 0.5 * math.sin(math.pi * i / 2)
    out.append(svg.circle(-17.5, -4 + 2 * (i % 2), 1.2 + puff, fill="#8a8a8a", fo=0.55))
    return out


@sprite("spr_hand")
def heavy_tank(d, i):
    out = treads(d, -24, 22, -26, -16, i, 5) + treads(d, -24, 22, 16, 26, i, 5)
    out += [svg.rect(-23, -18, 44, 36, rx=4, fill=shade(d, TANK_DARK), stroke=INK, sw=1.6),
            svg.polygon([(-23, -18), (-16, -18), (-23, -11)], fill=HAZARD, stroke=INK, sw=0.8),
            svg.polygon([(-23, 18), (-16, 18), (-23, 11)], fill=HAZARD, stroke=INK, sw=0.8)]
    for x in range(-14, 20, 6):
        out += [svg.line(x, -17, x + 3, -14, stroke=HAZARD, sw=2),
                svg.line(x, 17, x + 3, 14, stroke=HAZARD, sw=2)]
    out += [svg.rect(-20, -6, 5, 12, fill=GUNMETAL[0], stroke=INK, sw=1)]
    for y in (-3, 0, 3):
        out.append(svg.line(-19.5, y, -15.5, y, stroke="#777f8c", sw=0.8))
    for y in (-4, 4):
        out += [svg.rect(6, y - 2.3, 20, 4.6, fill=shade(d, GUNMETAL), stroke=INK, sw=1.2),
                svg.rect(22.5, y - 3, 4.5, 6, rx=1, fill=GUNMETAL[1], stroke=INK, sw=1)]
    out += [svg.rect(-11, -11, 22, 22, rx=5, fill=shade(d, TANK_DARK, False), stroke=INK,
                     sw=1.5),
            svg.rect(-7, -7, 10, 14, rx=2, fill=TANK_DARK[0], fo=0.6),
            svg.circle(-3, -4, 2.2, fill=GUNMETAL[1], stroke=INK, sw=0.8),
            svg.circle(5, 0, 1.6, fill="#ff5a2a" if i % 2 == 0 else "#b03a1a"),
            svg.path("M-9,-8 L-3,-9.5", stroke="#c8d0dc", sw=1.2, lc="round", op=0.7)]
    puff = 0.5 + 0.5 * math.sin(math.pi * i / 2)
    out.append(svg.circle(-26, -1 + 2 * (i % 2), 1.3 + 1.2 * puff, fill="#7a7a7a", fo=0.55))
    return out


# --- aircraft --------------------------------------------------------------------------

AIRCRAFT_WING = [(4, -2.5), (-6, -13.5), (-10.5, -13.5), (-6, -2.5), (-6, 2.5), (-10.5, 13.5),
                 (-6, 13.5), (4, 2.5)]
AIRCRAFT_TAIL = [(-14, -2), (-19, -7), (-21, -7), (-19, -2), (-19, 2), (-21, 7), (-19, 7),
                 (-14, 2)]
AIRCRAFT_BODY = "M20,0 C17,-3 10,-3.4 2,-3.2 L-18,-2.2 L-20.5,-1.5 L-20.5,1.5 L-18,2.2 " \
                "L2,3.2 C10,3.4 17,3 20,0 Z"


@sprite("spr_aircraft")
def aircraft(d, i):
    flame = 3.5 if i == 0 else 2.0
    out = [svg.polygon([(-20.5, -1.3), (-20.5 - flame, 0), (-20.5, 1.3)], fill="#ffb030",
                       stroke="#ff5a10", sw=0.6),
           svg.polygon(AIRCRAFT_WING, fill=shade(d, AIR), stroke=INK, sw=1.1, lj="round"),
           svg.polygon(AIRCRAFT_TAIL, fill=shade(d, AIR), stroke=INK, sw=1, lj="round"),
           svg.polygon([(-7.6, -12.8), (-9.6, -12.8), (-8.8, -10)], fill="#c8262a"),
           svg.polygon([(-7.6, 12.8), (-9.6, 12.8), (-8.8, 10)], fill="#c8262a"),
           svg.path(AIRCRAFT_BODY, fill=shade(d, AIR), stroke=INK, sw=1.2),
           svg.line(-16, 0, 4, 0, stroke=AIR[0], sw=0.7, op=0.6),
           svg.ellipse(10, 0, 4, 1.8, fill=d.lin([(0, "#e8fbff"), (1, "#2a7aa8")]), stroke=INK,
                       sw=0.8),
           svg.circle(-2, -8, 0.9, fill="#ff4040" if i == 0 else "#802020"),
           svg.circle(-2, 8, 0.9, fill="#40ff60" if i == 1 else "#208030")]
    return out


@sprite("spr_aircraft_ghost")
def aircraft_ghost(d, i):
    shapes = [svg.polygon(AIRCRAFT_WING, lj="round"), svg.polygon(AIRCRAFT_TAIL, lj="round"),
              svg.path(AIRCRAFT_BODY)]
    glint = svg.path("M-4,-9 L1,-3.5 M6,-2 L14,-1.5", stroke="#ffffff", sw=1, lc="round", op=0.9)
    return frost(d, shapes, glint)


STEALTH_SHAPE = [(21, 0), (2, -5), (-8, -13), (-15, -13), (-11, -7), (-16, -4.5), (-12, 0),
                 (-16, 4.5), (-11, 7), (-15, 13), (-8, 13), (2, 5)]


def stealth_body(d, phase, cloak, sweep):
    """phase: 0..1 through the engine glow's pulse; sweep: 0..1 across the cloak's shimmer."""
    glow = 0.4 + 0.6 * (0.5 + 0.5 * math.cos(2 * math.pi * phase))
    op = 1.0 - 0.45 * cloak
    out = [svg.polygon(STEALTH_SHAPE, fill=d.lin([(0, STEALTH[2]), (0.5, STEALTH[1]),
                                                  (1, STEALTH[0])]),
                       stroke="#000000", sw=1.2, lj="round", fo=op),
           svg.polyline([(21, 0), (2, -5), (-8, -13)], stroke="#7a8498", sw=0.8,
                        so=0.8 * op, lj="round"),
           svg.polygon([(12, 0), (4, -1.8), (0, 0), (4, 1.8)], fill="#1a3a40", stroke="#58e0d0",
                       sw=0.6, so=0.6 + 0.4 * glow, fo=op),
           svg.line(-6, -3, -6, 3, stroke="#000000", sw=1.2, op=op)]
    for y in (-2.6, 2.6):
        out.append(svg.ellipse(-12.6, y, 1.2, 0.7, fill="#ff5a3a", fo=0.35 + 0.5 * glow * op))
    if cloak > 0:
        # The cloak's shimmer: a bright edge that sweeps across the hull.
        x = 16 - 30 * sweep
        out.append(svg.line(x, -9, x + 3, 9, stroke="#a8fff4", sw=0.9, op=0.5 * cloak))
    return out


# Flies plain for its first frames (it enters from off the left edge, so the player sees it),
# then shimmers into its cloak; the game swaps in spr_stealth at the strip's end.
STEALTH_PLAIN_FRAMES = 52


@sprite("spr_stealthplane")
def stealthplane(d, i):
    cloaking = d.frames - STEALTH_PLAIN_FRAMES
    k = i - STEALTH_PLAIN_FRAMES + 1
    if k <= 0:
        return stealth_body(d, (i % 4) / 4.0, 0, 0)
    return stealth_body(d, (i % 4) / 4.0, 0.8 * k / cloaking, k / cloaking)


@sprite("spr_stealth")
def stealth(d, i):
    return stealth_body(d, i / d.frames, 1.0, (i % d.frames) / max(1, d.frames - 1))


@sprite("spr_stealthplane_ghost")
def stealthplane_ghost(d, i):
    glint = svg.path("M14,-1 L3,-3.5 L-6,-10", stroke="#ffffff", sw=1, fill="none", op=0.9)
    return frost(d, [svg.polygon(STEALTH_SHAPE, lj="round")], glint)


# --- debris ----------------------------------------------------------------------------

def fade(i, n, start):
    return 1.0 if i < start else max(0.0, 1.0 - (i - start + 1) / (n - start + 1))


@sprite("spr_android_e")
def android_debris(d, i):
    t = i / 15.0
    spread = 1.0 + 0.6 * t
    op = fade(i, 16, 10)
    out = []
    pieces = [  # (angle of drift, shape maker)
        (200, lambda: [svg.circle(0, 0, 3.4, fill=shade(d, STEEL, False), stroke=INK, sw=1),
                       svg.path("M1.5,-2.4 A3,3 0 0 1 1.5,2.4", stroke="#802018", sw=1.5,
                                fill="none")]),
        (330, lambda: [svg.ellipse(0, 0, 3.6, 2.4, fill=shade(d, ARMOUR), stroke=INK, sw=1)]),
        (80, lambda: [svg.rect(-2.6, -1.2, 5.2, 2.4, rx=1, fill=GUNMETAL[1], stroke=INK,
                               sw=0.9)]),
        (120, lambda: [svg.ellipse(0, 0, 2.2, 1.6, fill=shade(d, ARMOUR), stroke=INK, sw=0.9)]),
        (20, lambda: [svg.polygon([(-2.5, -2), (2.5, -1), (1, 2.4), (-2, 1.5)],
                                  fill=ARMOUR[1], stroke=INK, sw=0.9)]),
        (260, lambda: [svg.rect(-1.5, -1.5, 3, 3, fill=STEEL[1], stroke=INK, sw=0.8)]),
    ]
    for k, (ang, make) in enumerate(pieces):
        dist = (2.5 + (k % 3) * 1.2) * spread
        x, y = dist * math.cos(math.radians(ang)), dist * math.sin(math.radians(ang))
        rot = (k * 47 + i * (15 + 8 * k)) % 360
        out.append(svg.g(make(), tf=f"translate({x:.2f},{y:.2f}) rotate({rot})", op=op))
    if i < 5:
        for k in range(4):
            a = math.radians(k * 90 + 45 + i * 20)
            r = 3 + i * 1.6
            out.append(svg.circle(r * math.cos(a), r * math.sin(a), 1.0, fill="#ffe27a",
                                  fo=1 - i / 5))
    return out


@sprite("spr_aircraft_e")
def aircraft_debris(d, i):
    t = i / (d.frames - 1.0)
    op = fade(i, d.frames, d.frames - 4)
    sep = 1 + 4 * t
    front = svg.g([svg.path("M20,0 C17,-3 10,-3.4 2,-3.2 L-1,-1 L1,0.5 L-1,3.2 L2,3.2 "
                            "C10,3.4 17,3 20,0 Z", fill="#4a545e", stroke=INK, sw=1.1),
                   svg.ellipse(10, 0, 3.6, 1.6, fill="#1a2a34", stroke=INK, sw=0.7)],
                  tf=f"translate({sep:.2f},{-sep * 0.3:.2f}) rotate({8 * t:.1f})", op=op)
    rear = svg.g([svg.path("M-1,-3 L-18,-2.2 L-20.5,-1.5 L-20.5,1.5 L-18,2.2 L-1,3 L1,0.5 Z",
                           fill="#3c444c", stroke=INK, sw=1.1),
                  svg.polygon(AIRCRAFT_TAIL, fill="#3c444c", stroke=INK, sw=1)],
                 tf=f"translate({-sep:.2f},{sep * 0.4:.2f}) rotate({-10 * t:.1f})", op=op)
    wing = svg.g([svg.polygon([(3, -2.5), (-6, -13.5), (-10.5, -13.5), (-6, -2.5)],
                              fill="#56606a", stroke=INK, sw=1)],
                 tf=f"translate({-sep * 0.5:.2f},{-sep:.2f}) rotate({-20 * t:.1f}, -4, -8)", op=op)
    wing2 = svg.g([svg.polygon([(3, 2.5), (-6, 13.5), (-10.5, 13.5), (-6, 2.5)],
                               fill="#56606a", stroke=INK, sw=1)],
                  tf=f"translate({sep * 0.2:.2f},{sep * 0.8:.2f}) rotate({25 * t:.1f}, -4, 8)",
                  op=op)
    out = [wing, wing2, rear, front]
    if i < 10:
        f = 1 - i / 10
        out += [svg.circle(0, 0, 3 + 2.5 * f, fill="#ff8a20", fo=0.8 * f),
                svg.circle(0, 0, 1.5 + 1.5 * f, fill="#fff0a0", fo=0.9 * f)]
    for k in range(3):
        r = 2 + 3 * t + k
        out.append(svg.circle(-4 - 6 * k * t, -2 + 2 * k, r, fill="#505050",
                              fo=max(0.0, 0.45 * (1 - t))))
    # Drawn a little smaller than the plane so the flying parts stay inside the frame.
    return [svg.g(out, tf="scale(0.8)")]


@sprite("spr_hand_e")
def heavy_wreck(d, i):
    rnd = random.Random(7)
    out = [svg.ellipse(0, 0, 27, 25, fill="#000000", fo=0.25)]
    out += [svg.rect(-24, -26, 46, 10, rx=2, fill="#1a1a1c", stroke=INK, sw=1.1,
                     tf="rotate(-4)"),
            svg.rect(-22, 16, 30, 10, rx=2, fill="#1a1a1c", stroke=INK, sw=1.1),
            svg.rect(12, 18, 10, 7, rx=1, fill="#1a1a1c", stroke=INK, sw=1, tf="rotate(25 17 21)"),
            svg.rect(-23, -18, 44, 36, rx=4, fill=d.lin([(0, "#4a4440"), (1, "#1c1a18")]),
                     stroke=INK, sw=1.5)]
    for _ in range(6):
        x, y = rnd.uniform(-18, 16), rnd.uniform(-13, 13)
        out.append(svg.path(svg.blob(x, y, rnd.uniform(2.5, 5), rnd), fill="#0c0a0a", fo=0.7))
    out += [svg.rect(4, -6, 16, 4.4, fill="#2c2c30", stroke=INK, sw=1.1, tf="rotate(18 4 -4)"),
            svg.rect(4, 2, 12, 4.4, fill="#2c2c30", stroke=INK, sw=1.1, tf="rotate(-28 4 4)"),
            svg.rect(-9, -12, 20, 20, rx=5, fill="#38332e", stroke=INK, sw=1.4,
                     tf="rotate(14 1 -2)"),
            svg.circle(-2, -3, 3, fill="#0a0808")]
    for x, y in ((-12, 6), (8, -10), (-4, 10), (14, 4)):
        out += [svg.circle(x, y, 1.6, fill="#ff6a1a", fo=0.85),
                svg.circle(x, y, 0.7, fill="#ffe080")]
    return out


@sprite("spr_stealthplane_e")
def stealth_wreck(d, i):
    top = [(21, 0), (2, -5), (-8, -13), (-15, -13), (-11, -7), (-16, -4.5), (-12, 0), (-4, 1),
           (3, -1.5), (9, 1)]
    bottom = [(16, 2.5), (2, 5), (-8, 13), (-15, 13), (-11, 7), (-16, 4.5), (-12, 1.5),
              (-3, 3), (4, 0.8)]
    out = [svg.polygon(top, fill="#1c1e26", stroke="#000000", sw=1.1, lj="round",
                       tf="translate(1,-2) rotate(-6)"),
           svg.polygon(bottom, fill="#15171e", stroke="#000000", sw=1.1, lj="round",
                       tf="translate(-1,2) rotate(8)")]
    for x, y, r in ((-3, 0, 2.5), (6, -1, 1.6), (-10, -3, 1.8)):
        out += [svg.circle(x, y, r, fill="#ff6a1a", fo=0.7), svg.circle(x, y, r * 0.45,
                                                                        fill="#ffe080")]
    out.append(svg.circle(-6, -1, 4, fill="#505050", fo=0.35))
    return [svg.g(out, tf="scale(0.9)")]

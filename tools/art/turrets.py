"""Turret heads (barrel pointing right, angle 0), their bases, touch-shop bodies and build
buttons. Every head is one function of (idle phase, recoil, flash) so idle and attack strips
share one drawing."""

import math
import random

import svg
from palette import INK, STEEL, GUNMETAL, RED, BLUE, GREEN, PURPLE, CYAN, GOLD, ORANGE
from registry import sprite

SW = 1.3  # outline width at 1x


def body_fill(d, ramp):
    return d.rad([(0, ramp[2]), (0.4, ramp[1]), (0.85, ramp[1]), (1, ramp[0])], cx=0.38, cy=0.32,
                 r=0.75)


def barrel_fill(d, ramp):
    return d.lin([(0, ramp[2]), (0.45, ramp[1]), (1, ramp[0])], 0, 0, 0, 1)


def flash(d, x, size, colour, core="#ffffff"):
    """Muzzle flash centred at (x, 0), opening to the right; size 0..1."""
    if size <= 0:
        return []
    r = 5.2 * size
    pts = [(x - 1, -r * 0.8), (x + r * 0.4, -r * 0.35), (x + r * 1.1, 0),
           (x + r * 0.4, r * 0.35), (x - 1, r * 0.8), (x + r * 0.15, 0)]
    return [svg.polygon(pts, fill=colour, fo=0.85),
            svg.ellipse(x + r * 0.2, 0, r * 0.55, r * 0.4, fill=core, fo=0.95)]


def clamp_flash(x, size, limit):
    """Shifts a flash back so it stays inside the frame's right edge."""
    return min(x, limit - 5.2 * size * 1.1)


def head_red(d, ph, recoil, fl):
    b = -recoil
    out = [svg.rect(1 + b, -3.2, 12.5, 6.4, fill=barrel_fill(d, GUNMETAL), stroke=INK, sw=SW),
           svg.rect(10.5 + b, -4.3, 3.4, 8.6, rx=0.8, fill=barrel_fill(d, RED), stroke=INK, sw=SW),
           svg.line(2 + b, -1.4, 9 + b, -1.4, stroke="#aab3c2", sw=0.9, op=0.8),
           svg.polygon(svg.regular(0, 0, 8.2, 8, 22.5), fill=body_fill(d, RED), stroke=INK, sw=SW),
           svg.polygon(svg.regular(0, 0, 4.8, 8, 22.5), fill=RED[0], fo=0.55),
           svg.circle(-0.5, 0, 2.6, fill=d.rad([(0, "#fff2b0"), (1, "#ff6a3a")]),
                      fo=0.55 + 0.45 * ph, stroke=INK, sw=0.8),
           svg.path("M-6,-6 L-2,-8", stroke="#ffd0c8", sw=1.1, lc="round", op=0.8)]
    out += flash(d, clamp_flash(13.5 + b, fl, 16), fl, "#ff7a30")
    return out


def head_blue(d, ph, recoil, fl):
    b = -recoil
    out = []
    for y in (-3.4, 3.4):
        out += [svg.rect(1 + b, y - 1.7, 10.5, 3.4, fill=barrel_fill(d, STEEL), stroke=INK, sw=SW),
                svg.polygon([(10.5 + b, y - 2.5), (14.5 + b, y), (10.5 + b, y + 2.5)],
                            fill=barrel_fill(d, BLUE), stroke=INK, sw=SW)]
    out += [svg.polygon(svg.regular(0, 0, 8.4, 6, 0), fill=body_fill(d, BLUE), stroke=INK, sw=SW),
            svg.polygon(svg.regular(0, 0, 4.4, 6, 30), fill="#e8f8ff", fo=0.85, stroke=BLUE[0],
                        sw=0.8)]
    # A glint that travels across the frost crystal while idle.
    gx = -3 + 6 * ph
    out.append(svg.line(gx - 1.2, -1.6, gx + 1.2, 1.6, stroke="#ffffff", sw=1.0, op=0.9))
    out.append(svg.path("M-6,-5 L-2,-7.5", stroke="#ffffff", sw=1.1, lc="round", op=0.8))
    out += flash(d, clamp_flash(13.5 + b, fl, 16), fl, "#9fe0ff")
    return out


def head_green(d, ph, recoil, fl):
    b = -recoil
    out = [svg.polygon([(4 + b, -3.4), (12.5 + b, -5.4), (12.5 + b, 5.4), (4 + b, 3.4)],
                       fill=barrel_fill(d, GUNMETAL), stroke=INK, sw=SW, lj="round"),
           svg.rect(11.5 + b, -6, 2.4, 12, rx=0.8, fill=barrel_fill(d, GREEN), stroke=INK,
                    sw=SW),
           svg.circle(0, 0, 8.4, fill=body_fill(d, GREEN), stroke=INK, sw=SW),
           svg.circle(-0.5, 0, 4.8, fill=d.rad([(0, "#d8ff80"), (1, "#2f8a20")]), stroke=INK,
                      sw=0.9)]
    # Bubbles rising in the canister window.
    for k, (bx, r) in enumerate(((-2.5, 1.1), (0.5, 0.8), (1.8, 1.0))):
        t = (ph + k / 3.0) % 1.0
        out.append(svg.circle(bx, 3.5 - 7 * t, r, fill="#f0ffd0", fo=0.85 - 0.5 * t))
    out.append(svg.path("M-6.5,-4.5 A7.5,7.5 0 0 1 -2,-7.8", stroke="#eaffc8", sw=1.1,
                        fill="none", lc="round", op=0.8))
    if fl > 0:
        x = clamp_flash(14 + b, fl, 16)
        out += [svg.circle(x - 1, 0, 2.6 * fl + 0.6, fill="#9cff4a", fo=0.8),
                svg.circle(x - 2.5, -3 * fl, 1.2 * fl + 0.3, fill="#c8ff80", fo=0.8),
                svg.circle(x - 2.5, 3 * fl, 1.2 * fl + 0.3, fill="#c8ff80", fo=0.8)]
    return out


def _spark(rnd, x0, y0, x1, y1, n=4, amp=1.6):
    pts = [(x0, y0)]
    for k in range(1, n):
        t = k / n
        pts.append((x0 + (x1 - x0) * t + rnd.uniform(-amp, amp) * 0.3,
                    y0 + (y1 - y0) * t + rnd.uniform(-amp, amp)))
    pts.append((x1, y1))
    return pts


def head_purple(d, ph, recoil, fl, frame=0):
    b = -recoil
    rnd = random.Random(frame * 7 + int(ph * 10))
    out = []
    for y in (-4.2, 4.2):
        out += [svg.rect(2 + b, y - 1.7, 10.5, 3.4, fill=barrel_fill(d, GUNMETAL), stroke=INK, sw=SW),
                svg.circle(12.5 + b, y, 2.0, fill=barrel_fill(d, PURPLE), stroke=INK, sw=SW)]
    out += [svg.circle(0, 0, 8, fill=body_fill(d, PURPLE), stroke=INK, sw=SW),
            svg.circle(0, 0, 5.6, fill="none", stroke=PURPLE[0], sw=1.2),
            svg.circle(0, 0, 3.2, fill=d.rad([(0, "#ffffff"), (0.5, "#e2b8ff"), (1, "#9a4ae0")]),
                       stroke=INK, sw=0.8),
            svg.path("M-6,-5 L-2,-7.5", stroke="#f4e0ff", sw=1.1, lc="round", op=0.8)]
    # The arc between the prongs flickers while idle and flares on a shot.
    strength = 0.35 + 0.5 * ph + fl
    out.append(svg.polyline(_spark(rnd, 12.5 + b, -4.2, 12.5 + b, 4.2), stroke="#f0d8ff",
                            sw=0.9 + 0.8 * fl, so=min(1, strength), lj="round"))
    if fl > 0:
        x = clamp_flash(13 + b, fl, 16)
        for k in range(3):
            ang = -40 + 40 * k
            ex = x + 3.5 * fl * math.cos(math.radians(ang))
            ey = 4.5 * fl * math.sin(math.radians(ang))
            out.append(svg.polyline(_spark(rnd, 11.5 + b, 0, min(ex, 15.5), ey, 3, 1.2),
                                    stroke="#ffffff", sw=1.0, lj="round"))
        out.append(svg.circle(x - 1, 0, 2.2 * fl + 0.5, fill="#d9a8ff", fo=0.8))
    return out


def head_teleporter(d, ph, recoil, fl):
    b = -recoil
    out = [svg.rect(3 + b, -2.8, 9, 5.6, fill=barrel_fill(d, STEEL), stroke=INK, sw=SW),
           svg.circle(12 + b, 0, 3.2, fill=d.rad([(0, "#ffffff"), (0.6, "#7ff0ff"),
                                                 (1, "#1aa6b8")]), stroke=INK, sw=SW)]
    # Outer ring with four dashes that turn while idle.
    out.append(svg.circle(0, 0, 8.8, fill=body_fill(d, CYAN), stroke=INK, sw=SW))
    dash = []
    for k in range(4):
        a0 = math.radians(ph * 90 + k * 90)
        a1 = a0 + math.radians(50)
        r = 7.0
        dash.append(svg.path(
            f"M{r * math.cos(a0):.2f},{r * math.sin(a0):.2f} "
            f"A{r},{r} 0 0 1 {r * math.cos(a1):.2f},{r * math.sin(a1):.2f}",
            stroke="#ffffff", sw=1.5, fill="none", lc="round"))
    out += dash
    out += [svg.circle(0, 0, 4.0, fill=d.rad([(0, "#ffffff"), (0.5, "#c8ffff"), (1, "#2fd3e0")]),
                       stroke=CYAN[0], sw=1.0),
            svg.circle(0, 0, 1.6 + 0.6 * ph, fill="#ffffff")]
    if fl > 0:
        x = clamp_flash(13.5 + b, fl, 16)
        out += [svg.circle(x - 1, 0, 3 * fl + 0.5, fill="#aef8ff", fo=0.7),
                svg.circle(x - 1, 0, 1.6 * fl + 0.3, fill="#ffffff")]
    return out


def head_ultimate(d, ph, recoil, fl):
    b = -recoil
    out = []
    for y in (-8, 8):
        out += [svg.rect(6 + b, y - 3.6, 21, 7.2, fill=barrel_fill(d, GUNMETAL), stroke=INK,
                         sw=1.8),
                svg.rect(23 + b, y - 4.6, 5, 9.2, rx=1, fill=barrel_fill(d, GOLD), stroke=INK,
                         sw=1.6),
                svg.line(8 + b, y - 1.6, 22 + b, y - 1.6, stroke="#9aa4b8", sw=1.1, op=0.8)]
    # Side fins and the armoured hull.
    out += [svg.polygon([(-14, -20), (-2, -23), (6, -17), (-6, -14)], fill=barrel_fill(d, ORANGE),
                        stroke=INK, sw=1.6, lj="round"),
            svg.polygon([(-14, 20), (-2, 23), (6, 17), (-6, 14)], fill=barrel_fill(d, ORANGE),
                        stroke=INK, sw=1.6, lj="round"),
            svg.polygon(svg.regular(0, 0, 17.5, 8, 22.5), fill=body_fill(d, GOLD), stroke=INK,
                        sw=1.8),
            svg.polygon(svg.regular(0, 0, 12, 8, 22.5), fill=GOLD[0], fo=0.35, stroke=ORANGE[0],
                        sw=1.2),
            svg.polygon([(-15, -5), (-10, -5), (-10, 5), (-15, 5)], fill=GUNMETAL[1], stroke=INK,
                        sw=1.0)]
    for y in (-2.8, 0, 2.8):
        out.append(svg.line(-14, y, -11, y, stroke=INK, sw=0.8))
    glow = 0.5 + 0.5 * ph
    out += [svg.circle(0, 0, 8, fill=d.rad([(0, "#ffffff"), (0.35, "#fff07a"), (0.8, "#ff7a10"),
                                            (1, "#a02a00")]), stroke=INK, sw=1.4),
            svg.circle(0, 0, 10.5, fill="none", stroke="#ffe070", sw=1.2, so=0.3 + 0.6 * glow),
            svg.circle(0, 0, 3.2 + 1.2 * ph, fill="#ffffff", fo=0.9),
            svg.path("M-13,-9 L-6,-15", stroke="#fff4c0", sw=1.6, lc="round", op=0.8)]
    for y in (-8, 8):
        burst = flash(d, clamp_flash(29 + b, fl * 1.4, 32), fl * 1.4, "#ffb020", "#fffbe0")
        if burst:
            out.append(svg.g(burst, tf=f"translate(0,{y})"))
    return out


HEADS = {"red": head_red, "blue": head_blue, "green": head_green, "purple": head_purple,
         "teleporter": head_teleporter, "ultimate": head_ultimate}

IDLE = {"spr_redturret": "red", "spr_blueturret": "blue", "spr_greenturret": "green",
        "spr_purpleturret": "purple", "spr_teleporter": "teleporter", "spr_ultimate": "ultimate"}

RECOIL = [0, 3, 2.2, 1.3, 0.6, 0]
FLASH = [1.0, 0.75, 0.4, 0, 0, 0]


def head(d, kind, ph, recoil=0, fl=0, frame=0):
    if kind == "purple":
        return head_purple(d, ph, recoil, fl, frame)
    return HEADS[kind](d, ph, recoil, fl)


def _idle(kind):
    def draw(d, i):
        ph = 0.5 - 0.5 * math.cos(2 * math.pi * i / 4)
        return head(d, kind, ph, frame=i)
    return draw


def _attack(kind):
    scale = 2 if kind == "ultimate" else 1

    def draw(d, i):
        return head(d, kind, 1.0, RECOIL[i] * scale, FLASH[i], frame=i + 10)
    return draw


for _name, _kind in IDLE.items():
    sprite(_name)(_idle(_kind))
    sprite(_name + "_atk")(_attack(_kind))


def base(d, style, r):
    """A turret's ground plate of radius r (half the plate's side)."""
    k = r / 16.0
    out = [svg.ellipse(1.0 * k, 1.2 * k, r - 1.2 * k, r * 0.95 - 1.5 * k, fill="#000000",
                       fo=0.3)]
    if style == "piercing":
        out += [svg.rect(-r + 1, -r + 1, 2 * r - 2, 2 * r - 2, rx=4 * k,
                         fill=d.lin([(0, STEEL[2]), (1, STEEL[0])], 0, 0, 1, 1), stroke=INK,
                         sw=SW * k),
                svg.rect(-r + 4 * k, -r + 4 * k, 2 * r - 8 * k, 2 * r - 8 * k, rx=3 * k,
                         fill=STEEL[1], stroke=STEEL[0], sw=1)]
        for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            out.append(svg.polygon([(sx * (r - 1.5 * k), sy * (r - 6 * k)),
                                    (sx * (r - 1.5 * k), sy * (r - 1.5 * k)),
                                    (sx * (r - 6 * k), sy * (r - 1.5 * k))],
                                   fill="#e0a030", stroke=INK, sw=0.8))
    elif style == "freezing":
        out += [svg.polygon(svg.regular(0, 0, r - 0.5, 8, 22.5),
                            fill=d.lin([(0, "#c8d8e8"), (1, "#40566e")], 0, 0, 1, 1), stroke=INK,
                            sw=SW * k),
                svg.polygon(svg.regular(0, 0, r - 4 * k, 8, 22.5), fill="#7a90a8",
                            stroke="#3a4c60", sw=1)]
        for a in range(0, 360, 90):
            x, y = (r - 3 * k) * math.cos(math.radians(a)), (r - 3 * k) * math.sin(math.radians(a))
            out.append(svg.circle(x, y, 1.4 * k, fill="#bfe6ff", stroke=INK, sw=0.7))
    elif style == "posion":
        out += [svg.circle(0, 0, r - 0.5, fill=d.lin([(0, "#a8b89a"), (1, "#3a4a32")], 0, 0, 1, 1),
                           stroke=INK, sw=SW * k),
                svg.circle(0, 0, r - 4 * k, fill="#6a7a5c", stroke="#34422c", sw=1)]
        for a in range(45, 360, 90):
            x, y = (r - 2.6 * k) * math.cos(math.radians(a)), (r - 2.6 * k) * math.sin(math.radians(a))
            out.append(svg.circle(x, y, 1.3 * k, fill="#c4f29a", stroke=INK, sw=0.7))
    else:  # ultimate
        out += [svg.polygon(svg.regular(0, 0, r - 1, 8, 22.5),
                            fill=d.lin([(0, "#8a8070"), (1, "#2a2620")], 0, 0, 1, 1), stroke=INK,
                            sw=2),
                svg.polygon(svg.regular(0, 0, r - 5, 8, 22.5), fill="none", stroke=GOLD[1], sw=2.4),
                svg.polygon(svg.regular(0, 0, r - 9, 8, 22.5), fill="#4a443a", stroke=INK, sw=1.2)]
        for a in range(0, 360, 45):
            x, y = (r - 5) * math.cos(math.radians(a + 22.5)), (r - 5) * math.sin(math.radians(a + 22.5))
            out.append(svg.circle(x, y, 1.8, fill=GOLD[2], stroke=INK, sw=0.8))
        for a in (45, 135, 225, 315):
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            out.append(svg.line(c * (r - 16), s * (r - 16), c * (r - 10), s * (r - 10),
                                stroke="#e0a030", sw=3))
    return out


# A placed turret writes its level at (x, y + 10), across the bottom of a 34-pixel plate: a
# small dark tag hangs from the plate there, so the digits lie on the tag and not on the rim.
LEVEL_TAG = (-2, 9, 12, 15)  # left, top, width, height from the turret's centre


def tagged_base(d, style, r):
    x, y, w, h = LEVEL_TAG
    return base(d, style, r) + [svg.rect(x, y, w, h, rx=2.5, fill="#15181f", stroke=INK,
                                         sw=1)]


sprite("spr_piercing_cannon_b")(lambda d, i: tagged_base(d, "piercing", 17))
sprite("spr_freezing_cannon_b")(lambda d, i: tagged_base(d, "freezing", 17))
sprite("spr_posion_cannon_b")(lambda d, i: tagged_base(d, "posion", 17))
sprite("spr_ultimate_b")(lambda d, i: base(d, "ultimate", 35))

BASE_OF = {"red": "piercing", "blue": "freezing", "green": "posion", "purple": "freezing",
           "teleporter": "piercing", "ultimate": "ultimate"}


def panel(d, x, y, w, h, lit, rx=6):
    """The dark steel panel behind buttons; lit adds a bright rim."""
    rim = "#ffd84a" if lit else "#0c0a12"
    top = "#7a86a0" if lit else "#454d5e"
    bottom = "#262b36" if lit else "#1b1f28"
    return [svg.rect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, rx=rx,
                     fill=d.lin([(0, top), (1, bottom)]), stroke=rim, sw=2 if lit else 1.5),
            svg.rect(x + 3, y + 3, w - 6, h - 6, rx=max(1, rx - 2), fill="none",
                     stroke="#ffffff", sw=1, so=0.35 if lit else 0.14)]


def _body(kind):
    def draw(d, i):
        lit = i == 1
        # Drawn at the centre of its cell, wherever the manifest puts the origin.
        cx, cy = d.w / 2 - d.ox, d.h / 2 - d.oy
        out = panel(d, cx - 16, cy - 16, 32, 32, lit, rx=5)
        out.append(svg.g(base(d, BASE_OF[kind], 17) + head(d, kind, 0.5),
                         tf=f"translate({cx:.2f},{cy + 0.5:.2f}) scale(0.78)"))
        return out
    return draw


for _name, _kind in (("spr_redturretbody", "red"), ("spr_blueturretbody", "blue"),
                     ("spr_greenturretbody", "green"), ("spr_purpleturretbody", "purple")):
    sprite(_name)(_body(_kind))


PRICE_SLOT = (0, 6, 34, 19)  # left, top, width, height from the button's corner
SLOT = "#12151c"


def _button(kind):
    def draw(d, i):
        lit = i == 1
        out = panel(d, 0, 0, 64, 64, lit, rx=8)
        # The two dearest kinds write their price at (x, y + 10) from the button's corner:
        # a flat dark slot cut into the panel's corner there holds it clear of the rim, and
        # the picture sits lower and to the right, below the slot.
        low = kind in ("teleporter", "ultimate")
        scale = {"ultimate": 0.58, "teleporter": 1.0}.get(kind, 1.3)
        bscale = {"ultimate": 0.56, "teleporter": 0.94}.get(kind, 1.2)
        cx, cy = (36, 42) if low else (32, 34)
        if low:
            x, y, w, h = PRICE_SLOT
            out.append(svg.rect(x, y, w, h, rx=2, fill=SLOT))
        out.append(svg.g(base(d, BASE_OF[kind], 35 if kind == "ultimate" else 17),
                         tf=f"translate({cx},{cy}) scale({bscale})"))
        out.append(svg.g(head(d, kind, 1.0 if lit else 0.5),
                         tf=f"translate({cx},{cy}) rotate(-30) scale({scale})"))
        return out
    return draw


for _name, _kind in (("spr_btn_piercing_cannon", "red"), ("spr_btn_freezing_cannon", "blue"),
                     ("spr_btn_posion_cannon", "green"), ("spr_btn_stuning_tower", "purple"),
                     ("spr_btn_teleporter", "teleporter"), ("spr_btn_ultimate", "ultimate")):
    sprite(_name)(_button(_kind))

"""Buttons, HUD icons, the achievement toast, stars, panels, the logo and the menu buttons.
UI sprites are drawn in frame coordinates (top-left 0,0) whatever their origin."""

import math

import font
import svg
import turrets
from palette import INK, INK_SOFT, GOLD, PAPER
from registry import sprite


def local(d, elems):
    """Wraps elements drawn with the frame's top-left as 0,0."""
    return [svg.g(elems, tf=f"translate({-d.ox},{-d.oy})")]


def label(d, text, cx, cy, cap, fill="#ffffff", max_w=None, outline=INK, shine=True, gap=2.5):
    u = cap / 10.0
    if max_w is not None:
        u = min(u, max_w / font.text_width(text, gap))
    w = max(1.6, u * 2.2)
    top = cy - 5 * u
    layers = [(w + 3.2, outline), (w, fill)]
    if shine:
        layers.append((w * 0.35, "#ffffff", 0.45, -0.25 * u, -0.45 * u))
    return font.text(text, cx, top, u, layers, gap=gap, align="centre")


def round_button(d, cx, cy, r, colours, lit):
    top, bottom = colours
    rim = "#ffd84a" if lit else INK
    return [svg.circle(cx + 1, cy + 2, r, fill="#000000", fo=0.3),
            svg.circle(cx, cy, r - 0.5, fill=d.lin([(0, top), (1, bottom)]), stroke=rim,
                       sw=2.2 if lit else 1.5),
            svg.path(f"M{cx - r * 0.62},{cy - r * 0.35} A{r * 0.72},{r * 0.72} 0 0 1 "
                     f"{cx + r * 0.3},{cy - r * 0.66}", stroke="#ffffff", sw=1.6, fill="none",
                     lc="round", op=0.45 if lit else 0.3)]


def lighten(lit, a, b):
    return b if lit else a


# --- build controls --------------------------------------------------------------------

@sprite("spr_upgrade")
def upgrade(d, i):
    lit = i == 1
    out = round_button(d, 24, 24, 21, (lighten(lit, "#4cc43a", "#7aee5a"), "#1c6a18"), lit)
    arrow = [(24, 9), (36, 22), (29, 22), (29, 37), (19, 37), (19, 22), (12, 22)]
    out += [svg.polygon(arrow, fill="#ffffff", stroke=INK, sw=1.8, lj="round"),
            svg.line(24, 13, 31.5, 21, stroke="#c8ffc0", sw=1, op=0.8)]
    return local(d, out)


def coin(d, cx, cy, r, glyph=True):
    out = [svg.circle(cx, cy, r, fill=d.lin([(0, GOLD[2]), (0.5, GOLD[1]), (1, GOLD[0])]),
                      stroke=INK, sw=max(1.2, r / 10)),
           svg.circle(cx, cy, r * 0.78, fill="none", stroke=GOLD[0], sw=max(0.8, r / 14), so=0.7)]
    if glyph:
        u = r * 0.12
        gw = font.glyph_width("$") * u
        out += font.glyph_layers("$", cx - gw / 2, cy - 5 * u, u,
                                 [(u * 2.4, GOLD[0]), (u * 1.3, "#fff4c0")])
    out.append(svg.path(f"M{cx - r * 0.6},{cy - r * 0.45} A{r * 0.75},{r * 0.75} 0 0 1 "
                        f"{cx - r * 0.05},{cy - r * 0.75}", stroke="#ffffff", sw=max(1, r / 9),
                        fill="none", lc="round", op=0.7))
    return out


@sprite("spr_sell")
def sell(d, i):
    lit = i == 1
    out = round_button(d, 24, 24, 21, (lighten(lit, "#c8503a", "#f0785a"), "#6a1a10"), lit)
    out += coin(d, 24, 24, 12.5)
    return local(d, out)


@sprite("spr_not")
def refusal(d, i):
    p = 0.5 - 0.5 * math.cos(2 * math.pi * i / 8)
    s = 0.86 + 0.14 * p
    r = 38 * s
    a = math.radians(45)
    dx, dy = r * math.cos(a), r * math.sin(a)
    out = [svg.circle(0, 0, 46, fill=d.rad([(0, "#ff2020", 0), (0.7, "#ff2020", 0.25 * p + 0.1),
                                            (1, "#ff2020", 0)])),
           svg.circle(0, 0, r, fill="none", stroke=INK, sw=13 * s),
           svg.line(-dx, -dy, dx, dy, stroke=INK, sw=13 * s),
           svg.circle(0, 0, r, fill="#ffffff", fo=0.18),
           svg.circle(0, 0, r, fill="none", stroke="#e81818", sw=9 * s),
           svg.line(-dx * 0.97, -dy * 0.97, dx * 0.97, dy * 0.97, stroke="#e81818", sw=9 * s),
           svg.path(f"M{-r * 0.75},{-r * 0.45} A{r},{r} 0 0 1 {-r * 0.2},{-r * 0.95}",
                    stroke="#ff9a8a", sw=2.4 * s, fill="none", lc="round", op=0.8)]
    return out


@sprite("spr_buy")
def buy(d, i):
    """The touch shop toggle: a label strip over the row where the game draws the four
    turret bodies (at the origin's x - 60 .. x + 60, landing 17.78 px right and down)."""
    lit = i == 1
    out = turrets.panel(d, 0, 0, d.w, d.h, lit, rx=9)
    row_y = d.oy + 1.78
    # Dark wells under the four bodies, so they read as the shop's goods.
    for k in range(4):
        x = d.ox - 60 + 40 * k + 1.78
        out.append(svg.rect(x - 1, row_y - 1, 34, 34, rx=6, fill="#0c0a12", fo=0.55))
    cx = d.ox + 17.78
    cart = [(cx - 40, 4), (cx - 36, 4), (cx - 33, 13), (cx - 22, 13), (cx - 20, 6), (cx - 35, 6)]
    out += [svg.polyline(cart, stroke=INK, sw=3.4, lj="round", lc="round"),
            svg.polyline(cart, stroke="#ffffff", sw=1.6, lj="round", lc="round"),
            svg.circle(cx - 31, 15.5, 1.7, fill="#ffffff", stroke=INK, sw=1),
            svg.circle(cx - 24, 15.5, 1.7, fill="#ffffff", stroke=INK, sw=1)]
    out += label(d, "SHOP", cx + 8, d.oy - 9, 11, fill="#ffd84a" if lit else "#ffffff")
    return local(d, out)


# --- match controls and the HUD ------------------------------------------------------

def icon_button(d, w, h, lit, rx=7):
    return turrets.panel(d, 0, 0, w, h, lit, rx=rx)


@sprite("spr_btn_nextwave")
def next_wave(d, i):
    lit = i == 1
    out = icon_button(d, 72, 40, lit, rx=9)
    fill = "#ffd84a" if lit else "#ffffff"
    for x in (16, 34):
        out.append(svg.polygon([(x, 9), (x + 17, 20), (x, 31)], fill=fill, stroke=INK, sw=2,
                               lj="round"))
    out.append(svg.rect(53, 9, 5, 22, rx=1, fill=fill, stroke=INK, sw=2))
    return local(d, out)


@sprite("spr_btn_menu")
def menu_button(d, i):
    lit = i == 1
    out = icon_button(d, 40, 32, lit)
    for y in (9, 16, 23):
        out += [svg.line(10, y, 30, y, stroke=INK, sw=5, lc="round"),
                svg.line(10, y, 30, y, stroke="#ffd84a" if lit else "#ffffff", sw=2.6,
                         lc="round")]
    return local(d, out)


def small_round(d, lit):
    return round_button(d, 16, 16, 14.5, (lighten(lit, "#5a6478", "#8a96ae"), "#1e222c"), lit)


@sprite("spr_pause")
def pause(d, i):
    lit = i == 1
    out = small_round(d, lit)
    fill = "#ffd84a" if lit else "#ffffff"
    for x in (10.5, 17.5):
        out.append(svg.rect(x, 9, 4, 14, rx=1, fill=fill, stroke=INK, sw=1.5))
    return local(d, out)


@sprite("spr_save")
def save(d, i):
    lit = i == 1
    out = small_round(d, lit)
    fill = "#ffd84a" if lit else "#ffffff"
    out += [svg.path("M8,8 L21,8 L24,11 L24,24 L8,24 Z", fill=fill, stroke=INK, sw=1.5,
                     lj="round"),
            svg.rect(11, 8, 8, 5, fill="#3a4252", stroke=INK, sw=1),
            svg.rect(10.5, 16.5, 11, 6, fill="#5a8ae0", stroke=INK, sw=1)]
    return local(d, out)


@sprite("spr_load")
def load(d, i):
    """An open folder with the saved sheet in it: opening, not sending away."""
    lit = i == 1
    out = small_round(d, lit)
    flap = "#ffd84a" if lit else "#e8b048"
    out += [svg.path("M6.5,9.5 L12,9.5 L14,11.5 L23.5,11.5 L23.5,23.5 L6.5,23.5 Z",
                     fill="#a8702a", stroke=INK, sw=1.4, lj="round"),
            svg.rect(10, 7.5, 11, 11, rx=0.8, fill="#ffffff", stroke=INK, sw=1.1),
            svg.line(12.5, 10.5, 18.5, 10.5, stroke="#5a6478", sw=1.1),
            svg.line(12.5, 13, 18.5, 13, stroke="#5a6478", sw=1.1),
            svg.polygon([(9.5, 15), (26.5, 15), (23.5, 23.5), (6.5, 23.5)], fill=flap,
                        stroke=INK, sw=1.4, lj="round"),
            svg.line(10.5, 16.8, 24.5, 16.8, stroke="#fff0b8", sw=1, op=0.7)]
    return local(d, out)


@sprite("sprMoney")
def money(d, i):
    out = [svg.circle(22, 23, 17, fill="#000000", fo=0.3)]
    out += coin(d, 20, 20, 17.5)
    return local(d, out)


SHIELD = "M20,3 L35,8 C35,22 30,31 20,37 C10,31 5,22 5,8 Z"


@sprite("sprShield")
def shield(d, i):
    out = [svg.path(SHIELD, fill="#000000", fo=0.3, tf="translate(1.5,1.5)"),
           svg.path(SHIELD, fill=d.lin([(0, "#8ad0ff"), (0.5, "#2f7ad8"), (1, "#123a80")]),
                    stroke=INK, sw=2.2),
           svg.path("M20,7.5 L31,11 C31,21.5 27,28 20,32.5 C13,28 9,21.5 9,11 Z", fill="none",
                    stroke="#ffffff", sw=1.6, so=0.8),
           svg.polygon([(20, 12), (22.6, 18), (28.5, 18), (23.8, 22), (25.6, 28), (20, 24.5),
                        (14.4, 28), (16.2, 22), (11.5, 18), (17.4, 18)], fill="#ffd84a",
                       stroke=INK, sw=1.1, lj="round"),
           svg.path("M8,9.5 L19,5.5", stroke="#e0f4ff", sw=1.6, lc="round", op=0.7)]
    return local(d, out)


# --- achievements ----------------------------------------------------------------------

def parchment(d, w, h, rx=8, inner=True):
    """A light panel w x h: a dark rim on its outer pixels and, with `inner`, a fine light
    line 5 px in. Text on it keeps 10 px from the outer edge, clear of both."""
    out = [svg.rect(1, 1, w - 2, h - 2, rx=rx, fill=d.lin([(0, PAPER[2]), (1, PAPER[1])]),
                    stroke="#4a3a22", sw=2)]
    if inner:
        out.append(svg.rect(5, 5, w - 10, h - 10, rx=max(2, rx - 3), fill="none",
                            stroke=PAPER[0], sw=1.5))
    return out


def star(d, cx, cy, r, lit):
    pts = svg.star_points(cx, cy, r, r * 0.48, 5)
    if lit:
        fill = d.lin([(0, "#fff4a0"), (0.5, "#ffc820"), (1, "#c07a00")])
        return [svg.circle(cx, cy, r * 1.05, fill=d.rad([(0, "#fff0a0", 0.7),
                                                         (1, "#ffd040", 0)])),
                svg.polygon(pts, fill=fill, stroke=INK, sw=1.4, lj="round"),
                svg.polygon(svg.star_points(cx, cy, r * 0.5, r * 0.24, 5), fill="#ffffff",
                            fo=0.45)]
    return [svg.polygon(pts, fill=d.lin([(0, "#b0b0b4"), (1, "#5a5a60")]), stroke=INK, sw=1.4,
                        lj="round"),
            svg.polygon(svg.star_points(cx, cy, r * 0.5, r * 0.24, 5), fill="#d8d8dc", fo=0.4)]


# The star sits a little low in its cell: the achievements screen puts a star's origin at the
# top of its text row, so this centres it on the row's letters.
sprite("SprAchieve0")(lambda d, i: star(d, 0, 2.5, 11.5, False))
sprite("SprAchieve1")(lambda d, i: star(d, 0, 2.5, 11.5, True))


# A resting toast's star (16 + 306, 402 + 32) less the burst's point (270, 385).
STAR_FROM_BURST = (52, 49)


@sprite("spr_star_anim")
def star_anim(d, i):
    t = i / 11.0
    out = []
    rot = 40 * t
    ray_r = 10 + 20 * t
    op = 1 - t
    out.append(svg.polygon(svg.star_points(0, 0, ray_r, ray_r * 0.2, 8, rot - 90),
                           fill="#ffe070", fo=0.95 * op))
    for k in range(10):
        a = 2 * math.pi * k / 10 + 0.3
        r = 6 + 22 * t
        out.append(svg.polygon(svg.star_points(r * math.cos(a), r * math.sin(a),
                                               4.2 * (1 - t * 0.5), 1.6, 4, rot),
                               fill="#ffffff" if k % 2 else "#ffd84a", fo=op, stroke="#7a4a00",
                               sw=0.6, so=op))
    core = 8 * math.sin(math.pi * min(1, t * 1.6)) + 1
    out.append(svg.circle(0, 0, core, fill=d.rad([(0, "#ffffff", 1), (1, "#ffd84a", 0)]),
                          fo=op))
    # The burst is made at a fixed point up and to the left of where a resting toast shows its
    # star; drawn this far from its origin, it bursts right over that star.
    return [svg.g(out, tf=f"translate({STAR_FROM_BURST[0]},{STAR_FROM_BURST[1]})")]


# The toast's texts are drawn at (134, 4) and (30, 37) from its origin; the panel starts
# TOAST_TOP above the origin so the heading sits inside it, clear of the rim.
TOAST_TOP = 8


@sprite("spr_ach_toast")
def toast(d, i):
    t = TOAST_TOP
    out = [svg.rect(3, 4, 336, 68, rx=10, fill="#000000", fo=0.35)]
    out += parchment(d, 336, 71, rx=10, inner=False)
    out += [svg.rect(8, 8, 16, 52, rx=3, fill=d.lin([(0, "#e0a030"), (1, "#9a5a10")]),
                     stroke="#4a3a22", sw=1.2),
            svg.polygon(svg.star_points(16, 34, 6, 2.6, 5), fill="#fff4c0", stroke="#6a4a10",
                        sw=0.8),
            svg.line(30, t + 31, 282, t + 31, stroke=PAPER[0], sw=1.2),
            svg.circle(306, t + 34, 16, fill=d.rad([(0, "#d8c8a0"), (1, "#b8a47a")]),
                       stroke="#4a3a22", sw=1.4)]
    return local(d, out)


def rows(ys, x0, x1, stripe):
    """Faint stripes behind every other text row (rows are 25 px apart, tops given)."""
    return [svg.rect(x0, y - 3, x1 - x0, 23, rx=4, fill=stripe, fo=0.22)
            for k, y in enumerate(ys) if k % 2 == 0]


def rule(x0, x1, y):
    return [svg.line(x0, y, x1, y, stroke="#8a7650", sw=1.2, so=0.7),
            svg.line(x0, y + 1.2, x1, y + 1.2, stroke="#ffffff", sw=1, so=0.6)]


# The screen's texts sit at fixed points; the panels are drawn around them (their tops at
# y = 10 on the screen), each text 10 px or more inside a panel's edge. Rows are given as the
# screen y of their text.
PANEL_TOP = 10
STATS_LEFT, ACH_LEFT = 0, 169       # the panels' left edges on the screen
STAT_ROWS = [85, 110, 135, 160, 210, 235, 285, 310, 335]
STAT_HEADINGS = [60, 185, 260]
ACH_ROWS = [75, 100, 125, 150, 175, 200, 225, 275, 300, 325, 350]
ACH_HEADINGS = [60, 260]
STAR_X = 580


def rows(ys, x0, x1, stripe):
    """Faint stripes behind every other text row (rows 25 px apart, given by their text)."""
    return [svg.rect(x0, y - PANEL_TOP - 3, x1 - x0, 23, rx=4, fill=stripe, fo=0.22)
            for k, y in enumerate(ys) if k % 2 == 0]


def rule(x0, x1, y):
    y -= PANEL_TOP
    return [svg.line(x0, y, x1, y, stroke="#8a7650", sw=1.2, so=0.7),
            svg.line(x0, y + 1.2, x1, y + 1.2, stroke="#ffffff", sw=1, so=0.6)]


def heading_band(d, x0, x1):
    """The gold band at the top of a panel that carries its heading."""
    return svg.rect(x0, 6, x1 - x0, 36, rx=7, fill=d.lin([(0, "#e8c878"), (1, "#c89a48")]),
                    fo=0.45)


def panel(d, w, h):
    """A panel's shadow and parchment; the parchment stops 4 px short, for the shadow."""
    return [svg.rect(4, 4, w - 4, h - 4, rx=10, fill="#000000", fo=0.3)] + \
        parchment(d, w - 4, h - 4, 10)


@sprite("spr_stats_panel")
def stats_panel(d, i):
    w = d.w - 4
    out = panel(d, d.w, d.h) + [heading_band(d, 8, w - 8)]
    # The panel's own heading, in ink like the achievements' one beside it.
    out += font.text("STATISTICS", w / 2, 17, 1.45, [(2.4, INK_SOFT)], gap=2.2, align="centre")
    out += rows(STAT_ROWS, 8, w - 8, PAPER[0])
    for y in STAT_HEADINGS[1:]:
        out += rule(10, w - 10, y - 4)
    return local(d, out)


@sprite("spr_ach_panel")
def ach_panel(d, i):
    w = d.w - 4
    out = panel(d, d.w, d.h) + [heading_band(d, 10, w - 10)]
    out += rows(ACH_ROWS, 8, w - 8, PAPER[0])
    out += rule(10, w - 10, ACH_HEADINGS[1] - 4)
    # A faint column under the stars.
    out.append(svg.rect(STAR_X - ACH_LEFT - 14, 58, 28, ACH_ROWS[-1] - PANEL_TOP - 40, rx=6,
                        fill="#c9b58a", fo=0.25))
    return local(d, out)


# --- title and menus -------------------------------------------------------------------

def emblem(d, cx, cy, s):
    """A turret seen from above on its plate: the game's badge."""
    return [svg.g(turrets.base(d, "ultimate", 35) + turrets.head(d, "ultimate", 1.0),
                  tf=f"translate({cx},{cy}) rotate(-35) scale({s})")]


LOGO_STYLES = [
    (("#fff6b0", "#ffc020", "#c05a00"), "#2a1204"),
    (("#e8ffff", "#50d8f0", "#1a5aa0"), "#06142a"),
]


@sprite("spr_logo")
def logo(d, i):
    (c_top, c_mid, c_bottom), dark = LOGO_STYLES[i]
    out = []
    tw = font.text_width("TURRET ROAD", 3.4)
    u = min(4.4, 288 / tw)
    top = 60 - 5 * u
    x0 = 98
    grad = d.lin([(0, c_top), (0.5, c_mid), (1, c_bottom)], 0, top - 3, 0, top + 10 * u + 3,
                 user=True)
    w = u * 2.5
    layers = [(w + 9, dark), (w + 4, "#ffffff"), (w, grad),
              (w * 0.3, "#ffffff", 0.5, -0.3 * u, -0.6 * u)]
    out += font.text("TURRET ROAD", x0 + 4, top, u, layers, gap=3.4)
    out += emblem(d, 50, 60, 1.35)
    return local(d, out)


MENU_COLOURS = {
    "spr_btn_arcade": ("ARCADE", ("#3a6ad8", "#142a6a")),
    "spr_btn_campaign": ("CAMPAIGN", ("#3a6ad8", "#142a6a")),
    "spr_btn_achievements": ("ACHIEVEMENTS", ("#3a6ad8", "#142a6a")),
    "spr_btn_options": ("OPTIONS", ("#3a6ad8", "#142a6a")),
    "spr_btn_back": ("BACK", ("#6a7488", "#262c3a")),
    "spr_btn_easy": ("EASY", ("#4cb83a", "#1a5a14")),
    "spr_btn_medium": ("MEDIUM", ("#e8a020", "#7a4a08")),
    "spr_btn_hard": ("HARD", ("#3aa8e0", "#123e6a")),
    "spr_btn_extreme": ("EXTREME", ("#e0342a", "#6a0e0a")),
    "spr_btn_moregames": ("MORE GAMES", ("#8a4ad8", "#36146a")),
    "spr_btn_gamecenter": ("GAME CENTER", ("#2ab88a", "#0e5040")),
    "spr_btn_start": ("START", ("#f0a020", "#8a3a06")),
}


def menu_panel(d, w, h, colours, pressed):
    top, bottom = colours
    rx = h / 2.6
    inset = 1.5 if pressed else 0
    out = [svg.rect(2, 3, w - 3, h - 3, rx=rx, fill="#000000", fo=0.35)]
    grad = d.lin([(0, bottom), (1, top)]) if pressed else d.lin([(0, top), (0.55, top),
                                                                  (1, bottom)])
    out += [svg.rect(1 + inset * 0.5, 1 + inset, w - 3, h - 4, rx=rx, fill=grad, stroke=INK,
                     sw=2),
            svg.rect(4 + inset * 0.5, 3.5 + inset, w - 9, h / 2 - 4, rx=rx * 0.7,
                     fill="#ffffff", fo=0.12 if pressed else 0.22),
            svg.rect(3 + inset * 0.5, 3 + inset, w - 7, h - 8, rx=rx * 0.85, fill="none",
                     stroke="#ffd84a" if pressed else "#ffffff", sw=1.4,
                     so=0.9 if pressed else 0.35)]
    return out


def _menu(name):
    text, colours = MENU_COLOURS[name]

    def draw(d, i):
        pressed = i == 1
        w, h = d.w, d.h
        out = menu_panel(d, w, h, colours, pressed)
        out += label(d, text, w / 2 + (0.5 if pressed else 0), h / 2 - 0.5 + (1.5 if pressed
                                                                               else 0),
                     h * 0.4, fill="#ffe88a" if pressed else "#ffffff", max_w=w - 30)
        return local(d, out)
    return draw


for _n in MENU_COLOURS:
    sprite(_n)(_menu(_n))


def speaker(col):
    return [svg.polygon([(7, 15), (13, 15), (20, 8), (20, 32), (13, 25), (7, 25)], fill=col,
                        stroke=INK, sw=1.6, lj="round")]


def toggle_back(d, on):
    colours = ("#4cb83a", "#1a5a14") if on else ("#7a7f8a", "#2a2e36")
    return round_button(d, 20, 20, 18.5, colours, False)


@sprite("spr_volume_on")
def volume_on(d, i):
    out = toggle_back(d, True) + speaker("#ffffff")
    for r in (6, 10.5):
        out += [svg.path(f"M{22 + r * 0.5},{20 - r * 0.8} A{r},{r} 0 0 1 {22 + r * 0.5},"
                         f"{20 + r * 0.8}", stroke=INK, sw=4, fill="none", lc="round"),
                svg.path(f"M{22 + r * 0.5},{20 - r * 0.8} A{r},{r} 0 0 1 {22 + r * 0.5},"
                         f"{20 + r * 0.8}", stroke="#ffffff", sw=2, fill="none", lc="round")]
    return local(d, out)


def cross(x, y, r):
    out = []
    for w, col in ((5, INK), (2.6, "#ff4a3a")):
        out += [svg.line(x - r, y - r, x + r, y + r, stroke=col, sw=w, lc="round"),
                svg.line(x - r, y + r, x + r, y - r, stroke=col, sw=w, lc="round")]
    return out


@sprite("spr_volume_off")
def volume_off(d, i):
    return local(d, toggle_back(d, False) + speaker("#d0d4dc") + cross(28, 20, 4.5))


def sparkle(col, col2):
    return [svg.polygon(svg.star_points(17, 21, 11, 3.2, 4, -90), fill=col, stroke=INK, sw=1.4,
                        lj="round"),
            svg.polygon(svg.star_points(28, 11, 5, 1.6, 4, -90), fill=col2, stroke=INK, sw=1.1,
                        lj="round")]


@sprite("spr_gfx_on")
def gfx_on(d, i):
    return local(d, toggle_back(d, True) + sparkle("#ffe45a", "#ffffff"))


@sprite("spr_gfx_off")
def gfx_off(d, i):
    out = toggle_back(d, False) + sparkle("#b8bcc4", "#d0d4dc")
    out += [svg.line(9, 31, 31, 9, stroke=INK, sw=5, lc="round"),
            svg.line(9, 31, 31, 9, stroke="#ff4a3a", sw=2.6, lc="round")]
    return local(d, out)

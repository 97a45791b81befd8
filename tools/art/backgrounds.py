"""The four battlefields with their roads painted in from assets/roads.txt, and the title
backdrop. The top strip stays dark enough for the HUD's white text and the bottom strip is a
calm panel for the build bar."""

import math
import os
import random

import svg
from registry import sprite

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
W, H = 800, 480
HUD_BOTTOM = 36
BAR_TOP = 404
ROAD_WIDTH = 36


def read_roads():
    roads = {}
    with open(os.path.join(ROOT, "assets", "roads.txt")) as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            name, *points = line.split()
            roads[name] = [tuple(float(v) for v in p.split(",")) for p in points]
    return roads


ROADS = read_roads()


def dist_to_road(x, y, road):
    best = 1e9
    for (x0, y0), (x1, y1) in zip(road, road[1:]):
        dx, dy = x1 - x0, y1 - y0
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / L))
        best = min(best, math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)))
    return best


def points_along(road, step):
    out = []
    for (x0, y0), (x1, y1) in zip(road, road[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        for k in range(n):
            out.append((x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n))
    return out


def scatter(rnd, road, n, margin, y0=HUD_BOTTOM + 4, y1=BAR_TOP - 6):
    """n random points in the play field, at least `margin` from the road."""
    out = []
    tries = 0
    while len(out) < n and tries < n * 30:
        tries += 1
        x, y = rnd.uniform(4, W - 4), rnd.uniform(y0, y1)
        if dist_to_road(x, y, road) >= margin:
            out.append((x, y))
    return out


def road_layers(d, road, theme):
    edge, bed, inner, pebble, pebble_hi = theme
    rnd = random.Random(len(road) * 13)
    out = [svg.polyline(road, stroke="#000000", sw=ROAD_WIDTH + 14, lj="round", lc="square",
                        so=0.18, tf="translate(2,3)"),
           svg.polyline(road, stroke=edge, sw=ROAD_WIDTH + 8, lj="round", lc="square"),
           svg.polyline(road, stroke=bed, sw=ROAD_WIDTH, lj="round", lc="square"),
           svg.polyline(road, stroke=inner, sw=ROAD_WIDTH - 14, lj="round", lc="square",
                        so=0.55)]
    for x, y in points_along(road, 9):
        for _ in range(2):
            px, py = x + rnd.uniform(-4, 4), y + rnd.uniform(-4, 4)
            ox, oy = rnd.uniform(-13, 13), rnd.uniform(-13, 13)
            if dist_to_road(px + ox, py + oy, road) < ROAD_WIDTH / 2 - 3:
                r = rnd.uniform(0.8, 1.9)
                out.append(svg.ellipse(px + ox, py + oy, r * 1.3, r, fill=pebble, fo=0.7))
                out.append(svg.circle(px + ox - 0.4, py + oy - 0.4, r * 0.5, fill=pebble_hi,
                                      fo=0.6))
    return out


def frame_strips(d, bar_top, bar_bottom, accent):
    out = [svg.rect(0, 0, W, HUD_BOTTOM, fill=d.lin([(0, "#000000", 0.55),
                                                     (1, "#000000", 0.2)])),
           svg.line(0, HUD_BOTTOM, W, HUD_BOTTOM, stroke="#000000", sw=1.5, so=0.35),
           svg.rect(0, BAR_TOP, W, H - BAR_TOP, fill=d.lin([(0, bar_top), (1, bar_bottom)])),
           svg.line(0, BAR_TOP + 1, W, BAR_TOP + 1, stroke=accent, sw=2),
           svg.line(0, BAR_TOP + 3, W, BAR_TOP + 3, stroke="#000000", sw=2, so=0.5),
           svg.rect(0, BAR_TOP - 5, W, 5, fill=d.lin([(0, "#000000", 0), (1, "#000000", 0.3)]))]
    for x in range(12, W, 100):
        out.append(svg.circle(x, BAR_TOP + 9, 1.6, fill="#000000", fo=0.4))
    return out


def tuft(x, y, col, s=1.0):
    return svg.polyline([(x - 3 * s, y - 4 * s), (x - 1 * s, y), (x, y - 5.5 * s), (x + 1 * s, y),
                         (x + 3 * s, y - 4 * s)], stroke=col, sw=1.1, lj="round", lc="round")


def ground(d, top, bottom):
    return [svg.rect(0, 0, W, H, fill=d.lin([(0, top), (1, bottom)]))]


def patches(d, rnd, n, colours, rmin, rmax, opacity):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(0, BAR_TOP)
        col = rnd.choice(colours)
        out.append(svg.path(svg.blob(x, y, rnd.uniform(rmin, rmax), rnd, 9, 0.3), fill=col,
                            fo=opacity))
    return out


def stones(rnd, pts, fill, hi):
    out = []
    for x, y in pts:
        r = rnd.uniform(1.5, 3.2)
        out += [svg.ellipse(x + 0.8, y + 1, r * 1.3, r * 0.8, fill="#000000", fo=0.25),
                svg.ellipse(x, y, r * 1.3, r * 0.85, fill=fill, stroke="#2a2622", sw=0.6),
                svg.ellipse(x - r * 0.3, y - r * 0.3, r * 0.5, r * 0.3, fill=hi, fo=0.8)]
    return out


@sprite("spr_bg_easy")
def bg_easy(d, i):
    road = ROADS["pth_easynew"]
    rnd = random.Random(1)
    out = ground(d, "#63a84a", "#4a8c38")
    out += patches(d, rnd, 40, ["#78bc58", "#3e7e30", "#6aae4c"], 30, 70, 0.35)
    for x, y in scatter(rnd, road, 320, 28):
        out.append(tuft(x, y, rnd.choice(["#2e6a22", "#8acc64", "#3a7a2a"]), rnd.uniform(0.8, 1.3)))
    for x, y in scatter(rnd, road, 70, 30):
        col = rnd.choice(["#ffffff", "#ffe45a", "#ff9ac0", "#c8a8ff"])
        out += [svg.circle(x, y, 1.6, fill=col, stroke="#2a5a1e", sw=0.5),
                svg.circle(x, y, 0.6, fill="#ffcc30")]
    out += stones(rnd, scatter(rnd, road, 25, 30), "#a8a49a", "#e8e4da")
    out += road_layers(d, road, ("#6a4c28", "#c9a66a", "#dcbf86", "#8a6a40", "#f0dcb0"))
    out += frame_strips(d, "#27331f", "#141a10", "#5a8a3a")
    return out


@sprite("spr_bg_medium")
def bg_medium(d, i):
    road = ROADS["pth_mediumnew"]
    rnd = random.Random(2)
    out = ground(d, "#b08c48", "#8a6a34")
    out += patches(d, rnd, 45, ["#c49a50", "#7a5a2a", "#9a7a3a", "#a86a2a"], 30, 70, 0.35)
    for x, y in scatter(rnd, road, 260, 28):
        out.append(tuft(x, y, rnd.choice(["#6a4e22", "#d8b86a", "#8a6a2a"]), rnd.uniform(0.8, 1.3)))
    for x, y in scatter(rnd, road, 160, 26):
        col = rnd.choice(["#d8501a", "#e8a020", "#a82a14", "#c87a1a"])
        a = rnd.uniform(0, 180)
        out.append(svg.ellipse(0, 0, 2.6, 1.3, fill=col, stroke="#4a2a0a", sw=0.4,
                               tf=f"translate({x:.1f},{y:.1f}) rotate({a:.0f})"))
    for x, y in scatter(rnd, road, 14, 36):
        pts = [(x, y)]
        for _ in range(4):
            x, y = x + rnd.uniform(-9, 9), y + rnd.uniform(-9, 9)
            pts.append((x, y))
        out.append(svg.polyline(pts, stroke="#5a4020", sw=1, so=0.6, lj="round"))
    out += stones(rnd, scatter(rnd, road, 30, 30), "#9a9080", "#dcd4c4")
    out += road_layers(d, road, ("#4a3a28", "#9a8c78", "#aea08a", "#5a5044", "#d8ccb8"))
    out += frame_strips(d, "#33281a", "#18120a", "#c8862a")
    return out


@sprite("spr_bg_hard")
def bg_hard(d, i):
    road = ROADS["pth_hard3"]
    rnd = random.Random(3)
    out = ground(d, "#dce8f2", "#bccfe0")
    out += patches(d, rnd, 40, ["#ffffff", "#c8d8ea", "#b0c4da"], 30, 80, 0.45)
    # Drifts: a bright crest over a blue shadow.
    for x, y in scatter(rnd, road, 40, 36):
        rx = rnd.uniform(10, 24)
        out += [svg.ellipse(x + 2, y + 2.5, rx, rx * 0.28, fill="#8aa4c4", fo=0.45),
                svg.ellipse(x, y, rx, rx * 0.3, fill="#ffffff", fo=0.9)]
    for x, y in scatter(rnd, road, 60, 30):
        out.append(tuft(x, y, rnd.choice(["#5a6a5a", "#7a8a7a"]), rnd.uniform(0.7, 1.1)))
    out += stones(rnd, scatter(rnd, road, 25, 30), "#6a7888", "#c8d4e0")
    for x, y in scatter(rnd, road, 8, 40):
        out.append(svg.path(svg.blob(x, y, rnd.uniform(8, 14), rnd, 8, 0.25), fill="#a8d4f0",
                            fo=0.55, stroke="#ffffff", sw=1, so=0.7))
    out += road_layers(d, road, ("#3a4a5e", "#7e8ea2", "#98a8ba", "#4a586a", "#e8f0f8"))
    out += frame_strips(d, "#222a36", "#10141c", "#8ab8e0")
    return out


@sprite("spr_bg_extreme")
def bg_extreme(d, i):
    road = ROADS["pth_extreme3"]
    rnd = random.Random(4)
    out = ground(d, "#3a2c26", "#241a16")
    out += patches(d, rnd, 45, ["#4a3a32", "#1a1210", "#54443a"], 30, 80, 0.5)
    # Lava cracks: a wide soft glow under a thin bright core.
    for x, y in scatter(rnd, road, 22, 40):
        pts = [(x, y)]
        a = rnd.uniform(0, 2 * math.pi)
        for _ in range(rnd.randint(3, 6)):
            a += rnd.uniform(-0.8, 0.8)
            x, y = x + 12 * math.cos(a), y + 12 * math.sin(a)
            pts.append((x, y))
        if all(dist_to_road(px, py, road) > 30 and HUD_BOTTOM + 6 < py < BAR_TOP - 8
               for px, py in pts):
            out += [svg.polyline(pts, stroke="#ff5a10", sw=6, so=0.25, lj="round", lc="round"),
                    svg.polyline(pts, stroke="#1a0a04", sw=2.6, lj="round", lc="round"),
                    svg.polyline(pts, stroke="#ffb030", sw=1.2, lj="round", lc="round")]
    for x, y in scatter(rnd, road, 12, 44):
        r = rnd.uniform(6, 12)
        out += [svg.circle(x, y, r * 1.8, fill=d.rad([(0, "#ff6a10", 0.45), (1, "#ff3a00", 0)])),
                svg.path(svg.blob(x, y, r, rnd, 8, 0.25), fill=d.rad([(0, "#fff070"),
                                                                     (0.5, "#ff8a10"),
                                                                     (1, "#a02a00")]),
                         stroke="#1a0a04", sw=1.5)]
    out += stones(rnd, scatter(rnd, road, 40, 30), "#4a3e3a", "#8a7a72")
    for x, y in scatter(rnd, road, 90, 26):
        out.append(svg.circle(x, y, rnd.uniform(0.6, 1.4), fill="#ff9a40", fo=0.5))
    out += road_layers(d, road, ("#120c0a", "#6e625c", "#807470", "#3a302c", "#b0a49c"))
    out += frame_strips(d, "#2a1a14", "#120a08", "#e85a1a")
    return out


@sprite("spr_bg_title")
def bg_title(d, i):
    rnd = random.Random(5)
    out = [svg.rect(0, 0, W, H, fill=d.lin([(0, "#0c1430"), (0.45, "#2a2a5a"), (0.68, "#c8583a"),
                                            (0.75, "#f0a050"), (1, "#f0a050")]))]
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 200)
        out.append(svg.circle(x, y, rnd.uniform(0.5, 1.4), fill="#ffffff",
                              fo=rnd.uniform(0.3, 0.9)))
    out.append(svg.circle(610, 350, 60, fill=d.rad([(0, "#fff0b0", 0.9), (0.4, "#ffc060", 0.5),
                                                    (1, "#ff8040", 0)])))
    # Two mountain ranges, the nearer one darker.
    for base, col, amp, seed in ((340, "#4a2a4a", 70, 1), (370, "#2a1830", 45, 2)):
        r = random.Random(seed)
        pts = [(0, H)]
        x = 0
        while x <= W + 40:
            pts.append((x, base - r.uniform(0.2, 1) * amp))
            x += r.uniform(40, 90)
        pts.append((W, H))
        out.append(svg.polygon(pts, fill=col))
    out.append(svg.rect(0, 380, W, 100, fill=d.lin([(0, "#1e1a22"), (1, "#0c0a10")])))
    # The road to the horizon.
    out += [svg.polygon([(372, 380), (428, 380), (600, 480), (200, 480)], fill="#3a3038"),
            svg.polygon([(380, 380), (420, 380), (570, 480), (230, 480)], fill="#5a4c52")]
    for k in range(6):
        t0, t1 = k / 6.0, (k + 0.5) / 6.0
        y0, y1 = 380 + 100 * t0 ** 1.6, 380 + 100 * t1 ** 1.6
        w0, w1 = 1 + 5 * t0 ** 1.6, 1 + 5 * t1 ** 1.6
        out.append(svg.polygon([(400 - w0, y0), (400 + w0, y0), (400 + w1, y1), (400 - w1, y1)],
                               fill="#f0c060", fo=0.8))
    # Searchlight beams sweeping the sky from behind the hills.
    for x, ang in ((150, -62), (660, -115), (300, -80)):
        a0, a1 = math.radians(ang - 4), math.radians(ang + 4)
        L = 520
        out.append(svg.polygon([(x, 400), (x + L * math.cos(a0), 400 + L * math.sin(a0)),
                                (x + L * math.cos(a1), 400 + L * math.sin(a1))],
                               fill=d.lin([(0, "#fff4d0", 0), (1, "#fff4d0", 0.16)], 0, 0, 0, 1)))
    # Far-off fires on the horizon.
    for x, r in ((90, 26), (480, 18), (730, 30)):
        out.append(svg.ellipse(x, 378, r * 2, r, fill=d.rad([(0, "#ffb050", 0.55),
                                                            (1, "#ff6020", 0)])))
    # A column of androids marching up the road.
    for k in range(5):
        t = 0.15 + 0.17 * k
        y = 380 + 100 * t ** 1.6
        s2 = 0.4 + 1.6 * t ** 1.6
        out += [svg.ellipse(400 + (k % 2 - 0.5) * 10 * s2, y - 7 * s2, 4 * s2, 6 * s2,
                            fill="#0a080c"),
                svg.circle(400 + (k % 2 - 0.5) * 10 * s2, y - 15 * s2, 3 * s2, fill="#0a080c"),
                svg.circle(400 + (k % 2 - 0.5) * 10 * s2 + 1.2 * s2, y - 15.5 * s2, 0.9 * s2,
                           fill="#ff3a2a")]
    # Turret silhouettes guarding the road.
    for x, s in ((150, 1.0), (660, 1.2)):
        out += [svg.rect(x - 24 * s, 430 - 10 * s, 48 * s, 20 * s, rx=4, fill="#08060a"),
                svg.circle(x, 420 - 6 * s, 16 * s, fill="#08060a"),
                svg.rect(x, 410 - 10 * s, 34 * s, 8 * s, fill="#08060a",
                         tf=f"rotate({-20 if x < 400 else -160} {x} {414 - 6 * s})")]
    out += [svg.rect(0, 0, W, 120, fill=d.lin([(0, "#000000", 0.45), (1, "#000000", 0)])),
            svg.rect(0, 400, W, 80, fill=d.lin([(0, "#000000", 0), (1, "#000000", 0.4)])),
            svg.rect(0, 380, W, 6, fill=d.lin([(0, "#f0a050", 0.35), (1, "#f0a050", 0)]))]
    return out

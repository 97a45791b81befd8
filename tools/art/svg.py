"""A tiny SVG writer limited to what the game's rasterizer draws: shapes, solid and gradient
fills and strokes, opacity and transforms. No text, filters, masks, clips, images or styles."""

import math


def _num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


_ALIASES = {"sw": "stroke-width", "op": "opacity", "fo": "fill-opacity", "so": "stroke-opacity",
            "lj": "stroke-linejoin", "lc": "stroke-linecap", "tf": "transform"}


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = _ALIASES.get(k, k.replace("_", "-"))
        out.append(f'{name}="{_num(v)}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {_attrs(kw)}/>"


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def pts(points):
    return " ".join(f"{_num(float(x))},{_num(float(y))}" for x, y in points)


def polygon(points, **kw):
    return el("polygon", points=pts(points), **kw)


def polyline(points, **kw):
    kw.setdefault("fill", "none")
    return el("polyline", points=pts(points), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def g(children, **kw):
    inner = "".join(flatten(children))
    return f"<g {_attrs(kw)}>{inner}</g>"


def flatten(items):
    out = []
    for it in items:
        if it is None:
            continue
        if isinstance(it, (list, tuple)):
            out.extend(flatten(it))
        else:
            out.append(it)
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    res = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * k / n)
        res.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return res


def regular(cx, cy, r, n, rot=0.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * k / n)),
             cy + r * math.sin(math.radians(rot + 360.0 * k / n))) for k in range(n)]


def blob(cx, cy, r, rnd, n=9, jitter=0.25):
    """A closed, smooth irregular outline (quadratic curves through midpoints)."""
    p = []
    for k in range(n):
        a = 2 * math.pi * k / n + rnd.uniform(-0.2, 0.2)
        rr = r * (1 + rnd.uniform(-jitter, jitter))
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    mids = [((p[k][0] + p[(k + 1) % n][0]) / 2, (p[k][1] + p[(k + 1) % n][1]) / 2)
            for k in range(n)]
    d = f"M{_num(mids[-1][0])},{_num(mids[-1][1])}"
    for k in range(n):
        d += f" Q{_num(p[k][0])},{_num(p[k][1])} {_num(mids[k][0])},{_num(mids[k][1])}"
    return d + " Z"


class Doc:
    """One sprite strip: `frames` cells of w x h side by side, drawn around an origin."""

    def __init__(self, info):
        self.info = info
        self.w, self.h, self.frames = info.w, info.h, info.frames
        self.ox, self.oy = info.ox, info.oy
        self._defs = {}
        self._body = []

    def _grad(self, key, text_fn):
        if key not in self._defs:
            gid = f"g{len(self._defs)}"
            self._defs[key] = (gid, text_fn(gid))
        return f"url(#{self._defs[key][0]})"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            opa = s[2] if len(s) > 2 else 1
            out.append(f'<stop offset="{_num(float(off))}" stop-color="{col}" '
                       f'stop-opacity="{_num(float(opa))}"/>')
        return "".join(out)

    @staticmethod
    def _c(v, user):
        # Fractions of the shape's box are written as percentages: the game's rasterizer
        # reads unitless gradient coordinates as user-space pixels.
        return _num(float(v)) if user else _num(float(v) * 100.0) + "%"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; fractions of the shape's box unless user=True."""
        stops = tuple(tuple(s) for s in stops)
        c = lambda v: self._c(v, user)
        key = ("l", stops, x1, y1, x2, y2, user)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return self._grad(key, lambda gid: (
            f'<linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" '
            f'x2="{c(x2)}" y2="{c(y2)}"{units}>'
            f"{self._stops(stops)}</linearGradient>"))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        stops = tuple(tuple(s) for s in stops)
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ("r", stops, cx, cy, r, fx, fy, user)
        c = lambda v: self._c(v, user)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return self._grad(key, lambda gid: (
            f'<radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" '
            f'r="{c(r)}" fx="{c(fx)}" fy="{c(fy)}"{units}>'
            f"{self._stops(stops)}</radialGradient>"))

    def add_frame(self, index, elements):
        tx = index * self.w + self.ox
        self._body.append(g(elements, tf=f"translate({_num(float(tx))},{_num(float(self.oy))})"))

    def text(self):
        W = self.w * self.frames
        defs = "".join(v[1] for v in self._defs.values())
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{self.h}" '
                f'viewBox="0 0 {W} {self.h}">')
        return head + (f"<defs>{defs}</defs>" if defs else "") + "\n" + "\n".join(self._body) + \
            "\n</svg>\n"

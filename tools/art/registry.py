"""Sprite name -> drawing function f(doc, frame) returning that frame's elements."""

DRAWERS = {}


def sprite(*names):
    def wrap(fn):
        for n in names:
            DRAWERS[n] = fn
        return fn
    return wrap

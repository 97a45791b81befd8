#include "runtime/sdl/pad_cursor.h"

namespace tr::sdl {

DrawList padCursor(double x, double y) {
    // A light ring and cross on a dark one: it reads on the grass, the road and the panels.
    DrawList out;
    auto circle = [&](double radius, Color color) {
        DrawOp op;
        op.type = DrawOp::Type::Circle;
        op.x = x;
        op.y = y;
        op.radius = radius;
        op.color = color;
        out.push_back(op);
    };
    auto rect = [&](double x1, double y1, double x2, double y2, Color color) {
        DrawOp op;
        op.type = DrawOp::Type::Rect;
        op.x = x1;
        op.y = y1;
        op.x2 = x2;
        op.y2 = y2;
        op.color = color;
        out.push_back(op);
    };
    circle(10, colors::black);
    circle(9, colors::white);
    circle(8, colors::black);
    rect(x - 6, y - 1.5, x + 6, y + 1.5, colors::black);
    rect(x - 1.5, y - 6, x + 1.5, y + 6, colors::black);
    rect(x - 5, y - 0.5, x + 5, y + 0.5, colors::white);
    rect(x - 0.5, y - 5, x + 0.5, y + 5, colors::white);
    return out;
}

}  // namespace tr::sdl

/*
 * Builds the draw list's entries once the inline calls in Draw have decided to record. Each entry
 * holds its own copy of the colour, alpha, font or alignment it needs, so later changes to the
 * shared state leave it as it was. Entries are appended, so the list keeps the order of the calls.
 */
#include "runtime/draw/draw.h"

#include "runtime/number_text.h"

namespace tr {

// Reached when the literal's address differs from the remembered one, or after setFont cleared it.
// Equal text skips the copy, but the address is still stored so that the next call returns early.
void DrawState::chooseFont(FontName font) {
    if (font_ != font.name) font_.assign(font.name.data(), font.name.size());
    fontKey_ = font.name.data();
}

void Draw::recordSprite(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                        double angle, Color tint, double alpha) {
    DrawOp op;
    op.type = DrawOp::Type::Sprite;
    op.sprite = s;
    op.frame = frame;
    op.x = x;
    op.y = y;
    op.xscale = xscale;
    op.yscale = yscale;
    op.angle = angle;
    op.color = tint;
    op.alpha = alpha;
    list_.push_back(std::move(op));
}

void Draw::recordText(double x, double y, std::string text) {
    DrawOp op;
    op.type = DrawOp::Type::Text;
    op.x = x;
    op.y = y;
    op.text = std::move(text);
    op.font = state_.font();
    op.color = state_.color;
    op.alpha = state_.alpha;
    op.halign = state_.halign;
    list_.push_back(std::move(op));
}

void Draw::recordWholeNumber(double x, double y, double value) {
    recordText(x, y, wholeNumberText(value));
}

void Draw::recordCircle(double x, double y, double radius) {
    DrawOp op;
    op.type = DrawOp::Type::Circle;
    op.x = x;
    op.y = y;
    op.radius = radius;
    op.color = state_.color;
    op.alpha = state_.alpha;
    list_.push_back(std::move(op));
}

void Draw::recordRect(double x1, double y1, double x2, double y2) {
    DrawOp op;
    op.type = DrawOp::Type::Rect;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = state_.color;
    op.alpha = state_.alpha;
    list_.push_back(std::move(op));
}

}  // namespace tr

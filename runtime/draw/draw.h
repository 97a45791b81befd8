#pragma once
// Drawing: handlers emit a list of draw calls; only the platform turns it into pixels.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/sprites.h"
#include "runtime/types.h"

namespace tr {

struct DrawOp {
    enum class Type { Sprite, Text, Circle, Rect } type = Type::Sprite;
    SpriteId sprite = kNoSprite;
    double frame = 0;
    double x = 0, y = 0;    // sprite, text and circle position; rect first corner
    double x2 = 0, y2 = 0;  // rect second corner
    double xscale = 1, yscale = 1, angle = 0;
    double radius = 0;
    Color color = colors::white;  // sprite: its tint
    double alpha = 1;
    std::string text;
    std::string font;
    HAlign halign = HAlign::Left;
    // Text only: drawn over a thin outline of this colour, so it reads on any ground.
    bool outlined = false;
    Color outline = colors::black;
};

using DrawList = std::vector<DrawOp>;

// A font named in the code itself. Its characters last as long as the program, so the drawing
// state can tell the same name chosen again by where they lie, without reading them.
struct FontName {
    consteval FontName(const char* literal) : name(literal) {}
    std::string_view name;
};

// The shared drawing state: a draw handler sets what it needs and leaves it as it set it, and
// the next handler that does not set a part of it uses what was left.
struct DrawState {
    Color color = colors::white;
    double alpha = 1;
    HAlign halign = HAlign::Left;

    const std::string& font() const { return font_; }
    // Copied into the name already held: a name that fits takes no new memory.
    void setFont(std::string_view font) {
        font_.assign(font.data(), font.size());
        fontKey_ = nullptr;
    }
    // The same font as setFont(font.name); for the handlers that choose one every frame.
    void useFont(FontName font) {
        if (font.name.data() != fontKey_) chooseFont(font);
    }

  private:
    void chooseFont(FontName font);

    std::string font_ = "fnt_smalltext";
    const char* fontKey_ = nullptr;  // the characters of the name last chosen by useFont
};

// What a draw handler draws with.
class Draw {
  public:
    // `recording` false: the calls change the drawing state as ever but add nothing to the
    // list (a frame no one will see).
    Draw(DrawList& list, DrawState& state, bool recording = true)
        : list_(list), state_(state), recording_(recording) {}

    void setColor(Color c) { state_.color = c; }
    void setAlpha(double a) { state_.alpha = a; }
    void setFont(std::string_view font) { state_.setFont(font); }
    void useFont(FontName font) { state_.useFont(font); }
    void setHalign(HAlign a) { state_.halign = a; }
    const DrawState& state() const { return state_; }
    // False in a frame no one will see: a handler may skip building what it would draw.
    bool recording() const { return recording_; }

    // The calls below cost one test in a frame no one will see.
    // A sprite with its own tint and alpha; the shared state is not used.
    void sprite(SpriteId s, double frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, Color tint = colors::white, double alpha = 1) {
        if (recording_ && s != kNoSprite)
            recordSprite(s, frame, x, y, xscale, yscale, angle, tint, alpha);
    }
    // Text in the current font, colour, alpha and alignment.
    void text(double x, double y, std::string text) {
        if (recording_) recordText(x, y, std::move(text));
    }
    // A whole number as wholeNumberText writes it, as text: not even written out in a frame no
    // one will see.
    void wholeNumber(double x, double y, double value) {
        if (recording_) recordWholeNumber(x, y, value);
    }
    // An outline circle in the current colour and alpha.
    void circle(double x, double y, double radius) {
        if (recording_) recordCircle(x, y, radius);
    }
    // A filled rectangle in the current colour and alpha.
    void rect(double x1, double y1, double x2, double y2) {
        if (recording_) recordRect(x1, y1, x2, y2);
    }

  private:
    void recordSprite(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                      double angle, Color tint, double alpha);
    void recordText(double x, double y, std::string text);
    void recordWholeNumber(double x, double y, double value);
    void recordCircle(double x, double y, double radius);
    void recordRect(double x1, double y1, double x2, double y2);

    DrawList& list_;
    DrawState& state_;
    bool recording_;
};

}  // namespace tr

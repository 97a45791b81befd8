/*
 * Sizes and draws text panels from fixed character metrics, without asking the font. A panel
 * placed above a point is turned into a top-left corner and handed to drawPanel, which fits it on
 * the screen first and then moves it off the box to keep clear. plateBehind builds the same
 * backing as a single draw call, so both share one size formula.
 */
#include "aids/aid_panel.h"

#include <algorithm>

#include "aids/aid_layout.h"
#include "runtime/types.h"

namespace aids {

namespace {

constexpr const char* kFont = "fnt_smalltext";
// The small text's advance, generous so that the panel always holds its widest line.
constexpr double kCharWidth = 6.4;
constexpr double kLineHeight = 14;
constexpr double kPadding = 5;
constexpr double kPanelAlpha = 0.82;
// Between a panel moved out of the way and what it keeps clear of.
constexpr double kClearGap = 4;

}  // namespace

// Three lines, the longest of 20 characters, give 20 * 6.4 + 10 = 138 wide and 3 * 14 + 10 - 2 =
// 50 high. The length counts bytes, so a multi-byte character widens the panel more than once.
PanelSize panelSize(const std::vector<PanelLine>& lines) {
    size_t widest = 0;
    for (const PanelLine& l : lines) widest = std::max(widest, l.text.size());
    return {static_cast<double>(widest) * kCharWidth + 2 * kPadding,
            static_cast<double>(lines.size()) * kLineHeight + 2 * kPadding - 2};
}

void drawPanel(tr::Draw& d, double x, double y, const std::vector<PanelLine>& lines,
               const tr::Box* keepClear) {
    if (lines.empty()) return;
    const PanelSize size = panelSize(lines);
    const double m = layout::kScreenMargin;
    // std::clamp needs its low bound at or below its high one, so a panel must fit between the
    // margins.
    x = std::clamp(x, m, tr::kScreenWidth - m - size.w);
    y = std::clamp(y, m, tr::kScreenHeight - m - size.h);
    // Tested after the clamp, which may itself push the panel onto the box. A 50 high panel and a
    // box top of 100 give 100 - 4 - 50 = 46, so it goes above; a top of 50 gives -4, so it goes
    // below.
    if (keepClear && tr::Box{x, y, x + size.w, y + size.h}.overlaps(*keepClear)) {
        const double above = keepClear->top - kClearGap - size.h;
        y = above >= m ? above : keepClear->bottom + kClearGap;
    }
    d.setColor(tr::colors::black);
    d.setAlpha(kPanelAlpha);
    d.rect(x, y, x + size.w - 1, y + size.h - 1);
    d.setAlpha(1);
    d.setFont(kFont);
    d.setHalign(tr::HAlign::Left);
    double ty = y + kPadding - 1;
    for (const PanelLine& l : lines) {
        d.setColor(l.color);
        d.text(x + kPadding, ty, l.text);
        ty += kLineHeight;
    }
}

// Undoes drawPanel's text offsets (5 right, 4 down) to find the plate's corner, taking the text's
// x as its left edge.
tr::DrawOp plateBehind(const tr::DrawOp& text) {
    const PanelSize size = panelSize({{text.text}});
    tr::DrawOp plate;
    plate.type = tr::DrawOp::Type::Rect;
    plate.x = text.x - kPadding;
    plate.y = text.y - kPadding + 1;
    plate.x2 = plate.x + size.w - 1;
    plate.y2 = plate.y + size.h - 1;
    plate.color = tr::colors::black;
    plate.alpha = kPanelAlpha;
    return plate;
}

void drawPanelAbove(tr::Draw& d, double cx, double bottom, const std::vector<PanelLine>& lines,
                    const tr::Box* keepClear) {
    const PanelSize size = panelSize(lines);
    drawPanel(d, cx - size.w / 2, bottom - size.h, lines, keepClear);
}

}  // namespace aids

#pragma once
// The aids' one look: a dark panel with lines of small text, placed beside what it explains
// and kept on the screen.
#include <string>
#include <vector>

#include "runtime/draw/draw.h"
#include "runtime/space/geometry.h"

namespace aids {

struct PanelLine {
    std::string text;
    tr::Color color = tr::colors::white;
};

// Width and height the panel of these lines takes.
struct PanelSize {
    double w = 0, h = 0;
};
PanelSize panelSize(const std::vector<PanelLine>& lines);

// Draws the panel with its top-left corner at (x, y), moved as little as needed to stay on
// the screen; a panel that would cover `keepClear` (when given) goes above it, or below it
// where there is no room above.
void drawPanel(tr::Draw& d, double x, double y, const std::vector<PanelLine>& lines,
               const tr::Box* keepClear = nullptr);

// The panel's backing plate for one line of small text a control draws itself (its caption),
// to go in the draw list just before it.
tr::DrawOp plateBehind(const tr::DrawOp& text);

// A panel placed above a point (its bottom edge there), centred on x.
void drawPanelAbove(tr::Draw& d, double cx, double bottom, const std::vector<PanelLine>& lines,
                    const tr::Box* keepClear = nullptr);

}  // namespace aids

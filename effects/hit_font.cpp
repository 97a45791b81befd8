#include "effects/hit_font.h"

namespace game {

namespace {
struct HitFontTier {
    double upTo;  // highest damage drawn in this font, edge included
    tr::FontName font;
};

// fnt_hit5 and fnt_hit9 exist in the font set but no tier uses them.
constexpr HitFontTier kTiers[] = {
    {15, "fnt_hit"},   {30, "fnt_hit2"},  {50, "fnt_hit3"},  {80, "fnt_hit4"},
    {150, "fnt_hit6"}, {250, "fnt_hit7"}, {600, "fnt_hit8"}, {1100, "fnt_hit10"},
};
constexpr tr::FontName kBeyondTheTiers = "fnt_hit11";
}  // namespace

tr::FontName hitFontFor(double damage) {
    for (const HitFontTier& t : kTiers)
        if (damage <= t.upTo) return t.font;
    return kBeyondTheTiers;
}

}  // namespace game

/*
 * Fills a running world with moving sprites and a legend panel to load the renderer. The two kinds
 * must be declared before addBenchSprites creates entities of them. From then on the sprites turn
 * and wrap round the screen in their updates, while the legend draws its samples from its own copy
 * of the looks.
 */
#include "runtime/sdl/bench_sprites.h"

#include <string>

#include "runtime/sdl/font_table.h"
#include "runtime/sdl/sdl_renderer.h"

namespace tr::sdl {

namespace {

constexpr const char* kKind = "desktop_bench_sprite";
constexpr const char* kLegendKind = "desktop_bench_legend";
// The line height of a font in the legend: a tall font needs more room than the rest.
double legendLine(const std::string& font) {
    // A font missing from the table gets the ordinary 24 rather than failing.
    const FontFace* face = findFontFace(font);
    return face && face->size >= 30 ? 34 : 24;
}

struct BenchSprite : Entity {
    void onUpdate() override {
        angle += 1.5;
        // Moves by one whole screen, keeping the overshoot: x of -3 becomes kScreenWidth - 3. The
        // starting speed stays around 2 at most, so one shift per update is enough.
        if (x() < 0) setX(x() + kScreenWidth);
        if (x() >= kScreenWidth) setX(x() - kScreenWidth);
        if (y() < 0) setY(y() + kScreenHeight);
        if (y() >= kScreenHeight) setY(y() - kScreenHeight);
    }
};

// Every font, the sprite font and the shapes in one panel over the sprites, so a screenshot
// shows all of the renderer at once.
struct BenchLegend : Entity {
    BenchLooks looks;
    void onDraw(Draw& d) override {
        d.setAlpha(0.7);
        d.setColor(Color{0x202830});
        d.rect(10, 10, 330, 330);
        d.setAlpha(1);
        d.setHalign(HAlign::Left);
        double y = 14;
        for (const std::string& font : looks.fonts) {
            d.setFont(font);
            // Rows begin at 14, so with lines of 24 the seventh, at 158, is the first in yellow.
            d.setColor(y < 150 ? colors::white : colors::yellow);
            d.text(20, y, font + " 0123");
            y += legendLine(font);
        }
        d.setFont(kSpriteFontName);
        d.setColor(colors::white);
        d.text(20, y, "$1200 Wave: 12");
        d.setHalign(HAlign::Center);
        // Without a centred font, the sprite font set above stays in use.
        if (!looks.centredFont.empty()) d.setFont(looks.centredFont);
        d.text(600, 100, "centred");
        d.setHalign(HAlign::Left);
        d.setColor(colors::green);
        d.circle(600, 240, 100);
        d.setColor(colors::red);
        d.setAlpha(0.5);
        d.rect(560, 200, 640, 280);
        d.setAlpha(1);
    }
};

}  // namespace

void declareBenchSprites(World& world) {
    world.defineKind<BenchSprite>(kKind, {.layer = 1000});
    world.defineKind<BenchLegend>(kLegendKind, {.layer = 1001});
}

void addBenchSprites(World& world, int count, const BenchLooks& looks) {
    size_t look = 0;
    for (int i = 0; i < count; ++i) {
        Entity* e = world.create(kKind, world.random().upTo(kScreenWidth),
                                 world.random().upTo(kScreenHeight));
        // Cycles through the names, so a count larger than the list repeats them; an empty list or
        // an unknown name falls back to sprite 0 below.
        SpriteId s = looks.sprites.empty() ? kNoSprite
                                           : spriteId(looks.sprites[look++ % looks.sprites.size()]);
        if (s == kNoSprite) s = 0;
        e->setSprite(s);
        e->animationRate = 0.25;
        e->alpha = 0.9;
        e->angle = world.random().upTo(360);
        e->setMotion(world.random().upTo(360), 0.5 + world.random().upTo(1.5));
    }
    // The looks are handed over after creation because create takes just a kind and a position.
    // The cast relies on kLegendKind being declared as BenchLegend.
    if (auto* legend = static_cast<BenchLegend*>(world.create(kLegendKind, 0, 0)))
        legend->looks = looks;
}

}  // namespace tr::sdl

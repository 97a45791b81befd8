#include "runtime/sdl/bench_sprites.h"

namespace tr::sdl {

namespace {

constexpr const char* kKind = "desktop_bench_sprite";
// A mix of sizes and frame counts, as on a busy battlefield.
constexpr const char* kLooks[] = {"spr_android",  "spr_boss_tank", "spr_redturret", "spr_explosion",
                                  "spr_aircraft", "spr_piercing",  "spr_snowflake", "spr_hand"};

struct BenchSprite : Entity {
    void onUpdate() override {
        angle += 1.5;
        if (x() < 0) setX(x() + kScreenWidth);
        if (x() >= kScreenWidth) setX(x() - kScreenWidth);
        if (y() < 0) setY(y() + kScreenHeight);
        if (y() >= kScreenHeight) setY(y() - kScreenHeight);
    }
};

}  // namespace

void declareBenchSprites(World& world) {
    world.defineKind<BenchSprite>(kKind, {.layer = 1000});
}

void addBenchSprites(World& world, int count) {
    int look = 0;
    for (int i = 0; i < count; ++i) {
        Entity* e = world.create(kKind, world.random().upTo(kScreenWidth),
                                 world.random().upTo(kScreenHeight));
        SpriteId s = spriteId(kLooks[look++ % std::size(kLooks)]);
        if (s == kNoSprite) s = 0;
        e->setSprite(s);
        e->animationRate = 0.25;
        e->alpha = 0.9;
        e->setMotion(world.random().upTo(360), 0.5 + world.random().upTo(1.5));
    }
}

}  // namespace tr::sdl

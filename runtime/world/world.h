#pragma once
// The world: the entities of the current screen, the game-wide values, the services, and the
// frame that runs every handler in its fixed order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/draw/draw.h"
#include "runtime/io/platform.h"
#include "runtime/random.h"
#include "runtime/space/spatial_grid.h"
#include "runtime/world/contact_phase.h"
#include "runtime/world/draw_phase.h"
#include "runtime/world/entity.h"
#include "runtime/world/entity_index.h"
#include "runtime/world/frame_hooks.h"
#include "runtime/world/globals.h"
#include "runtime/world/input.h"
#include "runtime/world/kind.h"
#include "runtime/world/road.h"
#include "runtime/world/screen.h"

namespace tr {

// How a kind is declared: its families, default sprite, draw layer and contact targets.
struct KindSetup {
    std::vector<std::string> families;
    std::string sprite;
    int layer = 0;
    // Kind or family names whose contact the kind handles (resolved once all kinds exist).
    std::vector<std::string> contacts;
};

class World {
  public:
    World(Platform platform, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Declaring the game (before start()).
    // Declares a kind made by `make`; which handlers it defines is read from the class T.
    template <class T>
    KindId defineKind(const std::string& name, KindSetup setup,
                      std::function<std::unique_ptr<Entity>()> make = nullptr);
    FamilyMask defineFamily(const std::string& name) { return kinds_.family(name); }
    KindRegistry& kinds() { return kinds_; }
    const KindRegistry& kinds() const { return kinds_; }
    Roads& roads() { return roads_; }
    Screens& screens() { return screens_; }
    Globals& globals() { return globals_; }
    const Globals& globals() const { return globals_; }
    // The screen the game starts at, and starts again at after a restart.
    void setFirstScreen(std::string name) { firstScreen_ = std::move(name); }
    // A profile file the game keeps in the data folder: the only files a script may write into.
    void declareProfileFile(std::string name) { profileFiles_.push_back(std::move(name)); }
    const std::vector<std::string>& profileFiles() const { return profileFiles_; }
    // Adds to the after-load step, where what the game looks up by name (kinds, families,
    // game-wide values) becomes ids once: it runs when every kind is declared (at start, before
    // the first screen opens, so its creation handlers find them) and again whenever a load
    // has put the whole game back. Each addition's FrameHooks::resolveNames runs there too.
    void addAfterLoadStep(std::function<void(World&)> step) {
        afterLoadSteps_.push_back(std::move(step));
    }
    // Resolves contact names, runs the after-load step and opens the first screen (its
    // start-up runs now).
    void start();

    // --- Services.
    const Platform& platform() const { return platform_; }
    Audio& audio() { return *platform_.audio; }
    Renderer& renderer() { return *platform_.renderer; }
    Device& device() { return *platform_.device; }
    Advertising& ads() { return *platform_.ads; }
    Leaderboard& leaderboard() { return *platform_.leaderboard; }
    Dialogs& dialogs() { return *platform_.dialogs; }
    ProfileStorage& profile() { return *platform_.profile; }
    SnapshotStorage& snapshots() { return *platform_.snapshots; }
    Random& random() { return random_; }
    const InputFrame& input() const { return input_; }
    // Input for the next frame that runs.
    void setInput(const InputFrame& in) { input_ = in; }

    // --- Entities.
    // Creates an entity; its creation handler runs at once, before this returns.
    Entity* create(KindId kind, double x, double y);
    Entity* create(std::string_view kind, double x, double y);
    // Removal takes effect when the running handler ends (at once between handlers).
    void destroy(Entity& e);
    // The live entity with this id, or nullptr.
    Entity* get(EntityId id) const { return index_.get(id); }
    Entity* get(EntityRef r) const { return get(r.id); }
    bool exists(EntityRef r) const { return get(r) != nullptr; }
    // A kind or family by name; naming neither is a programming fault.
    Selector sel(std::string_view name) const;
    // The first (earliest created) live entity of a kind or family, or nullptr.
    Entity* first(Selector s) const { return index_.first(s); }
    Entity* first(std::string_view name) const { return first(sel(name)); }
    template <class T>
    T* first(std::string_view name) const {
        return dynamic_cast<T*>(first(name));
    }
    int count(Selector s) const { return index_.count(s); }
    int count(std::string_view name) const { return count(sel(name)); }
    // Calls f(Entity&) for every live entity of a kind or family, in creation order.
    template <class F>
    void forEach(Selector s, F&& f) const {
        index_.forEach(s, std::forward<F>(f));
    }
    template <class F>
    void forEach(std::string_view name, F&& f) const {
        forEach(sel(name), std::forward<F>(f));
    }
    // Every live entity in creation order.
    std::vector<Entity*> liveEntities() const { return index_.live(); }
    // The index itself, read only: the lists the frame's phases walk.
    const EntityIndex& entities() const { return index_; }

    // --- Queries (through the spatial grid).
    // The live entity of s nearest to (x, y) by position; ties go to the earliest created.
    Entity* nearest(Selector s, double x, double y, const Entity* exclude = nullptr);
    // The same among those no further than maxDist away; only the cells in reach are read.
    Entity* nearestWithin(Selector s, double x, double y, double maxDist,
                          const Entity* exclude = nullptr);
    // The first entity of s whose hit box covers (x, y).
    Entity* at(Selector s, double x, double y, const Entity* exclude = nullptr);
    // Whether the box overlaps the hit box of any entity of s other than `exclude`.
    bool overlaps(Selector s, const Box& box, const Entity* exclude = nullptr);
    // What the queries have read since the world began, and the grid's size now.
    const QueryWork& queryWork() const { return grid_.work(); }
    size_t gridCellsInUse() const { return grid_.cellsInUse(); }
    size_t gridSlotsInUse() const { return grid_.slotsInUse(); }

    // --- Screens and the run.
    // Asks for another screen; it opens when the running handler ends (at once between them).
    void gotoScreen(const std::string& name);
    bool hasScreen(std::string_view name) const { return screens_.find(name) != nullptr; }
    const std::string& screenName() const { return screen_; }
    // Discards everything and starts again at the first screen, when the running handler ends.
    void restart();
    void quit();
    bool quitRequested() const { return quit_; }
    // An on-screen touch area that presses `key` when a left press lands in it.
    void addVirtualKey(const Box& area, Key key);

    // --- Additions beside the entities (see FrameHooks), kept for the whole run.
    void addHooks(std::unique_ptr<FrameHooks> hooks) { hooks_.push_back(std::move(hooks)); }
    // Tells every addition that the game was just put back from a snapshot.
    void hooksAfterLoad() {
        for (const auto& h : hooks_) h->afterLoad(*this);
    }
    template <class T>
    T* hooks() const {
        for (const auto& h : hooks_)
            if (auto* t = dynamic_cast<T*>(h.get())) return t;
        return nullptr;
    }
    // Whole frames the window runs per display refresh: 1 normally. Only the window reads it;
    // a frame is the same frame whichever pace runs it.
    int pace() const { return pace_; }
    void setPace(int frames) { pace_ = frames < 1 ? 1 : frames; }

    // --- The frame.
    void step();
    long frameCount() const { return frame_; }
    // The draw calls of the last frame that ran.
    const DrawList& lastDraws() const { return drawing_.lastDraws(); }
    // Whether the frames to come keep their draw calls (on unless told otherwise). A frame that
    // asks to quit keeps them whatever this says: it is the last one anyone can look at.
    void setRecordDraws(bool on) { drawing_.setRecord(on); }
    DrawState& drawState() { return drawing_.state(); }
    const DrawState& drawState() const { return drawing_.state(); }

    // Runs f as a handler: removals and screen changes it asks for take effect after it.
    template <class F>
    void run(F&& f);
    // Runs f once the running frame has ended, at once between frames. Saving and loading the
    // whole game wait for it: a state taken in the middle of a frame could not be resumed.
    void afterFrame(std::function<void(World&)> f);
    bool inFrame() const { return inFrame_; }

  private:
    friend class Entity;
    friend class DrawPhase;
    friend struct SnapshotAccess;
    void runAfterFrame();
    void runAfterLoadSteps();
    void applyDestroys(size_t from);
    // After a handler the frame called: its destroys, then the screen it asked for.
    void settleHandler(size_t mark);
    void applyScreenRequest();
    void openScreen(const std::string& name);
    void discardAll();
    // Places the moves a query of s has to see.
    void flushGrid(Selector s);
    // Puts the entity into the spatial grid where it is now, if the grid holds its kind.
    void placeInGrid(Entity& e);
    void compact();
    bool pointerOver(Entity& e) const;
    void noteMoved(Entity& e);
    void noteTimed(Entity& e) { index_.noteTimed(e); }
    void noteMoving(Entity& e) { index_.noteMoving(e); }
    // Its destruction takes effect.
    void noteDead(Entity& e);
    // Tells what follows entities (the grid, the contacts) of one the index has just taken.
    void noteEntered(Entity& e);
    // Forgets every entity, and everything kept about them beside the index.
    void forgetEntities();
    void resolveContacts();
    template <class F>
    void eachWith(std::uint32_t handler, F&& f);

    void phaseTimers();
    void phaseKeys();
    void phasePointer();
    void phaseMotion();
    void phaseAnimation();

    // The game as declared: kinds, roads, screens, game-wide values, the files it keeps.
    KindRegistry kinds_;
    Roads roads_;
    Screens screens_;
    Globals globals_;
    std::string firstScreen_;
    std::vector<std::string> profileFiles_;

    // The services, and the input they give each frame.
    Platform platform_;
    Random random_;
    InputFrame input_;
    std::vector<std::pair<Box, Key>> virtualKeys_;

    // The screen's entities, and the grid the queries read them through.
    std::string screen_;
    EntityIndex index_{kinds_};
    SpatialGrid grid_;
    std::vector<Entity*> movedSinceFlush_;  // moves the grid has not placed yet

    // Handlers running inside one another, and what they asked for that waits for the end of
    // the running one.
    int handlerDepth_ = 0;
    struct Pending {
        std::vector<Entity*> destroys;
        std::string screen;
        bool restart = false;
        // Raised by a destroy, a screen or a restart asked for inside a handler.
        bool any = false;
    } pending_;
    bool quit_ = false;

    // The frame: its count, the phases with parts of their own, the additions and the game's
    // after-load steps, and what waits for the frame's end.
    long frame_ = 0;
    bool inFrame_ = false;
    ContactPhase contacts_;
    DrawPhase drawing_;
    std::vector<std::unique_ptr<FrameHooks>> hooks_;
    std::vector<std::function<void(World&)>> afterLoadSteps_;
    std::vector<std::function<void(World&)>> afterFrame_;
    int pace_ = 1;
};

// --- Template definitions.

namespace detail {
// A handler counts as defined when the class or one of its bases below Entity declares it.
// (Pointers to virtual members compare equal across overrides, so the type is compared.)
template <class T>
std::uint32_t handlersOf() {
    std::uint32_t h = 0;
#define TR_HANDLER(fn, bit, sig) \
    if (!std::is_same_v<decltype(&T::fn), sig>) h |= bit;
    TR_HANDLER(onBeginFrame, kOnBeginFrame, void(Entity::*)())
    TR_HANDLER(onTimer, kOnTimer, void(Entity::*)(int))
    TR_HANDLER(onKeyPress, kOnKeyPress, void(Entity::*)(Key))
    TR_HANDLER(onLeftHeld, kOnLeftHeld, void(Entity::*)())
    TR_HANDLER(onPointerOver, kOnPointerOver, void(Entity::*)())
    TR_HANDLER(onLeftPress, kOnLeftPress, void(Entity::*)())
    TR_HANDLER(onLeftRelease, kOnLeftRelease, void(Entity::*)())
    TR_HANDLER(onRightRelease, kOnRightRelease, void(Entity::*)())
    TR_HANDLER(onPointerEnter, kOnPointerEnter, void(Entity::*)())
    TR_HANDLER(onPointerLeave, kOnPointerLeave, void(Entity::*)())
    TR_HANDLER(onUpdate, kOnUpdate, void(Entity::*)())
    TR_HANDLER(onEndOfPath, kOnEndOfPath, void(Entity::*)())
    TR_HANDLER(onLeaveScreen, kOnLeaveScreen, void(Entity::*)())
    TR_HANDLER(onContact, kOnContact, void(Entity::*)(Entity&))
    TR_HANDLER(onEndFrame, kOnEndFrame, void(Entity::*)())
    TR_HANDLER(onAnimationEnd, kOnAnimationEnd, void(Entity::*)())
    TR_HANDLER(onDraw, kOnDraw, void(Entity::*)(Draw&))
#undef TR_HANDLER
    return h;
}

// Collects field names by visiting a blank instance.
std::vector<std::string> fieldNamesOf(Entity& e);
}  // namespace detail

template <class T>
KindId World::defineKind(const std::string& name, KindSetup setup,
                         std::function<std::unique_ptr<Entity>()> make) {
    static_assert(std::is_base_of_v<Entity, T>);
    // Kinds built from a table row have no default constructor and always pass `make`.
    if constexpr (std::is_default_constructible_v<T>) {
        if (!make) make = [] { return std::make_unique<T>(); };
    }
    KindInfo info;
    info.name = name;
    for (const auto& f : setup.families) info.families |= kinds_.family(f);
    if (!setup.sprite.empty()) {
        info.sprite = spriteId(setup.sprite);
        if (info.sprite == kNoSprite)
            throw std::logic_error("kind " + name + ": unknown sprite " + setup.sprite);
    }
    info.layer = setup.layer;
    info.handlers = detail::handlersOf<T>();
    info.make = make;
    auto probe = make();
    info.fieldNames = detail::fieldNamesOf(*probe);
    info.contactNames = std::move(setup.contacts);
    return kinds_.add(std::move(info));
}

template <class F>
void World::run(F&& f) {
    size_t mark = pending_.destroys.size();
    if (handlerDepth_ == 0) {
        // A handler the frame calls itself: most destroy nothing and change no screen, and
        // those cost one test of a flag the requests raise.
        handlerDepth_ = 1;
        f();
        handlerDepth_ = 0;
        if (pending_.any) settleHandler(mark);
        return;
    }
    ++handlerDepth_;
    f();
    --handlerDepth_;
    if (pending_.destroys.size() > mark) applyDestroys(mark);
}

}  // namespace tr

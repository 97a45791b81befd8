#pragma once
// The entity: one object of a kind, with the attributes every entity has and the handlers the
// frame calls. Kinds derive from it and override the handlers they define.
#include <array>

#include "runtime/draw/draw.h"
#include "runtime/space/geometry.h"
#include "runtime/space/handles.h"
#include "runtime/types.h"
#include "runtime/world/fields.h"
#include "runtime/world/kind.h"
#include "runtime/world/road.h"

namespace tr {

class World;

inline constexpr int kTimerCount = 12;
inline constexpr int kTimerOff = -1;

class Entity {
  public:
    virtual ~Entity() = default;

    // --- Handlers, in frame order. A kind overrides only those it defines.
    virtual void onCreate() {}
    virtual void onBeginFrame() {}
    virtual void onTimer(int /*timer*/) {}
    virtual void onKeyPress(Key /*key*/) {}
    virtual void onLeftHeld() {}     // left button down over it, press frame included
    virtual void onPointerOver() {}  // pointer over it, no button held
    virtual void onLeftPress() {}
    virtual void onLeftRelease() {}
    virtual void onRightRelease() {}
    virtual void onPointerEnter() {}
    virtual void onPointerLeave() {}
    virtual void onUpdate() {}
    virtual void onEndOfPath() {}
    virtual void onLeaveScreen() {}  // its hit box (or point) has just left the screen
    virtual void onContact(Entity& /*other*/) {}
    virtual void onEndFrame() {}
    virtual void onAnimationEnd() {}
    // Without an override the entity is drawn plainly (drawSelf).
    virtual void onDraw(Draw& d) { drawSelf(d); }
    // Declares the kind's record, field by field.
    virtual void fields(FieldVisitor& /*v*/) {}

    // --- Identity.
    EntityId id() const { return id_; }
    EntityRef ref() const { return EntityRef{id_}; }
    KindId kind() const { return kind_; }
    // The handlers its kind defines (Handler bits).
    std::uint32_t handlers() const { return handlers_; }
    const KindInfo& kindInfo() const;
    const std::string& kindName() const { return kindInfo().name; }
    bool is(Selector s) const {
        return s.kind >= 0 ? s.kind == kind_ : (families_ & s.family) != 0;
    }
    // False once its destruction has taken effect.
    bool alive() const { return alive_; }
    World& world() const { return *world_; }
    // Asks for its own removal; it takes effect when the running handler ends.
    void destroy();

    // --- Position and look. Setters keep the spatial grid in step.
    double x() const { return x_; }
    double y() const { return y_; }
    void setPosition(double x, double y);
    void setX(double x) { setPosition(x, y_); }
    void setY(double y) { setPosition(x_, y); }
    SpriteId sprite() const { return sprite_; }
    void setSprite(SpriteId s);
    double xscale() const { return xscale_; }
    double yscale() const { return yscale_; }
    void setScale(double xs, double ys);
    double frame = 0;          // animation frame index; may hold a fraction
    double animationRate = 1;  // frames advanced per game frame
    double angle = 0;          // drawn angle, degrees
    double alpha = 1;
    Color tint = colors::white;
    bool visible = true;

    // Hit box from the sprite's box, origin and scale; false when it has no sprite.
    bool hasBox() const { return sprite_ != kNoSprite; }
    Box box() const {
        // Kept between moves: the frame and the queries ask for it many times a frame.
        if (!boxValid_) {
            boxCache_ = computeBox();
            boxValid_ = true;
        }
        return boxCache_;
    }

    // --- Motion: speed and direction are coupled with horizontal and vertical speed.
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    void setSpeed(double s);
    void setDirection(double d);
    void setHspeed(double h);
    void setVspeed(double v);
    // Sets direction and speed at once.
    void setMotion(double direction, double speed);
    double friction = 0;

    // --- Road following.
    void startRoad(RoadId road, double roadSpeed);
    void endRoad() { road_ = kNoRoad; }
    RoadId road() const { return road_; }
    double roadPosition() const { return roadPosition_; }
    void setRoadPosition(double p);
    double roadSpeed = 0;

    // --- Timers 0 to 11. A count with a fraction fires after the count rounded up; a count
    // of 0 or less switches the timer off.
    void setTimer(int timer, double frames);
    int timer(int timer) const { return timers_[static_cast<size_t>(timer)]; }

    // Draws its sprite at its frame, position, scale, angle, tint and alpha.
    void drawSelf(Draw& d) const;

    // Where the contact phase keeps whom it met: only the contact memo can read it.
    ContactMemoHandle& contactMemo() { return contactMemo_; }

  private:
    friend class World;
    friend class EntityIndex;
    friend struct SnapshotAccess;
    void syncComponents();
    // Whether the motion phase has anything to do for it, and telling the world when so.
    bool mayMove() const {
        return road_ != kNoRoad || speed_ != 0 || hspeed_ != 0 || vspeed_ != 0 ||
               (handlers_ & kOnLeaveScreen);
    }
    void noteMotion();
    void markMoved();
    Box computeBox() const;
    // Becomes an entity of this kind (at creation, or when a snapshot puts it back).
    void bindKind(const KindInfo& info) {
        kind_ = info.id;
        families_ = info.families;
        handlers_ = info.handlers;
    }

    // Laid out hottest first: the frame's passes over every entity read the lines up to the
    // timers, so a crowd costs as few cache lines as it can.
    World* world_ = nullptr;
    EntityId id_ = kNoEntity;
    KindId kind_ = -1;
    // The kind's handlers, kept here for the frame's sake.
    std::uint32_t handlers_ = 0;
    SpriteId sprite_ = kNoSprite;
    RoadId road_ = kNoRoad;
    bool alive_ = true;
    bool pointerInside_ = false;
    bool insideScreen_ = false;
    // Whether the entity index's list of entities with timers holds it.
    bool timerListed_ = false;
    // Whether the entity index's list of entities that may move holds it.
    bool motionListed_ = false;
    // Whether boxCache_ is the box of the position, sprite and scale now.
    mutable bool boxValid_ = false;
    double x_ = 0, y_ = 0;
    double hspeed_ = 0, vspeed_ = 0;
    double speed_ = 0, direction_ = 0;
    double xscale_ = 1, yscale_ = 1;
    double roadPosition_ = 0;
    std::uint32_t roadSegment_ = 0;  // where the road found it last: its next place is near
    mutable Box boxCache_;
    std::array<int, kTimerCount> timers_{kTimerOff, kTimerOff, kTimerOff, kTimerOff,
                                         kTimerOff, kTimerOff, kTimerOff, kTimerOff,
                                         kTimerOff, kTimerOff, kTimerOff, kTimerOff};
    // The kind's families, for the queries' sake.
    FamilyMask families_ = 0;
    // Where the spatial grid keeps its record of it.
    GridHandle gridHandle_;
    // Where the contact phase keeps what it met (a seeker's only).
    ContactMemoHandle contactMemo_;
};

}  // namespace tr

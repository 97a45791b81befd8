/*
 * Keeps what is derived from an entity's attributes in step with them. A change of position,
 * sprite or scale drops the cached hit box, unless the new sprite gives the same one, and reports
 * the move to the world. A change of speed, direction or one component recomputes the coupled
 * values and lists the entity for the motion phase if it has something to do there. These reports
 * are skipped while the entity has no world or is dead, though the values are still stored.
 */
#include "runtime/world/entity.h"

#include <algorithm>
#include <cmath>

#include "runtime/world/world.h"

namespace tr {

const KindInfo& Entity::kindInfo() const {
    return world_->kinds().info(kind_);
}

void Entity::destroy() {
    world_->destroy(*this);
}

void Entity::markMoved() {
    if (world_ && alive_) world_->noteMoved(*this);
}

void Entity::setPosition(double x, double y) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    boxValid_ = false;
    markMoved();
}

namespace {

// Whether two sprites give an entity the same hit box at any position and scale.
bool sameHitBox(SpriteId a, SpriteId b) {
    if (a == kNoSprite || b == kNoSprite) return false;
    const SpriteInfo& l = sprites().info(a);
    const SpriteInfo& r = sprites().info(b);
    // The terms computeBox multiplies by the scale.
    return l.boxLeft - l.originX == r.boxLeft - r.originX &&
           l.boxRight + 1 - l.originX == r.boxRight + 1 - r.originX &&
           l.boxTop - l.originY == r.boxTop - r.originY &&
           l.boxBottom + 1 - l.originY == r.boxBottom + 1 - r.originY;
}

}  // namespace

void Entity::setSprite(SpriteId s) {
    if (s == sprite_) return;
    // A kind that swaps between looks of one size (at rest, firing) keeps its box, and nothing
    // that follows boxes needs telling.
    const bool keepsBox = sameHitBox(sprite_, s);
    sprite_ = s;
    if (keepsBox) return;
    boxValid_ = false;
    markMoved();
}

void Entity::setScale(double xs, double ys) {
    if (xs == xscale_ && ys == yscale_) return;
    xscale_ = xs;
    yscale_ = ys;
    boxValid_ = false;
    markMoved();
}

Box Entity::computeBox() const {
    if (sprite_ == kNoSprite) return Box{x_, y_, x_, y_};
    const SpriteInfo& s = sprites().info(sprite_);
    // Rotation is not applied: hit boxes stay axis-aligned at every drawn angle.
    double l = x_ + (s.boxLeft - s.originX) * xscale_;
    // The last column and row belong to the box, hence the + 1: boxLeft 0, boxRight 15 and originX
    // 8 at x 100 and scale 1 give 92 to 108, 16 wide.
    double r = x_ + (s.boxRight + 1 - s.originX) * xscale_;
    double t = y_ + (s.boxTop - s.originY) * yscale_;
    double b = y_ + (s.boxBottom + 1 - s.originY) * yscale_;
    // A negative scale mirrors the box and swaps its edges; min and max put them back in order.
    return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

void Entity::syncComponents() {
    hspeed_ = lengthdirX(speed_, direction_);
    vspeed_ = lengthdirY(speed_, direction_);
    noteMotion();
}

void Entity::noteMotion() {
    // The index inserts into its moving list without looking for a duplicate, so motionListed_ is
    // checked first.
    if (!motionListed_ && mayMove() && world_ && alive_) world_->noteMoving(*this);
}

void Entity::setSpeed(double s) {
    speed_ = s;
    syncComponents();
}

void Entity::setDirection(double d) {
    // fmod keeps the sign: -90 stays -90 and becomes 270 below, while 450 becomes 90.
    d = std::fmod(d, 360.0);
    direction_ = d < 0 ? d + 360.0 : d;
    syncComponents();
}

void Entity::setMotion(double direction, double speed) {
    speed_ = speed;
    setDirection(direction);
}

void Entity::setHspeed(double h) {
    hspeed_ = h;
    speed_ = std::hypot(hspeed_, vspeed_);
    // At rest no heading can be derived, so the last one is kept for a later setSpeed.
    if (speed_ != 0) direction_ = pointDirection(0, 0, hspeed_, vspeed_);
    noteMotion();
}

void Entity::setVspeed(double v) {
    vspeed_ = v;
    speed_ = std::hypot(hspeed_, vspeed_);
    if (speed_ != 0) direction_ = pointDirection(0, 0, hspeed_, vspeed_);
    noteMotion();
}

void Entity::startRoad(RoadId road, double speed) {
    road_ = road;
    roadSpeed = speed;
    roadPosition_ = 0;
    if (road == kNoRoad) return;
    // mayMove reads road_, so this has to come after road_ is set.
    noteMotion();
    const Road& r = world_->roads().get(road);
    RoadPoint p = r.pointAt(0);
    direction_ = r.directionAt(0);
    setPosition(p.x, p.y);
}

void Entity::setRoadPosition(double p) {
    roadPosition_ = std::clamp(p, 0.0, 1.0);
    if (road_ == kNoRoad) return;
    const Road::Place place = world_->roads().get(road_).placeAt(roadPosition_, roadSegment_);
    direction_ = place.direction;
    setPosition(place.point.x, place.point.y);
}

void Entity::setTimer(int timer, double frames) {
    if (timer < 0 || timer >= kTimerCount) return;
    double c = std::ceil(frames);
    // 2.5 arms a count of 3. The negated test also turns NaN into off, and the cap keeps the cast
    // within int.
    timers_[static_cast<size_t>(timer)] =
        !(c > 0) ? kTimerOff : static_cast<int>(std::min(c, 2.0e9));
    if (c > 0 && world_ && alive_) world_->noteTimed(*this);
}

void Entity::drawSelf(Draw& d) const {
    d.sprite(sprite_, frame, x_, y_, xscale_, yscale_, angle, tint, alpha);
}

}  // namespace tr

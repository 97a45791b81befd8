/*
 * Sets or checks one attribute of an entity, given its name and its value as text. Both entry
 * points share one lookup: a visitor goes through the fields the kind declares, and only if none
 * has the name is the table of built-in attributes tried. A kind's field therefore hides a
 * built-in of the same name. The write flag alone separates the two, so a check parses and answers
 * as a set would but stores nothing.
 */
#include "runtime/world/field_access.h"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "runtime/number_text.h"
#include "runtime/world/world.h"

namespace tr {

namespace {

using Setter = std::function<void(Entity&, double)>;

// Built on the first call and kept. Attributes with derived state go through the entity's setters,
// so the hit box, the coupled speeds and the lists follow; the others are plain assignments.
const std::unordered_map<std::string, Setter>& builtins() {
    static const std::unordered_map<std::string, Setter> table = {
        {"x", [](Entity& e, double v) { e.setX(v); }},
        {"y", [](Entity& e, double v) { e.setY(v); }},
        {"frame", [](Entity& e, double v) { e.frame = v; }},
        {"angle", [](Entity& e, double v) { e.angle = v; }},
        {"xscale", [](Entity& e, double v) { e.setScale(v, e.yscale()); }},
        {"yscale", [](Entity& e, double v) { e.setScale(e.xscale(), v); }},
        {"alpha", [](Entity& e, double v) { e.alpha = v; }},
        {"visible", [](Entity& e, double v) { e.visible = v != 0; }},
        {"speed", [](Entity& e, double v) { e.setSpeed(v); }},
        {"direction", [](Entity& e, double v) { e.setDirection(v); }},
        {"hspeed", [](Entity& e, double v) { e.setHspeed(v); }},
        {"vspeed", [](Entity& e, double v) { e.setVspeed(v); }},
        {"friction", [](Entity& e, double v) { e.friction = v; }},
        {"animation_rate", [](Entity& e, double v) { e.animationRate = v; }},
        {"path_speed", [](Entity& e, double v) { e.roadSpeed = v; }},
        {"path_position", [](Entity& e, double v) { e.setRoadPosition(v); }},
    };
    return table;
}

// The entity's fields() offers it each declared field, and the overload for the field's type
// decides which text is acceptable. It holds references to the name and the value, so both must
// outlive it.
class FieldSetter : public FieldVisitor {
  public:
    FieldSetter(const std::string& name, const std::string& value, bool write)
        : name_(name), value_(value), write_(write) {}
    SetResult result = SetResult::NoSuchField;

    void field(const char* n, double& v) override {
        if (name_ != n) return;
        double d;
        if (parseNumber(value_, d)) {
            if (write_) v = d;
            result = SetResult::Done;
        } else {
            result = SetResult::BadValue;
        }
    }
    void field(const char* n, EntityRef& v) override {
        if (name_ != n) return;
        double d;
        // Whole numbers that a double holds exactly; beyond them an id could not be told from
        // its neighbours, and the cast would be undefined.
        constexpr double kExact = 9007199254740992.0;  // 2^53
        // 2.5 and NaN fail the comparison with floor, and infinity fails the bound, so the cast
        // sees only whole numbers in range.
        if (parseNumber(value_, d) && d == std::floor(d) && std::fabs(d) <= kExact) {
            if (write_) v.id = static_cast<EntityId>(d);
            result = SetResult::Done;
        } else {
            result = SetResult::BadValue;
        }
    }
    void field(const char* n, std::string& v) override {
        if (name_ != n) return;
        if (write_) v = value_;
        result = SetResult::Done;
    }
    void field(const char* n, NumberOrText& v) override {
        if (name_ != n) return;
        double d;
        // Text that parses is stored as a number and the rest as it stands, so no value is refused
        // here.
        if (write_) v = parseNumber(value_, d) ? NumberOrText(d) : NumberOrText(value_);
        result = SetResult::Done;
    }

  private:
    const std::string& name_;
    const std::string& value_;
    const bool write_;
};

}  // namespace

// Looks only in the shared table; the fields a kind declares do not count.
bool isBuiltinAttribute(const std::string& name) {
    return builtins().count(name) != 0;
}

namespace {

SetResult visitFieldByName(Entity& e, const std::string& name, const std::string& value,
                           bool write) {
    FieldSetter setter(name, value, write);
    e.fields(setter);
    // BadValue ends the search too: a field that refuses the text does not fall through to a
    // built-in of the same name.
    if (setter.result != SetResult::NoSuchField) return setter.result;
    auto it = builtins().find(name);
    if (it == builtins().end()) return SetResult::NoSuchField;
    double d;
    if (!parseNumber(value, d)) return SetResult::BadValue;
    // Skipped in a check, because the setters behind the table can move the entity and notify the
    // world.
    if (write) it->second(e, d);
    return SetResult::Done;
}

}  // namespace

SetResult setFieldByName(Entity& e, const std::string& name, const std::string& value) {
    return visitFieldByName(e, name, value, true);
}

SetResult checkFieldByName(Entity& e, const std::string& name, const std::string& value) {
    return visitFieldByName(e, name, value, false);
}

}  // namespace tr

/*
 * Writes a world as a single JSON object by appending to one string from front to back. The root
 * object takes the plain values, while raw() opens a key and hands back the string to which a
 * nested object or a hand-built array is appended. Because of that, a nested value must be
 * finished before its parent writes another key. Each entity's fields() is walked twice, by one
 * visitor for the named fields and by another for the hidden ones.
 */
#include "runtime/script/dump.h"

#include <optional>

#include "runtime/io/json.h"
#include "runtime/save/state_hash.h"

namespace tr {

namespace {

// State kept beside the record, under its own key so the record stays as the game names it.
class HiddenDumper : public FieldVisitor {
  public:
    explicit HiddenDumper(JsonObject& entity) : entity_(entity) {}
    // Ordinary fields are passed over here, since FieldDumper has already written them under
    // "fields".
    void field(const char*, double&) override {}
    void field(const char*, EntityRef&) override {}
    void field(const char*, std::string&) override {}
    void field(const char*, NumberOrText&) override {}
    void hidden(const char* n, bool& v) override { object().boolean(n, v); }
    void hidden(const char* n, double& v) override { object().num(n, v); }
    void hidden(const char* n, int& v) override { object().num(n, v); }
    // Without a hidden value no object was opened, so there is nothing to close and the entity has
    // no "hidden" key at all.
    void close() {
        if (obj_) obj_->close();
    }

  private:
    // Opens the nested object on the first hidden value. Calling raw() writes the key into the
    // entity, so doing it in the constructor would leave a key behind for entities that have
    // nothing to put under it.
    JsonObject& object() {
        if (!obj_) obj_.emplace(entity_.raw("hidden"));
        return *obj_;
    }
    JsonObject& entity_;
    std::optional<JsonObject> obj_;
};

class FieldDumper : public FieldVisitor {
  public:
    explicit FieldDumper(std::string& out) : obj_(out) {}
    void field(const char* n, double& v) override { obj_.num(n, v); }
    // A reference is written as the bare id, which can be matched with the "id" of an entity in
    // the same dump.
    void field(const char* n, EntityRef& v) override { obj_.num(n, v.id); }
    void field(const char* n, std::string& v) override { obj_.str(n, v); }
    // The JSON type follows what the value holds now: the number 3 comes out as 3, the text 3 as a
    // quoted string.
    void field(const char* n, NumberOrText& v) override {
        if (auto* d = std::get_if<double>(&v))
            obj_.num(n, *d);
        else
            obj_.str(n, std::get<std::string>(v));
    }
    void close() { obj_.close(); }

  private:
    JsonObject obj_;
};

// The entity is not const because fields() hands its visitors references they could write through;
// the two visitors used here only read.
void dumpEntity(std::string& out, const World& world, Entity& e) {
    JsonObject o(out);
    o.num("id", e.id()).str("kind", e.kindName()).num("x", e.x()).num("y", e.y());
    // The check comes first so that info() is asked only about a real sprite; the key is written
    // either way, with null for none.
    if (e.sprite() == kNoSprite)
        o.null("sprite");
    else
        o.str("sprite", sprites().info(e.sprite()).name);
    o.num("frame", e.frame)
        .num("angle", e.angle)
        .num("xscale", e.xscale())
        .num("yscale", e.yscale())
        .num("alpha", e.alpha)
        .boolean("visible", e.visible)
        .num("speed", e.speed())
        .num("direction", e.direction())
        .num("hspeed", e.hspeed())
        .num("vspeed", e.vspeed());
    if (e.road() == kNoRoad)
        o.null("path");
    else
        o.str("path", const_cast<World&>(world).roads().get(e.road()).name());
    // The cast is needed to call roads() on a const world; only the road's name is read through
    // it.
    o.num("path_position", e.roadPosition()).num("path_speed", e.roadSpeed);
    o.num("animation_rate", e.animationRate).num("friction", e.friction);
    o.str("tint", toHex(e.tint));
    {
        std::string& t = o.raw("timers");
        JsonObject timers(t);
        // Only timers that are set are listed, keyed by their index as text: timer 0 at 30 gives
        // the key "0" with 30. With none set the object is empty.
        for (int i = 0; i < kTimerCount; ++i)
            if (e.timer(i) != kTimerOff) timers.num(std::to_string(i), e.timer(i));
        timers.close();
    }
    {
        // Unlike "hidden", this key is present even for a kind without fields, as an empty object.
        FieldDumper fields(o.raw("fields"));
        e.fields(fields);
        fields.close();
    }
    {
        // Must run after "fields" is closed and before the entity is, because it adds its key to
        // the entity's own object.
        HiddenDumper hidden(o);
        e.fields(hidden);
        hidden.close();
    }
    o.close();
}

void dumpDraw(std::string& out, const DrawOp& op) {
    JsonObject o(out);
    // Each type writes just the keys it uses. There is no default, so a type added to DrawOp
    // without a case here would come out as an empty object.
    switch (op.type) {
        case DrawOp::Type::Sprite:
            o.str("op", "sprite")
                .str("sprite", sprites().info(op.sprite).name)
                .num("frame", op.frame)
                .num("x", op.x)
                .num("y", op.y)
                .num("xscale", op.xscale)
                .num("yscale", op.yscale)
                .num("angle", op.angle)
                .str("tint", toHex(op.color))
                .num("alpha", op.alpha);
            break;
        case DrawOp::Type::Text:
            o.str("op", "text")
                .str("text", op.text)
                .num("x", op.x)
                .num("y", op.y)
                .str("font", op.font)
                .str("color", toHex(op.color))
                .num("alpha", op.alpha)
                .str("halign", toString(op.halign));
            // The key exists only for outlined text; its absence, not a null, means no outline.
            if (op.outlined) o.str("outline", toHex(op.outline));
            break;
        case DrawOp::Type::Circle:
            o.str("op", "circle")
                .num("x", op.x)
                .num("y", op.y)
                .num("r", op.radius)
                .str("color", toHex(op.color))
                .num("alpha", op.alpha);
            break;
        case DrawOp::Type::Rect:
            // The op's x and y are written as x1 and y1, so a reader gets two points rather than a
            // point and a size.
            o.str("op", "rect")
                .num("x1", op.x)
                .num("y1", op.y)
                .num("x2", op.x2)
                .num("y2", op.y2)
                .str("color", toHex(op.color))
                .num("alpha", op.alpha);
            break;
    }
    o.close();
}

}  // namespace

// Each dump also computes the state hash, which encodes the whole snapshot, so dumping often costs
// more than the printed text suggests.
std::string dumpWorld(const World& world, const std::vector<std::string>& events,
                      std::uint64_t droppedEvents) {
    std::string out;
    JsonObject root(out);
    // The keys the contract names first; the hash and the dropped count before the screen, so
    // a dump read from "screen" on is the state and the frame as ever.
    root.num("frame", static_cast<double>(world.frameCount()))
        .str("hash", stateHashText(world))
        .num("events_dropped", static_cast<double>(droppedEvents))
        .str("screen", world.screenName());
    {
        JsonObject g(root.raw("globals"));
        const Globals& globals = world.globals();
        for (const auto& name : globals.names()) g.num(name, globals.get(name));
        g.close();
    }
    {
        std::string& a = root.raw("entities");
        // The brackets and commas of the arrays are written by hand; the flag puts a comma before
        // each element but the first, so an empty list gives [].
        a += '[';
        bool first = true;
        for (Entity* e : world.liveEntities()) {
            if (!first) a += ", ";
            first = false;
            dumpEntity(a, world, *e);
        }
        a += ']';
    }
    {
        std::string& a = root.raw("draws");
        a += '[';
        bool first = true;
        // During a multi-frame step the runner turns draw recording on for the last frame only.
        for (const DrawOp& op : world.lastDraws()) {
            if (!first) a += ", ";
            first = false;
            dumpDraw(a, op);
        }
        a += ']';
    }
    {
        std::string& a = root.raw("events");
        a += '[';
        for (size_t i = 0; i < events.size(); ++i) {
            if (i) a += ", ";
            // Events are pasted in without quoting or escaping, so each string must already be a
            // complete JSON value on one line.
            a += events[i];
        }
        a += ']';
    }
    root.close();
    return out;
}

}  // namespace tr

/*
 * Encodes a whole world as one checksummed byte string and puts such a string back. Encoding
 * writes a header, then a body whose name tables come before the entities that refer to them by
 * index, and fills in length and checksum last. Decoding checks the header and builds everything
 * into a separate image, from which a commit step then replaces the world's state. Kinds list
 * their own fields through visitors, so the same visit describes, writes or reads them. The write
 * and read sides must keep the same order.
 */
#include "runtime/save/snapshot_format.h"

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/save/snapshot_bytes.h"
#include "runtime/world/world.h"

namespace tr {

namespace {

constexpr std::string_view kMagic = "TRSNAP\r\n";  // the line ending catches text-mode copies
constexpr std::uint32_t kNone = 0xFFFFFFFFu;       // no sprite, no road

// Limits that no real game comes near; anything beyond them is a damaged file.
constexpr std::size_t kMaxName = 256;
constexpr std::size_t kMaxText = 64 * 1024;
constexpr std::uint32_t kMaxEntities = 1u << 20;
constexpr std::uint32_t kMaxTableSize = 1u << 16;
constexpr std::uint32_t kMaxFields = 1024;
constexpr std::uint32_t kMaxVirtualKeys = 256;
// Ids past 2^53 could not be told apart as the dump's numbers; no run gets near it.
constexpr EntityId kMaxNextId = EntityId{1} << 53;
// Built-in attributes stay within this, so no later conversion to a whole number overflows.
constexpr double kMaxAttribute = 1e9;
// A hit box wider or taller than this would fill the spatial grid with cells.
constexpr double kMaxBoxSide = 8192;
// Bytes an entity takes at the least, so a count can be checked against what is left.
constexpr std::size_t kMinEntityBytes =
    8 + 4 + 8 * 2 + 4 + 8 * 6 + 4 + 3 + 8 * 5 + 4 + 8 * 2 + 4 * kTimerCount;

// The numeric values go into the file, one byte per field, so a new type belongs at the end. The
// reader rejects anything above HiddenCount, so that bound has to move with the last entry.
enum class FieldType : std::uint8_t {
    Number,
    Ref,
    Text,
    NumberOrText,
    HiddenFlag,
    HiddenNumber,
    HiddenCount,
};

struct FieldSlot {
    std::string name;
    FieldType type;
    friend bool operator==(const FieldSlot&, const FieldSlot&) = default;
};

// A kind's field list in declaration order, as its visitor gives it.
class SchemaCollector : public FieldVisitor {
  public:
    std::vector<FieldSlot> slots;
    void field(const char* n, double&) override { slots.push_back({n, FieldType::Number}); }
    void field(const char* n, EntityRef&) override { slots.push_back({n, FieldType::Ref}); }
    void field(const char* n, std::string&) override { slots.push_back({n, FieldType::Text}); }
    void field(const char* n, NumberOrText&) override {
        slots.push_back({n, FieldType::NumberOrText});
    }
    void hidden(const char* n, bool&) override { slots.push_back({n, FieldType::HiddenFlag}); }
    void hidden(const char* n, double&) override { slots.push_back({n, FieldType::HiddenNumber}); }
    void hidden(const char* n, int&) override { slots.push_back({n, FieldType::HiddenCount}); }
};

class FieldWriter : public FieldVisitor {
  public:
    explicit FieldWriter(ByteWriter& w) : w_(w) {}
    void field(const char*, double& v) override { w_.f64(v); }
    void field(const char*, EntityRef& v) override { w_.i64(v.id); }
    void field(const char*, std::string& v) override { w_.text(v); }
    void field(const char*, NumberOrText& v) override {
        if (const double* d = std::get_if<double>(&v)) {
            w_.u8(0);
            w_.f64(*d);
        } else {
            w_.u8(1);
            w_.text(std::get<std::string>(v));
        }
    }
    void hidden(const char*, bool& v) override { w_.u8(v ? 1 : 0); }
    void hidden(const char*, double& v) override { w_.f64(v); }
    void hidden(const char*, int& v) override { w_.i32(v); }

  private:
    ByteWriter& w_;
};

// Reads values into a blank entity whose field list was checked against the file's.
class FieldReader : public FieldVisitor {
  public:
    explicit FieldReader(ByteReader& r) : r_(r) {}
    void field(const char*, double& v) override { v = number(); }
    void field(const char*, EntityRef& v) override { v.id = r_.i64(); }
    // Writing sets no limit on length, so a text over kMaxText is caught here, when saveSnapshot
    // reads its own bytes back.
    void field(const char*, std::string& v) override { v = r_.text(kMaxText); }
    void field(const char*, NumberOrText& v) override {
        switch (r_.u8()) {
            case 0:
                v = number();
                break;
            case 1:
                v = r_.text(kMaxText);
                break;
            default:
                r_.fail();
        }
    }
    void hidden(const char*, bool& v) override {
        std::uint8_t b = r_.u8();
        if (b > 1) r_.fail();
        v = b == 1;
    }
    void hidden(const char*, double& v) override { v = number(); }
    void hidden(const char*, int& v) override { v = r_.i32(); }

  private:
    // A NaN or infinity fails the reader but is still handed back; the entity holding it never
    // reaches the world, because readBody then reports damage.
    double number() {
        double d = r_.f64();
        if (!std::isfinite(d)) r_.fail();
        return d;
    }
    ByteReader& r_;
};

// Gives indices to the names of a table in the order they are first met.
class NameTable {
  public:
    // index_ maps an id to its place in the file's table, and ids_ maps back. Asking for 7, 3, 7
    // gives 0, 1, 0 and leaves ids_ as 7, 3. A negative id gets kNone and no table entry.
    std::uint32_t indexOf(int id) {
        if (id < 0) return kNone;
        if (static_cast<size_t>(id) >= index_.size())
            index_.resize(static_cast<size_t>(id) + 1, kNone);
        std::uint32_t& slot = index_[static_cast<size_t>(id)];
        if (slot == kNone) {
            slot = static_cast<std::uint32_t>(ids_.size());
            ids_.push_back(id);
        }
        return slot;
    }
    const std::vector<int>& ids() const { return ids_; }

  private:
    std::vector<std::uint32_t> index_;
    std::vector<int> ids_;
};

// Everything a restore puts in place, gathered and checked before the world is touched.
struct Image {
    std::string screen;
    EntityId nextId = 1;
    Random::State random{};
    DrawState drawState;
    std::vector<std::pair<Box, Key>> virtualKeys;
    std::vector<std::pair<std::string, double>> globals;
    std::vector<std::unique_ptr<Entity>> entities;
};

bool sane(double v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxAttribute;
}

// Has the same method names as AttributeReader, so attributes() compiles against either one. The
// tables must already hold each sprite and road met here: they have been written out by then, and
// an index added later would point past them.
struct AttributeWriter {
    ByteWriter& out;
    NameTable& sprites;
    NameTable& roads;
    void number(double v) { out.f64(v); }
    void sprite(SpriteId s) { out.u32(sprites.indexOf(s)); }
    void colour(Color c) { out.u32(c.rgb); }
    void flag(bool b) { out.u8(b ? 1 : 0); }
    void road(RoadId r) { out.u32(roads.indexOf(r)); }
    void timer(int t) { out.i32(t); }
};

// Reads attributes and checks each as it comes; any fault fails the reader.
struct AttributeReader {
    ByteReader& in;
    const std::vector<SpriteId>& sprites;
    const std::vector<RoadId>& roads;
    void number(double& v) {
        v = in.f64();
        if (!sane(v)) in.fail();
    }
    void sprite(SpriteId& s) {
        std::uint32_t i = in.u32();
        if (i != kNone && i >= sprites.size()) in.fail();
        s = i < sprites.size() ? sprites[i] : kNoSprite;
    }
    void colour(Color& c) {
        c.rgb = in.u32();
        if (c.rgb > 0xFFFFFF) in.fail();
    }
    void flag(bool& b) {
        std::uint8_t v = in.u8();
        if (v > 1) in.fail();
        b = v == 1;
    }
    void road(RoadId& r) {
        std::uint32_t i = in.u32();
        if (i != kNone && i >= roads.size()) in.fail();
        r = i < roads.size() ? roads[i] : kNoRoad;
    }
    void timer(int& t) {
        t = in.i32();
        if (t != kTimerOff && (t < 1 || t > 2000000000)) in.fail();
    }
};

}  // namespace

// The one place that reads and writes the runtime's private state for snapshots.
struct SnapshotAccess {
    static void writeBody(const World& w, ByteWriter& out);
    static SnapshotProblem readBody(World& w, ByteReader& in, Image& image);
    static void commit(World& w, Image& image);
    // The built-in attributes of an entity in file order: the one list that both writing and
    // reading go through, so the two cannot drift apart.
    template <class Archive>
    static void attributes(Archive& a, Entity& e) {
        // The order and types here are the file layout. With the entity's id and kind number they
        // come to 147 bytes plus four per timer, the sum behind kMinEntityBytes. A line added here
        // should be counted there too, and it changes the layout that kSnapshotFormat stands for.
        a.number(e.x_);
        a.number(e.y_);
        a.sprite(e.sprite_);
        a.number(e.xscale_);
        a.number(e.yscale_);
        a.number(e.frame);
        a.number(e.animationRate);
        a.number(e.angle);
        a.number(e.alpha);
        a.colour(e.tint);
        a.flag(e.visible);
        a.flag(e.pointerInside_);
        a.flag(e.insideScreen_);
        a.number(e.speed_);
        a.number(e.direction_);
        a.number(e.hspeed_);
        a.number(e.vspeed_);
        a.number(e.friction);
        a.road(e.road_);
        a.number(e.roadPosition_);
        a.number(e.roadSpeed);
        for (int& t : e.timers_) a.timer(t);
    }
};

// readBody takes the sections in exactly this order, and nothing between them marks where one
// starts, so both methods have to change together.
void SnapshotAccess::writeBody(const World& w, ByteWriter& out) {
    out.text(w.screen_);
    out.i64(w.index_.nextId());
    for (std::uint64_t s : w.random_.state()) out.u64(s);
    out.u32(w.drawState().color.rgb);
    out.f64(w.drawState().alpha);
    out.text(w.drawState().font());
    out.u8(static_cast<std::uint8_t>(w.drawState().halign));
    out.u32(static_cast<std::uint32_t>(w.virtualKeys_.size()));
    for (const auto& [box, key] : w.virtualKeys_) {
        out.f64(box.left);
        out.f64(box.top);
        out.f64(box.right);
        out.f64(box.bottom);
        out.u8(static_cast<std::uint8_t>(key));
    }

    const Globals& g = w.globals_;
    std::uint32_t saved = 0;
    // The count goes ahead of the items, so the globals are walked twice with the same test; both
    // passes must agree or the reader loses its place.
    for (const auto& name : g.names()) saved += g.keptOnLoad(name) ? 0 : 1;
    out.u32(saved);
    for (const auto& name : g.names()) {
        if (g.keptOnLoad(name)) continue;
        out.text(name);
        out.f64(g.get(name));
    }

    // The tables first, so each entity can name its kind, sprite and road by a small number.
    std::vector<Entity*> live = w.liveEntities();
    NameTable kinds, spriteNames, roads;
    for (Entity* e : live) {
        kinds.indexOf(e->kind_);
        spriteNames.indexOf(e->sprite_);
        roads.indexOf(e->road_);
    }
    out.u32(static_cast<std::uint32_t>(spriteNames.ids().size()));
    // Names go into the file, not ids, and a load looks each one up again, so the numbers may
    // differ between runs of the game.
    for (int id : spriteNames.ids()) out.text(sprites().info(id).name);
    out.u32(static_cast<std::uint32_t>(roads.ids().size()));
    for (int id : roads.ids()) out.text(w.roads_.get(id).name());
    out.u32(static_cast<std::uint32_t>(kinds.ids().size()));
    for (int id : kinds.ids()) {
        const KindInfo& info = w.kinds_.info(id);
        out.text(info.name);
        SchemaCollector schema;
        // The field list comes from a blank entity, so each kind's is written once however many of
        // it are alive. This needs fields() to visit the same fields whatever their values are.
        info.make()->fields(schema);
        out.u32(static_cast<std::uint32_t>(schema.slots.size()));
        for (const FieldSlot& s : schema.slots) {
            out.text(s.name);
            out.u8(static_cast<std::uint8_t>(s.type));
        }
    }

    out.u32(static_cast<std::uint32_t>(live.size()));
    FieldWriter fields(out);
    AttributeWriter attrs{out, spriteNames, roads};
    for (Entity* e : live) {
        out.i64(e->id_);
        out.u32(kinds.indexOf(e->kind_));
        attributes(attrs, *e);
        e->fields(fields);
    }
}

// Fills the image and reports what is wrong. A mismatch does not stop the reading at once: the
// rest of the tables is still read, because damage found later takes precedence.
SnapshotProblem SnapshotAccess::readBody(World& w, ByteReader& in, Image& image) {
    // Damage shows as a failed reader; a sound file naming what this game lacks is a mismatch.
    bool mismatch = false;
    auto damaged = [&] { return !in.ok(); };

    image.screen = in.text(kMaxName);
    image.nextId = in.i64();
    for (auto& s : image.random) s = in.u64();
    image.drawState.color.rgb = in.u32();
    image.drawState.alpha = in.f64();
    image.drawState.setFont(in.text(kMaxName));
    std::uint8_t halign = in.u8();
    if (damaged()) return SnapshotProblem::Damaged;
    if (image.nextId < 1 || image.nextId > kMaxNextId || image.drawState.color.rgb > 0xFFFFFF ||
        !std::isfinite(image.drawState.alpha) || halign > static_cast<int>(HAlign::Right))
        return SnapshotProblem::Damaged;
    image.drawState.halign = static_cast<HAlign>(halign);
    if (!w.screens_.find(image.screen)) mismatch = true;

    // 33 is one entry's size: four doubles of 8 bytes and a key byte.
    std::uint32_t keys = in.count(33, kMaxVirtualKeys);
    for (std::uint32_t i = 0; i < keys; ++i) {
        // Braces evaluate their items from left to right, so the four reads follow the order in
        // which the sides were written; plain function arguments would not promise that.
        Box b{in.f64(), in.f64(), in.f64(), in.f64()};
        std::uint8_t key = in.u8();
        if (!sane(b.left) || !sane(b.top) || !sane(b.right) || !sane(b.bottom) ||
            key >= static_cast<int>(Key::Count))
            in.fail();
        image.virtualKeys.emplace_back(b, static_cast<Key>(key));
    }

    // Exactly the values a load puts back, each once.
    const Globals& g = w.globals_;
    std::uint32_t expected = 0;
    for (const auto& name : g.names()) expected += g.keptOnLoad(name) ? 0 : 1;
    // 12 is the least a global takes: 4 bytes of name length and 8 of value.
    std::uint32_t globals = in.count(12, kMaxTableSize);
    if (globals != expected) mismatch = true;
    std::vector<bool> seen(g.names().size(), false);
    for (std::uint32_t i = 0; i < globals && in.ok(); ++i) {
        std::string name = in.text(kMaxName);
        double v = in.f64();
        if (!std::isfinite(v)) in.fail();
        if (!g.has(name) || g.keptOnLoad(name)) {
            mismatch = true;
            continue;
        }
        size_t index = 0;
        while (g.names()[index] != name) ++index;
        // A repeat fails the reader. With the right count, no unknown names and no repeats, every
        // expected global must be there.
        if (seen[index]) in.fail();
        seen[index] = true;
        image.globals.emplace_back(std::move(name), v);
    }
    if (damaged()) return SnapshotProblem::Damaged;

    // Each name takes at least its 4-byte length, so the vector's size is bounded by the bytes
    // left; a refused count gives 0 and an empty vector.
    std::vector<SpriteId> spriteIds(in.count(4, kMaxTableSize));
    for (SpriteId& s : spriteIds) {
        s = spriteId(in.text(kMaxName));
        if (s == kNoSprite) mismatch = true;
    }
    std::vector<RoadId> roadIds(in.count(4, kMaxTableSize));
    for (RoadId& r : roadIds) {
        r = w.roads_.find(in.text(kMaxName));
        if (r == kNoRoad) mismatch = true;
    }
    // A kind takes at least 8 bytes, the name length and the field count; a field takes at least
    // 5, the name length and the type byte.
    std::vector<KindId> kindIds(in.count(8, kMaxTableSize));
    for (KindId& k : kindIds) {
        Selector s = w.kinds_.resolve(in.text(kMaxName));
        std::vector<FieldSlot> saved(in.count(5, kMaxFields));
        for (FieldSlot& slot : saved) {
            slot.name = in.text(kMaxName);
            std::uint8_t type = in.u8();
            if (type > static_cast<int>(FieldType::HiddenCount)) in.fail();
            slot.type = static_cast<FieldType>(type);
        }
        k = s.kind;
        // The kind's field list has been read by now, so moving on from an unknown kind still
        // leaves the reader at the start of the next one.
        if (k < 0) {
            mismatch = true;
            continue;
        }
        SchemaCollector schema;
        w.kinds_.info(k).make()->fields(schema);
        // Compares names, types, count and order together, since values are stored without names
        // and are matched by position alone.
        if (schema.slots != saved) mismatch = true;
    }
    // Damage is tested before mismatch: a failed reader returns empty names, and those can set
    // mismatch on their own.
    if (damaged()) return SnapshotProblem::Damaged;
    // Values of a field list that differs cannot even be stepped over.
    if (mismatch) return SnapshotProblem::Mismatch;

    std::uint32_t count = in.count(kMinEntityBytes, kMaxEntities);
    image.entities.reserve(count);
    EntityId lastId = 0;
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        EntityId id = in.i64();
        std::uint32_t kind = in.u32();
        // Ids must rise strictly and stay below nextId, so none repeats and nextId itself is still
        // unused. With nextId 10, ids 3, 7 pass, while 3, 3 or 3, 10 fail. Entities are written in
        // the order liveEntities() gives, so that order must be by id or a save fails its own
        // check.
        if (id <= lastId || id >= image.nextId || kind >= kindIds.size()) {
            in.fail();
            break;
        }
        lastId = id;
        const KindInfo& info = w.kinds_.info(kindIds[kind]);
        std::unique_ptr<Entity> e = info.make();
        e->id_ = id;
        e->bindKind(info);
        AttributeReader attrs{in, spriteIds, roadIds};
        attributes(attrs, *e);
        if (!(e->roadPosition_ >= 0 && e->roadPosition_ <= 1)) in.fail();
        Box b = e->box();
        if (b.right - b.left > kMaxBoxSide || b.bottom - b.top > kMaxBoxSide) in.fail();
        if (!in.ok()) break;
        FieldReader fields(in);
        e->fields(fields);
        image.entities.push_back(std::move(e));
    }
    // Covers both a reader that failed inside the loop and a sound one with bytes left over.
    if (!in.atEnd()) return SnapshotProblem::Damaged;
    return SnapshotProblem::None;
}

// Has no way to report a failure, so whatever can be refused must be refused in readBody. The old
// entities go first, then the plain state is set, then the new entities enter, and the after-load
// steps run last, when all of it is in place.
void SnapshotAccess::commit(World& w, Image& image) {
    w.discardAll();
    w.forgetEntities();
    // A screen change or restart still waiting belongs to the game being replaced.
    w.pending_.screen.clear();
    w.pending_.restart = false;

    w.screen_ = image.screen;
    w.index_.setNextId(image.nextId);
    w.random_.restore(image.random);
    w.drawState() = image.drawState;
    w.virtualKeys_ = std::move(image.virtualKeys);
    // Globals that are kept on load are not in the image, so this loop leaves their present values
    // alone.
    for (const auto& [name, value] : image.globals) w.globals_[name] = value;
    w.index_.fitKinds();
    for (auto& owned : image.entities) {
        owned->world_ = &w;
        w.noteEntered(w.index_.putBack(std::move(owned)));
    }
    image.entities.clear();
    if (w.platform_.journal) w.platform_.journal->screen(w.screen_);
    // A load changes no kind, but the step is the game's one point to take what it keeps
    // from the world as it now is.
    w.runAfterLoadSteps();
}

// The header is 20 bytes: the 8 of kMagic, then format at 8, length at 12 and checksum at 16. The
// last two are zero until the body is written, because neither is known before.
std::string encodeSnapshot(const World& world) {
    std::string bytes;
    bytes.reserve(64 * 1024);
    ByteWriter out(bytes);
    bytes.append(kMagic);
    out.u32(kSnapshotFormat);
    out.u32(0);  // body length, sealed below
    out.u32(0);  // checksum
    SnapshotAccess::writeBody(world, out);
    sealSnapshot(bytes);
    return bytes;
}

void sealSnapshot(std::string& bytes) {
    if (bytes.size() < kSnapshotHeaderBytes) return;
    ByteWriter out(bytes);
    // The length must be patched before the checksum, which covers bytes 8 to 15 (format and
    // length) and then the body. A string of 1000 bytes gets the length 980. The checksum field
    // itself is left out, so sealing again gives the same result.
    out.patchU32(12, static_cast<std::uint32_t>(bytes.size() - kSnapshotHeaderBytes));
    std::string_view all(bytes);
    std::uint32_t crc = crc32(all.substr(8, 8));
    out.patchU32(16, crc32(all.substr(kSnapshotHeaderBytes), crc));
}

namespace {

// Everything a restore reads and checks, into an image; the world is only read.
SnapshotProblem decode(World& world, std::string_view bytes, Image& image) {
    if (bytes.empty()) return SnapshotProblem::Empty;
    if (bytes.size() < kSnapshotHeaderBytes || bytes.size() > kMaxSnapshotBytes ||
        bytes.substr(0, kMagic.size()) != kMagic)
        return SnapshotProblem::Damaged;
    ByteReader header(bytes.substr(kMagic.size(), kSnapshotHeaderBytes - kMagic.size()));
    std::uint32_t format = header.u32();
    std::uint32_t length = header.u32();
    std::uint32_t checksum = header.u32();
    std::string_view body = bytes.substr(kSnapshotHeaderBytes);
    // The header's layout holds for every format, so damage is told apart from a newer game.
    if (length != body.size()) return SnapshotProblem::Damaged;
    // Chained in the same order as in sealSnapshot: format and length first, then the body.
    if (crc32(body, crc32(bytes.substr(8, 8))) != checksum) return SnapshotProblem::Damaged;
    if (format > kSnapshotFormat) return SnapshotProblem::NewerFormat;
    if (format < kSnapshotFormat) return SnapshotProblem::Damaged;  // an older layout

    ByteReader in(body);
    return SnapshotAccess::readBody(world, in, image);
}

}  // namespace

SnapshotProblem restoreSnapshot(World& world, std::string_view bytes) {
    Image image;
    SnapshotProblem p = decode(world, bytes, image);
    if (p != SnapshotProblem::None) return p;
    SnapshotAccess::commit(world, image);
    return SnapshotProblem::None;
}

// Does all the work of a load short of the commit, building every entity and freeing them with the
// image.
SnapshotProblem checkSnapshot(World& world, std::string_view bytes) {
    Image image;
    return decode(world, bytes, image);
}

}  // namespace tr

#pragma once
// A uniform grid over entity boxes for the queries (nearest, at a point, overlapping a box):
// each looks only at the cells it needs, so its cost grows with the entities near it, not with
// all of them, nor with how far away they are. It follows every move, so a query sees where
// entities are now; moves within the same cells cost nothing.
//
// A cell keeps its entities in a run per kind, each with its id and families, so a search passes
// over the runs of other kinds without reading their entities. Each run lists its entities in
// creation order, so "the earliest created" of a kind wins a tie by position in the run and a pile
// of entities on one spot is answered from its front. Cells around the screen live in a flat array;
// cells further out in a hash map that gives them back when they empty, so the grid's memory
// follows where entities are now, not where they were.
//
// The grid keeps its own record of each entity it holds (where it placed it, with what box, in
// which cells), and the entity keeps only a handle to it.
//
// Each flat cell also has a summary of the kinds and families in it, kept in an array of its own,
// so a search passes over a cell without any entity it wants by testing a bit. A nearest search
// passes over cells, and entities, that cannot be close enough by a squared distance before it
// works out an exact one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "runtime/space/geometry.h"
#include "runtime/space/handles.h"
#include "runtime/types.h"

namespace tr {

class Entity;

// What the queries have read so far: cells looked up and entities looked at. Tests check the
// cost of a query with it without timing anything.
struct QueryWork {
    std::uint64_t cells = 0;
    std::uint64_t entities = 0;
};

// An entity as the grid files it. The grid hands the entity back in its answers and never looks
// inside it.
struct GridEntity {
    Entity* entity;
    EntityId id;
    FamilyMask families;
    KindId kind;
};
// Where an entity and its hit box are now.
struct GridPlace {
    double x, y;
    bool hasBox;  // without one, only its position counts (box is the point)
    Box box;
};

class SpatialGrid {
  public:
    static constexpr double kCellSize = 64;
    // An entity whose box covers more cells than this waits in a short list that every query
    // reads, instead of standing in every cell it covers.
    static constexpr long kMaxCellsPerEntity = 256;

    // Puts an entity of a kind it holds where its position and box are now: into its cells,
    // into the list of large entities, or nowhere when it is out of the world. Its moves are
    // placed by then.
    void place(GridHandle& h, const GridEntity& who, const GridPlace& where);
    // The entity is gone: out of the grid, and its record given back.
    void release(GridHandle& h);
    // Forgets every entity: every handle given out so far is to be replaced by a fresh one.
    void clear();
    // The kinds it holds entities of. A kind joins at the first query that can see it, and its
    // caller then places the kind's entities; until then, entities no query asks about (shots,
    // effects) cost the grid nothing, neither when they move nor in the cells a search reads.
    bool holdsKind(KindId k) const {
        return static_cast<size_t>(k) < heldKinds_.size() &&
               heldKinds_[static_cast<size_t>(k)] != 0;
    }
    // Whether every kind a query of s can see has joined (families join as a whole).
    bool holdsAll(Selector s) const {
        return s.kind >= 0 ? holdsKind(s.kind) : (s.family & ~heldFamilies_) == 0;
    }
    void addKind(KindId k);
    void addFamilies(FamilyMask f) { heldFamilies_ |= f; }

    // An entity of a kind the grid holds moved: true the first time since it was last placed,
    // when the caller is to place it before a query that can see it.
    bool noteMoved(GridHandle& h, const GridEntity& who) {
        Record& r = h.record_ != GridHandle::kNone ? records_[h.record_] : recordOf(h, who);
        if (r.moved) return false;
        r.moved = true;
        notePending(who.families, who.kind);
        return true;
    }
    // Kinds and families with moves not yet placed: a query for none of them need not wait for
    // the moves to be placed.
    void notePending(FamilyMask families, KindId kind) { pending_.add(families, kind); }
    void clearPending() { pending_ = {}; }
    bool mayBePending(Selector s) const { return pending_.mayHold(s); }

    // Whether queries can see it (it is neither removed nor out of the world).
    bool holds(const GridHandle& h) const {
        return h.record_ != GridHandle::kNone && records_[h.record_].placement != Place::None;
    }

    // The queries look only at entities of `s` other than `exclude`.
    //
    // The nearest to (x, y) by position, no further than maxDist, ties to the earliest created.
    // False (and no answer) when that would take more than `budget` cell visits: the caller
    // then asks every candidate instead.
    bool nearest(double x, double y, double maxDist, long budget, Selector s, const Entity* exclude,
                 Entity*& best);
    // The earliest created whose box covers (x, y).
    Entity* at(double x, double y, Selector s, const Entity* exclude);
    // Whether one's box overlaps `box`; false (and `answered` false) when that would take more
    // than `budget` cell visits.
    bool overlaps(const Box& box, long budget, Selector s, const Entity* exclude, bool& answered);

    // How many cells hold entities, and how many slots they hold (memory checks).
    size_t cellsInUse() const;
    size_t slotsInUse() const;
    QueryWork& work() { return work_; }
    const QueryWork& work() const { return work_; }

  private:
    using Id = EntityId;
    enum class Place : std::uint8_t { None, Cells, Large };
    static constexpr std::uint32_t kRemoved = GridHandle::kNone;
    // What the grid knows of an entity, laid out for the queries: the first cache line holds
    // what they read.
    struct Record {
        double x = 0, y = 0;  // its position when last placed
        Box box;              // and its box
        Entity* entity = nullptr;
        bool hasBox = false;
        Place placement = Place::None;
        bool moved = false;  // moved since it was last placed
        KindId kind = -1;
        Id id = kNoEntity;
        FamilyMask families = 0;
        int cellX0 = 0, cellY0 = 0, cellX1 = -1, cellY1 = -1;  // with Place::Cells
    };
    struct Slot {
        Id id;
        FamilyMask families;
        KindId kind;
        std::uint32_t record;  // kRemoved: a removed entry, compacted once half the cell is
        bool live() const { return record != kRemoved; }
        bool is(Selector s) const {
            return live() && (s.kind >= 0 ? s.kind == kind : (families & s.family) != 0);
        }
    };
    // A cell's entities of one kind, so a search passes over the kinds it does not want
    // (markers along a road beside the enemies on it) without reading them one by one.
    struct Run {
        KindId kind;
        FamilyMask families;
        std::vector<Slot> slots;  // by id, oldest first
        std::uint32_t removed = 0;
        bool holdsLive() const { return slots.size() > removed; }
        bool is(Selector s) const {
            return s.kind >= 0 ? s.kind == kind : (families & s.family) != 0;
        }
    };
    struct Cell {
        std::vector<Run> runs;  // by the order their kinds first came in
        std::uint32_t live = 0;
    };
    // The families, and the kinds folded onto 64 bits, of the live entities of a flat cell.
    struct Summary {
        FamilyMask families = 0;
        std::uint64_t kinds = 0;
        static std::uint64_t kindBit(KindId k) { return std::uint64_t{1} << (k & 63); }
        void add(FamilyMask f, KindId k) {
            families |= f;
            kinds |= kindBit(k);
        }
        void add(const Slot& s) { add(s.families, s.kind); }
        // The bits a summary holding an entity of s has one of.
        static Summary of(Selector s) {
            return s.kind >= 0 ? Summary{0, kindBit(s.kind)} : Summary{s.family, 0};
        }
        bool meets(const Summary& wanted) const {
            return ((families & wanted.families) | (kinds & wanted.kinds)) != 0;
        }
        bool mayHold(Selector s) const { return meets(of(s)); }
    };
    // What a search wants, by kind or by families, chosen once per search so that the loops
    // over cells and slots test one thing each. A removed entry matches neither.
    struct WantsKind {
        KindId kind;
        bool operator()(const Slot& s) const { return s.kind == kind && s.live(); }
        bool operator()(const Run& r) const { return r.kind == kind; }
        bool operator()(const Summary& sum) const {
            return (sum.kinds & Summary::kindBit(kind)) != 0;
        }
    };
    struct WantsFamilies {
        FamilyMask family;
        bool operator()(const Slot& s) const { return (s.families & family) != 0 && s.live(); }
        bool operator()(const Run& r) const { return (r.families & family) != 0; }
        bool operator()(const Summary& sum) const { return (sum.families & family) != 0; }
    };
    template <class Match>
    bool nearestOf(double x, double y, double maxDist, long budget, Selector sel, Match wants,
                   const Entity* exclude, Entity*& best);
    template <class Match>
    bool overlapsOf(const Box& box, long budget, Match wants, const Entity* exclude,
                    bool& answered);
    // The flat part: cells from (kFlatX0, kFlatY0), many screens around the visible one.
    static constexpr int kFlatX0 = -64, kFlatY0 = -64, kFlatW = 256, kFlatH = 256;
    static constexpr int kMaxCell = static_cast<int>(kWorldLimit / kCellSize) + 1;

    static int cell(double v);
    static std::uint64_t key(int cx, int cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
               static_cast<std::uint32_t>(cy);
    }
    static bool flat(int cx, int cy) {
        return cx >= kFlatX0 && cx < kFlatX0 + kFlatW && cy >= kFlatY0 && cy < kFlatY0 + kFlatH;
    }
    static size_t flatIndex(int cx, int cy) {
        return static_cast<size_t>((cy - kFlatY0) * kFlatW + (cx - kFlatX0));
    }
    Cell* find(int cx, int cy);
    // The cell when it may hold an entity of s: a flat cell is turned away by its summary.
    Cell* findHolding(int cx, int cy, Selector s);
    void summarize(int cx, int cy, const Cell& c);
    Cell& cellAt(int cx, int cy);
    // The record of a handle, made when it has none.
    Record& recordOf(GridHandle& h, const GridEntity& who);
    // Whether place() would find the entity, as its record now says, in the flat cells it is in
    // already.
    static bool staysInCells(const Record& r);
    // Kept out of line, so the common move that stays costs a short call.
    [[gnu::noinline]] void placeAnew(std::uint32_t record);
    // Takes the entity out of the queries' sight; its record stays, to be placed again.
    void removeRecord(std::uint32_t record);
    static void insert(Cell& c, const Slot& slot);
    static std::vector<Slot>::iterator slotOf(std::vector<Slot>& slots, Id id);
    // Marks the entity's slot removed; true when the cell holds nothing live any more.
    static bool erase(Cell& c, Id id, KindId kind);
    void releaseCell(int cx, int cy, Cell& c);
    // Visits the cells of ring `ring` around (cx, cy) that lie inside the cell box [x0, x1] x
    // [y0, y1].
    template <class F>
    static void visitRing(int cx, int cy, int ring, int x0, int y0, int x1, int y1, F&& f);
    static long ringSize(int cx, int cy, int ring, int x0, int y0, int x1, int y1);

    std::vector<Cell> flat_ = std::vector<Cell>(static_cast<size_t>(kFlatW * kFlatH));
    std::vector<Summary> summaries_ = std::vector<Summary>(static_cast<size_t>(kFlatW * kFlatH));
    std::unordered_map<std::uint64_t, Cell> far_;
    std::vector<Slot> large_;  // by id
    std::vector<Record> records_;
    std::vector<std::uint32_t> freeRecords_;
    Summary pending_;
    std::vector<std::uint8_t> heldKinds_;
    FamilyMask heldFamilies_ = 0;
    QueryWork work_;
};

// --- Template definitions.

template <class F>
void SpatialGrid::visitRing(int cx, int cy, int ring, int x0, int y0, int x1, int y1, F&& f) {
    auto row = [&](int j) {
        if (j < y0 || j > y1) return;
        for (int i = std::max(cx - ring, x0), to = std::min(cx + ring, x1); i <= to; ++i) f(i, j);
    };
    auto column = [&](int i) {
        if (i < x0 || i > x1) return;
        for (int j = std::max(cy - ring + 1, y0), to = std::min(cy + ring - 1, y1); j <= to; ++j)
            f(i, j);
    };
    row(cy - ring);
    if (ring == 0) return;
    row(cy + ring);
    column(cx - ring);
    column(cx + ring);
}

}  // namespace tr

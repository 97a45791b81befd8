// Whole-world snapshots on tiny kinds: everything the frame depends on comes back exactly,
// without creation handlers, and a file with any fault changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/io/file_storage.h"
#include "runtime/save/snapshot.h"
#include "runtime/save/snapshot_format.h"
#include "tests/support/test_world.h"

namespace {

using tr::SnapshotProblem;

// A record with a field of every type, a flag beside the record, and an update that draws
// random numbers, moves and arms timers, so any state left behind shows in later frames.
struct Record : tr::Entity {
    // Shared by all records in the process, wider ones included, so a test must compare it before
    // and after a step and not with a fixed number.
    static inline int created = 0;
    double number = 0;
    tr::EntityRef other;
    std::string name = "plain";
    tr::NumberOrText either = 0.0;
    bool latched = false;
    double eased = 0;
    int age = 0;

    // The three hidden values steer onUpdate and onDraw, so they have to be visited as well. A
    // restored record without latched would arm its timer a second time.
    void fields(tr::FieldVisitor& v) override {
        v.field("number", number);
        v.field("other", other);
        v.field("name", name);
        v.field("either", either);
        v.hidden("latched", latched);
        v.hidden("eased", eased);
        v.hidden("age", age);
    }
    void onCreate() override {
        ++created;
        number = 5;
    }
    void onUpdate() override {
        ++age;
        eased += (age - eased) / 3;
        // Each update draws from the world's shared generator here and again for the position, so
        // a restored world repeats the same frames only if the generator's state came back too.
        number += world().random().unit();
        if (number > 7 && !latched) {
            latched = true;
            setTimer(3, 2.5);
        }
        setPosition(x() + world().random().between(-1, 1), y());
    }
    // Takes every timer index alike, and turns the value into text whichever type it held before.
    void onTimer(int) override { either = std::string("fired"); }
    void onDraw(tr::Draw& d) override {
        // Leaves the shared drawing state as it found it only when asked to.
        d.text(x(), y(), name);
        if (latched) d.setAlpha(0.5);
    }
};

// The same kind name with one more field: what a later build of the game might declare.
struct WiderRecord : Record {
    double extra = 0;
    void fields(tr::FieldVisitor& v) override {
        // The base fields are visited first, so the two classes differ just by the one field at
        // the end.
        Record::fields(v);
        v.field("extra", extra);
    }
};

struct Walker : tr::Entity {
    double enters = 0;
    void fields(tr::FieldVisitor& v) override { v.field("enters", enters); }
    void onCreate() override {
        // Looks the road up by name, so "lane" must be added before a walker is created. A load
        // that ran this handler would start the road over and lose the saved place on it.
        startRoad(world().roads().find("lane"), 1.5);
        animationRate = 0.25;
    }
    // Counts entries, not frames spent inside. If a load forgot that the pointer was already
    // inside, the next frame would count one more, and the later snapshots would differ.
    void onPointerEnter() override { ++enters; }
};

// Builds the same small world for each test. The two switches each change one thing: the class
// behind the kind name "record", or the set of game-wide values. Everything has to be declared
// before start, which fills the first screen, and the walker placed there needs its road.
void declare(tr::World& w, bool wider = false, bool extraGlobal = false) {
    if (wider)
        w.defineKind<WiderRecord>("record", {.families = {"things"}});
    else
        w.defineKind<Record>("record", {.families = {"things"}});
    w.defineKind<Walker>("walker",
                         {.families = {"things"}, .sprite = testing_support::kTestAnimated});
    w.roads().add("lane", {{0, 50}, {300, 50}, {300, 200}});
    w.screens().add({"field", {{"record", 10, 10}, {"walker", 0, 0}}});
    w.screens().add({"yard", {{"walker", 0, 0}}});
    w.screens().add({"empty", {}});
    w.globals().declare("score", 0);
    w.globals().declare("mirror", 0);
    if (extraGlobal) w.globals().declare("later", 0);
    w.globals().keepOnLoad("mirror");
    w.setFirstScreen("field");
    w.start();
}

class Snapshots : public ::testing::Test {
  protected:
    void SetUp() override { declare(tw.world()); }
    tr::World& world() { return tw.world(); }
    // A world with something in every part of its state.
    void makeBusy() {
        tr::World& w = world();
        // This is the record placed by the "field" screen. The second one, created further down,
        // keeps its defaults, so the world holds a changed and an unchanged record of the same
        // kind.
        auto* r = static_cast<Record*>(w.first("record"));
        tr::Entity* walker = w.first("walker");
        r->other = walker->ref();
        // The line break has to survive the round trip, which a format that ends text at a newline
        // would not manage.
        r->name = "kept \n text";
        r->either = std::string("words");
        // Set by hand, so this record does not arm timer 3 in its update, while the second record
        // still can in a later frame.
        r->latched = true;
        // 40 is far more than the three steps below, so this timer is still running when the world
        // is saved.
        r->setTimer(0, 40);
        r->setTimer(11, 3);
        r->setSprite(tr::spriteId(testing_support::kTestSprite));
        r->setScale(-1.5, 2);
        r->angle = 33.25;
        r->alpha = 0.75;
        r->tint = tr::colors::green;
        r->visible = false;
        r->friction = 0.125;
        r->setMotion(200, 3.5);
        walker->setRoadPosition(0.4);
        walker->frame = 2.75;
        w.addVirtualKey({1, 2, 65, 66}, tr::Key::Space);
        w.globals()["score"] = 12.5;
        w.globals()["mirror"] = 3;
        w.drawState().setFont("fnt_odd");
        w.drawState().color = tr::colors::red;
        w.create("record", 300, 300);
        // The pointer rests on the walker, so it is inside it when saved.
        tr::InputFrame in;
        in.pointerX = walker->x();
        in.pointerY = walker->y();
        // Three frames with the pointer held still must give one entry, not three. The assertion
        // makes sure that the saved state really has the pointer inside the walker.
        for (int i = 0; i < 3; ++i) tw.step(in);
        ASSERT_EQ(static_cast<Walker*>(walker)->enters, 1);
    }
    testing_support::TestWorld tw;
};

TEST_F(Snapshots, ARestoredWorldGoesOnExactlyAsTheSavedOneDid) {
    makeBusy();
    const std::string saved = tr::encodeSnapshot(world());
    // Runs the untouched world ahead to get the reference. The restored world must reach the same
    // bytes after the same number of steps.
    tw.steps(20);
    const std::string twentyOn = tr::encodeSnapshot(world());
    const auto draws = world().lastDraws().size();

    // Change everything, then put it back.
    world().gotoScreen("yard");
    world().globals()["score"] = -1;
    world().random().reseed(99);
    world().drawState().alpha = 0.1;
    world().globals()["mirror"] = 8;
    const int createdBefore = Record::created;
    ASSERT_EQ(tr::restoreSnapshot(world(), saved), SnapshotProblem::None);

    EXPECT_EQ(Record::created, createdBefore) << "no creation handler runs on a load";
    EXPECT_EQ(world().screenName(), "field");
    // "mirror" is 8 now and was 3 when saved, yet the bytes must match, so the value of a global
    // kept on load is not part of the encoding.
    EXPECT_EQ(tr::encodeSnapshot(world()), saved);
    EXPECT_EQ(world().globals()["mirror"], 8) << "a value kept on load is left as it is";
    // Equal bytes right after the load show that the encoded state came back. Going on for twenty
    // frames also shows up state that the encoding left out, since it would change random draws,
    // timers or movement.
    tw.steps(20);
    EXPECT_EQ(tr::encodeSnapshot(world()), twentyOn);
    EXPECT_EQ(world().lastDraws().size(), draws);
    // Ids go on from where the saved world stood, so references stay valid.
    auto* r = static_cast<Record*>(world().first("record"));
    EXPECT_EQ(world().get(r->other), world().first("walker"));
}

TEST_F(Snapshots, EntitiesComeBackWithTheirIdsKindsAndFamiliesInCreationOrder) {
    makeBusy();
    std::vector<tr::EntityId> ids;
    for (tr::Entity* e : world().liveEntities()) ids.push_back(e->id());
    const std::string saved = tr::encodeSnapshot(world());
    // The replacement walker gets a new id and joins the end of the creation order. The load has
    // to remove it and bring back the old one in its old place, hence one walker and not two
    // below.
    world().destroy(*world().first("walker"));
    world().create("walker", 0, 0);
    ASSERT_EQ(tr::restoreSnapshot(world(), saved), SnapshotProblem::None);
    std::vector<tr::EntityId> back;
    for (tr::Entity* e : world().liveEntities()) back.push_back(e->id());
    EXPECT_EQ(back, ids);
    // The family spans both kinds: two records and one walker.
    EXPECT_EQ(world().count("things"), 3);
    EXPECT_EQ(world().count("walker"), 1);
    // The spatial grid knows them again.
    tr::Entity* walker = world().first("walker");
    EXPECT_EQ(world().at(world().sel("walker"), walker->x(), walker->y()), walker);
    // A new entity gets the id the saved world would have given it.
    tr::Entity* fresh = world().create("record", 0, 0);
    // Ids rise in creation order, so the last is the highest. A counter that started over on a
    // load would hand out an id already in use, and a reference could then point to the wrong
    // entity.
    EXPECT_GT(fresh->id(), ids.back());
}

// Every way a file can be wrong; each leaves the world exactly as it was.
TEST_F(Snapshots, AnyFaultInTheBytesChangesNothing) {
    makeBusy();
    const std::string good = tr::encodeSnapshot(world());
    // Encodes the world before and after the attempt, so each refusal below also checks that
    // nothing was changed, not just which problem was reported.
    auto refused = [&](const std::string& bytes) {
        const std::string before = tr::encodeSnapshot(world());
        SnapshotProblem p = tr::restoreSnapshot(world(), bytes);
        EXPECT_EQ(tr::encodeSnapshot(world()), before);
        return p;
    };

    EXPECT_EQ(refused(""), SnapshotProblem::Empty);
    // Tries each length up to 64 and then every seventh, which covers the start of the file
    // closely without encoding the world for every possible cut.
    for (size_t n = 1; n < good.size(); n += (n < 64 ? 1 : 7))
        ASSERT_EQ(refused(good.substr(0, n)), SnapshotProblem::Damaged) << "cut at " << n;
    for (size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        // Flips one bit in each byte, moving through the bit positions: bit 0 of byte 0, bit 1 of
        // byte 9.
        bad[i] = static_cast<char>(bad[i] ^ (1 << (i % 8)));
        ASSERT_EQ(refused(bad), SnapshotProblem::Damaged) << "byte " << i;
    }
    EXPECT_EQ(refused(good + "x"), SnapshotProblem::Damaged);

    // Sealed again after the change, so only the reader's own checks can catch them.
    auto resealed = [](std::string bytes) {
        // Works on its own copy, so "good" stays intact for the next case.
        tr::sealSnapshot(bytes);
        return bytes;
    };
    std::string newer = good;
    // Byte 8 holds the format number. One above the current format gets its own answer, whereas 0
    // counts as damage.
    newer[8] = static_cast<char>(tr::kSnapshotFormat + 1);
    EXPECT_EQ(refused(resealed(newer)), SnapshotProblem::NewerFormat);
    std::string zero = good;
    zero[8] = 0;
    EXPECT_EQ(refused(resealed(zero)), SnapshotProblem::Damaged);
    EXPECT_EQ(refused(resealed(good + "x")), SnapshotProblem::Damaged);
    std::string hugeScreenName = good;
    // The screen name's length comes right after the header. Read low byte first, these four bytes
    // are 2147483632, far more than the file holds, so the length must be checked against the
    // bytes that are left.
    hugeScreenName.replace(tr::kSnapshotHeaderBytes, 4, "\xf0\xff\xff\x7f");
    EXPECT_EQ(refused(resealed(hugeScreenName)), SnapshotProblem::Damaged);
    std::string otherKind = good;
    // The new name is as long as the old one, as is "patch" for "field" below. The stored lengths
    // stay right and the file still reads well, so what remains to be refused is a name this world
    // does not know.
    otherKind.replace(otherKind.find("walker"), 6, "runner");
    EXPECT_EQ(refused(resealed(otherKind)), SnapshotProblem::Mismatch);
    std::string otherScreen = good;
    otherScreen.replace(otherScreen.find("field"), 5, "patch");
    EXPECT_EQ(refused(resealed(otherScreen)), SnapshotProblem::Mismatch);
}

TEST_F(Snapshots, AnAbsurdCountIsRefusedBeforeAnythingIsMadeForIt) {
    // On a screen with nobody on it the entity count is the last thing in the file.
    world().gotoScreen("empty");
    std::string bytes = tr::encodeSnapshot(world());
    // Confirms that the file ends in a count of zero before the loop overwrites those four bytes.
    ASSERT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
    for (const char* count : {"\xff\xff\xff\xff", "\x00\x00\x01\x00", "\x03\x00\x00\x00"}) {
        // The explicit length of 4 is needed because some counts contain zero bytes, where a plain
        // C string would end. Even a count of 3 is refused, as no entity data follows it.
        bytes.replace(bytes.size() - 4, 4, count, 4);
        tr::sealSnapshot(bytes);
        EXPECT_EQ(tr::restoreSnapshot(world(), bytes), SnapshotProblem::Damaged);
    }
}

TEST(SnapshotFiles, MissingUnreadableAndOversizedFilesAreToldApart) {
    testing_support::TempDir dir;
    tr::SnapshotFileStorage storage(dir.path());
    using S = tr::SnapshotFile::Status;
    EXPECT_EQ(storage.load("slot", 100).status, S::Missing);
    // Something with this name exists but cannot be read as a file, which must not be reported as
    // missing.
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_EQ(storage.load("folder", 100).status, S::Unreadable);
    ASSERT_TRUE(storage.save("big", "x"));
    // One byte over the limit of 100 passed to load.
    std::filesystem::resize_file(dir.file("big"), 101);
    EXPECT_EQ(storage.load("big", 100).status, S::TooLarge);
    ASSERT_TRUE(storage.save("slot", "first"));
    ASSERT_TRUE(storage.save("slot", "second"));
    tr::SnapshotFile read = storage.load("slot", 100);
    EXPECT_EQ(read.status, S::Read);
    EXPECT_EQ(read.bytes, "second");
}

TEST(SnapshotFiles, AFailedSaveLeavesNoTemporaryFileBehind) {
    testing_support::TempDir dir;
    tr::SnapshotFileStorage storage(dir.path());
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directories(dir.file("slot/inside"));
    EXPECT_FALSE(storage.save("slot", "bytes"));
    // The failed save must also leave what was in the way untouched.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("slot/inside")));
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(tr::isGameTemporary(e.path().filename())) << e.path();
}

TEST(SnapshotsAcrossBuilds, AKindWithOtherFieldsOrOtherGameWideValuesIsAMismatch) {
    testing_support::TestWorld saved;
    declare(saved.world());
    const std::string bytes = tr::encodeSnapshot(saved.world());
    // Each pass changes one thing, so both differences are shown to be enough for a refusal by
    // themselves.
    for (auto [wider, extraGlobal] : {std::pair{true, false}, std::pair{false, true}}) {
        testing_support::TestWorld later;
        declare(later.world(), wider, extraGlobal);
        const std::string before = tr::encodeSnapshot(later.world());
        EXPECT_EQ(tr::restoreSnapshot(later.world(), bytes), SnapshotProblem::Mismatch);
        EXPECT_EQ(tr::encodeSnapshot(later.world()), before);
    }
}

TEST_F(Snapshots, AHandlerAsksForSaveAndLoadAfterTheFrame) {
    struct Saver : tr::Entity {
        std::vector<std::string>* log = nullptr;
        void onUpdate() override {
            // Asked for in the middle of an update, the callback has to wait until drawing is
            // done. A save made at once would catch the world half way through a frame.
            world().afterFrame(
                [this](tr::World& w) { log->push_back(w.inFrame() ? "in frame" : "after frame"); });
            log->push_back("update");
        }
        void onDraw(tr::Draw&) override { log->push_back("draw"); }
    };
    world().defineKind<Saver>("saver", {});
    std::vector<std::string> log;
    // The log is null until this line, so it must be set before the first step runs onUpdate.
    static_cast<Saver*>(world().create("saver", 0, 0))->log = &log;
    tw.step();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "draw", "after frame"}));
    log.clear();
    // With no frame running there is nothing to wait for, so the callback runs at once, before the
    // next line reads the log.
    world().afterFrame([&](tr::World&) { log.push_back("between frames"); });
    EXPECT_EQ(log, (std::vector<std::string>{"between frames"}));
}

TEST_F(Snapshots, SaveAndLoadGoThroughTheStorageAndReportTheOutcome) {
    makeBusy();
    const std::string saved = tr::encodeSnapshot(world());
    ASSERT_TRUE(tr::saveSnapshot(world(), "slot"));
    // Moves the world away from the saved state, so the comparison after the load cannot pass by
    // standing still.
    tw.steps(5);
    EXPECT_EQ(tr::loadSnapshot(world(), "slot"), SnapshotProblem::None);
    EXPECT_EQ(tr::encodeSnapshot(world()), saved);
    EXPECT_EQ(tr::loadSnapshot(world(), "nothing"), SnapshotProblem::Missing);
    std::vector<std::string> events = tw.platform().takeEvents();
    std::vector<std::string> snapshots;
    // Picks out the snapshot reports, as the platform may have recorded other events too. The
    // save, the good load and the failed load each leave one, in that order.
    for (const auto& e : events)
        if (e.find("\"snapshot\"") != std::string::npos) snapshots.push_back(e);
    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_NE(snapshots[0].find("\"op\": \"save\", \"ok\": true"), std::string::npos);
    EXPECT_NE(snapshots[1].find("\"op\": \"load\", \"ok\": true"), std::string::npos);
    EXPECT_NE(snapshots[2].find("\"op\": \"load\", \"ok\": false"), std::string::npos);
}

}  // namespace

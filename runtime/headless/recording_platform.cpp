/*
 * Serves all nine platform interfaces with one object, so that a run without a window can be
 * followed from its event log. Sounds, adverts, leaderboard calls, dialogs, profile writes and
 * journal entries each build one JSON object and append it to the log, in call order; drawing,
 * reads and snapshot saves add nothing themselves. Questions take their answers from a queue that
 * RecordingPlatform owns and fills. Profile and snapshot calls go on to storage classes that work
 * over one shared set of files.
 */
#include "runtime/headless/recording_platform.h"

#include "runtime/io/json.h"

namespace tr {

class RecordingPlatform::Services : public Renderer,
                                    public Audio,
                                    public Device,
                                    public Advertising,
                                    public Leaderboard,
                                    public Dialogs,
                                    public ProfileStorage,
                                    public SnapshotStorage,
                                    public Journal {
  public:
    // `files_` takes the caller's files when given, else opens the data folder. Members are
    // initialised in the order they are declared, so `files_` must stay declared before `ini_` and
    // `snapshots_`, which are built from it.
    Services(const HeadlessOptions& o, EventLog& log, std::deque<bool>& answers)
        : options_(o),
          log_(log),
          answers_(answers),
          files_(o.files ? o.files : std::make_shared<FolderFiles>(o.dataDir)),
          ini_(files_),
          snapshots_(files_) {}

    // Renderer: the world keeps the draw list; nothing to show.
    double buildSpriteFont(SpriteId, int, int) override { return 1; }
    void present(const DrawList&) override {}

    // Audio.
    void play(const std::string& s) override { sound("play", &s, nullptr); }
    void loop(const std::string& s) override { sound("loop", &s, nullptr); }
    void stop(const std::string& s) override { sound("stop", &s, nullptr); }
    void stopAll() override { sound("stop_all", nullptr, nullptr); }
    void setVolume(const std::string& s, double v) override { sound("volume", &s, &v); }
    void setGlobalVolume(double v) override { sound("global_volume", nullptr, &v); }

    // Device.
    Os os() const override { return options_.os; }
    // Changes this object's own copy of the options, so the next `os()` or `deviceClass()` call
    // sees the new device; no event is logged.
    void setDevice(Os os, DeviceClass device) {
        options_.os = os;
        options_.device = device;
    }
    DeviceClass deviceClass() const override { return options_.device; }

    // Advertising.
    void event(const std::string& name) override {
        std::string out;
        JsonObject(out).str("type", "ad").str("op", "event").str("name", name).close();
        log_.add(std::move(out));
    }
    void banner(double x, double y, double selector) override {
        std::string out;
        JsonObject o(out);
        o.str("type", "ad").str("op", "banner");
        // The array is written by hand into the string that `raw` returns, and `close` must wait
        // until its last bracket is in: 1.5, 2.5 and 3.5 give [1.5, 2.5, 3.5].
        std::string& a = o.raw("args");
        a += '[';
        appendJsonNumber(a, x);
        a += ", ";
        appendJsonNumber(a, y);
        a += ", ";
        appendJsonNumber(a, selector);
        a += ']';
        o.close();
        log_.add(std::move(out));
    }
    void hide(double bannerNo) override {
        std::string out;
        JsonObject(out).str("type", "ad").str("op", "hide").num("banner", bannerNo).close();
        log_.add(std::move(out));
    }

    // Leaderboard.
    void signIn() override { simple("leaderboard", "sign_in"); }
    void show() override { simple("leaderboard", "show"); }
    void post(const std::string& board, double score) override {
        std::string out;
        JsonObject(out)
            .str("type", "leaderboard")
            .str("op", "post")
            .str("board", board)
            .num("score", score)
            .close();
        log_.add(std::move(out));
    }

    // Dialogs.
    void message(const std::string& text) override { dialog("message", text, true); }
    bool question(const std::string& text) override {
        bool yes = false;
        // Each question uses up one answer, and an empty queue leaves the answer at no. With a
        // single yes queued, the first question gets yes and the second no; the event carries the
        // answer that was given.
        if (!answers_.empty()) {
            yes = answers_.front();
            answers_.pop_front();
        }
        dialog("question", text, yes);
        return yes;
    }
    void notice(const std::string& text) override {
        std::string out;
        JsonObject(out).str("type", "notice").str("text", text).close();
        log_.add(std::move(out));
    }

    // Profile: the real file in the data folder, and an event for each write.
    double readNumber(const std::string& file, const std::string& section, const std::string& key,
                      double fallback) override {
        return ini_.readNumber(file, section, key, fallback);
    }
    void readNumbers(const std::string& file, std::vector<IniNumber>& keys) override {
        ini_.readNumbers(file, keys);
    }
    void flush() override { ini_.flush(); }
    bool staysInDataFolder(const std::string& file) override {
        return ini_.staysInDataFolder(file);
    }
    void writeNumber(const std::string& file, const std::string& section, const std::string& key,
                     double value) override {
        // The storage call returns nothing, so the event records that a write was asked for, not
        // that it reached the disk.
        ini_.writeNumber(file, section, key, value);
        std::string out;
        JsonObject(out)
            .str("type", "file")
            .str("op", "write")
            .str("file", file)
            .str("section", section)
            .str("key", key)
            .num("value", value)
            .close();
        log_.add(std::move(out));
    }

    // Snapshots: the real file in the data folder. The journal reports the outcome, since
    // only the reader knows whether the bytes made a game.
    bool save(const std::string& file, const std::string& bytes) override {
        return snapshots_.save(file, bytes);
    }
    SnapshotFile load(const std::string& file, std::size_t maxBytes) override {
        return snapshots_.load(file, maxBytes);
    }

    // Journal.
    void screen(const std::string& name) override {
        std::string out;
        JsonObject(out).str("type", "screen").str("name", name).close();
        log_.add(std::move(out));
    }
    void restart() override {
        std::string out;
        JsonObject(out).str("type", "restart").close();
        log_.add(std::move(out));
    }
    void quit() override {
        std::string out;
        JsonObject(out).str("type", "quit").close();
        log_.add(std::move(out));
    }
    void snapshot(const std::string& op, bool ok) override {
        std::string out;
        JsonObject(out).str("type", "snapshot").str("op", op).boolean("ok", ok).close();
        log_.add(std::move(out));
    }

  private:
    // A null pointer leaves its field out, which a plain number could not express: a volume of 0
    // is still logged, while "stop_all" has neither field and "global_volume" has a value but no
    // sound.
    void sound(const char* op, const std::string* name, const double* value) {
        std::string out;
        JsonObject o(out);
        o.str("type", "sound").str("op", op);
        if (name) o.str("sound", *name);
        if (value) o.num("value", *value);
        // The object must be closed before `out` is moved into the log.
        o.close();
        log_.add(std::move(out));
    }
    void simple(const char* type, const char* op) {
        std::string out;
        JsonObject(out).str("type", type).str("op", op).close();
        log_.add(std::move(out));
    }
    void dialog(const char* kind, const std::string& text, bool answer) {
        std::string out;
        JsonObject(out)
            .str("type", "dialog")
            .str("kind", kind)
            .str("text", text)
            .boolean("answer", answer)
            .close();
        log_.add(std::move(out));
    }
    HeadlessOptions options_;
    // The log and the answers belong to RecordingPlatform; the references let `queueAnswer` and
    // `takeEvents` work on the same data as the services.
    EventLog& log_;
    std::deque<bool>& answers_;
    std::shared_ptr<DataFiles> files_;  // shared by the profile and the snapshots
    IniFileStorage ini_;
    SnapshotFileStorage snapshots_;
};

// `services_` is the last member declared, so the log and the queue exist before Services takes
// references to them and are destroyed after it.
RecordingPlatform::RecordingPlatform(const HeadlessOptions& options)
    : services_(std::make_unique<Services>(options, log_, answers_)) {}

// Defined here because the `unique_ptr` needs the full Services class to delete it, and the header
// only names that class.
RecordingPlatform::~RecordingPlatform() = default;

void RecordingPlatform::setDevice(Os os, DeviceClass device) {
    services_->setDevice(os, device);
}

Platform RecordingPlatform::platform() {
    // The same object is passed for each of the nine interfaces. The pointers do not own it, so
    // the Platform must not be used after this RecordingPlatform is gone.
    Services* s = services_.get();
    return Platform{s, s, s, s, s, s, s, s, s};
}

}  // namespace tr

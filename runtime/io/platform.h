#pragma once
// The platform interfaces the game calls. Desktop (SDL2) and headless (recording) platforms
// implement them; nothing here knows a game kind.
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/draw/draw.h"
#include "runtime/types.h"

namespace tr {

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Builds a bitmap font from a glyph-sheet sprite (frame 0 is `firstChar`); returns its handle.
    virtual double buildSpriteFont(SpriteId glyphs, int firstChar, int spacing) = 0;
    // Shows one finished frame's draw list.
    virtual void present(const DrawList& frame) = 0;
};

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(const std::string& sound) = 0;
    virtual void loop(const std::string& sound) = 0;
    virtual void stop(const std::string& sound) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(const std::string& sound, double volume) = 0;
    virtual void setGlobalVolume(double volume) = 0;
};

class Device {
  public:
    virtual ~Device() = default;
    virtual Os os() const = 0;
    virtual DeviceClass deviceClass() const = 0;
};

class Advertising {
  public:
    virtual ~Advertising() = default;
    virtual void event(const std::string& name) = 0;
    virtual void banner(double x, double y, double selector) = 0;
    virtual void hide(double banner) = 0;
};

class Leaderboard {
  public:
    virtual ~Leaderboard() = default;
    virtual void signIn() = 0;
    virtual void post(const std::string& board, double score) = 0;
    virtual void show() = 0;
};

// Modal dialogs: the call returns only when the player has answered, so the game stands still.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text) = 0;
    virtual bool question(const std::string& text) = 0;
    // A short line shown for a moment over the game without stopping it or asking anything;
    // the platform draws it beside the game's own drawing. Nothing where there is no screen.
    virtual void notice(const std::string& /*text*/) {}
};

// One key of a read pass: where it is, what a missing key reads as, and what was read.
struct IniNumber {
    std::string section;
    std::string key;
    double fallback = 0;
    double value = 0;
};

// The profile's INI-style key-value file: every call is one open, read or write, close.
class ProfileStorage {
  public:
    virtual ~ProfileStorage() = default;
    virtual double readNumber(const std::string& file, const std::string& section,
                              const std::string& key, double fallback) = 0;
    // A read pass: every key in one open of the file.
    virtual void readNumbers(const std::string& file, std::vector<IniNumber>& keys) {
        for (IniNumber& k : keys) k.value = readNumber(file, k.section, k.key, k.fallback);
    }
    virtual void writeNumber(const std::string& file, const std::string& section,
                             const std::string& key, double value) = 0;
    // Returns once every write so far is on the disk: writes may finish after writeNumber
    // returns, and quitting, restarting and the runner's dump wait for them.
    virtual void flush() {}
    // Whether the file, with every link on the way followed, lies inside the data folder.
    virtual bool staysInDataFolder(const std::string& /*file*/) { return true; }
};

// What reading a snapshot file gave: its bytes, or why there are none.
struct SnapshotFile {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string bytes;
};

// Whole-game snapshots under a file name.
class SnapshotStorage {
  public:
    virtual ~SnapshotStorage() = default;
    // Replaces the file as a whole: after a failure or a crash the previous one is still there.
    virtual bool save(const std::string& file, const std::string& bytes) = 0;
    // Reads the whole file; one longer than maxBytes is refused before anything is read.
    virtual SnapshotFile load(const std::string& file, std::size_t maxBytes) = 0;
};

// Where the runtime reports what it did besides the services: screen changes, restart, quit.
class Journal {
  public:
    virtual ~Journal() = default;
    virtual void screen(const std::string& name) = 0;
    virtual void restart() = 0;
    virtual void quit() = 0;
    // A snapshot was saved or loaded ("save", "load"), or the attempt failed.
    virtual void snapshot(const std::string& /*op*/, bool /*ok*/) {}
};

// The services a world runs on. Every pointer must be set.
struct Platform {
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    Device* device = nullptr;
    Advertising* ads = nullptr;
    Leaderboard* leaderboard = nullptr;
    Dialogs* dialogs = nullptr;
    ProfileStorage* profile = nullptr;
    SnapshotStorage* snapshots = nullptr;
    Journal* journal = nullptr;
};

}  // namespace tr

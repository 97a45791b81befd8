#include "runtime/io/file_storage.h"

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

namespace tr {

namespace {
// The browser build has no threads, and its exceptions are off, so a failed thread start
// cannot be caught there: it writes at once instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWritesAtOnce = true;
#else
constexpr bool kWritesAtOnce = false;
#endif
}  // namespace

// One profile file: its lines in memory, and the thread that writes them out.
class IniFileStorage::File {
  public:
    File(IniFileStorage& owner, std::string name)
        : owner_(owner),
          name_(std::move(name)),
          synchronous_(kWritesAtOnce || !owner.files_->writesTakeTime()) {}
    ~File() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_cv_.notify_all();
        if (writer_.joinable()) writer_.join();
    }

    void read(std::vector<IniNumber>& keys) {
        std::lock_guard lock(mutex_);
        load();
        doc_.read(keys);
    }

    void write(const std::string& section, const std::string& key, double value) {
        std::unique_lock lock(mutex_);
        load();
        if (state_ == State::Unreadable) {
            // Rewriting a file that exists but could not be read would replace everything in
            // it with this one key; keep the file and count the write as failed instead.
            lock.unlock();
            owner_.reportFailure("could not write " + name_ + " in " + owner_.files_->name() +
                                 "; progress is not being saved");
            return;
        }
        doc_.set(section, key, value);
        // Kept in memory only: a file the game leaves alone, or a folder another copy holds.
        if (state_ == State::LeftAlone || !owner_.files_->writable()) return;
        ++changed_;
        if (!writer_.joinable() && !synchronous_) {
            try {
                writer_ = std::thread([this] { writeLoop(); });
            } catch (const std::system_error&) {
                synchronous_ = true;  // a platform without threads writes at once
            }
        }
        if (synchronous_) {
            std::string text = doc_.text();
            written_ = changed_;
            lock.unlock();
            writeOut(text);
            return;
        }
        changed_cv_.notify_one();
    }

    std::vector<IniNumber> numbers() {
        std::lock_guard lock(mutex_);
        load();
        return doc_.numbers();
    }

    void flush() {
        std::unique_lock lock(mutex_);
        written_cv_.wait(lock, [this] { return written_ == changed_; });
    }

  private:
    // LeftAlone: read as defaults and never rewritten (too large, or in UTF-16).
    enum class State { NotRead, Readable, Unreadable, LeftAlone };

    // Reads the file once; one that could not be read is tried again at the next use.
    void load() {
        if (state_ == State::Readable || state_ == State::LeftAlone) return;
        if (state_ == State::NotRead) owner_.files_->clearLeftovers(name_);
        std::string text;
        const std::string where = name_ + " in " + owner_.files_->name();
        switch (owner_.files_->read(name_, kMaxBytes, text)) {
            case ReadResult::Ok:
            case ReadResult::Missing:
                if (isUtf16(text)) {
                    leaveAlone(where +
                               " is in UTF-16, which the game does not read (save it as UTF-8)");
                    break;
                }
                doc_ = IniDocument(text);
                state_ = State::Readable;
                break;
            case ReadResult::Failed:
                doc_ = IniDocument();
                state_ = State::Unreadable;
                break;
            case ReadResult::TooLarge:
                leaveAlone(where + " is larger than " + std::to_string(kMaxBytes >> 20) + " MB");
                break;
        }
    }

    // An editor's "Unicode": UTF-16 with its byte-order mark (behind any UTF-8 marks the
    // reader drops, as a rewrite would leave it). Read as bytes it would give nothing but
    // defaults, and a rewrite would destroy it. Without a mark it is not told from bytes the
    // game keeps as they are: a guess could refuse a file the game itself wrote.
    static bool isUtf16(const std::string& file) {
        std::string_view text(file);
        while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    }

    void leaveAlone(const std::string& why) {
        doc_ = IniDocument();
        state_ = State::LeftAlone;
        owner_.reportFailure(why + "; playing with default settings, and it is left as it is");
    }

    void writeLoop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_cv_.wait(lock, [this] { return stop_ || written_ < changed_; });
            if (written_ == changed_) return;  // stopping, nothing left
            const std::uint64_t generation = changed_;
            std::string text = doc_.text();
            lock.unlock();
            writeOut(text);
            lock.lock();
            written_ = generation;
            written_cv_.notify_all();
        }
    }

    void writeOut(const std::string& text) {
        std::string error;
        if (!owner_.files_->replace(name_, text, &error))
            owner_.reportFailure("could not write " + name_ + " in " + owner_.files_->name() +
                                 " (" + error + "); progress is not being saved");
    }

    IniFileStorage& owner_;
    const std::string name_;
    std::mutex mutex_;
    std::condition_variable changed_cv_, written_cv_;
    State state_ = State::NotRead;
    IniDocument doc_;
    std::uint64_t changed_ = 0, written_ = 0;  // generations of the contents
    bool stop_ = false;
    bool synchronous_;  // written at once, without the thread
    std::thread writer_;
};

IniFileStorage::IniFileStorage(std::string dataDir)
    : IniFileStorage(std::make_shared<FolderFiles>(std::move(dataDir))) {}

IniFileStorage::IniFileStorage(std::shared_ptr<DataFiles> files) : files_(std::move(files)) {}

IniFileStorage::~IniFileStorage() = default;

IniFileStorage::File& IniFileStorage::open(const std::string& file) {
    auto& slot = open_[file];
    if (!slot) slot = std::make_unique<File>(*this, file);
    return *slot;
}

double IniFileStorage::readNumber(const std::string& file, const std::string& section,
                                  const std::string& key, double fallback) {
    std::vector<IniNumber> one{{section, key, fallback, fallback}};
    readNumbers(file, one);
    return one[0].value;
}

void IniFileStorage::readNumbers(const std::string& file, std::vector<IniNumber>& keys) {
    open(file).read(keys);
}

void IniFileStorage::writeNumber(const std::string& file, const std::string& section,
                                 const std::string& key, double value) {
    open(file).write(section, key, value);
}

std::vector<IniNumber> IniFileStorage::numbers(const std::string& file) {
    return open(file).numbers();
}

std::vector<std::string> IniFileStorage::files() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : open_) out.push_back(name);
    return out;
}

void IniFileStorage::flush() {
    for (auto& [name, f] : open_) f->flush();
}

void IniFileStorage::reportFailure(const std::string& message) {
    // Play goes on; the player is told once rather than every frame.
    if (failedOnce_.exchange(true)) return;
    std::fprintf(stderr, "turret-road: %s\n", message.c_str());
}

void SnapshotFileStorage::firstUse(const std::string& file) {
    if (used_.insert(file).second) files_->clearLeftovers(file);
}

bool SnapshotFileStorage::save(const std::string& file, const std::string& bytes) {
    firstUse(file);
    return files_->replace(file, bytes);
}

SnapshotFile SnapshotFileStorage::load(const std::string& file, std::size_t maxBytes) {
    firstUse(file);
    SnapshotFile out;
    switch (files_->read(file, maxBytes, out.bytes)) {
        case ReadResult::Ok:
            out.status = SnapshotFile::Status::Read;
            break;
        case ReadResult::Missing:
            out.status = SnapshotFile::Status::Missing;
            break;
        case ReadResult::Failed:
            out.status = SnapshotFile::Status::Unreadable;
            break;
        case ReadResult::TooLarge:
            out.status = SnapshotFile::Status::TooLarge;
            break;
    }
    return out;
}

}  // namespace tr

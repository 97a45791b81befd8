#pragma once
// The headless platform: no window, no device, no clock. It records every service request as
// a JSON event for the dump and answers dialogs from a queue.
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/file_storage.h"
#include "runtime/io/platform.h"
#include "runtime/script/runner.h"

namespace tr {

// The events since the last dump. A run that never dumps keeps only the latest ones, so its
// memory stays bounded, and counts the ones it let go.
class EventLog {
  public:
    static constexpr size_t kMaxEvents = 100000;
    void add(std::string json) {
        if (events_.size() == kMaxEvents) {
            events_.pop_front();
            ++dropped_;
        }
        events_.push_back(std::move(json));
    }
    // The events since the last take, oldest first.
    std::vector<std::string> take() {
        std::vector<std::string> out(std::make_move_iterator(events_.begin()),
                                     std::make_move_iterator(events_.end()));
        events_.clear();
        return out;
    }
    // How many were let go since the last call.
    std::uint64_t takeDropped() { return std::exchange(dropped_, 0); }

  private:
    std::deque<std::string> events_;
    std::uint64_t dropped_ = 0;
};

struct HeadlessOptions {
    std::uint64_t seed = 1;
    Os os = Os::Other;
    DeviceClass device = DeviceClass::Other;
    std::string dataDir;
    // Where the profile and snapshots live instead of dataDir, when set (memory, for fuzzing).
    std::shared_ptr<DataFiles> files;
};

class RecordingPlatform : public RunnerHost {
  public:
    explicit RecordingPlatform(const HeadlessOptions& options);
    ~RecordingPlatform();
    Platform platform();
    EventLog& events() { return log_; }
    // Answers for the next yes-no questions, in order; an empty queue answers no.
    void queueAnswer(bool yes) override { answers_.push_back(yes); }
    std::vector<std::string> takeEvents() override { return log_.take(); }
    std::uint64_t takeDroppedEvents() override { return log_.takeDropped(); }
    void setDevice(Os os, DeviceClass device) override;

  private:
    class Services;
    EventLog log_;
    std::deque<bool> answers_;
    std::unique_ptr<Services> services_;
};

}  // namespace tr

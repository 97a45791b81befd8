#pragma once
// The headless platform: no window, no device, no clock. It records every service request as
// a JSON event for the dump and answers dialogs from a queue.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/file_storage.h"
#include "runtime/platform.h"
#include "runtime/script/runner.h"

namespace tr {

class EventLog {
  public:
    void add(std::string json) { events_.push_back(std::move(json)); }
    // The events since the last take, oldest first.
    std::vector<std::string> take() { return std::exchange(events_, {}); }
    const std::vector<std::string>& peek() const { return events_; }

  private:
    std::vector<std::string> events_;
};

struct HeadlessOptions {
    std::uint64_t seed = 1;
    Os os = Os::Other;
    DeviceClass device = DeviceClass::Other;
    std::string dataDir;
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

  private:
    class Services;
    EventLog log_;
    std::deque<bool> answers_;
    std::unique_ptr<Services> services_;
};

}  // namespace tr

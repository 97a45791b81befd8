#pragma once
// What the code under test writes to the standard error stream while one of these lives, for
// the tests of messages. The stream is sent to a temporary file and put back by stop() or when
// the capture goes.
#include <string>

#include "tests/support/temp_folder.h"

namespace testing_support {

class StderrCapture {
  public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts the stream back and returns what was written to it meanwhile.
    std::string stop();

  private:
    TempDir dir_;
    int saved_ = -1;  // the stream's own descriptor, kept while it is sent to the file
};

}  // namespace testing_support

/*
 * Redirects the standard error descriptor to a file, keeps a duplicate of the old one, and in
 * stop() restores it and reads the file.
 */
#include "tests/support/stderr_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr const char* kFile = "stderr.txt";

void flushStreams() {
    std::cerr.flush();
    std::fflush(stderr);
}

}  // namespace

StderrCapture::StderrCapture() {
    // Text already buffered must go out before the switch, or it would land in the file.
    flushStreams();
    const int file = ::open(dir_.file(kFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0) throw std::runtime_error("cannot open a file for the standard error stream");
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
}

StderrCapture::~StderrCapture() {
    stop();
}

std::string StderrCapture::stop() {
    // A second call, such as the destructor's after an explicit stop(), finds nothing to restore.
    if (saved_ < 0) return {};
    flushStreams();
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    std::ifstream in(dir_.file(kFile), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support

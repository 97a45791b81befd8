#pragma once
// The services that only phones have, in their desktop form: what the game does on "any other
// system". Advertising events and banners do nothing; the leaderboard signs in to nothing,
// posts nowhere and showing it opens nothing, without failing.
#include "runtime/io/platform.h"

namespace tr::sdl {

// The system the game runs as: the desktop, unless --os / --device emulate a phone or tablet.
class DesktopDevice : public Device {
  public:
    DesktopDevice(Os os, DeviceClass dc) : os_(os), class_(dc) {}
    Os os() const override { return os_; }
    DeviceClass deviceClass() const override { return class_; }

  private:
    Os os_;
    DeviceClass class_;
};

class DesktopAdvertising : public Advertising {
  public:
    void event(const std::string&) override {}
    void banner(double, double, double) override {}
    void hide(double) override {}
};

class DesktopLeaderboard : public Leaderboard {
  public:
    void signIn() override {}
    void post(const std::string&, double) override {}
    void show() override {}
};

// Screen changes, restarts and quits need no record on the desktop.
class DesktopJournal : public Journal {
  public:
    void screen(const std::string&) override {}
    void restart() override {}
    void quit() override {}
};

}  // namespace tr::sdl

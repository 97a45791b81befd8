/*
 * Turns colours and enum values into text, and keys, systems and device classes back from it. The
 * parsers compare against the very names the writers give, so what one writes the other reads
 * back.
 */
#include "runtime/types.h"

#include <cstdio>

namespace tr {

// The mask drops the bits above the colour, so six digits, the # and the closing null fill the
// buffer exactly; 0xff gives #0000ff.
std::string toHex(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(c.rgb & 0xffffff));
    return buf;
}

const char* toString(HAlign a) {
    switch (a) {
        case HAlign::Left:
            return "left";
        case HAlign::Center:
            return "center";
        case HAlign::Right:
            return "right";
    }
    return "left";
}

namespace {
// Every key's name, in the order of Key: the named keys, the letters, the digits, F1 to F12.
// clang-format off
constexpr const char* kKeyNames[] = {
    "space", "backspace", "enter", "escape", "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
// clang-format on
static_assert(sizeof kKeyNames / sizeof kKeyNames[0] == static_cast<int>(Key::Count));
}  // namespace

// No range check: Key::Count or more would read past the table.
const char* toString(Key k) {
    return kKeyNames[static_cast<int>(k)];
}

// The index in the table is the key's value. The match is exact, case included, and `out` is left
// alone when nothing fits.
bool parseKey(const std::string& name, Key& out) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        if (name == kKeyNames[i]) {
            out = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

const char* toString(Os os) {
    switch (os) {
        case Os::Ios:
            return "ios";
        case Os::Android:
            return "android";
        case Os::Other:
            return "other";
    }
    return "other";
}

const char* toString(DeviceClass dc) {
    return dc == DeviceClass::Phone ? "phone" : "other";
}

bool parseOs(const std::string& name, Os& out) {
    // A new enumerator must be added to this list too, or its name is never recognised.
    for (Os os : {Os::Other, Os::Ios, Os::Android})
        if (name == toString(os)) {
            out = os;
            return true;
        }
    return false;
}

bool parseDeviceClass(const std::string& name, DeviceClass& out) {
    for (DeviceClass dc : {DeviceClass::Other, DeviceClass::Phone})
        if (name == toString(dc)) {
            out = dc;
            return true;
        }
    return false;
}

}  // namespace tr

#pragma once
// Plain value types shared by the runtime, the platforms and the game.
#include <cstdint>
#include <string>

namespace tr {

// Entities are numbered from 1 in creation order and a number is never given twice: 64 bits
// outlast any run.
using EntityId = std::int64_t;
// The id that stands for "no entity" wherever an entity reference is stored.
inline constexpr EntityId kNoEntity = -4;
// Kinds are numbered from 0 in the order they are registered.
using KindId = int;
// Families as bits: a kind belongs to every family whose bit its mask has.
using FamilyMask = std::uint64_t;

// A kind, or a family of kinds, as the game names it in contacts, queries and commands.
struct Selector {
    KindId kind = -1;       // >= 0: exactly this kind
    FamilyMask family = 0;  // otherwise: any kind in this family
    bool valid() const { return kind >= 0 || family != 0; }
};

// The logical screen every position is measured on; platforms scale it to their window.
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 480;

// A colour as 0xRRGGBB.
struct Color {
    std::uint32_t rgb = 0xffffff;
    friend bool operator==(Color, Color) = default;
};
namespace colors {
inline constexpr Color white{0xffffff};
inline constexpr Color black{0x000000};
inline constexpr Color red{0xff0000};
inline constexpr Color yellow{0xffff00};
inline constexpr Color green{0x008000};
}  // namespace colors

// "#rrggbb", as the dump writes colours.
std::string toHex(Color c);

enum class HAlign { Left, Center, Right };
const char* toString(HAlign a);

// Keys the game can be asked about; the platform translates its own codes into these.
// Letters, digits and function keys follow the named keys in order, so A + n is the n-th
// letter, Digit0 + n the digit n and F1 + n the function key n + 1.
enum class Key : std::uint8_t {
    Space,
    Backspace,
    Enter,
    Escape,
    Left,
    Right,
    Up,
    Down,
    A,
    Z = A + 25,
    Digit0,
    Digit9 = Digit0 + 9,
    F1,
    F12 = F1 + 11,
    Count
};
// The n-th letter (0 is A), the digit n, the function key n (1 is F1).
constexpr Key letterKey(int n) {
    return static_cast<Key>(static_cast<int>(Key::A) + n);
}
constexpr Key digitKey(int n) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + n);
}
constexpr Key functionKey(int n) {
    return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
}
const char* toString(Key k);
// Parses a key name as the runner writes it ("space", "backspace", ...); false if unknown.
bool parseKey(const std::string& name, Key& out);

enum class Os { Other, Ios, Android };
enum class DeviceClass { Other, Phone };
const char* toString(Os os);
const char* toString(DeviceClass dc);
// Parse the names toString gives; false for any other.
bool parseOs(const std::string& name, Os& out);
bool parseDeviceClass(const std::string& name, DeviceClass& out);

}  // namespace tr

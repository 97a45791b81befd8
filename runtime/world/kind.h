#pragma once
// Kinds and families: the static data of every entity kind, declared once, before the world
// starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/draw/sprites.h"
#include "runtime/types.h"

namespace tr {

class Entity;

// Which handlers a kind defines; the frame skips the kinds that do not define a phase's handler.
enum Handler : std::uint32_t {
    kOnBeginFrame = 1u << 0,
    kOnTimer = 1u << 1,
    kOnKeyPress = 1u << 2,
    kOnLeftHeld = 1u << 3,
    kOnPointerOver = 1u << 4,
    kOnLeftPress = 1u << 5,
    kOnLeftRelease = 1u << 6,
    kOnRightRelease = 1u << 7,
    kOnPointerEnter = 1u << 8,
    kOnPointerLeave = 1u << 9,
    kOnUpdate = 1u << 10,
    kOnEndOfPath = 1u << 11,
    kOnLeaveScreen = 1u << 12,
    kOnContact = 1u << 13,
    kOnEndFrame = 1u << 14,
    kOnAnimationEnd = 1u << 15,
    kOnDraw = 1u << 16,
};
inline constexpr int kHandlerBits = 17;
inline constexpr std::uint32_t kPointerHandlers = kOnLeftHeld | kOnPointerOver | kOnLeftPress |
                                                  kOnLeftRelease | kOnRightRelease |
                                                  kOnPointerEnter | kOnPointerLeave;

struct KindInfo {
    KindId id = -1;
    std::string name;
    FamilyMask families = 0;
    SpriteId sprite = kNoSprite;
    // Lower layers draw first; within a layer, entities draw in creation order.
    int layer = 0;
    std::uint32_t handlers = 0;
    // Kinds or families whose contact this kind handles, in the order they are reported: as
    // named, and resolved once every kind exists.
    std::vector<std::string> contactNames;
    std::vector<Selector> contacts;
    std::function<std::unique_ptr<Entity>()> make;
    // Field names of the kind's record, in declaration order.
    std::vector<std::string> fieldNames;
};

class KindRegistry {
  public:
    // Declares a family by name; returns its bit. Declaring a known name returns its bit again.
    FamilyMask family(const std::string& name);
    KindId add(KindInfo info);
    // Resolves a kind or family name; an invalid selector when neither exists.
    Selector resolve(std::string_view name) const;
    const KindInfo& info(KindId id) const { return kinds_[static_cast<size_t>(id)]; }
    KindInfo& mutableInfo(KindId id) { return kinds_[static_cast<size_t>(id)]; }
    int count() const { return static_cast<int>(kinds_.size()); }
    bool matches(KindId kind, Selector s) const {
        return s.kind >= 0 ? s.kind == kind : (info(kind).families & s.family) != 0;
    }
    // Every field name a kind or family declares (union over a family's kinds).
    std::vector<std::string> fieldNames(Selector s) const;

  private:
    std::vector<KindInfo> kinds_;
    std::unordered_map<std::string, KindId> kindByName_;
    std::unordered_map<std::string, FamilyMask> familyByName_;
};

}  // namespace tr

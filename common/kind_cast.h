#pragma once
// dynamic_cast for code that casts the same entities every frame: the class is asked only when
// the kind differs from the last one cast, since every entity of a kind is of the same class.
#include "runtime/world/entity.h"

namespace game {

template <class T>
class KindCast {
  public:
    T* operator()(tr::Entity* e) {
        if (!e) return nullptr;
        if (e->kind() != kind_ || kind_ < 0) {
            kind_ = e->kind();
            isT_ = dynamic_cast<T*>(e) != nullptr;
        }
        return isT_ ? static_cast<T*>(e) : nullptr;
    }

  private:
    tr::KindId kind_ = -1;
    bool isT_ = false;
};

}  // namespace game

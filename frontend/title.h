#pragma once
#include "runtime/entity.h"

namespace game {

// The title controller: prepares everything game-wide when the title screen opens.
class Title : public tr::Entity {
public:
    void onCreate() override;
};

}  // namespace game

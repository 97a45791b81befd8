#pragma once
#include "runtime/world/entity.h"

namespace game {

// Who made the game, along the bottom of the title screen.
inline constexpr const char* kCreditLine =
    "Turret Road - code, art and sound made by its own small team";

// The title controller: prepares everything game-wide when the title screen opens (at launch
// and after every match), shows the version line and quits on the back button.
class Title : public tr::Entity {
  public:
    void onCreate() override;
    void onKeyPress(tr::Key key) override;
    void onDraw(tr::Draw& d) override;
};

}  // namespace game

#include "frontend/title.h"

namespace game {

void Title::onCreate() {}

}  // namespace game

#include "enemies/enemy.h"

namespace game {

// Placeholders until damage, status effects and death are built.
void Enemy::onTimer(int) {}
bool Enemy::dieIfOutOfHitPoints() { return false; }
void Enemy::shedFrost() {}
void Enemy::startPoison() {}

}  // namespace game

/*
 * Fetches a clue's picture by key through the shared picture cache.
 */
#include "game/levelplay/Clue.h"

#include "game/levelplay/ClueCacheManager.h"

namespace game {

std::shared_ptr<engine::Sprite> Clue::GetSprite() const { return ClueCacheManager::Instance().GetSprite(Key); }

}  // namespace game

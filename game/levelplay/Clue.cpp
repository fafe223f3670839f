/*
 * Looks up a clue's pictures by its Key in the shared cache, so Clue stores none.
 */
#include "game/levelplay/Clue.h"

#include "game/levelplay/ClueCacheManager.h"

namespace game {

std::shared_ptr<engine::Sprite> Clue::GetSprite() const { return ClueCacheManager::Instance().GetSprite(Key); }

std::shared_ptr<engine::Sprite> Clue::GetShape() const { return ClueCacheManager::Instance().GetShape(Key); }

}  // namespace game

#include "game/levelplay/LevelplayComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/CorrectAnim.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/PictureArea.h"
#include "game/levelplay/ShakeDisappear.h"

namespace game {

void RegisterLevelplayComponents(engine::ComponentRegistry& registry) {
    registry.Add<PictureArea>("PictureArea")
        .Field("image", &PictureArea::image)
        .Field("correctMarkPrefab", &PictureArea::correctMarkPrefab)
        .Field("wrongMarkPrefab", &PictureArea::wrongMarkPrefab)
        .Field("answerTransforms", &PictureArea::answerTransforms)
        .Field("zoomSpeed", &PictureArea::zoomSpeed);
    registry.Add<GameArea>("GameArea")
        .Field("upContainer", &GameArea::upContainer)
        .Field("downContainer", &GameArea::downContainer);
    registry.Add<CorrectAnim>("CorrectAnim").Field("speed", &CorrectAnim::speed).Field("circleImg", &CorrectAnim::circleImg);
    registry.Add<ShakeDisappear>("ShakeDisappear").Field("holdSeconds", &ShakeDisappear::holdSeconds);
    registry.Add<BundleAssetsManager>("BundleAssetsManager");
}

}  // namespace game

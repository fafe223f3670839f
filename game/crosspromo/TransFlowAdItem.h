#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/crosspromo/AdContent.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace game {

// One offer in the offer list: its picture and, in install mode, the button that opens the
// store; once the host reports the install, the button that collects the coins (once).
class TransFlowAdItem : public engine::Component {
public:
    engine::Ref<engine::Text> diamondsText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::RawImage> iconImg;
    engine::Ref<engine::Button> btnInstall;
    engine::Ref<engine::Button> btnReward;
    int coinCount = 200;

    // Shows the offer; `rewardAction` runs when its coins are collected.
    void SetContent(const AdContent& adContent, std::function<void()> rewardAction);
    // The host reported an install: the item of that app switches to its collect button.
    void OnInstallEventReceived(const std::string& pkg);
    // "file://" and the cache file of `url`.
    static std::string GetImageUrl(const std::string& url);

    const AdContent& adContent() const { return mAdContent; }
    bool isClaimed() const { return isClaimed_; }
    bool isRewardMode() const { return rewardMode_; }

    void OnInstallClicked();
    void OnRewardClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Mode { Install, Reward };
    // Shows the mode's button (install or collect) and hides the other.
    void ShowMode(Mode mode);
    void LoadPicture();

    AdContent mAdContent;
    std::function<void()> mRewardAction;
    bool isClaimed_ = false;
    bool rewardMode_ = false;
};

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/ads/RewardedVideo.h"
#include "game/foundation/AppEvent.h"
#include "game/shop/ShopDialogContext.h"
#include "game/ui/dialogs/ContextDialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The shop: one row per catalogue product (coins or hints and a price), the remove-ads
// and bundle offers, and the wallet's coin counter, to which bought coins fly. A purchase
// runs through PaymentController; the goods are granted here, once, when the host reports
// success for the product this shop asked for.
class ShopDialog : public ContextDialog<ShopDialogContext> {
public:
    using Dialog::Close;
    using Dialog::Show;

    static constexpr const char* NAME = "ShopDialog";
    static constexpr const char* NO_ADS = "no_ads";
    static constexpr const char* NO_ADS_UNLIMITED_ENERGY = "no_ads_unlimited_energy";
    static constexpr const char* BEGINNER_BUNDLE = "beginner_bundle";
    static constexpr int BEGINNER_BUNDLE_COINS = 3000;
    static constexpr int BEGINNER_BUNDLE_HINTS = 20;
    // The gap kept under the remove-ads row, which goes when the row is hidden.
    static constexpr float REMOVE_AD_GAP = 40.0f;
    static constexpr float ROWS_SLIDE_SECONDS = 1.0f;
    static constexpr float GIFT_RETRY_SECONDS = 0.1f;

    // Per product row, in catalogue order: its amount, its price and its buy button.
    std::vector<engine::Ref<engine::Text>> coinTextList;
    std::vector<engine::Ref<engine::Text>> priceTextList;
    std::vector<engine::Ref<engine::Button>> buyButtons;
    std::vector<engine::Ref<engine::Image>> iconImageList;
    // The row icon of a coin pack and of a hint pack.
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> hintSprite;
    // The way into the cross-promotion list, shown only when the offers may be shown here.
    engine::Ref<engine::GameObject> trfAdEntryGroup;
    // Where bought coins fly to.
    engine::Ref<engine::GameObject> cashAnimTarget;
    // Holds every row; the rows below the remove-ads row move up when it goes.
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> costGroup;
    engine::Ref<engine::GameObject> removeAdCell;
    engine::Ref<engine::GameObject> beginerCell;
    engine::Ref<engine::Button> removeAdButton;
    engine::Ref<engine::Button> superBundleButton;
    engine::Ref<engine::Button> beginerButton;
    engine::Ref<engine::Button> closeButton;
    // The free-coins row: its "+ N" label and the button that plays its video.
    engine::Ref<engine::Text> videoCoinText;
    engine::Ref<engine::Button> adButton;

    void Show() override;
    // Closes the shop; a shop opened over a paused level resumes it once closed.
    void Close() override;

    // Buys the catalogue product at `index`; an index outside the catalogue does nothing.
    void OnShopItemClicked(int index);
    void OnRemoveAdAndUnlimitedClicked(const std::string& sku);
    void OnBeginnerBundleClicked();
    void OnRemoveAdClicked();
    // Opens the cross-promotion list from the shop.
    void OnTrfAdItemClicked();
    // Plays the free-coins video; its coins fly in when it closes after its reward.
    void OnVideoCoinClicked();
    // Grants what was bought, for the product this shop is waiting for only.
    void OnPurchaseSuccess(const AppEvent<std::string>& event);
    void OnPurchaseFailed(const AppEvent<>& event);

    // The user-behaviour event for buying a catalogue product; empty for none.
    static std::string PurchaseBehaviour(std::string_view sku);

    float moveHeight() const { return moveHeight_; }
    const std::optional<std::string>& requestedSku() const { return requestedSku_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Buy(const std::string& sku, bool catalogueProduct);
    // Hides the remove-ads row and moves the rows below it up, at once or over a second.
    void HideRemoveAdCell(bool animated);
    void GrantCoins(int coins);
    // The unlimited-lives reminder, once no loading overlay is on the stack.
    void ShowUnlimitedLivesGift();

    float moveHeight_ = 0;
    bool resumeTimer_ = false;
    bool subscribed_ = false;
    std::unique_ptr<RewardedVideo> coinVideo_;
    bool removeAdCellHidden_ = false;
    // The product this shop asked the host for and has not yet been answered.
    std::optional<std::string> requestedSku_;
};

}  // namespace game

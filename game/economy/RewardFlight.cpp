/*
 * Turns a reward into a burst of icons while keeping the wallet's books straight. Fly builds one
 * sequence per icon inside a master and passes it to Run, which reserves the amount and ties the
 * settlement to the master's end. An overlay that cannot be opened takes the CreditWithoutFlight
 * route, which reserves and settles in one go, so both routes make the same pair of wallet calls.
 */
#include "game/economy/RewardFlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/economy/GetMovePath.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

namespace {
constexpr float START_PAUSE = 0.01f;
constexpr float ICON_STAGGER = 0.05f;
constexpr float ICON_START_SCALE = 0.05f;
constexpr float ICON_SPREAD = 0.6f;  // world units either side of the start
constexpr float GROW_SECONDS = 0.3f;
constexpr float FLIGHT_SECONDS = 0.8f;
constexpr int PATH_RESOLUTION = 10;
}  // namespace

int RewardFlight::IconCount(int amount, bool calculate) {
    if (amount <= 0) return 0;
    // 500 gives 10 icons, 100 gives 2 and is raised to 3, and 5000 gives 100 and is cut to 20.
    if (calculate) return std::clamp(amount / 50, 3, MAX_ICONS);
    return std::min(amount, MAX_ICONS);
}

engine::Sequence* RewardFlight::sequence() const { return sequence_.Get(); }

engine::GameObject* RewardFlight::OpenOverlay(std::string_view path) {
    engine::Engine& engine = CurrentEngine();
    auto& resources = engine.Get<engine::Resources>();
    if (!resources.Exists(path)) return nullptr;  // optional content: the reward is paid without the show
    engine::GameObject* prefab = resources.LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* overlay = engine::GameObject::Instantiate(*prefab);
    // Place the canvas in front of the camera now, so world positions are right this frame.
    if (auto* canvas = overlay->GetComponent<engine::Canvas>()) canvas->Refresh();
    return overlay;
}

void RewardFlight::CreditWithoutFlight(RewardKind kind, int amount, bool reserved) {
    WalletManager& wallet = WalletManager::Instance();
    // Settling needs a matching reservation, so one is made here unless the caller already holds
    // it.
    if (!reserved) wallet.ReserveCredit(kind, amount);
    wallet.SettleCredit(kind, amount);
}

void RewardFlight::Run(RewardKind kind, int amount, engine::Sequence* sequence, bool reserved) {
    kind_ = kind;
    amount_ = amount;
    // Reserving comes before the callbacks are attached, so the settlement always finds its amount
    // in reserve.
    if (!reserved) WalletManager::Instance().ReserveCredit(kind, amount);
    // Held as a Ref because the overlay can be destroyed before the sequence completes.
    engine::Ref<engine::GameObject> overlay(gameObject());
    sequence->SetUpdate(true)
        ->SetTarget(gameObject())
        ->OnComplete([overlay] {
            if (overlay) engine::GameObject::Destroy(overlay.Get());
        })
        // Runs exactly once however the flight ends; it must not touch the overlay, which may be gone.
        ->OnKill([kind, amount] { WalletManager::Instance().SettleCredit(kind, amount); });
    sequence_ = sequence;
}

void RewardFlight::Fly(RewardKind kind, int amount, int icons, engine::Vec3 from, engine::Vec3 target,
                       const engine::PrefabRef& iconPrefab, engine::GameObject* container, bool reserved) {
    auto& tweens = engine().Get<engine::TweenManager>();
    auto& random = engine().random();
    engine::Sequence* master = tweens.NewSequence();
    // Keeps the master from being empty: with no icons or no prefab it still runs for this pause,
    // and the reward is settled at its end.
    master->AppendInterval(START_PAUSE);
    engine::GameObject* parent = container ? container : gameObject();
    for (int i = 0; i < icons && iconPrefab; ++i) {
        engine::GameObject* icon = engine::GameObject::Instantiate(*iconPrefab.Get(), parent);
        engine::RectTransform& rect = icon->transform();
        rect.SetPosition(from);
        rect.localScale = {ICON_START_SCALE, ICON_START_SCALE};
        engine::Vec3 start = rect.position();
        // Only x is scattered, and each icon then gets its own random curve from its shifted
        // start.
        start.x += random.Range(-ICON_SPREAD, ICON_SPREAD);
        rect.SetPosition(start);
        std::vector<engine::Vec3> path = GetMovePath::GetDiamondMovePath(start, target, ParticleMoveType::LeftUp);
        // The overlay may take the icon down with it first, so the completion callback tests this
        // reference before destroying.
        engine::Ref<engine::GameObject> iconRef(icon);
        engine::Sequence* own = tweens.NewSequence();
        own->Append(engine::TweenScale(rect, 1, GROW_SECONDS))
            ->Join(engine::TweenPath(rect, std::move(path), FLIGHT_SECONDS, engine::PathType::Linear, PATH_RESOLUTION))
            ->OnComplete([iconRef] {
                if (iconRef) engine::GameObject::Destroy(iconRef.Get());
            });
        // Icons overlap instead of queueing: icon 0 starts at 0.01 s and icon 19 at 0.96 s.
        // Growing (0.3 s) runs alongside the flight (0.8 s), so a full burst of 20 lasts about
        // 1.76 s.
        master->Insert(START_PAUSE + static_cast<float>(i) * ICON_STAGGER, own);
    }
    // Called last, when the master already holds all the icon sequences.
    Run(kind, amount, master, reserved);
}

}  // namespace game

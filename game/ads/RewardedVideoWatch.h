#pragma once

#include <functional>
#include <string>

namespace game {

class AppRewardAd;
template <class... Payload>
class AppEvent;

// Follows one rewarded placement's bus events for a screen that offers its video: the
// rewarded event only sets a mark, and a close pays when the mark is set and the player
// had asked for the video; any other close pays nothing.
class RewardedVideoWatch {
public:
    using Action = std::function<void()>;

    explicit RewardedVideoWatch(AppRewardAd& ad) : ad_(&ad) {}
    RewardedVideoWatch(const RewardedVideoWatch&) = delete;
    RewardedVideoWatch& operator=(const RewardedVideoWatch&) = delete;
    ~RewardedVideoWatch() { Stop(); }

    // Listens to the placement; `onLoaded` when an ad becomes ready, `onRewarded` when a
    // watched video closes after its reward, `onUnrewarded` when one closes without it.
    void Start(Action onLoaded, Action onRewarded, Action onUnrewarded = {});
    void Stop();
    bool listening() const { return listening_; }

    // Shows the video when it can be shown now (counting the attempt), and waits for its
    // close; otherwise says that no ad is ready and asks for one. Whether it was shown.
    bool Watch();
    // Whether a video asked for is still playing.
    bool waiting() const { return waiting_; }
    bool IsReady() const;
    void Request() const;

private:
    void OnLoaded(const AppEvent<>& e);
    void OnRewarded(const AppEvent<std::string>& e);
    void OnClosed(const AppEvent<>& e);

    AppRewardAd* ad_;
    Action onLoaded_;
    Action onRewarded_;
    Action onUnrewarded_;
    bool listening_ = false;
    bool waiting_ = false;
    bool rewarded_ = false;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>

namespace game {

class AppRewardAd;

// One screen's rewarded-video offer: follows the placement's loaded, rewarded and closed
// events while it is started, and pays on the close only when the video reached its reward.
// By default it counts only a video it showed itself, so a pair of events meant for another
// screen, or one arriving after this one stopped, pays nothing.
class RewardedVideo {
public:
    // Which videos of the placement it pays for.
    enum class Counts {
        OwnShow,  // only one it showed (or was told it showed) since the last close
        AnyShow,  // every video of the placement that plays while it is started
    };
    struct Handlers {
        std::function<void()> loaded;    // the placement has a video ready
        std::function<void()> rewarded;  // the video reached its reward; the pay waits for the close
        std::function<void()> paid;      // closed after its reward: pay now
        std::function<void()> unpaid;    // closed without its reward
    };

    RewardedVideo(AppRewardAd& placement, Handlers handlers, Counts counts = Counts::OwnShow);
    ~RewardedVideo();
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // Starts following the placement's events (again after Stop); a second call does nothing.
    void Start();
    // Stops following them and forgets a video that is playing.
    void Stop();

    // Whether a video can be shown right now.
    bool Ready() const;
    // Asks the host for a video.
    void Load() const;
    // Shows a video when one is ready; true when shown.
    bool Show();
    // Counts a video another piece showed on this offer's behalf as its own.
    void MarkShown();
    // A video this offer showed is playing (shown, not closed yet).
    bool Watching() const { return watching_; }

    // The placement's events as the host delivers them (the bus calls these once started).
    void OnLoaded();
    void OnRewarded();
    void OnClosed();

private:
    AppRewardAd& placement_;
    Handlers handlers_;
    Counts counts_;
    std::string loadedEvent_;
    std::string rewardedEvent_;
    std::string closedEvent_;
    bool started_ = false;
    bool watching_ = false;
    bool rewarded_ = false;
};

}  // namespace game

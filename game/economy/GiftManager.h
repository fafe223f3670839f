#pragma once

namespace game {

// The bonus a win dialog offers for a video.
enum class GiftType { Coin = 0, SpinReward = 1 };

// Decides which won levels offer a video bonus on the win dialog, and which kind.
class GiftManager {
public:
    // Whether the win of display level `level` offers the video (level mod 10 is 2, 4, 7 or 9).
    static bool IsShowRewardButton(int level);
    // A lucky spin three times in ten from display level 12 on, else coins.
    static GiftType GetWinpageGiftType(int displayLevel);
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

namespace game {

// The failure report of a story level.
class AnalyticHelper {
public:
    // `found` holds each difference's found state, in the level's order.
    static void LogFail(int wrongCount, int watchHintAdCount, int chapter, int level, int id,
                        const std::vector<bool>& found);
    // "L" + display level in at least three digits + "_" + level id in at least three digits.
    static std::string LevelKey(int chapter, int level, int id);
};

}  // namespace game

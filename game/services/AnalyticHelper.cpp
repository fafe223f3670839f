/*
 * Reports a failed level: its counts, the differences left unfound and, one time only, that
 * failing with a single difference left has happened repeatedly.
 */
#include "game/services/AnalyticHelper.h"

#include <fmt/format.h>

#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PlatformUtils.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"

namespace game {

namespace {}

// Chapters count ten levels each: chapter 3, level 4, id 57 gives n = 2 * 10 + 4 = 24 and the key
// "L024_057".
std::string AnalyticHelper::LevelKey(int chapter, int level, int id) {
    const long long n = (static_cast<long long>(chapter) - 1) * 10 + level;
    return fmt::format("L{:03}_{:03}", n, id);
}

void AnalyticHelper::LogFail(int wrongCount, int watchHintAdCount, int chapter, int level, int id,
                             const std::vector<bool>& found) {
    const std::string key = LevelKey(chapter, level, id);
    PlatformUtils::ReportRealTimeEvent("level_fail", key, fmt::format("{}@{}", wrongCount, watchHintAdCount));

    // Numbers start at 1, so found = {true, false, true, false} gives "2_4". With nothing missing
    // the text is empty and the event is still sent.
    std::string missing;
    int missingCount = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i]) continue;
        if (!missing.empty()) missing += "_";
        missing += std::to_string(i + 1);
        ++missingCount;
    }
    PlatformUtils::ReportRealTimeEvent("diff_left", key, missing);

    if (missingCount != 1) return;
    // The count is recorded only until it passes 1, and the stored record keeps the event from
    // being sent again.
    if (CPlayerPrefs::Get1DiffLeftCount() <= 1) CPlayerPrefs::Record1DiffLeftCount();
    if (!CPlayerPrefs::IsRecordLog(FireBaseEventName::DIFF_LEFT1_2) && CPlayerPrefs::Get1DiffLeftCount() > 1) {
        FirebaseAnalyticsUtil::SendEvent(FireBaseEventName::DIFF_LEFT1_2);
        CPlayerPrefs::SetRecordLog(FireBaseEventName::DIFF_LEFT1_2);
    }
}

}  // namespace game

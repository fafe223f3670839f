/*
 * Fills the last star to a random share and writes the review count in brackets; SetReviewCount
 * may run before or after Start, because count_ keeps the value for Start to apply again.
 */
#include "game/crosspromo/StarRatingView.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void StarRatingView::Start() {
    if (auto* star = finalStar.Get()) star->fillAmount = engine().random().Range(MIN_FILL, 1.0f);
    SetReviewCount(count_);
}

void StarRatingView::SetReviewCount(std::optional<int> count) {
    count_ = count && *count >= 0 ? count : std::nullopt;
    if (auto* text = starNumText.Get()) {
        text->gameObject()->SetActive(count_.has_value());
        if (count_) text->SetText(FormatCount(*count_));
    }
}

std::string StarRatingView::FormatCount(int count) {
    // Division cuts rather than rounds: 12999 gives "(12k)" and 999999 gives "(999k)".
    if (count >= 1000000) return "(" + std::to_string(count / 1000000) + "M)";
    if (count >= 1000) return "(" + std::to_string(count / 1000) + "k)";
    return "(" + std::to_string(count) + ")";
}

}  // namespace game

#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The star rating on the interstitial, a decoration: the last star is filled part way at
// random. The review count is shown only when the offer carries one; none is made up.
class StarRatingView : public engine::Component {
public:
    static constexpr float MIN_FILL = 0.45f;

    engine::Ref<engine::Image> finalStar;
    engine::Ref<engine::Text> starNumText;

    // The offer's review count, or nothing to leave the count out.
    void SetReviewCount(std::optional<int> count);
    // "(480)", "(12k)", "(3M)".
    static std::string FormatCount(int count);

protected:
    void Start() override;

private:
    std::optional<int> count_;
};

}  // namespace game

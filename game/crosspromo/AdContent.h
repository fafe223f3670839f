#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One promoted app of the publisher as the host describes it, and as the stored
// attribution records keep it (those carry the three flags and the click time).
struct AdContent {
    int id = 0;
    int priority = 0;
    int appId = 0;
    int adType = 0;
    std::string pkg;
    std::string iconUrl;
    std::string videoUrl;
    std::string video;
    std::string imgUrl;
    std::string img;
    std::string indexImgUrl;
    std::string title;
    std::string desc;
    std::string callToAction;
    std::string link;
    int weight = 0;
    bool isTrfAdClicked = false;
    bool isInstalledByTrf = false;
    bool isRewardClaimed = false;
    int64_t adClickTime = 0;
    // The offer's own review count ("ratingCount"), shown by the star rating only when given.
    std::optional<int> ratingCount;
};

// An offer document: {"offers": [...]}, the host's answer and the stored records alike.
struct TransferFlowAd {
    static constexpr size_t MAX_DOCUMENT_BYTES = 1u << 20;
    static constexpr size_t MAX_OFFERS = 100;
    static constexpr size_t MAX_URL_LENGTH = 2048;
    static constexpr int MAX_DEPTH = 16;

    std::vector<AdContent> offers;

    // Reads a document; nothing for text that is not JSON, not an object, has no "offers"
    // array, is larger than MAX_DOCUMENT_BYTES, nests deeper than MAX_DEPTH or lists more
    // than MAX_OFFERS. Members of the
    // wrong type read as absent and media URLs that cannot be fetched read as empty; each
    // such fault is logged once. `what` names the source in those log lines.
    static std::optional<TransferFlowAd> Parse(std::string_view text, std::string_view what);
    // The document in the stored form: every member, in the documented order.
    std::string ToJson() const;

    AdContent* Find(std::string_view pkg);
    const AdContent* Find(std::string_view pkg) const;
};

// Whether a media URL may be fetched into the cache: http, https or file, with something
// after the scheme, no control characters or spaces, and at most MAX_URL_LENGTH long.
bool IsFetchableMediaUrl(std::string_view url);

}  // namespace game

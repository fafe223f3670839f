/*
 * Converts offer documents between JSON text and AdContent records. Parse checks size, nesting,
 * shape and offer count before it reads any offer; ReadOffer then takes each member through an
 * OfferReader, which turns absent, null or mistyped members into defaults. ToJson goes the other
 * way through WriteOffer. The two functions share their member names, so a member added to one has
 * to be added to the other or it is lost when records are stored and read back.
 */
#include "game/crosspromo/AdContent.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <limits>

#include "engine/core/BoundedJson.h"
#include "game/foundation/OnceLog.h"

namespace game {

namespace {

using nlohmann::json;

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Reads the members of one offer, reporting each of the wrong type once.
class OfferReader {
public:
    // Keeps a reference and a view, not copies; the offer and the source name must outlive the
    // reader.
    OfferReader(const json& offer, std::string_view what) : offer_(offer), what_(what) {}

    int Int(const char* name) {
        const json* v = Member(name);
        if (!v) return 0;
        if (v->is_number_integer()) {
            // Unsigned values are capped before the cast, because one above the int64_t range
            // would turn negative. 5000000000 reads as 2147483647 rather than wrapping.
            const int64_t n =
                v->is_number_unsigned()
                    ? static_cast<int64_t>(std::min<uint64_t>(v->get<uint64_t>(), std::numeric_limits<int>::max()))
                    : v->get<int64_t>();
            return static_cast<int>(
                std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
        return Wrong(name, "an integer"), 0;
    }
    int64_t Int64(const char* name) {
        const json* v = Member(name);
        if (!v) return 0;
        if (v->is_number_unsigned()) {
            // JSON numbers above the int64_t maximum are held at that maximum instead of becoming
            // negative.
            return static_cast<int64_t>(std::min<uint64_t>(v->get<uint64_t>(), std::numeric_limits<int64_t>::max()));
        }
        if (v->is_number_integer()) return v->get<int64_t>();
        return Wrong(name, "an integer"), 0;
    }
    bool Bool(const char* name) {
        const json* v = Member(name);
        if (!v) return false;
        if (v->is_boolean()) return v->get<bool>();
        return Wrong(name, "true or false"), false;
    }
    std::string Text(const char* name) {
        const json* v = Member(name);
        if (!v) return {};
        if (v->is_string()) return v->get<std::string>();
        return Wrong(name, "a text"), std::string();
    }
    // A media URL; one that cannot be fetched reads as empty, so nothing is downloaded for it.
    std::string Url(const char* name) {
        std::string url = Text(name);
        if (url.empty() || IsFetchableMediaUrl(url)) return url;
        OnceLog::Report("offer media url", url, "{}: \"{}\" is not an http, https or file URL of a sane length: {}",
                        what_, name, OnceLog::Clip(url));
        return {};
    }
    std::optional<int> OptionalInt(const char* name) {
        const json* v = Member(name);
        if (!v) return std::nullopt;
        // The type is checked here first because Int returns 0 for a wrong type, which could not
        // be told from a real count of 0. The second read through Int applies the same clamping.
        if (!v->is_number_integer()) return Wrong(name, "an integer"), std::nullopt;
        return Int(name);
    }

private:
    const json* Member(const char* name) const {
        // An explicit null counts as absent, so it yields the default without a log line.
        auto it = offer_.find(name);
        if (it == offer_.end() || it->is_null()) return nullptr;
        return &*it;
    }
    void Wrong(const char* name, const char* expected) const {
        // at() throws for a missing name, so this may be called only after Member has found the
        // value.
        const std::string shown = offer_.at(name).dump();
        OnceLog::Report("offer member", std::string(name) + "=" + shown,
                        "{}: \"{}\" is {} where {} is expected; it reads as absent", what_, name, OnceLog::Clip(shown),
                        expected);
    }

    const json& offer_;
    std::string_view what_;
};

AdContent ReadOffer(const json& offer, std::string_view what) {
    OfferReader r(offer, what);
    AdContent c;
    c.id = r.Int("id");
    c.priority = r.Int("priority");
    c.appId = r.Int("appId");
    c.adType = r.Int("adType");
    c.pkg = r.Text("pkg");
    c.iconUrl = r.Url("iconUrl");
    // videoUrl, imgUrl, indexImgUrl and link are kept as given; the fetchable-URL check applies to
    // iconUrl, video and img.
    c.videoUrl = r.Text("videoUrl");
    c.video = r.Url("video");
    c.imgUrl = r.Text("imgUrl");
    c.img = r.Url("img");
    c.indexImgUrl = r.Text("indexImgUrl");
    c.title = r.Text("title");
    c.desc = r.Text("desc");
    c.callToAction = r.Text("callToAction");
    c.link = r.Text("link");
    c.weight = r.Int("weight");
    c.isTrfAdClicked = r.Bool("isTrfAdClicked");
    c.isInstalledByTrf = r.Bool("isInstalledByTrf");
    c.isRewardClaimed = r.Bool("isRewardClaimed");
    c.adClickTime = r.Int64("adClickTime");
    c.ratingCount = r.OptionalInt("ratingCount");
    return c;
}

nlohmann::ordered_json WriteOffer(const AdContent& c) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    o["id"] = c.id;
    o["priority"] = c.priority;
    o["appId"] = c.appId;
    o["adType"] = c.adType;
    o["pkg"] = c.pkg;
    o["iconUrl"] = c.iconUrl;
    o["videoUrl"] = c.videoUrl;
    o["video"] = c.video;
    o["imgUrl"] = c.imgUrl;
    o["img"] = c.img;
    o["indexImgUrl"] = c.indexImgUrl;
    o["title"] = c.title;
    o["desc"] = c.desc;
    o["callToAction"] = c.callToAction;
    o["link"] = c.link;
    o["weight"] = c.weight;
    o["isTrfAdClicked"] = c.isTrfAdClicked;
    o["isInstalledByTrf"] = c.isInstalledByTrf;
    o["isRewardClaimed"] = c.isRewardClaimed;
    o["adClickTime"] = c.adClickTime;
    // Left out when absent, so reading the document back gives an empty optional again and not a
    // count of 0.
    if (c.ratingCount) o["ratingCount"] = *c.ratingCount;
    return o;
}

}  // namespace

bool IsFetchableMediaUrl(std::string_view url) {
    if (url.size() > TransferFlowAd::MAX_URL_LENGTH) return false;
    size_t rest = StartsWithNoCase(url, "https://")  ? 8
                  : StartsWithNoCase(url, "http://") ? 7
                  : StartsWithNoCase(url, "file://") ? 7
                                                     : 0;
    if (rest == 0 || rest >= url.size()) return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and fall
    // under the 0x20 test.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<TransferFlowAd> TransferFlowAd::Parse(std::string_view text, std::string_view what) {
    // Empty text is taken as having no document and is not logged, unlike malformed text.
    if (text.empty()) return std::nullopt;
    // Comes before parsing so that an oversized text costs no parse; the log is keyed by the size,
    // not by the large text itself.
    if (text.size() > MAX_DOCUMENT_BYTES) {
        OnceLog::Report("offer document", std::to_string(text.size()),
                        "{}: the offer document has {} bytes, more than {}; ignored", what, text.size(),
                        MAX_DOCUMENT_BYTES);
        return std::nullopt;
    }
    std::optional<json> parsed = engine::ParseBoundedJson(text, nullptr, {MAX_DOCUMENT_BYTES, MAX_DEPTH});
    if (!parsed || !parsed->is_object()) {
        OnceLog::Report("offer document", text,
                        "{}: the offer document is not a JSON object (or nests too deep); ignored: {}", what,
                        OnceLog::Clip(text));
        return std::nullopt;
    }
    const json& document = *parsed;
    auto offers = document.find("offers");
    // A missing or null list gives nothing, silently. An empty array is different: it gives a
    // document with no offers.
    if (offers == document.end() || offers->is_null()) return std::nullopt;
    if (!offers->is_array()) {
        OnceLog::Report("offer document", text, "{}: \"offers\" is not an array; ignored: {}", what,
                        OnceLog::Clip(text));
        return std::nullopt;
    }
    // Too many offers reject the whole document; the list is not cut to the first MAX_OFFERS.
    if (offers->size() > MAX_OFFERS) {
        OnceLog::Report("offer document", text, "{}: the offer document lists {} offers, more than {}; ignored", what,
                        offers->size(), MAX_OFFERS);
        return std::nullopt;
    }
    TransferFlowAd ad;
    for (const json& offer : *offers) {
        if (!offer.is_object()) {
            OnceLog::Report("offer entry", offer.dump(), "{}: an offer is not an object; skipped: {}", what,
                            OnceLog::Clip(offer.dump()));
            // One bad entry does not spoil the rest: the remaining offers keep their order.
            continue;
        }
        ad.offers.push_back(ReadOffer(offer, what));
    }
    return ad;
}

std::string TransferFlowAd::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AdContent& c : offers) list.push_back(WriteOffer(c));
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["offers"] = std::move(list);
    // Texts from the host may hold bytes that are not UTF-8; they are replaced, never thrown on.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Returns the first match when a package occurs twice. The pointer leads into the offers vector,
// so adding or removing offers can invalidate it. An empty pkg matches an offer whose package was
// absent, since that reads as empty.
AdContent* TransferFlowAd::Find(std::string_view pkg) {
    for (AdContent& c : offers)
        if (c.pkg == pkg) return &c;
    return nullptr;
}

const AdContent* TransferFlowAd::Find(std::string_view pkg) const {
    // Casting const away is harmless because the other overload does not modify the object, and
    // the result is const again.
    return const_cast<TransferFlowAd*>(this)->Find(pkg);
}

}  // namespace game

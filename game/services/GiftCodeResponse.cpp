/*
 * Turns the host's JSON answer to a gift code into an accepted or refused result. Parse checks the
 * answer step by step and leaves at the first member of a wrong type with the one result
 * Unreadable builds, so a half-read answer never carries coins.
 */
#include "game/services/GiftCodeResponse.h"

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"

namespace game {

namespace {

GiftCodeResponse Unreadable() { return {GiftCodeResponse::Status::Unknown, GiftCodeResponse::UNKNOWN_ERROR, 0}; }

// The member `name` of `object`, or null when it is absent or JSON null.
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

}  // namespace

GiftCodeResponse GiftCodeResponse::Parse(std::string_view answer) {
    const auto parsed = engine::ParseBoundedJson(answer, nullptr, {MAX_ANSWER_BYTES, MAX_ANSWER_DEPTH});
    if (!parsed || !parsed->is_object()) return Unreadable();
    const nlohmann::json& json = *parsed;

    long long code = 0;
    // A missing or null "code" leaves 0, which accepts; a string such as "0" is unreadable.
    if (const auto* c = Member(json, "code")) {
        if (!c->is_number_integer()) return Unreadable();
        // An unsigned value past the signed range is still "not 0".
        code = c->is_number_unsigned() && c->get<unsigned long long>() > 0 ? 1 : c->get<long long>();
    }
    if (code != 0) {
        // A refusal has the same Unknown status as an unreadable answer; only the message differs,
        // and it stays empty without a "msg".
        GiftCodeResponse refused{Status::Unknown, "", 0};
        if (const auto* msg = Member(json, "msg")) {
            if (!msg->is_string()) return Unreadable();
            refused.message = msg->get<std::string>();
        }
        return refused;
    }

    GiftCodeResponse accepted{Status::Ok, "", 0};
    const auto* data = Member(json, "data");
    // Each missing level on the way to "diamond" still accepts, with 0 coins.
    if (!data) return accepted;
    if (!data->is_object()) return Unreadable();
    const auto* params = Member(*data, "params");
    if (!params) return accepted;
    if (!params->is_object()) return Unreadable();
    const auto* diamond = Member(*params, "diamond");
    if (!diamond) return accepted;
    if (!diamond->is_number_integer()) return Unreadable();
    // Unsigned values are compared unsigned, because a huge one turned into long long could come
    // out negative. 1000000 passes, 1000001 and -1 do not.
    if (diamond->is_number_unsigned() ? diamond->get<unsigned long long>() > MAX_DIAMOND
                                      : (diamond->get<long long>() < 0 || diamond->get<long long>() > MAX_DIAMOND))
        return Unreadable();
    // The range check above makes the value fit an int.
    accepted.diamond = static_cast<int>(diamond->get<long long>());
    return accepted;
}

}  // namespace game

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The host's verdict on a gift code, read from its JSON answer.
struct GiftCodeResponse {
    enum class Status { Ok = 0, NoCode = 1, Invalid = 2, Failed = 3, Expired = 4, Unknown = 5 };

    static constexpr const char* UNKNOWN_ERROR = "Unknown error.";
    // More coins than any gift gives: an answer above it is taken for a fault, not a gift.
    static constexpr int MAX_DIAMOND = 1000000;
    // An answer is a few members; a larger or deeper one is not read at all.
    static constexpr size_t MAX_ANSWER_BYTES = 64 * 1024;
    static constexpr int MAX_ANSWER_DEPTH = 8;

    Status status = Status::Unknown;
    std::string message;
    int diamond = 0;

    // Reads an answer: "code" 0 (or absent) accepts with "data"."params"."diamond" coins
    // (absent: 0); any other "code" refuses with "msg". An answer that is not a JSON object,
    // is larger or deeper than the limits, has members of the wrong type, or a "diamond"
    // below 0 or above MAX_DIAMOND is Unknown
    // with UNKNOWN_ERROR, so it grants nothing.
    static GiftCodeResponse Parse(std::string_view answer);
};

}  // namespace game

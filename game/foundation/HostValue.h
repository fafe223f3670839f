#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// One argument of a host call: a text or a 32-bit integer.
using HostArg = std::variant<std::string, int32_t>;
using HostArgs = std::vector<HostArg>;

// The result of a host call: nothing (no host, a void method, or no answer), a text,
// a boolean, a 32-bit or a 64-bit integer. Readers give the caller's default when the
// result is missing or of another kind.
class HostValue {
public:
    HostValue() = default;
    HostValue(std::string text) : value_(std::move(text)) {}    // NOLINT: results read like values
    HostValue(const char* text) : value_(std::string(text)) {}  // NOLINT
    HostValue(bool flag) : value_(flag) {}                      // NOLINT
    HostValue(int32_t number) : value_(number) {}               // NOLINT
    static HostValue Long(int64_t number) {
        HostValue v;
        v.value_ = number;
        return v;
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

    // The text, or nothing (the host's null) when the result is not a text.
    std::optional<std::string> Text() const {
        if (auto* s = std::get_if<std::string>(&value_)) return *s;
        return std::nullopt;
    }
    std::string TextOr(std::string fallback) const { return Text().value_or(std::move(fallback)); }
    bool BoolOr(bool fallback) const {
        if (auto* b = std::get_if<bool>(&value_)) return *b;
        return fallback;
    }
    int32_t IntOr(int32_t fallback) const {
        if (auto* i = std::get_if<int32_t>(&value_)) return *i;
        return fallback;
    }
    // A 64-bit result; a 32-bit one widens.
    int64_t LongOr(int64_t fallback) const {
        if (auto* l = std::get_if<int64_t>(&value_)) return *l;
        if (auto* i = std::get_if<int32_t>(&value_)) return *i;
        return fallback;
    }

    bool operator==(const HostValue&) const = default;

private:
    std::variant<std::monostate, std::string, bool, int32_t, int64_t> value_;
};

}  // namespace game

/*
 * Feeds tables of documents and byte strings to the JSON helpers. ParseBoundedJson gives a
 * document, or nothing and a reason; RepairUtf8 puts a replacement character in place of invalid
 * bytes; DumpJson writes values whose strings are not valid UTF-8, where the library's own dump
 * throws.
 */
#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Nested(2, '[', ']') gives "[[]]".
std::string Nested(int depth, char open, char close) {
    return std::string(size_t(depth), open) + std::string(size_t(depth), close);
}

TEST(BoundedJson, RefusesDocumentsBeyondTheirSizeOrDepthWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        JsonLimits limits;
        bool accepted;
        const char* reason;
    };
    // The 60000 deep cases stay well under their limit of 1 << 20 bytes (60000 pairs are 120000
    // bytes), so it is the depth that refuses them. The oversized one is 2000 spaces and two
    // brackets, hence 2002 bytes.
    const Case cases[] = {
        {"depth at the limit", Nested(8, '[', ']'), {1024, 8}, true, ""},
        {"one level deeper", Nested(9, '[', ']'), {1024, 8}, false, "nested deeper than 8"},
        {"objects count too", "{\"a\":{\"b\":{\"c\":1}}}", {1024, 2}, false, "nested deeper than 2"},
        {"brackets in strings do not count", "[\"[[[[[[[[\\\"[[[[\"]", {1024, 1}, true, ""},
        {"60000 deep", Nested(60000, '[', ']'), {1 << 20, 64}, false, "nested deeper than 64"},
        {"unclosed 60000 deep", std::string(60000, '{'), {1 << 20, 64}, false, "nested deeper than 64"},
        {"larger than allowed", "[" + std::string(2000, ' ') + "]", {1000, 8}, false, "2002 bytes"},
        {"not json", "{\"a\":", {1024, 8}, false, "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto document = ParseBoundedJson(c.text, &error, c.limits);
        EXPECT_EQ(document.has_value(), c.accepted) << c.name;
        // The reason need only occur somewhere in the message, so the wording around it may
        // change.
        if (!c.accepted) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(BoundedJson, RepairReplacesEveryInvalidSequenceAndKeepsValidText) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const std::string R = "\xEF\xBF\xBD";
    // A sequence cut short gives one mark for the bytes that fitted together, so E2 82 becomes
    // one. Bytes that fit no valid character get one each: A0 cannot follow ED, so ED A0 80
    // becomes three.
    const Case cases[] = {
        {"ascii", "keyword", "keyword"},
        {"valid multibyte", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x8D", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\x8D"},
        {"lone continuation", "a\x80z", "a" + R + "z"},
        {"latin-1 byte", "caf\xE9", "caf" + R},
        {"overlong slash", "\xC0\xAF", R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"cut three-byte sequence", "\xE2\x82", R},
        {"cut then ascii", "\xE2\x82x", R + "x"},
        {"0xFF", "\xFF\xFE", R + R},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RepairUtf8(c.in), c.out) << c.name;
        // Repairing twice must change nothing more, since the mark is itself valid UTF-8.
        EXPECT_EQ(RepairUtf8(RepairUtf8(c.in)), RepairUtf8(c.in)) << c.name;
    }
}

TEST(BoundedJson, DumpOfInvalidUtf8TextReplacesInsteadOfThrowing) {
    nlohmann::json value = {{"keyword", std::string("ref\xFF\xC3")}};
    EXPECT_THROW((void)value.dump(), nlohmann::json::type_error);
    std::string text;
    EXPECT_NO_THROW(text = DumpJson(value));
    // FF is invalid by itself and C3 lacks its second byte, so two marks follow "ref".
    EXPECT_EQ(text, "{\"keyword\":\"ref\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

}  // namespace

/*
 * Runs server answers through the gift code parser and compares the status, message and coin
 * amount it returns. Parsing needs no engine or host, so the tests are plain tables and built
 * strings. Two kinds of failure have to stay apart: a refusal that was read keeps the server's own
 * message, while an answer that could not be read carries the general error text.
 */
#include "game/services/GiftCodeResponse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::GiftCodeResponse;
using Status = GiftCodeResponse::Status;

// One answer and the full result expected from it. An amount other than 0 appears just in rows
// whose status is Ok.
struct Case {
    const char* answer;
    Status status;
    std::string message;
    int diamond;
};

// A refusal without "msg" yields an empty message, not the general error text. The largest amount
// accepted is 1000000, and 1000001 makes the answer unreadable instead of being cut down. The
// 64-bit extremes guard against narrowing before the range check: -9223372036854775808 cut to 32
// bits would be 0, which is a valid amount.
TEST(GiftCodeResponse, AnswersAreReadOrRefusedAsUnknown) {
    const std::string unknown = GiftCodeResponse::UNKNOWN_ERROR;
    const Case cases[] = {
        // accepted, with and without coins
        {R"({"code":0,"data":{"params":{"diamond":500}}})", Status::Ok, "", 500},
        {R"({"code":0,"msg":"","data":{"params":{"diamond":0}}})", Status::Ok, "", 0},
        {R"({"code":0})", Status::Ok, "", 0},
        {R"({"code":0,"data":{}})", Status::Ok, "", 0},
        {R"({"code":0,"data":{"params":{}}})", Status::Ok, "", 0},
        {R"({"code":0,"data":null})", Status::Ok, "", 0},
        {R"({"code":0,"data":{"params":{"diamond":1000000}}})", Status::Ok, "", 1000000},
        // without "code" the member reads 0: accepted
        {R"({"data":{"params":{"diamond":30}}})", Status::Ok, "", 30},
        {R"({})", Status::Ok, "", 0},
        // refused, with and without a message
        {R"({"code":4,"msg":"This code has expired."})", Status::Unknown, "This code has expired.", 0},
        {R"({"code":-1,"msg":"No."})", Status::Unknown, "No.", 0},
        {R"({"code":2})", Status::Unknown, "", 0},
        {R"({"code":18446744073709551615,"msg":"big"})", Status::Unknown, "big", 0},
        // a refusal never grants, even with coins in it
        {R"({"code":1,"msg":"x","data":{"params":{"diamond":99}}})", Status::Unknown, "x", 0},
        // unreadable
        {"", Status::Unknown, unknown, 0},
        {"not json", Status::Unknown, unknown, 0},
        {R"({"code":0)", Status::Unknown, unknown, 0},
        {"[0]", Status::Unknown, unknown, 0},
        {"0", Status::Unknown, unknown, 0},
        {R"("ok")", Status::Unknown, unknown, 0},
        // members of the wrong type
        {R"({"code":"0"})", Status::Unknown, unknown, 0},
        {R"({"code":0.5})", Status::Unknown, unknown, 0},
        {R"({"code":true})", Status::Unknown, unknown, 0},
        {R"({"code":3,"msg":7})", Status::Unknown, unknown, 0},
        {R"({"code":0,"data":[1]})", Status::Unknown, unknown, 0},
        {R"({"code":0,"data":{"params":"diamond"}})", Status::Unknown, unknown, 0},
        {R"({"code":0,"data":{"params":{"diamond":"500"}}})", Status::Unknown, unknown, 0},
        {R"({"code":0,"data":{"params":{"diamond":5.5}}})", Status::Unknown, unknown, 0},
        // negative or absurd amounts
        {R"({"code":0,"data":{"params":{"diamond":-5}}})", Status::Unknown, unknown, 0},
        {R"({"code":0,"data":{"params":{"diamond":1000001}}})", Status::Unknown, unknown, 0},
        {R"({"code":0,"data":{"params":{"diamond":18446744073709551615}}})", Status::Unknown, unknown, 0},
        {R"({"code":0,"data":{"params":{"diamond":-9223372036854775808}}})", Status::Unknown, unknown, 0},
    };
    for (const Case& c : cases) {
        // Names the answer in any failure below, since the three comparisons do not print it
        // themselves.
        SCOPED_TRACE(c.answer);
        const GiftCodeResponse r = GiftCodeResponse::Parse(c.answer);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.diamond, c.diamond);
    }
}

TEST(GiftCodeResponse, AnswersBeyondTheSizeAndNestingLimitsAreNotRead) {
    // The brackets balance, so this is valid JSON and has to be turned down for its limits, not
    // its syntax.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(GiftCodeResponse::Parse(deep).message, GiftCodeResponse::UNKNOWN_ERROR);
    const std::string nested =
        R"({"code":0,"data":{"params":{"diamond":)" + std::string(50000, '[') + "1" + std::string(50000, ']') + "}}}";
    EXPECT_EQ(GiftCodeResponse::Parse(nested).message, GiftCodeResponse::UNKNOWN_ERROR);
    // Builds a refusal with a message of the given length, so the length that comes back tells
    // whether the answer was read.
    auto refusal = [](size_t messageBytes) {
        return GiftCodeResponse::Parse(R"({"code":1,"msg":")" + std::string(messageBytes, 'm') + "\"}");
    };
    // The text around the message takes 19 bytes. Subtracting them makes the whole answer exactly
    // as long as the limit, which is still accepted; one more byte is not.
    const size_t frame = std::string(R"({"code":1,"msg":""})").size();
    EXPECT_EQ(refusal(GiftCodeResponse::MAX_ANSWER_BYTES - frame).message.size(),
              GiftCodeResponse::MAX_ANSWER_BYTES - frame);
    EXPECT_EQ(refusal(GiftCodeResponse::MAX_ANSWER_BYTES - frame + 1).message, GiftCodeResponse::UNKNOWN_ERROR);
    // Eight levels deep is still an answer; a ninth is refused.
    EXPECT_EQ(GiftCodeResponse::Parse(R"({"code":0,"data":{"params":{"diamond":7,"x":[[[[[1]]]]]}}})").diamond, 7);
    // The object, "data" and "params" are three levels, so five arrays reach eight and six reach
    // nine. The extra member "x" counts towards the depth although the result does not use it.
    EXPECT_EQ(GiftCodeResponse::Parse(R"({"code":0,"data":{"params":{"diamond":7,"x":[[[[[[1]]]]]]}}})").message,
              GiftCodeResponse::UNKNOWN_ERROR);
}

}  // namespace

/*
 * Turns opinions of a level into ReportEvent calls, flattening free text to one line first.
 */
#include "game/ui/FeedbackUtils.h"

#include "game/foundation/PlatformUtils.h"

namespace game {

void FeedbackUtils::Like(const std::string& level) { PlatformUtils::ReportEvent("feedback", level, "like"); }

void FeedbackUtils::Dislike(const std::string& level) { PlatformUtils::ReportEvent("feedback", level, "dislike"); }

// Name "Al" and content "too\nhard" are sent as "Al__too hard".
void FeedbackUtils::Feedback(const std::string& level, const std::string& name, const std::string& content) {
    PlatformUtils::ReportEvent("edit", level, OneLine(name) + "__" + OneLine(content));
}

std::string FeedbackUtils::OneLine(std::string text) {
    // A "\r\n" pair is one break, so it becomes one space.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Skipping the '\r' of a pair leaves its '\n' to become the one space: "a\r\nb" gives "a
        // b", while a lone '\r' still turns into a space.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i] == '\n' || text[i] == '\r' ? ' ' : text[i]);
    }
    return out;
}

}  // namespace game

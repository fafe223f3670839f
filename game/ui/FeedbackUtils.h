#pragma once

#include <string>

namespace game {

// Formats the player's opinions of a level into the reports the native host collects.
class FeedbackUtils {
public:
    // ("feedback", level, "like").
    static void Like(const std::string& level);
    // ("feedback", level, "dislike").
    static void Dislike(const std::string& level);
    // ("edit", level, name + "__" + content), with line breaks turned into spaces.
    static void Feedback(const std::string& level, const std::string& name, const std::string& content);
    // The text with every line break replaced by a space.
    static std::string OneLine(std::string text);
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tweener.h"

namespace engine {

// Reveals a text one character at a time through a setter (for Text or any label). It
// counts UTF-8 characters, not bytes, so a character is never cut in half; with rich
// text, markup tags ("<b>", "</color>") appear whole and take no time.
class TypewriterTweener final : public Tweener {
public:
    TypewriterTweener(std::function<void(const std::string&)> setter, std::string text, bool richText = false);

    // `from`: the text disappears instead, from whole to empty.
    void Begin(bool from, bool relative) override;
    void Step(float t, int cycle) override;

    // Number of characters the text reveals.
    size_t characterCount() const { return ends_.size(); }

private:
    std::function<void(const std::string&)> setter_;
    std::string text_;
    std::vector<size_t> ends_;  // byte length of the text up to and including each visible character
    size_t shown_ = 0;
    bool hasShown_ = false;
    bool from_ = false;
};

}  // namespace engine

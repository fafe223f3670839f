/*
 * Shows a growing or shrinking prefix of a text. The constructor records the byte offset where
 * each visible character ends, and Step turns progress into a character count, calling the setter
 * only when that count changes.
 */
#include "engine/tween/TypewriterTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

TypewriterTweener::TypewriterTweener(std::function<void(const std::string&)> setter, std::string text, bool richText)
    : setter_(std::move(setter)), text_(std::move(text)) {
    size_t i = 0;
    while (i < text_.size()) {
        if (richText && text_[i] == '<') {
            size_t close = text_.find('>', i);
            // A '<' with no '>' after it counts as an ordinary character.
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        ++i;
        while (i < text_.size() && IsContinuationByte(static_cast<unsigned char>(text_[i]))) ++i;
        ends_.push_back(i);
    }
}

void TypewriterTweener::Begin(bool from, bool relative) {
    from_ = from;
    hasShown_ = false;
}

void TypewriterTweener::Step(float t, int cycle) {
    if (!setter_) return;
    const float progress = std::clamp(from_ ? 1.0f - t : t, 0.0f, 1.0f);
    // A small allowance keeps 0.3 of 10 characters from rounding down to 2.
    const size_t count =
        std::min(ends_.size(), static_cast<size_t>(std::floor(progress * static_cast<float>(ends_.size()) + 1e-4f)));
    if (hasShown_ && count == shown_) return;
    hasShown_ = true;
    shown_ = count;
    if (count == ends_.size()) {
        // The last offset can lie before closing tags: "<b>Hi</b>" has offsets 4 and 5, so the
        // full count passes the whole text instead.
        setter_(text_);
    } else {
        setter_(text_.substr(0, count == 0 ? 0 : ends_[count - 1]));
    }
}

}  // namespace engine

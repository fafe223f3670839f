#pragma once

#include <string>
#include <utility>

namespace game {

// Common base of the records that openers hand to their dialogs before showing them.
struct DialogContext {
    explicit DialogContext(std::string from = {}) : From(std::move(from)) {}
    virtual ~DialogContext() = default;

    // Where the dialog was opened from; openers pass an empty text and no dialog reads it.
    std::string From;
};

}  // namespace game

#pragma once

namespace game {

// The outcome of matching a tap against the differences.
enum class MatchResult { Correct = 0, Wrong = 1, AlreadyMatched = 2 };

}  // namespace game

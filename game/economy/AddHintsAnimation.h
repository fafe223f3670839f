#pragma once

#include "game/economy/RewardFlight.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// The hint overlay ("Dialogs/AddHintsAnimation"): "+N" rises and fades, and the free hints
// are granted when that ends or is cut short.
class AddHintsAnimation final : public RewardFlight {
public:
    static constexpr const char* RESOURCE = "Dialogs/AddHintsAnimation";

    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::GameObject> hintGroup;
    engine::Ref<engine::CanvasGroup> hintCanvas;
    engine::Ref<engine::Text> hintCount;

    // Shows "+count" and grants `count` free hints at the end; returns the overlay, or null
    // when nothing is shown (no hints, or no overlay, in which case they are granted at once).
    static AddHintsAnimation* AddHints(int count);
    // The same for hints the wallet already holds in reserve (a bought bundle's), settling that
    // reservation when the animation ends or is cut short.
    static AddHintsAnimation* AddReservedHints(int count);

private:
    static AddHintsAnimation* Open(int count, bool reserved);
    void PlayHintsAnimation(int count, bool reserved);
};

}  // namespace game

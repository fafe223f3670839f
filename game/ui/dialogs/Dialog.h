#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class Image;
class Sequence;
}  // namespace engine

namespace game {

// Base of every modal window: a layout whose root carries a canvas, a dimming
// `background` and a `panel` that slides in from below. Showing pushes it on the
// dialog stack, closing slides it out, pops it and destroys it. Subclasses that
// override one Show or Close overload bring the others back with `using Dialog::Show;`.
class Dialog : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr float SHOWN_BACKGROUND_ALPHA = 0.86f;
    static constexpr float BACKGROUND_FADE_SECONDS = 0.6f;
    static constexpr float SLIDE_IN_SECONDS = 0.5f;
    static constexpr float SLIDE_OUT_SECONDS = 0.36f;
    static constexpr float SLIDE_MARGIN = 100.0f;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> panel;
    // false: only the background fades, the panel stays where the layout puts it.
    bool IsWithAnim = true;

    virtual void Show();
    virtual void Show(Action onComplete);
    // Opens the dialog; the slide-in starts after `delay` seconds of game time and runs on real time.
    virtual void Show(Action onComplete, float delay);
    virtual void Close();
    // Slides the dialog out on real time, then pops it (with any dialog above it), runs
    // `onComplete` and destroys it. A dialog already closing ignores further calls.
    virtual void Close(Action onComplete);
    // Whether the dialog took the back key itself; false lets the stack close it.
    virtual bool HandleBackEvent();

    // The back key: offers it to the top dialog, closing it unless it handles the key.
    // False when no dialog is open.
    static bool TryCloseDialog();
    // Whether a live dialog is on the stack (entries of dialogs gone with their scene do not count).
    static bool HasDialogShowing();
    // Empties the stack without closing anything.
    static void ClearAllDialogs();
    // The live open dialogs, bottom first.
    static std::vector<Dialog*> OpenDialogs();

    // How far the panel travels: half its height, half the canvas height, and a margin.
    // Measured on first use and then kept.
    float SlideDistance();
    // How dark the background gets; 1 hides the screen behind (a page of its own).
    virtual float ShownBackgroundAlpha() const { return SHOWN_BACKGROUND_ALPHA; }
    bool isClosing() const { return closing_; }
    // Whether the slide-in is waiting or playing, or the slide-out runs.
    bool isSliding() const;
    // Live dialogs sliding in or out now (those already off the stack included).
    static int SlidingCount();

private:
    void SlideIn(Action onComplete);

    float moveHeight_ = 0;
    engine::Ref<engine::Sequence> slideIn_;
    engine::RoutineHandle delayedSlideIn_;
    bool closing_ = false;
};

}  // namespace game

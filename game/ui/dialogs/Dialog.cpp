/*
 * Runs the life of a modal window: Show prepares the canvas, pushes the dialog on the engine's
 * DialogStack and starts the slide-in, and Close slides it out and destroys it. The stack's
 * entries decide which dialog gets the back key, while its slides list only serves to count moving
 * dialogs. A dialog can therefore be off the entries and still be sliding.
 */
#include "game/ui/dialogs/Dialog.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/Timer.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/dialogs/DialogStack.h"

namespace game {

// The shorter overloads forward to the longest one through virtual calls, so a subclass that
// overrides that one catches every form of Show.
void Dialog::Show() { Show(nullptr); }

void Dialog::Show(Action onComplete) { Show(std::move(onComplete), 0); }

void Dialog::Show(Action onComplete, float delay) {
    ClickSound::Play();
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::Screen;
    canvas->sortLayer = engine::SortLayer::Dialog;
    // Layouts are drawn for a 9:16 screen and scale with its width. On a wider one (a tablet at 3:4) a dialog
    // taller than the screen would lose its top and bottom, its close button with them: that one scales
    // with the height instead (the others keep their layout, and any placing of their own for such screens).
    if (panel && panel->transform().rect().height > canvas->canvasSize().y) canvas->matchWidthOrHeight = 1;
    DialogStack& stack = engine().Get<DialogStack>();
    // A fresh, higher order draws this dialog over those shown before it.
    canvas->sortingOrder = stack.NextSortingOrder();
    stack.entries.emplace_back(this);
    stack.slides.emplace_back(this);

    if (engine::Image* bg = background.Get()) bg->SetAlpha(0);
    // The panel drops by the same distance that SlideIn later adds, so it ends where the layout
    // put it: from 0 to -1660 and back to 0, for example.
    if (IsWithAnim && panel) panel->transform().anchoredPosition.y -= SlideDistance();

    if (delay <= 0) {
        SlideIn(std::move(onComplete));
    } else {
        // While the delay runs the dialog is already on the stack, so the back key can reach it
        // before it is visible.
        delayedSlideIn_ = Timer::Schedule(
            delay, [this, onComplete = std::move(onComplete)]() mutable { SlideIn(std::move(onComplete)); }, this);
    }
}

void Dialog::SlideIn(Action onComplete) {
    // The wait is over, so from here slideIn_ alone tells whether the dialog is still coming in.
    delayedSlideIn_ = {};
    engine::Sequence* sequence = engine().Get<engine::TweenManager>().NewSequence();
    if (engine::Image* bg = background.Get())
        sequence->Append(engine::TweenAlpha(*bg, ShownBackgroundAlpha(), BACKGROUND_FADE_SECONDS));
    // Joined to the fade, the slide starts with it and ends first, at 0.5 against 0.6 seconds.
    // With a background present, onComplete waits for the fade.
    if (IsWithAnim && panel) {
        sequence->Join(engine::TweenAnchorPosY(panel->transform(), SlideDistance(), SLIDE_IN_SECONDS)
                           ->SetRelative()
                           ->SetEase(engine::Ease::OutBack));
    }
    sequence->SetUpdate(true)->SetTarget(gameObject());
    if (onComplete) sequence->OnComplete(std::move(onComplete));
    slideIn_ = sequence;
}

void Dialog::Close() { Close(nullptr); }

void Dialog::Close(Action onComplete) {
    // A second close (a double tap) must not run the completion twice.
    if (closing_) return;
    // This is never reset, because a close ends in the dialog's destruction.
    closing_ = true;
    ClickSound::Play();
    // The slide-out takes over from a slide-in still waiting or playing.
    if (delayedSlideIn_) StopRoutine(delayedSlideIn_);
    // Left running, the slide-in would move the same y position as the slide-out.
    if (engine::Sequence* running = slideIn_.Get()) running->Kill();

    engine::Sequence* sequence = engine().Get<engine::TweenManager>().NewSequence();
    if (engine::Image* bg = background.Get()) sequence->Append(engine::TweenAlpha(*bg, 0, BACKGROUND_FADE_SECONDS));
    if (IsWithAnim && panel) {
        // The move is relative to where the panel is now, so a slide-in stopped at -800 continues
        // down from there without a jump.
        sequence->Join(engine::TweenAnchorPosY(panel->transform(), -SlideDistance(), SLIDE_OUT_SECONDS)
                           ->SetRelative()
                           ->SetEase(engine::Ease::InBack));
    }
    sequence->SetUpdate(true)->SetTarget(gameObject())->OnComplete([this, onComplete = std::move(onComplete)] {
        auto& entries = engine().Get<DialogStack>().entries;
        // After TryCloseDialog the entry is already gone, and dialogs opened during the slide-out
        // then keep their places.
        auto self = std::find(entries.begin(), entries.end(), engine::Ref<Dialog>(this));
        // Dialogs opened above this one leave the stack with it.
        if (self != entries.end()) entries.erase(self, entries.end());
        // The callback runs after the stack is trimmed, so a dialog it opens stays on the stack,
        // and before Destroy, so this dialog still exists.
        if (onComplete) onComplete();
        engine::GameObject::Destroy(gameObject());
    });
}

bool Dialog::HandleBackEvent() { return false; }

bool Dialog::isSliding() const {
    if (closing_) return true;
    // A delayed slide-in whose routine went with a deactivated dialog never comes.
    if (delayedSlideIn_ && engine().routines().IsRunning(delayedSlideIn_)) return true;
    const engine::Sequence* in = slideIn_.Get();
    return in && in->IsPlaying();
}

int Dialog::SlidingCount() {
    auto& slides = DialogStack::Current().slides;
    // Idle dialogs stay listed since they may yet slide out. Those being destroyed must go, as
    // their closing_ flag would count them as sliding.
    std::erase_if(slides, [](const engine::Ref<Dialog>& d) { return !d || d->gameObject()->isDestroying(); });
    return static_cast<int>(
        std::count_if(slides.begin(), slides.end(), [](const engine::Ref<Dialog>& d) { return d->isSliding(); }));
}

float Dialog::SlideDistance() {
    // Zero means not measured yet; the margin keeps a real result above it. A panel 1200 high on a
    // 1920 canvas gives 600 + 960 + 100 = 1660.
    if (moveHeight_ != 0) return moveHeight_;
    float panelHeight = panel ? panel->transform().rect().height : 0;
    const auto* canvas = GetComponent<engine::Canvas>();
    float canvasHeight = canvas ? canvas->canvasSize().y : 1920;
    moveHeight_ = panelHeight * 0.5f + canvasHeight * 0.5f + SLIDE_MARGIN;
    return moveHeight_;
}

bool Dialog::TryCloseDialog() {
    auto& entries = DialogStack::Current().entries;
    while (!entries.empty() && !entries.back()) entries.pop_back();
    if (entries.empty()) return false;
    Dialog* top = entries.back().Get();
    if (!top->HandleBackEvent()) {
        // Popping before the slide-out lets the next back press reach the dialog below at once.
        entries.pop_back();
        top->Close();
    }
    return true;
}

bool Dialog::HasDialogShowing() {
    const auto& entries = DialogStack::Current().entries;
    return std::any_of(entries.begin(), entries.end(), [](const engine::Ref<Dialog>& d) { return d.IsAlive(); });
}

// The dialogs stay on screen but no longer get the back key, and SlidingCount still sees them.
void Dialog::ClearAllDialogs() { DialogStack::Current().entries.clear(); }

std::vector<Dialog*> Dialog::OpenDialogs() {
    // These are plain pointers, valid only while their dialogs live. One closed directly is
    // included until its slide-out ends.
    std::vector<Dialog*> open;
    for (const auto& entry : DialogStack::Current().entries)
        if (Dialog* d = entry.Get()) open.push_back(d);
    return open;
}

}  // namespace game

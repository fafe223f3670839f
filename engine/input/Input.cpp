/*
 * Turns raw input events into per-frame touch, mouse and key state, and can script such events.
 * BeginFrame runs once per frame: it replays events held back from the frame before, applies the
 * new ones to the fingers and keys that persist, then rebuilds the touch list and derives the
 * mouse from finger 0. InputInjector queues gestures as lists of frames, and each Step appends one
 * frame's events in the form BeginFrame takes. Gestures play one after another, never overlapping.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

// The pointer refers into touches_, which the next BeginFrame rebuilds, so it must not be kept
// across frames.
const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Finger 0 plays the left button; other button numbers read as not pressed.
bool Input::GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
bool Input::GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
bool Input::GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }

// A key pressed and released within one frame is still reported here, while GetKey is already
// false.
bool Input::GetKeyDown(Key key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }
bool Input::GetKey(Key key) const { return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end(); }

void Input::BeginFrame(const std::vector<InputEvent>& incoming) {
    // Held-back events are older, so they go before the new ones. The queue is copied and cleared
    // first because the loop below may fill it again.
    std::vector<InputEvent> events(deferred_.begin(), deferred_.end());
    deferred_.clear();
    events.insert(events.end(), incoming.begin(), incoming.end());

    // Only one-frame state is reset here; fingers, held keys, the held mouse button and the pause
    // flag carry over.
    touches_.clear();
    keysDown_.clear();
    mouseDown_ = mouseUp_ = false;
    quitRequested_ = false;
    inputString_.clear();
    for (Finger& f : fingers_) {
        // Fixes the starting point for this frame's delta, however many moves follow: from x = 10,
        // moves to 14 and 17 give a delta of 7.
        f.previous = f.position;
        f.downThisFrame = false;
    }

    // Fingers lifted this frame leave fingers_ but still need one last touch with phase Ended.
    std::vector<Finger> ended;
    auto find = [this](int id) {
        return std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    };
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        switch (e.type) {
            case InputEvent::Type::FingerDown: {
                auto it = find(e.finger);
                if (it != fingers_.end()) break;  // already down
                // All three positions start at the touch point.
                fingers_.push_back({e.finger, e.position, e.position, e.position, true});
                break;
            }
            case InputEvent::Type::FingerMove: {
                auto it = find(e.finger);
                if (it != fingers_.end()) it->position = e.position;
                break;
            }
            case InputEvent::Type::FingerUp: {
                auto it = find(e.finger);
                if (it == fingers_.end()) break;
                // A down and up arriving together would otherwise never show as Began. This frame
                // reports Began, and the next replays the up and reports Ended. Later events wait
                // too, even for other fingers or keys, so their order is kept.
                if (it->downThisFrame) {
                    // Keep the touch for one frame; the up (and anything after it) waits.
                    deferred_.insert(deferred_.end(), events.begin() + static_cast<long>(i), events.end());
                    // The break leaves only the switch; this ends the loop over the events.
                    i = events.size();
                    break;
                }
                // The up event may carry a new position, so the last stretch of movement counts in
                // the Ended delta.
                it->position = e.position;
                ended.push_back(*it);
                fingers_.erase(it);
                break;
            }
            case InputEvent::Type::KeyDown:
                // A repeated KeyDown keeps a single entry in keysHeld_, so one KeyUp is enough,
                // but each repeat makes GetKeyDown true again.
                if (!GetKey(e.key)) keysHeld_.push_back(e.key);
                keysDown_.push_back(e.key);
                break;
            case InputEvent::Type::KeyUp:
                keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), e.key), keysHeld_.end());
                break;
            case InputEvent::Type::Quit: quitRequested_ = true; break;
            case InputEvent::Type::Text: inputString_ += e.text; break;
            case InputEvent::Type::Background: applicationPaused_ = true; break;
            case InputEvent::Type::Foreground: applicationPaused_ = false; break;
        }
    }

    for (const Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.startPosition = f.start;
        // The position already includes moves made in the same frame as the down; deltaPosition
        // keeps its default.
        if (f.downThisFrame) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = f.position - f.previous;
            // Moves that cancel out within the frame count as Stationary.
            t.phase = (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
    for (const Finger& f : ended) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.startPosition = f.start;
        t.deltaPosition = f.position - f.previous;
        t.phase = TouchPhase::Ended;
        touches_.push_back(t);
    }
    // Ended touches were appended last, so sorting puts them back in finger order.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });

    const Touch* primary = FindTouch(0);
    // Read before mouseHeld_ is overwritten, as the release is the change from held to not held.
    bool wasHeld = mouseHeld_;
    if (primary) {
        mousePosition_ = primary->position;
        mouseHeld_ = primary->phase != TouchPhase::Ended && primary->phase != TouchPhase::Canceled;
        mouseDown_ = primary->phase == TouchPhase::Began;
        mouseUp_ = !mouseHeld_ && wasHeld;
    } else {
        // mousePosition_ keeps its last value. The frame with the Ended touch already cleared
        // mouseHeld_, so the release isn't reported a second time.
        mouseHeld_ = false;
        mouseUp_ = wasHeld;
    }
}

void InputInjector::Tap(Vec2 position) {
    Gesture g;
    // Down and up go in separate frames, so BeginFrame has no need to hold the up back.
    g.frames.push_back({{InputEvent::Type::FingerDown, 0, position}});
    g.frames.push_back({{InputEvent::Type::FingerUp, 0, position}});
    gestures_.push_back(std::move(g));
}

void InputInjector::Drag(Vec2 from, Vec2 to, int frames) {
    // At least one move, which also avoids dividing by zero below.
    frames = std::max(1, frames);
    Gesture g;
    g.frames.push_back({{InputEvent::Type::FingerDown, 0, from}});
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last move land on `to`: 4 frames from 0 to 100 give 25, 50,
        // 75, 100. The up then adds no movement. The whole gesture takes frames + 2 steps.
        Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
        g.frames.push_back({{InputEvent::Type::FingerMove, 0, p}});
    }
    g.frames.push_back({{InputEvent::Type::FingerUp, 0, to}});
    gestures_.push_back(std::move(g));
}

void InputInjector::Pinch(Vec2 center, float fromDistance, float toDistance, int frames) {
    frames = std::max(1, frames);
    // Places the fingers level with the centre, half the distance to each side: centre x 500 and
    // distance 200 give 400 and 600.
    auto at = [center](float distance, int finger) {
        float half = distance * 0.5f;
        return Vec2{center.x + (finger == 0 ? -half : half), center.y};
    };
    Gesture g;
    g.frames.push_back({{InputEvent::Type::FingerDown, 0, at(fromDistance, 0)},
                        {InputEvent::Type::FingerDown, 1, at(fromDistance, 1)}});
    for (int i = 1; i <= frames; ++i) {
        float d = fromDistance + (toDistance - fromDistance) * static_cast<float>(i) / static_cast<float>(frames);
        g.frames.push_back({{InputEvent::Type::FingerMove, 0, at(d, 0)}, {InputEvent::Type::FingerMove, 1, at(d, 1)}});
    }
    g.frames.push_back(
        {{InputEvent::Type::FingerUp, 0, at(toDistance, 0)}, {InputEvent::Type::FingerUp, 1, at(toDistance, 1)}});
    gestures_.push_back(std::move(g));
}

void InputInjector::Wheel(Vec2 center, int notches, float screenWidth) {
    // The sign picks the direction and the size the number of pinches. Each notch is its own
    // gesture, with both fingers lifted in between; zero queues nothing.
    for (int i = 0; i < std::abs(notches); ++i) {
        const WheelNotch notch = WheelNotch::For(notches > 0, screenWidth);
        Pinch(center, notch.from, notch.to, WheelNotch::FRAMES);
    }
}

// The parameter type is qualified because inside the class Key names this method.
void InputInjector::Key(engine::Key key) {
    Gesture g;
    InputEvent down{InputEvent::Type::KeyDown};
    down.key = key;
    InputEvent up{InputEvent::Type::KeyUp};
    up.key = key;
    g.frames.push_back({down});
    g.frames.push_back({up});
    gestures_.push_back(std::move(g));
}

// The whole text arrives in a single frame, not one character at a time.
void InputInjector::Type(std::string_view text) {
    Gesture g;
    InputEvent e{InputEvent::Type::Text};
    e.text = std::string(text);
    g.frames.push_back({e});
    gestures_.push_back(std::move(g));
}

void InputInjector::ApplicationPause(bool paused) {
    Gesture g;
    g.frames.push_back({InputEvent{paused ? InputEvent::Type::Background : InputEvent::Type::Foreground}});
    gestures_.push_back(std::move(g));
}

// Counts the steps left: a Tap and a Drag of 4 make 2 + 6 = 8, and 7 after one Step.
int InputInjector::PendingFrames() const {
    int n = 0;
    for (const Gesture& g : gestures_) n += static_cast<int>(g.frames.size() - g.next);
    return n;
}

void InputInjector::Step(std::vector<InputEvent>& out) {
    if (gestures_.empty()) return;
    Gesture& g = gestures_.front();
    // The methods above queue no gesture without frames, so the index is valid.
    const auto& frame = g.frames[g.next++];
    out.insert(out.end(), frame.begin(), frame.end());
    // Removed only after the copy, since `g` and `frame` refer into the front gesture.
    if (g.next >= g.frames.size()) gestures_.pop_front();
}

}  // namespace engine

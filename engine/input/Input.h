#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during a frame. Positions are screen pixels with the
// origin at the lower-left corner and y growing upwards.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    Vec2 startPosition;  // where the finger went down
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Enter, Space, F12, Backspace, Delete, Left, Right };

// A raw input event from a backend or the injector, in screen pixels (y up).
struct InputEvent {
    // Background and Foreground: the app went out of sight (minimised, another app in front) and came back.
    enum class Type { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Quit, Text, Background, Foreground };
    Type type = Type::FingerDown;
    int finger = 0;
    Vec2 position;
    Key key = Key::Back;
    std::string text;  // Text: the typed characters, UTF-8
};

// The input state of the current frame, built from the frame's raw events. The mouse
// is finger 0; a finger that goes down and up within one frame is reported as Began in
// that frame and Ended in the next, so no tap is lost.
class Input {
public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[index]; }
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    // Mouse view of finger 0.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mousePosition_; }

    bool GetKeyDown(Key key) const;
    bool GetKey(Key key) const;
    bool quitRequested() const { return quitRequested_; }
    // Whether the app is in the background (since a Background event, until a Foreground one).
    bool applicationPaused() const { return applicationPaused_; }
    // Characters typed this frame (UTF-8), in order.
    const std::string& inputString() const { return inputString_; }

    // Builds this frame's state (called by the engine once per frame).
    void BeginFrame(const std::vector<InputEvent>& events);

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 previous;
        Vec2 start;
        bool downThisFrame;
    };
    std::vector<Finger> fingers_;      // fingers currently down
    std::vector<Touch> touches_;       // this frame's touches, including ended ones
    std::deque<InputEvent> deferred_;  // ups that arrived in the same frame as their down
    std::vector<Key> keysDown_, keysHeld_;
    Vec2 mousePosition_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    std::string inputString_;
};

// One notch of a zoom wheel (ctrl + wheel in the window) played as a short two-finger
// pinch, the same in the window and for the driver. The fingers start close, so the pinch
// starts on whatever the pointer is over, and each notch changes their spacing by the
// same share of the screen's width, whatever the window's size.
struct WheelNotch {
    static constexpr float CLOSED_SHARE = 0.04f;  // finger spacing at the closed end
    static constexpr float STEP_SHARE = 0.19f;    // spacing added (in) or taken away (out)
    static constexpr int FRAMES = 6;              // frames the spacing takes to change

    float from = 0;
    float to = 0;
    // The spacings of one notch in (zoomIn) or out, in pixels of a screen `screenWidth` wide.
    static WheelNotch For(bool zoomIn, float screenWidth) {
        const float closed = CLOSED_SHARE * screenWidth, open = (CLOSED_SHARE + STEP_SHARE) * screenWidth;
        return zoomIn ? WheelNotch{closed, open} : WheelNotch{open, closed};
    }
};

// Produces gestures as raw input events frame by frame, for tests, the driver and autoplay.
// Gestures queue up and play one after another.
class InputInjector {
public:
    // Finger down in one frame, up in the next.
    void Tap(Vec2 position);
    // Down at `from`, moves evenly to `to` over `frames` frames, then up.
    void Drag(Vec2 from, Vec2 to, int frames);
    // Two fingers around `center`, their distance going from `fromDistance` to `toDistance`.
    void Pinch(Vec2 center, float fromDistance, float toDistance, int frames);
    // Zoom-wheel notches at `center` (positive: in), one pinch each, as the window plays them.
    void Wheel(Vec2 center, int notches, float screenWidth);
    void Key(engine::Key key);
    // Typed text delivered in one frame, as a keyboard's text input would.
    void Type(std::string_view text);
    // The app goes to the background (true) or comes back (false), in one frame.
    void ApplicationPause(bool paused);

    bool Idle() const { return gestures_.empty(); }
    // Frames the queued gestures still need.
    int PendingFrames() const;
    // Appends the events due in this frame.
    void Step(std::vector<InputEvent>& out);

private:
    struct Gesture {
        std::vector<std::vector<InputEvent>> frames;
        size_t next = 0;
    };
    std::deque<Gesture> gestures_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

// Turns SDL events into the engine's raw input: the left mouse button as finger 0, each
// touch as a finger of its own, a desktop pinch (ctrl + wheel, right-button drag), keys,
// typed text and quit. Positions become drawable pixels with y up.
class SdlInputTranslator {
public:
    // Window size in points and drawable size in pixels; mouse positions scale between them.
    void SetSizes(Vec2i windowPoints, Vec2i drawablePixels);
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // Ends a poll: emits this frame's step of a wheel pinch.
    void EndPoll(std::vector<InputEvent>& out);
    // Lifts every finger, for example when the window loses focus.
    void ReleaseAll(std::vector<InputEvent>& out);

    int fingersDown() const { return static_cast<int>(down_.size()); }

    // Frames one wheel notch's pinch takes to change its spacing (the shape: WheelNotch).
    static constexpr int WHEEL_PINCH_FRAMES = WheelNotch::FRAMES;
    // Finger spacing of a synthetic pinch at its start, as a share of the screen width.
    static constexpr float PINCH_SPAN_SHARE = 0.2f;

private:
    struct WheelPinch {
        Vec2 center;
        float from = 0;
        float to = 0;
        int step = -1;  // -1: not started
        int fingers[2] = {-1, -1};
    };
    struct RightDrag {
        Vec2 press;
        Vec2 halfSpan;
        int fingers[2] = {-1, -1};
    };

    // The lowest finger id not down, like a phone numbers its touches.
    int FreeId() const;
    void Down(int id, Vec2 p, std::vector<InputEvent>& out);
    void Move(int id, Vec2 p, std::vector<InputEvent>& out);
    void Up(int id, std::vector<InputEvent>& out);
    Vec2 MousePixels(float x, float y) const;
    Vec2 TouchPixels(float x, float y) const;
    float PinchSpan() const;
    void OnMouseButton(const SDL_Event& e, bool down, std::vector<InputEvent>& out);
    void OnMouseMotion(const SDL_Event& e, std::vector<InputEvent>& out);
    void OnMouseWheel(const SDL_Event& e);
    void OnFinger(const SDL_Event& e, std::vector<InputEvent>& out);
    void OnKey(const SDL_Event& e, bool down, std::vector<InputEvent>& out);
    void MoveRightDrag(Vec2 mouse, std::vector<InputEvent>& out);

    Vec2 scale_{1, 1};
    Vec2i drawable_{1, 1};
    Vec2 mouse_;
    std::map<int, Vec2> down_;  // fingers down and their last positions
    bool leftDown_ = false;
    bool rightDragActive_ = false;
    RightDrag rightDrag_;
    std::map<std::pair<int64_t, int64_t>, int> touches_;  // (device, finger) -> engine finger
    std::deque<WheelPinch> wheelPinches_;
};

}  // namespace engine

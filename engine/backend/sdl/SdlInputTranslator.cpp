/*
 * Turns SDL events into the engine's raw input events, with positions in drawable pixels and y up.
 * Mouse, touch and Ctrl+wheel input end up as fingers: Down, Move and Up keep `down_`, the id and
 * last position of each pressed finger, in step with the events sent. A right drag and a wheel
 * notch are played as two fingers pinching. SetSizes comes first in a poll, then Translate for
 * each event, then EndPoll once, which plays the queued wheel pinches over successive polls.
 * ReleaseAll lifts everything when the window loses focus.
 */
#include "engine/backend/sdl/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {
// Each queued pinch takes several polls to play, so without a limit a fast spin of the wheel would
// keep zooming long after it stopped.
constexpr size_t MAX_QUEUED_WHEEL_PINCHES = 8;

// Editing keys repeat while held, like a text field expects; the others act once per press.
bool Repeats(Key key) { return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right; }

// Returns false and leaves `key` as it was for a key the engine does not use. Scancodes name
// positions on the keyboard, so the result does not depend on the layout. Escape and Android's
// back button both become Key::Back.
bool MapKey(SDL_Scancode code, Key& key) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: key = Key::Back; return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: key = Key::Enter; return true;
        case SDL_SCANCODE_SPACE: key = Key::Space; return true;
        case SDL_SCANCODE_F12: key = Key::F12; return true;
        case SDL_SCANCODE_BACKSPACE: key = Key::Backspace; return true;
        case SDL_SCANCODE_DELETE: key = Key::Delete; return true;
        case SDL_SCANCODE_LEFT: key = Key::Left; return true;
        case SDL_SCANCODE_RIGHT: key = Key::Right; return true;
        default: return false;
    }
}
}  // namespace

void SdlInputTranslator::SetSizes(Vec2i windowPoints, Vec2i drawablePixels) {
    // Sizes are raised to at least 1, as a minimised window may report 0 and the scale divides by
    // the window size.
    drawable_ = {std::max(1, drawablePixels.x), std::max(1, drawablePixels.y)};
    scale_ = {static_cast<float>(drawable_.x) / static_cast<float>(std::max(1, windowPoints.x)),
              static_cast<float>(drawable_.y) / static_cast<float>(std::max(1, windowPoints.y))};
}

// The lowest id not pressed: with 0 and 2 down it gives 1. The id is not reserved until Down
// records it, so a caller that needs two fingers must call Down between the two calls.
int SdlInputTranslator::FreeId() const {
    int id = 0;
    while (down_.count(id)) ++id;
    return id;
}

void SdlInputTranslator::Down(int id, Vec2 p, std::vector<InputEvent>& out) {
    down_[id] = p;
    out.push_back({InputEvent::Type::FingerDown, id, p});
}

// Writes to `down_` even for an id that is not pressed, so callers check first that their finger
// is down; otherwise a finger would appear without a FingerDown.
void SdlInputTranslator::Move(int id, Vec2 p, std::vector<InputEvent>& out) {
    down_[id] = p;
    out.push_back({InputEvent::Type::FingerMove, id, p});
}

// The release is sent at the last recorded position, so callers that know a newer one store it in
// `down_` first. An id that is not pressed sends nothing.
void SdlInputTranslator::Up(int id, std::vector<InputEvent>& out) {
    auto it = down_.find(id);
    if (it == down_.end()) return;
    out.push_back({InputEvent::Type::FingerUp, id, it->second});
    down_.erase(it);
}

// SDL counts y downwards from the top in window points. With a 540x960 window on a 1080x1920
// drawable the scale is 2, so (100, 200) becomes (200, 1920 - 400) = (200, 1520).
Vec2 SdlInputTranslator::MousePixels(float x, float y) const {
    return {x * scale_.x, static_cast<float>(drawable_.y) - y * scale_.y};
}

// Touch positions come as shares of the window from 0 to 1, y down: (0.5, 0.25) on 1080x1920
// becomes (540, 1440).
Vec2 SdlInputTranslator::TouchPixels(float x, float y) const {
    return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

float SdlInputTranslator::PinchSpan() const { return PINCH_SPAN_SHARE * static_cast<float>(drawable_.x); }

void SdlInputTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: OnMouseButton(e, true, out); break;
        case SDL_MOUSEBUTTONUP: OnMouseButton(e, false, out); break;
        case SDL_MOUSEMOTION: OnMouseMotion(e, out); break;
        case SDL_MOUSEWHEEL: OnMouseWheel(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(e, out); break;
        case SDL_KEYDOWN: OnKey(e, true, out); break;
        case SDL_KEYUP: OnKey(e, false, out); break;
        case SDL_TEXTINPUT: {
            InputEvent text;
            text.type = InputEvent::Type::Text;
            text.text = e.text.text;
            out.push_back(std::move(text));
            break;
        }
        case SDL_QUIT: out.push_back({InputEvent::Type::Quit}); break;
        case SDL_WINDOWEVENT:
            // Releases made while another window has the focus may not arrive here, which would
            // leave fingers pressed.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(out);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                out.push_back({InputEvent::Type::Background});
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                out.push_back({InputEvent::Type::Foreground});
            break;
        case SDL_APP_WILLENTERBACKGROUND: out.push_back({InputEvent::Type::Background}); break;
        case SDL_APP_DIDENTERFOREGROUND: out.push_back({InputEvent::Type::Foreground}); break;
        default: break;
    }
}

void SdlInputTranslator::OnMouseButton(const SDL_Event& e, bool down, std::vector<InputEvent>& out) {
    if (e.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a touch, already seen as a finger
    Vec2 p = MousePixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    mouse_ = p;
    if (e.button.button == SDL_BUTTON_LEFT) {
        // The left button uses id 0, so a press is ignored while a touch or a pinch holds that id.
        // `leftDown_` stays false then, and the matching release is ignored as well.
        if (down && !leftDown_ && !down_.count(0)) {
            leftDown_ = true;
            Down(0, p, out);
        } else if (!down && leftDown_) {
            leftDown_ = false;
            down_[0] = p;
            Up(0, out);
        }
    } else if (e.button.button == SDL_BUTTON_RIGHT) {
        if (down && !rightDragActive_) {
            rightDragActive_ = true;
            rightDrag_.press = p;
            // The fingers start level with the pointer, half a span to its left and right. Down
            // runs inside the loop so that the second FreeId gives a different id.
            rightDrag_.halfSpan = {PinchSpan() * 0.5f, 0};
            for (int i = 0; i < 2; ++i) {
                rightDrag_.fingers[i] = FreeId();
                Down(rightDrag_.fingers[i], i == 0 ? p - rightDrag_.halfSpan : p + rightDrag_.halfSpan, out);
            }
        } else if (!down && rightDragActive_) {
            rightDragActive_ = false;
            // Moves the fingers to where the button was released before lifting them, so the
            // gesture ends at the right span.
            MoveRightDrag(p, out);
            for (int id : rightDrag_.fingers) Up(id, out);
        }
    }
}

void SdlInputTranslator::MoveRightDrag(Vec2 mouse, std::vector<InputEvent>& out) {
    // One finger follows the pointer, the other mirrors it around the press point.
    Vec2 offset = rightDrag_.halfSpan + (mouse - rightDrag_.press);
    // With the press at (500, 800), a half span of (100, 0) and the pointer 50 to the right, the
    // offset is (150, 0): the fingers stand at x 350 and 650, and the span grows from 200 to 300.
    // Dragging left narrows it, and dragging up or down turns the pair.
    Move(rightDrag_.fingers[0], rightDrag_.press - offset, out);
    Move(rightDrag_.fingers[1], rightDrag_.press + offset, out);
}

void SdlInputTranslator::OnMouseMotion(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    Vec2 p = MousePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    // Kept up to date without a button too, since older SDL versions take the centre of a wheel
    // pinch from it.
    mouse_ = p;
    if (leftDown_) Move(0, p, out);
    if (rightDragActive_) MoveRightDrag(p, out);
}

// Queues pinches without sending events; EndPoll plays them. A wheel turn without Ctrl is dropped.
void SdlInputTranslator::OnMouseWheel(const SDL_Event& e) {
    if (e.wheel.which == SDL_TOUCH_MOUSEID || !(SDL_GetModState() & KMOD_CTRL)) return;
    int notches = e.wheel.y;
    // With flipped ("natural") scrolling SDL reports the opposite sign, so it is turned back to
    // keep the zoom direction.
    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    Vec2 center = MousePixels(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
#else
    Vec2 center = mouse_;
#endif
    // One pinch per notch while there is room: with 6 queued, a turn of 4 notches adds 2 and drops
    // the rest.
    for (int i = 0; i < std::abs(notches) && wheelPinches_.size() < MAX_QUEUED_WHEEL_PINCHES; ++i) {
        WheelPinch pinch;
        pinch.center = center;
        const WheelNotch notch = WheelNotch::For(notches > 0, static_cast<float>(drawable_.x));
        pinch.from = notch.from;
        pinch.to = notch.to;
        wheelPinches_.push_back(pinch);
    }
}

// Plays the front pinch one step per poll, so that the engine sees a gesture over several frames:
// the first call presses two fingers, the next WHEEL_PINCH_FRAMES calls move them, and one more
// lifts them. A pinch behind it starts on the following poll.
void SdlInputTranslator::EndPoll(std::vector<InputEvent>& out) {
    if (wheelPinches_.empty()) return;
    WheelPinch& pinch = wheelPinches_.front();
    // Puts finger 0 to the left and finger 1 to the right of the centre, `distance` apart in
    // total.
    auto at = [&pinch](float distance, int which) {
        return Vec2{pinch.center.x + (which == 0 ? -distance : distance) * 0.5f, pinch.center.y};
    };
    if (pinch.step < 0) {
        for (int i = 0; i < 2; ++i) {
            pinch.fingers[i] = FreeId();
            Down(pinch.fingers[i], at(pinch.from, i), out);
        }
        pinch.step = 0;
        return;
    }
    if (++pinch.step <= WHEEL_PINCH_FRAMES) {
        // `t` runs up to exactly 1, so the last move reaches `to`. From 200 to 300, t = 0.5 puts
        // the fingers 250 apart, 125 on either side.
        float t = static_cast<float>(pinch.step) / static_cast<float>(WHEEL_PINCH_FRAMES);
        for (int i = 0; i < 2; ++i) Move(pinch.fingers[i], at(pinch.from + (pinch.to - pinch.from) * t, i), out);
        return;
    }
    for (int id : pinch.fingers) Up(id, out);
    // Comes last because `pinch` refers to the front element.
    wheelPinches_.pop_front();
}

void SdlInputTranslator::OnFinger(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
    // A finger id is distinct only within its touch device, so the two ids together form the key.
    auto key = std::make_pair(static_cast<int64_t>(e.tfinger.touchId), static_cast<int64_t>(e.tfinger.fingerId));
    Vec2 p = TouchPixels(e.tfinger.x, e.tfinger.y);
    auto it = touches_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        // A repeated down for a known finger is ignored, as a second id would leave the first one
        // pressed. Likewise, motion and release of an unknown finger do nothing, for example after
        // ReleaseAll.
        if (it != touches_.end()) return;
        int id = FreeId();
        touches_.emplace(key, id);
        Down(id, p, out);
    } else if (it != touches_.end() && e.type == SDL_FINGERMOTION) {
        Move(it->second, p, out);
    } else if (it != touches_.end()) {
        down_[it->second] = p;
        Up(it->second, out);
        touches_.erase(it);
    }
}

void SdlInputTranslator::OnKey(const SDL_Event& e, bool down, std::vector<InputEvent>& out) {
    InputEvent k;
    if (!MapKey(e.key.keysym.scancode, k.key)) return;
    // A held Enter or Back acts once, while a held Backspace sends a KeyDown for each repeat.
    if (down && e.key.repeat && !Repeats(k.key)) return;
    k.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    out.push_back(k);
}

// Up erases from `down_`, so the loop takes the first entry anew until none is left. The flags,
// touches and queued pinches must be cleared too; otherwise a later move would press a lifted
// finger again without a FingerDown.
void SdlInputTranslator::ReleaseAll(std::vector<InputEvent>& out) {
    while (!down_.empty()) Up(down_.begin()->first, out);
    leftDown_ = false;
    rightDragActive_ = false;
    touches_.clear();
    wheelPinches_.clear();
}

}  // namespace engine

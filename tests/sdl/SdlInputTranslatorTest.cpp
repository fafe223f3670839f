/*
 * Feeds hand-built SDL events to the input translator and checks the engine input that comes out.
 * Translate answers an event at once, while EndPoll plays out what has to spread over several
 * polls, such as the pinch made from a wheel notch. Mouse, touch and wheel draw on the same finger
 * numbers, kept in the translator between calls, so the order of events within a test matters.
 * Positions enter as window points or as shares from 0 to 1, with y down, and leave as pixels with
 * y up.
 */
#include "engine/backend/sdl/SdlInputTranslator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using engine::InputEvent;
using engine::Key;
using engine::SdlInputTranslator;
using engine::Vec2;
using Type = InputEvent::Type;

// A high-DPI window: 100 x 200 points drawn as 200 x 400 pixels.
class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // The modifier keys are SDL's global state, not the translator's. Clearing them before and
    // after each test keeps a held Ctrl from turning another test's wheel into a pinch. With these
    // sizes a mouse point (x, y) becomes (2x, 400 - 2y).
    void SetUp() override {
        SDL_SetModState(KMOD_NONE);
        input_.SetSizes({100, 200}, {200, 400});
    }
    void TearDown() override { SDL_SetModState(KMOD_NONE); }

    // The list is new for each call, so its size counts what this one event gave.
    std::vector<InputEvent> Feed(const SDL_Event& e) {
        std::vector<InputEvent> out;
        input_.Translate(e, out);
        return out;
    }
    // Stands for the end of one round of polling. Each call moves a wheel pinch on by one step.
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> out;
        input_.EndPoll(out);
        return out;
    }

    // `which` tells a real mouse, here 0, from the mouse events SDL makes out of touches, which
    // carry SDL_TOUCH_MOUSEID.
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        return e;
    }
    // x and y are shares of the window, from 0 to 1, as SDL reports touches. The default device
    // only has to differ from SDL_MOUSE_TOUCHID, which marks touches made out of the mouse.
    static SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Wheel(int notches, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        return e;
    }
    // Only the scancode is filled in, so the key must be recognised by its place on the keyboard
    // and not by its symbol.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }

    SdlInputTranslator input_;
};

void ExpectFinger(const InputEvent& e, Type type, int finger, Vec2 position) {
    EXPECT_EQ(e.type, type);
    EXPECT_EQ(e.finger, finger);
    EXPECT_FLOAT_EQ(e.position.x, position.x);
    EXPECT_FLOAT_EQ(e.position.y, position.y);
}

// What one event fed in gave: exactly one finger event.
void ExpectOneFinger(const std::vector<InputEvent>& events, Type type, int finger, Vec2 position) {
    // The size is asserted before the first element is read, so an empty answer fails here instead
    // of reading past the end.
    ASSERT_EQ(events.size(), 1u);
    ExpectFinger(events[0], type, finger, position);
}

TEST_F(SdlInputTranslatorTest, LeftMouseIsFingerZeroInPixelsWithYUp) {
    // 10 points are 20 pixels across, and 20 points down from the top are 400 - 40 = 360 pixels up
    // from the bottom.
    ExpectOneFinger(Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)), Type::FingerDown, 0, {20, 360});
    ExpectOneFinger(Feed(Motion(50, 190)), Type::FingerMove, 0, {100, 20});
    // The release uses its own position and not that of the last move. A y of 0 is the top edge
    // and becomes 400, the full height.
    ExpectOneFinger(Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 0)), Type::FingerUp, 0, {120, 400});
    EXPECT_TRUE(Feed(Motion(5, 5)).empty());  // hovering is not a touch
}

TEST_F(SdlInputTranslatorTest, TouchesAreFingersOfTheirOwnAndSdlCopiesAreIgnored) {
    ExpectOneFinger(Feed(Touch(SDL_FINGERDOWN, 501, 0.25f, 0.25f)), Type::FingerDown, 0, {50, 300});
    // SDL mirrors touches as mouse events and the mouse as touches; neither may count twice.
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 25, 50, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Feed(Motion(30, 50, SDL_TOUCH_MOUSEID)).empty());
    // This copy has a finger id of its own, so only its device id shows that it came from the
    // mouse.
    EXPECT_TRUE(Feed(Touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());

    ExpectOneFinger(Feed(Touch(SDL_FINGERDOWN, 502, 1.0f, 0.0f)), Type::FingerDown, 1, {200, 400});
    EXPECT_EQ(input_.fingersDown(), 2);

    // SDL's id 501 was given number 0 when it went down, and the release must give that number
    // back.
    ExpectOneFinger(Feed(Touch(SDL_FINGERUP, 501, 0.5f, 0.5f)), Type::FingerUp, 0, {100, 200});
    // A new finger takes the lowest free number, as on a phone.
    ExpectOneFinger(Feed(Touch(SDL_FINGERDOWN, 503, 0.0f, 1.0f)), Type::FingerDown, 0, {0, 0});
    // Finger 502 keeps number 1 even though 0 was freed and taken again meanwhile: a number holds
    // from down to up.
    ExpectOneFinger(Feed(Touch(SDL_FINGERMOTION, 502, 0.5f, 0.75f)), Type::FingerMove, 1, {100, 100});
    // A release for an id that never went down gives nothing, so the engine sees no up without a
    // down.
    EXPECT_TRUE(Feed(Touch(SDL_FINGERUP, 999, 0.5f, 0.5f)).empty());
}

TEST_F(SdlInputTranslatorTest, MouseWaitsWhileATouchHoldsFingerZero) {
    // The touch takes number 0, the one the left mouse button needs. The press is dropped, not
    // moved to number 1, and so the motion and release that follow it give nothing either.
    Feed(Touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10)).empty());
    EXPECT_TRUE(Feed(Motion(20, 20)).empty());
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 20)).empty());
    EXPECT_EQ(input_.fingersDown(), 1);
}

TEST_F(SdlInputTranslatorTest, RightDragIsAPinchMirroredAroundThePress) {
    auto down = Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 100));  // (100, 200) in pixels
    ASSERT_EQ(down.size(), 2u);
    // The two fingers start PINCH_SPAN_SHARE of the drawable's 200 pixel width apart, so each
    // stands half of that from the press.
    const float half = SdlInputTranslator::PINCH_SPAN_SHARE * 200 * 0.5f;
    ExpectFinger(down[0], Type::FingerDown, 0, {100 - half, 200});
    ExpectFinger(down[1], Type::FingerDown, 1, {100 + half, 200});

    // Finger 1 follows the pointer and finger 0 mirrors it, so a drag of 20 pixels widens the gap
    // by 40 and leaves the centre at the press.
    auto spread = Feed(Motion(60, 100));  // 20 pixels to the right
    ASSERT_EQ(spread.size(), 2u);
    ExpectFinger(spread[0], Type::FingerMove, 0, {100 - half - 20, 200});
    ExpectFinger(spread[1], Type::FingerMove, 1, {100 + half + 20, 200});

    auto up = Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 40, 100));
    ASSERT_EQ(up.size(), 4u);  // a last move to the release point, then both ups
    // The release is 10 points left of the press, which is 20 pixels. Both fingers therefore end
    // 20 pixels closer to the centre than they began.
    ExpectFinger(up[2], Type::FingerUp, 0, {100 - half + 20, 200});
    ExpectFinger(up[3], Type::FingerUp, 1, {100 + half - 20, 200});
    EXPECT_EQ(input_.fingersDown(), 0);
}

TEST_F(SdlInputTranslatorTest, CtrlWheelPlaysAShortPinchPerNotch) {
    EXPECT_TRUE(Feed(Wheel(1, 50, 100)).empty());
    EXPECT_TRUE(Poll().empty());  // a plain wheel does not zoom

    // Ctrl stays down until TearDown, so every wheel event from here on zooms.
    SDL_SetModState(KMOD_LCTRL);
    // Each notch changes the finger spacing by the same share of the drawable's width, starting
    // close (zoom in) or ending close (zoom out), so its pinch starts over what the pointer is on.
    const float width = 200;  // the drawable of SetUp
    // Zooming in runs from closed to open and zooming out runs back, so both directions cover the
    // same STEP_SHARE of the width.
    const float closed = engine::WheelNotch::CLOSED_SHARE * width;
    const float open = (engine::WheelNotch::CLOSED_SHARE + engine::WheelNotch::STEP_SHARE) * width;
    struct Case {
        int notches;
        float from, to;
    };
    for (Case c : {Case{1, closed, open}, Case{-1, open, closed}}) {
        SCOPED_TRACE(c.notches);
        Feed(Wheel(c.notches, 50, 100));
        auto down = Poll();
        ASSERT_EQ(down.size(), 2u);
        EXPECT_EQ(down[0].type, Type::FingerDown);
        EXPECT_EQ(down[1].type, Type::FingerDown);
        // The two numbers must differ, but which ones the pinch takes is left open.
        EXPECT_NE(down[0].finger, down[1].finger);
        Vec2 centre = (down[0].position + down[1].position) * 0.5f;
        EXPECT_FLOAT_EQ(centre.x, 100);
        EXPECT_FLOAT_EQ(centre.y, 200);
        float start = Vec2::Distance(down[0].position, down[1].position);
        EXPECT_NEAR(start, c.from, 1e-3);
        float previous = start;
        // A pinch lasts WHEEL_PINCH_FRAMES + 2 polls: one puts the fingers down, these move them,
        // and one lifts them. The spacing must change on each move, growing for a positive notch
        // and shrinking for a negative one.
        for (int frame = 0; frame < SdlInputTranslator::WHEEL_PINCH_FRAMES; ++frame) {
            auto move = Poll();
            ASSERT_EQ(move.size(), 2u);
            EXPECT_EQ(move[0].type, Type::FingerMove);
            float d = Vec2::Distance(move[0].position, move[1].position);
            EXPECT_TRUE(c.notches > 0 ? d > previous : d < previous);
            previous = d;
        }
        // The full spacing is reached by the last move, before the fingers lift.
        EXPECT_NEAR(previous, c.to, 1e-3);
        auto up = Poll();
        ASSERT_EQ(up.size(), 2u);
        EXPECT_EQ(up[0].type, Type::FingerUp);
        // An empty poll shows that the pinch is over, so the next case starts with no finger down
        // and nothing waiting.
        EXPECT_TRUE(Poll().empty());
        EXPECT_EQ(input_.fingersDown(), 0);
    }

    Feed(Wheel(3, 50, 100));
    int downs = 0;
    // Leaves just enough polls for three whole pinches. Each puts two fingers down, which makes 6;
    // notches merged into a single pinch would give only 2.
    for (int frame = 0; frame < 3 * (SdlInputTranslator::WHEEL_PINCH_FRAMES + 2); ++frame)
        for (const InputEvent& e : Poll()) downs += e.type == Type::FingerDown;
    EXPECT_EQ(downs, 6);  // three notches, three pinches one after another
}

TEST_F(SdlInputTranslatorTest, KeysAndQuit) {
    struct Case {
        SDL_Scancode code;
        Key key;
        bool repeats;  // editing keys repeat while held; a held back key is one press
    };
    for (Case c : {Case{SDL_SCANCODE_ESCAPE, Key::Back, false}, Case{SDL_SCANCODE_AC_BACK, Key::Back, false},
                   Case{SDL_SCANCODE_RETURN, Key::Enter, false}, Case{SDL_SCANCODE_SPACE, Key::Space, false},
                   Case{SDL_SCANCODE_F12, Key::F12, false}, Case{SDL_SCANCODE_BACKSPACE, Key::Backspace, true},
                   Case{SDL_SCANCODE_DELETE, Key::Delete, true}, Case{SDL_SCANCODE_LEFT, Key::Left, true},
                   Case{SDL_SCANCODE_RIGHT, Key::Right, true}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        auto down = Feed(KeyEvent(SDL_KEYDOWN, c.code));
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].type, Type::KeyDown);
        EXPECT_EQ(down[0].key, c.key);
        // The last argument marks the event as a repeat from a held key. Editing keys give another
        // KeyDown for it, the others give nothing.
        EXPECT_EQ(Feed(KeyEvent(SDL_KEYDOWN, c.code, 1)).size(), c.repeats ? 1u : 0u);
        auto up = Feed(KeyEvent(SDL_KEYUP, c.code));
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].type, Type::KeyUp);
        EXPECT_EQ(up[0].key, c.key);
    }
    EXPECT_TRUE(Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A)).empty());  // letters arrive as text
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // One letter and one two-byte UTF-8 character, three bytes in all. They must arrive unchanged
    // in a single Text event, not one event for each character or byte.
    std::strcpy(typed.text.text, "a\xC3\xA9");
    auto text = Feed(typed);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].type, Type::Text);
    EXPECT_EQ(text[0].text, "a\xC3\xA9");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto q = Feed(quit);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, Type::Quit);
}

TEST_F(SdlInputTranslatorTest, LosingFocusLiftsEveryFingerWhereItWas) {
    // The mouse comes first here, so it gets number 0 and the touch gets 1. Both can be down
    // together in this order.
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    Feed(Touch(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The focus event carries no position, so the ups can only use the last place the translator
    // stored for each finger: (10, 10) in points is (20, 380) in pixels.
    auto ups = Feed(focus);
    ASSERT_EQ(ups.size(), 2u);
    ExpectFinger(ups[0], Type::FingerUp, 0, {20, 380});
    ExpectFinger(ups[1], Type::FingerUp, 1, {100, 200});
    EXPECT_EQ(input_.fingersDown(), 0);
    // The button's real release comes after its finger was already lifted, and a second up for it
    // must not appear. The next press then starts afresh with number 0.
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10)).empty());
    auto again = Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].finger, 0);
}

}  // namespace

#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/gfx/Font.h"
#include "engine/res/Resources.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using casebook::test::UiScene;
using engine::Key;

struct Form : UiScene {
    // A one-line name box, or a box of several lines of `textSize` typed into.
    explicit Form(bool multiLine = false, engine::Vec2 textSize = {560, 80}) {
        field = ImageNode("Name", nullptr, {0, 200}, {textSize.x + 40, textSize.y + 20})->gameObject();
        auto* label = Node("Text", field, {}, textSize);
        text = label->AddComponent<engine::Text>();
        text->font = te->Get<engine::Resources>().LoadFont("Fonts/OpenSans-Regular");
        auto* hint = Node("Placeholder", field, {}, {560, 80})->AddComponent<engine::Text>();
        hint->text = "Your name";
        input = field->AddComponent<engine::InputField>();
        input->textComponent = text;
        input->placeholder = hint;
        input->characterLimit = multiLine ? 0 : 5;
        input->multiLine = multiLine;
        input->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        elsewhere = ImageNode("Elsewhere", nullptr, {0, -500}, {200, 200})->gameObject();
        te->RunFrames(1);
    }
    void Tap(engine::GameObject* g) {
        te->injector().Tap(ScreenCenter(g));
        te->RunFrames(3);
    }
    void Type(const char* s) {
        te->injector().Type(s);
        te->RunFrames(1);
    }
    void Press(Key k) {
        te->injector().Key(k);
        te->RunFrames(2);
    }
    // Where the caret is drawn, in the text's space: its left edge and its baseline.
    engine::Vec2 Caret() {
        input->caretBlinkRate = 0;
        te->RunFrames(1);
        engine::GameObject* caret = text->gameObject()->Find("Caret");
        if (!caret || !caret->activeSelf()) return {-1e6f, -1e6f};
        const engine::Vec2 p = caret->transform().localPosition();
        return {p.x, p.y - text->font->Descender(text->fontSize)};
    }
    engine::GameObject* field = nullptr;
    engine::GameObject* elsewhere = nullptr;
    engine::Text* text = nullptr;
    engine::InputField* input = nullptr;
    std::vector<std::string> ended;
};

TEST(InputField, TypingEditsAtTheCaretWithinTheLimit) {
    Form f;
    ASSERT_TRUE(f.text->font);
    f.Type("ignored");  // not focused yet
    EXPECT_EQ(f.input->text, "");
    EXPECT_TRUE(f.input->placeholder->gameObject()->activeSelf());

    f.Tap(f.field);
    ASSERT_TRUE(f.input->isFocused());
    f.Type("Zoé");
    EXPECT_EQ(f.input->text, "Zoé");
    EXPECT_EQ(f.text->text, "Zoé");
    EXPECT_FALSE(f.input->placeholder->gameObject()->activeSelf());
    f.Press(Key::Left);
    f.Press(Key::Backspace);  // removes the 'o'
    EXPECT_EQ(f.input->text, "Zé");
    EXPECT_EQ(f.input->caretPosition(), 1);
    f.Type("abcdef");  // five characters at most
    EXPECT_EQ(f.input->text, "Zabcé");
    f.Press(Key::Right);
    f.Press(Key::Delete);  // nothing after the caret any more
    EXPECT_EQ(f.input->text, "Zabcé");

    // The caret sits just after the character before it.
    auto* caret = f.text->gameObject()->Find("Caret");
    ASSERT_NE(caret, nullptr);
    f.input->caretBlinkRate = 0;
    f.te->RunFrames(1);
    const auto& placed = f.text->placedChars();
    float expected = placed[4].pen.x + f.text->font->Advance(U'é', 40);
    EXPECT_NEAR(caret->transform().localPosition().x, expected, 1e-3);

    // A tap elsewhere ends the edit.
    f.Tap(f.elsewhere);
    EXPECT_FALSE(f.input->isFocused());
    EXPECT_EQ(f.ended, (std::vector<std::string>{"Zabcé"}));
    EXPECT_FALSE(caret->activeSelf());
}

TEST(InputField, EnterEndsTheEditAndTextFromCodeShows) {
    Form f;
    f.Tap(f.field);
    f.Type("Ann");
    f.Press(Key::Enter);
    EXPECT_FALSE(f.input->isFocused());
    EXPECT_EQ(f.ended.size(), 1u);
    f.input->text = "Bob";
    f.te->RunFrames(1);
    EXPECT_EQ(f.text->text, "Bob");
}

TEST(InputField, AMultiLineFieldTakesReturnAsALineBreakThatBackspaceRemoves) {
    Form f(true, {560, 240});
    f.Tap(f.field);
    f.Type("Too dark");
    f.Press(Key::Enter);
    EXPECT_TRUE(f.input->isFocused());
    EXPECT_TRUE(f.ended.empty());
    EXPECT_EQ(f.input->text, "Too dark\n");
    EXPECT_EQ(f.input->caretPosition(), 9);

    // Just after the break the caret is at the start of the second line, under the first.
    ASSERT_EQ(f.text->placedLines().size(), 2u);
    const engine::PlacedLine first = f.text->placedLines()[0], second = f.text->placedLines()[1];
    EXPECT_LT(second.start.y, first.start.y - 30);
    engine::Vec2 caret = f.Caret();
    EXPECT_NEAR(caret.x, second.start.x, 1e-3);
    EXPECT_NEAR(caret.y, second.start.y, 1e-3);

    // What is typed next goes on that line.
    f.Type("here");
    EXPECT_EQ(f.input->text, "Too dark\nhere");
    EXPECT_EQ(f.text->text, "Too dark\nhere");
    const auto& placed = f.text->placedChars();
    ASSERT_EQ(placed.size(), 12u);  // the break is no character on a line
    caret = f.Caret();
    EXPECT_NEAR(caret.x, placed[11].pen.x + f.text->font->Advance(U'e', 40), 1e-3);
    EXPECT_NEAR(caret.y, f.text->placedLines()[1].start.y, 1e-3);

    // Backspace at the start of the second line takes the break away and joins the lines.
    for (int i = 0; i < 4; ++i) f.Press(Key::Left);
    EXPECT_EQ(f.input->caretPosition(), 9);
    f.Press(Key::Backspace);
    EXPECT_EQ(f.input->text, "Too darkhere");
    EXPECT_EQ(f.input->caretPosition(), 8);
    ASSERT_EQ(f.text->placedLines().size(), 1u);
    caret = f.Caret();
    EXPECT_NEAR(caret.x, f.text->placedChars()[7].pen.x + f.text->font->Advance(U'k', 40), 1e-3);
    EXPECT_NEAR(caret.y, first.start.y, 1e-3);

    // A tap elsewhere still ends the edit, with the text as typed.
    f.Tap(f.elsewhere);
    EXPECT_FALSE(f.input->isFocused());
    EXPECT_EQ(f.ended, (std::vector<std::string>{"Too darkhere"}));
}

TEST(InputField, AMultiLineFieldWrapsItsTextAndTheCaretFollowsOntoTheNewLine) {
    Form f(true, {300, 240});
    f.Tap(f.field);
    f.Type("The lamp is gone from the desk");
    const auto& lines = f.text->placedLines();
    ASSERT_GE(lines.size(), 2u);
    for (float width : f.text->lineWidths()) EXPECT_LE(width, 300 + 1e-3);
    // At the end of the text the caret is on the last line, after its last character.
    const engine::PlacedLine last = lines.back();
    const auto& placed = f.text->placedChars();
    engine::Vec2 caret = f.Caret();
    EXPECT_NEAR(caret.y, last.start.y, 1e-3);
    EXPECT_NEAR(caret.x, placed.back().pen.x + f.text->font->Advance(U'k', 40), 1e-3);
    // Moved back to where the last line starts, it is at that line's start.
    const int back = static_cast<int>(placed.size() - last.firstPlaced);
    for (int i = 0; i < back; ++i) f.Press(Key::Left);
    caret = f.Caret();
    EXPECT_NEAR(caret.x, last.start.x, 1e-3);
    EXPECT_NEAR(caret.y, last.start.y, 1e-3);
}

TEST(InputField, ReturnEndsOnlyASingleLineEditAndALineBreakCountsInTheLimit) {
    struct Case {
        bool multiLine;
        int limit;
        const char* typed;  // then Return, then "b"
        const char* expected;
        bool focusedAfter;
    };
    for (const Case& c : {Case{false, 0, "a", "a", false}, Case{true, 0, "a", "a\nb", true},
                          Case{true, 2, "a", "a\n", true}, Case{true, 1, "a", "a", true}}) {
        SCOPED_TRACE(std::string(c.multiLine ? "multi-line" : "single line") + ", limit " + std::to_string(c.limit));
        Form f(c.multiLine, {560, 240});
        f.input->characterLimit = c.limit;
        f.Tap(f.field);
        f.Type(c.typed);
        f.Press(Key::Enter);
        f.Type("b");
        EXPECT_EQ(f.input->text, c.expected);
        EXPECT_EQ(f.input->isFocused(), c.focusedAfter);
    }
}

}  // namespace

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
    // The caret's drawn rectangle in the text's space.
    engine::Rect CaretRect() {
        Caret();
        engine::GameObject* caret = text->gameObject()->Find("Caret");
        if (!caret || !caret->activeSelf()) return {-1e6f, -1e6f, 0, 0};
        const engine::Vec2 p = caret->transform().localPosition(), size = caret->transform().sizeDelta;
        return {p.x, p.y, size.x, size.y};
    }
    // The text's box on screen, in draw-list pixels (origin top-left, y down).
    engine::Rect TextBoxPixels(const engine::DrawList& list) {
        const engine::Rect r = text->transform().rect();
        const engine::Vec2 a = ScreenPoint(text->gameObject(), {r.x, r.y});
        const engine::Vec2 b = ScreenPoint(text->gameObject(), {r.x + r.width, r.y + r.height});
        const float h = static_cast<float>(list.screenSize.y);
        return {a.x, h - b.y, b.x - a.x, b.y - a.y};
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

// The caret blinks while the player waits, stays lit while they type or move it, and
// is already where the last key put it when it lights up again.
TEST(InputField, TheCaretStaysLitWhileTypingAndBlinksWhenIdle) {
    Form f(true, {560, 240});
    f.Tap(f.field);
    ASSERT_TRUE(f.input->isFocused());
    auto* caret = f.text->gameObject()->Find("Caret");
    ASSERT_NE(caret, nullptr);
    const auto litFrames = [&](int frames) {
        int lit = 0;
        for (int i = 0; i < frames; ++i) {
            f.te->RunFrames(1);
            lit += caret->activeSelf() ? 1 : 0;
        }
        return lit;
    };
    // Idle: lit about half of the time over two blinks.
    const int idleFrames = static_cast<int>(2 / f.input->caretBlinkRate * 60);
    const int idleLit = litFrames(idleFrames);
    EXPECT_GT(idleLit, idleFrames / 4);
    EXPECT_LT(idleLit, idleFrames * 3 / 4);

    // Typing a character every few frames keeps it lit throughout, in the dark half too.
    for (int i = 0; i < 40; ++i) {
        f.te->injector().Type("a");
        f.te->RunFrames(1);
        EXPECT_TRUE(caret->activeSelf()) << "after character " << i;
        f.te->RunFrames(2);
    }
    // Moving it keeps it lit as well, and it stands where the key put it.
    f.Press(Key::Left);
    EXPECT_TRUE(caret->activeSelf());
    const float afterLeft = caret->transform().localPosition().x;
    const auto& placed = f.text->placedChars();
    ASSERT_FALSE(placed.empty());
    EXPECT_NEAR(afterLeft, placed.back().pen.x, 1e-3);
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

// Whether everything drawn with the glyph atlas (the text; the boxes and the caret are
// plain) lies inside `box`, in draw-list pixels.
bool GlyphsInside(const engine::DrawList& list, const engine::Rect& box, size_t& glyphVertices) {
    glyphVertices = 0;
    bool inside = true;
    for (const engine::DrawBatch& b : list.batches) {
        if (!b.texture) continue;
        for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
            const engine::Vec2 p = list.vertices[list.indices[i]].position;
            ++glyphVertices;
            if (p.x < box.x - 0.5f || p.x > box.x + box.width + 0.5f || p.y < box.y - 0.5f ||
                p.y > box.y + box.height + 0.5f)
                inside = false;
        }
    }
    return inside;
}

TEST(InputField, AMultiLineFieldScrollsByLinesToKeepTheCaretInItsBox) {
    // Three lines fit in the box; the comment takes several more.
    Form f(true, {300, 170});
    const engine::Rect box = f.text->transform().rect();
    // Up and down (a space typed at the end of a line puts the caret past its right end).
    const auto caretInBox = [&] {
        const engine::Rect c = f.CaretRect();
        return c.y >= box.y - 1e-3f && c.y + c.height <= box.y + box.height + 1e-3f && c.x >= box.x - 1e-3f;
    };
    f.Tap(f.field);
    const std::string comment = "The lamp is gone from the desk, the clock stopped at nine and nobody saw the cat";
    for (char c : comment) {
        f.Type(std::string(1, c).c_str());
        SCOPED_TRACE("typed up to " + std::to_string(f.input->text.size()));
        ASSERT_TRUE(caretInBox());
    }
    ASSERT_EQ(f.input->text, comment);
    ASSERT_GE(f.text->lineCount(), 5);
    // Scrolled so that the last line, with the caret on it, is the bottom one shown; the
    // first lines are out of the box and not laid out on it.
    const auto& lines = f.text->placedLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(f.text->firstLine, f.text->lineCount() - 3);
    EXPECT_GT(lines.front().begin, 0u);
    EXPECT_EQ(lines.back().end, comment.size());
    EXPECT_NEAR(f.Caret().y, lines.back().start.y, 1e-3);
    EXPECT_GT(lines.front().start.y, box.y + box.height - 60);  // the top shown line is at the top
    // Nothing of the text is drawn outside the box.
    size_t glyphVertices = 0;
    const engine::DrawList& list = f.Draw();
    EXPECT_TRUE(GlyphsInside(list, f.TextBoxPixels(list), glyphVertices));
    EXPECT_GT(glyphVertices, 0u);

    // Back to the start, the caret takes the text back down line by line to the top.
    int previousFirst = f.text->firstLine;
    while (f.input->caretPosition() > 0) {
        f.Press(Key::Left);
        ASSERT_TRUE(caretInBox());
        EXPECT_LE(f.text->firstLine, previousFirst);
        EXPECT_LE(f.text->firstLine, f.text->LineAt(f.input->caretPosition()));
        previousFirst = f.text->firstLine;
    }
    EXPECT_EQ(f.text->firstLine, 0);
    EXPECT_EQ(f.text->placedLines().front().begin, 0u);

    // Back at the end it scrolls down again; deleting back scrolls back up to the top.
    for (size_t i = 0; i < comment.size(); ++i) f.Press(Key::Right);
    EXPECT_EQ(f.text->firstLine, f.text->lineCount() - 3);
    while (f.text->lineCount() > 3) {
        f.Press(Key::Backspace);
        ASSERT_TRUE(caretInBox());
        // Never scrolled past the last line: the box stays full while the text fills it.
        ASSERT_EQ(f.text->placedLines().size(), 3u);
        const engine::DrawList& now = f.Draw();
        EXPECT_TRUE(GlyphsInside(now, f.TextBoxPixels(now), glyphVertices));
    }
    EXPECT_EQ(f.text->firstLine, 0);
    EXPECT_EQ(f.text->placedLines().front().begin, 0u);
    EXPECT_TRUE(caretInBox());
}

TEST(InputField, LineBreaksPastTheBottomScrollAndASingleLineFieldNeverScrolls) {
    struct Case {
        bool multiLine;
        const char* typed;
        int firstLine;  // scrolled out at the top afterwards
    };
    for (const Case& c : {Case{true, "a\nb\nc\nd\ne", 2}, Case{true, "a\nb\nc\n", 1}, Case{true, "a\nb\nc", 0},
                          Case{false, "one two three four five six seven", 0}}) {
        SCOPED_TRACE(c.typed);
        Form f(c.multiLine, {300, 170});
        f.input->characterLimit = 0;
        f.Tap(f.field);
        f.Type(c.typed);
        EXPECT_EQ(f.input->text, c.typed);
        EXPECT_EQ(f.text->firstLine, c.firstLine);
        ASSERT_FALSE(f.text->placedLines().empty());
        // The top line shown starts just after the breaks of the lines scrolled out.
        size_t begin = 0;
        for (int k = 0; k < c.firstLine; ++k) begin = std::string_view(c.typed).find('\n', begin) + 1;
        EXPECT_EQ(f.text->placedLines().front().begin, begin);
    }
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

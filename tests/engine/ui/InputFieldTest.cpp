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
    Form() {
        field = ImageNode("Name", nullptr, {0, 200}, {600, 100})->gameObject();
        auto* label = Node("Text", field, {}, {560, 80});
        text = label->AddComponent<engine::Text>();
        text->font = te->Get<engine::Resources>().LoadFont("Fonts/OpenSans-Regular");
        auto* hint = Node("Placeholder", field, {}, {560, 80})->AddComponent<engine::Text>();
        hint->text = "Your name";
        input = field->AddComponent<engine::InputField>();
        input->textComponent = text;
        input->placeholder = hint;
        input->characterLimit = 5;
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

}  // namespace

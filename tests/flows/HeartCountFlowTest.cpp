#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

const engine::Text* TextAt(Game& game, const std::string& path) {
    const std::string full = game.Query(path)["path"].get<std::string>();
    engine::GameObject* node = game.engine().scenes().active().FindByPath(full);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

// Where a one-line label's letters run on the screen, from its rectangle, its alignment
// and the width its line takes (the rectangle itself can be much wider than the digits).
struct Span {
    float left, right;
};

Span LettersOf(const engine::Text& text, engine::Rect rect, float unit) {
    const float width = text.preferredWidth() * unit;
    switch (static_cast<int>(text.alignment) % 3) {
        case 0: return {rect.x, rect.x + width};
        case 1: return {rect.x + (rect.width - width) / 2, rect.x + (rect.width + width) / 2};
        default: return {rect.x + rect.width - width, rect.x + rect.width};
    }
}

// A heart with its count beside it: the digits keep clear of the heart by at least a
// quarter of their size, so they read as a count and not as part of the picture.
struct HeartAndCount {
    const char* scene;
    const char* heart;
    const char* count;
    bool countOnTheRight;
    bool centredTogether;  // the pair is the middle of its panel
};

std::ostream& operator<<(std::ostream& out, const HeartAndCount& c) { return out << c.scene; }

class HeartCountFlow : public ::testing::TestWithParam<HeartAndCount> {};

TEST_P(HeartCountFlow, TheCountStandsClearOfItsHeart) {
    const HeartAndCount& c = GetParam();
    Game game = Game::FreshPlayer().AtScene(c.scene);
    game.Advance(4);  // the dialog is in and a lost life has broken its heart
    const engine::Rect heart = game.Rect(c.heart);
    const engine::Rect label = game.Rect(c.count);
    const engine::Text* text = TextAt(game, c.count);
    ASSERT_NE(text, nullptr) << c.count;
    const float unit = label.width / text->transform().rect().width;  // pixels per canvas unit
    const Span digits = LettersOf(*text, label, unit);
    const float gap = c.countOnTheRight ? digits.left - (heart.x + heart.width) : heart.x - digits.right;
    EXPECT_GE(gap, text->fontSize / 4 * unit) << c.scene << ": " << gap << " pixels between the heart and its count";
    if (c.centredTogether) {
        const float left = c.countOnTheRight ? heart.x : digits.left;
        const float right = c.countOnTheRight ? digits.right : heart.x + heart.width;
        EXPECT_NEAR((left + right) / 2, 540, 4) << c.scene << ": the heart and its count as one group";
    }
}

INSTANTIATE_TEST_SUITE_P(
    LivesDialogs, HeartCountFlow,
    ::testing::Values(HeartAndCount{"LoseEnergyDialogPreview", "LoseEnergyDialog/panel/Heart/Icon",
                                    "LoseEnergyDialog/panel/Heart/Count", true, true},
                      HeartAndCount{"EnergyDialogPreview", "EnergyDialog/panel/Content/Normal/Buttons/Refill/Heart",
                                    "EnergyDialog/panel/Content/Normal/Buttons/Refill/Amount", false, false}),
    [](const ::testing::TestParamInfo<HeartAndCount>& param) {
        return std::string(param.param.scene).substr(0, std::string(param.param.scene).find("Preview"));
    });

}  // namespace

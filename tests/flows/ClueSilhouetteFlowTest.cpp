#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/NodeFinder.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "game/levelplay/ClueCacheManager.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ClueSlotFiller.h"
#include "game/ui/WinDialog.h"
#include "game/ui/dialogs/Dialog.h"
#include "tests/flows/StoryFlowSupport.h"

namespace {

using casebook::test::AssetsWithout;
using casebook::test::Game;
using casebook::test::OpenLevel;
using casebook::test::Screenshot;

double Luminance(uint32_t rgba) {
    return (0.2126 * (rgba >> 24 & 0xFF) + 0.7152 * (rgba >> 16 & 0xFF) + 0.0722 * (rgba >> 8 & 0xFF)) / 255.0;
}

int ChannelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {24, 16, 8})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return most;
}

// How a clue picture node is drawn, found by drawing the screen with it and without it: the
// pixels it changes are the ones it covers. Measured over the card's own rectangle (the clue
// canvas fitted into the node, as the image keeps its aspect).
struct Drawn {
    double covered = 0;          // share of the card's pixels the node changes
    int cornersCovered = 0;      // of the four points 8 % in from the card's corners
    double coveredLight = 0;     // mean luminance of the covered pixels, 0 dark .. 1 light
    double pictureDistance = 1;  // mean channel distance (0..1) from the clue's picture where it is opaque
};

Drawn Measure(Game& game, engine::GameObject& node, const std::string& key) {
    const engine::Rect box = game.Rect(app::NodeFinder::PathOf(node));
    const float scale = std::min(box.width / 267.0f, box.height / 286.0f);
    const engine::Rect card{box.x + (box.width - 267 * scale) / 2, box.y + (box.height - 286 * scale) / 2, 267 * scale,
                            286 * scale};
    auto with = Screenshot(game);
    node.SetActive(false);
    auto without = Screenshot(game);
    node.SetActive(true);
    Drawn d;
    if (!with || !without || card.width < 20) {
        ADD_FAILURE() << "no screenshot or no room for the card: " << card.width;
        return d;
    }
    auto picture = game::ClueCacheManager::Instance().GetSprite(key);
    const int x0 = static_cast<int>(std::ceil(card.x)), y0 = static_cast<int>(std::ceil(card.y));
    const int x1 = static_cast<int>(card.x + card.width), y1 = static_cast<int>(card.y + card.height);
    int covered = 0, total = 0, compared = 0;
    double light = 0, distance = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ++total;
            const uint32_t drawn = with->GetPixel(x, y);
            if (ChannelDistance(drawn, without->GetPixel(x, y)) > 12) {
                ++covered;
                light += Luminance(drawn);
            }
            if (!picture) continue;
            const engine::Texture& source = *picture->texture();
            const int u = std::clamp(static_cast<int>((x + 0.5f - card.x) / scale), 0, source.width() - 1);
            const int v = std::clamp(static_cast<int>((y + 0.5f - card.y) / scale), 0, source.height() - 1);
            const uint32_t want = source.GetPixel(u, v);
            if ((want & 0xFF) < 255) continue;
            ++compared;
            distance += ChannelDistance(drawn, want) / 255.0;
        }
    }
    d.covered = total ? static_cast<double>(covered) / total : 0;
    d.coveredLight = covered ? light / covered : 0;
    d.pictureDistance = compared ? distance / compared : 1;
    for (float fx : {0.08f, 0.92f}) {
        for (float fy : {0.08f, 0.92f}) {
            const int x = static_cast<int>(card.x + fx * card.width), y = static_cast<int>(card.y + fy * card.height);
            d.cornersCovered += ChannelDistance(with->GetPixel(x, y), without->GetPixel(x, y)) > 12 ? 1 : 0;
        }
    }
    return d;
}

// A silhouette is the object's outline in dark ink: some of the card, not all of it, none
// of its corners, and not the clue's picture.
void ExpectSilhouette(const Drawn& d, const std::string& what) {
    EXPECT_GT(d.covered, 0.03) << what << ": the silhouette must show";
    EXPECT_LT(d.covered, 0.85) << what << ": a silhouette covering the whole card is a square";
    EXPECT_EQ(d.cornersCovered, 0) << what;
    EXPECT_LT(d.coveredLight, 0.4) << what << ": a silhouette is dark";
    EXPECT_GT(d.pictureDistance, 0.15) << what << ": the silhouette gives the clue's picture away";
}

// A shown clue is drawn as its own picture, card and all (where the card is opaque).
void ExpectPicture(const Drawn& d, const std::string& what) {
    EXPECT_LT(d.pictureDistance, 0.08) << what << ": drawn unlike the clue's picture";
}

// The clue picture below a slot: the image node of that name.
engine::GameObject* ClueNodeOf(engine::GameObject* slot, const char* name) {
    if (!slot) return nullptr;
    for (engine::Image* image : slot->GetComponentsInChildren<engine::Image>())
        if (image->gameObject()->name() == name) return image->gameObject();
    return nullptr;
}

template <typename T>
T* OpenDialog() {
    for (game::Dialog* dialog : game::Dialog::OpenDialogs())
        if (auto* wanted = dynamic_cast<T*>(dialog)) return wanted;
    return nullptr;
}

// Chapter 1 replayed after its first clue's level: the case file shows that clue dark and
// the later ones framed (a replay marks what was found before).
Game ReplayAfterTheFirstClue(const std::vector<casebook::test::ShippedClue>& clues,
                             const std::filesystem::path& assets = CASEBOOK_ASSETS_DIR) {
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithAssets(assets)
                    .WithPref("passed_lvl", clues[0].position)
                    .WithPref("current_lvl", clues[0].position + 1);
    EXPECT_EQ(OpenLevel(game, 1, 1)["ready"], true);
    game.Advance(1);
    return game;
}

TEST(ClueSilhouetteFlow, TheCaseFileDrawsAClueToFindAsItsObjectsOutlineAndAFramedOneAsItsPicture) {
    const auto clues = casebook::test::ChapterClues(1);
    ASSERT_GE(clues.size(), 2u);
    Game game = ReplayAfterTheFirstClue(clues);
    auto* file = OpenDialog<game::CaseInfoDialog>();
    ASSERT_NE(file, nullptr);
    engine::GameObject* dark = ClueNodeOf(file->cluesImages[0].Get(), game::ClueSlotFiller::CLUE_NODE);
    engine::GameObject* shown = ClueNodeOf(file->cluesImages[1].Get(), game::ClueSlotFiller::CLUE_NODE);
    ASSERT_TRUE(dark && shown);
    ExpectSilhouette(Measure(game, *dark, clues[0].key), clues[0].key);
    ExpectPicture(Measure(game, *shown, clues[1].key), clues[1].key);
}

TEST(ClueSilhouetteFlow, AClueWithoutAShapeIsStillDarkenedWhole) {
    const auto clues = casebook::test::ChapterClues(1);
    ASSERT_GE(clues.size(), 2u);
    AssetsWithout assets({"Clues/" + clues[0].key + "_shape.png"});
    Game game = ReplayAfterTheFirstClue(clues, assets.path());
    auto* file = OpenDialog<game::CaseInfoDialog>();
    ASSERT_NE(file, nullptr);
    engine::GameObject* dark = ClueNodeOf(file->cluesImages[0].Get(), game::ClueSlotFiller::CLUE_NODE);
    ASSERT_NE(dark, nullptr);
    // The whole card, tinted: the look of a clue picture that has no shape beside it.
    const Drawn d = Measure(game, *dark, clues[0].key);
    EXPECT_GT(d.covered, 0.85);
    EXPECT_EQ(d.cornersCovered, 4);
    EXPECT_LT(d.coveredLight, 0.4);
    EXPECT_GT(d.pictureDistance, 0.15);
}

TEST(ClueSilhouetteFlow, TheWinDialogShowsTheCluesFoundAndTheOutlinesOfTheRest) {
    // Winning the first clue's level finds that clue; the chapter's others are still to find.
    const auto clues = casebook::test::ChapterClues(1);
    ASSERT_GE(clues.size(), 2u);
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("current_lvl", clues[0].position)
                    .WithPref("passed_lvl", clues[0].position - 1)
                    .WithPref("is_rate_us", 1);
    ASSERT_EQ(OpenLevel(game, 1, clues[0].position)["ready"], true);
    casebook::test::FindAll(game);
    for (int frame = 0; frame < 900 && !game.DialogOpen("WinDialog"); ++frame) game.Frames(1);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    game.Advance(1.5);
    auto* win = OpenDialog<game::WinDialog>();
    ASSERT_NE(win, nullptr);
    ASSERT_GE(win->clues.size(), clues.size());
    for (size_t i = 0; i < clues.size(); ++i) {
        engine::GameObject* node = ClueNodeOf(win->clues[i].Get(), "ClueImage");
        ASSERT_NE(node, nullptr) << clues[i].key;
        const Drawn d = Measure(game, *node, clues[i].key);
        if (i == 0) {
            ExpectPicture(d, clues[i].key);
        } else {
            ExpectSilhouette(d, clues[i].key);
        }
    }
}

}  // namespace

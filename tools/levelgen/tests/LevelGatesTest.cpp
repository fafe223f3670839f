/*
 * Builds small levels in memory, runs GateCheck over them and compares the gates that fail with
 * the ones expected. Scene draws the untouched picture, FixtureLevel::Edit stacks changes on a
 * copy of it, and Passing chains five edits into a level that should break no gate. The breach
 * test then spoils a new Passing level for each gate, relying on the fixed order of those five
 * edits. The last test goes through the command line instead, with two picture files on disk.
 */
#include "Commands.h"
#include "Fixtures.h"
#include "GateCheck.h"
#include "Imaging.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <functional>
#include <set>
#include <sstream>

namespace levelgen {
namespace {

// Where the five differences of a fixture level sit: apart, inside, on the objects of the picture.
const cv::Point PLACES[5] = {{200, 200}, {540, 200}, {880, 200}, {300, 520}, {780, 520}};
const cv::Scalar RED(40, 40, 210), BLUE(200, 90, 30), GREEN(60, 170, 60), YELLOW(40, 200, 230);

// A calm, gently shaded wall with a coloured object at each place (BGR, picture size).
cv::Mat Wall() {
    // The shading is slow enough to stay calm and never wraps a byte: over 1080 x 720 blue runs
    // from 150 to 176, green from 165 to 182 and red from 175 down to 164.
    cv::Mat wall(PICTURE_HEIGHT, PICTURE_WIDTH, CV_8UC3);
    for (int y = 0; y < wall.rows; ++y) {
        for (int x = 0; x < wall.cols; ++x) {
            wall.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uchar>(150 + x / 40), static_cast<uchar>(165 + y / 40),
                                                 static_cast<uchar>(175 - y / 60));
        }
    }
    return wall;
}

cv::Mat Scene() {
    cv::Mat picture = Wall();
    for (cv::Point p : PLACES) {
        cv::circle(picture, p, 30, RED, cv::FILLED);
    }
    return picture;
}

// The defaults describe an object resting on its surface at the expected size, which passes both
// placement gates. The breaches change one figure each: a gap of 23 px against the 6 allowed, or
// 60 px where 100 is expected, a factor of 100 / 60 = 1.67.
levelgates::Placement Standing(double gap = 0, double size = 60, double expected = 60) {
    levelgates::Placement p;
    p.surfaceGap = gap;
    p.size = size;
    p.expectedSize = expected;
    return p;
}

// A level built as the tool builds one: each edit drawn on the copy, kept where its feathered mask is.
struct FixtureLevel {
    Level level;

    FixtureLevel() {
        level.id = 900;
        level.base = Scene();
        // Assigning a cv::Mat shares its pixels, so without the clone every edit would also change
        // the base and no difference would be left to measure.
        level.edited = level.base.clone();
    }

    // Draws on a copy of the current edited picture, finds the pixels whose colour distance
    // exceeds 1, and blends the drawing back through the softened mask of those pixels. Starting
    // from the edited picture lets edits pile up without undoing each other. The centre is stored
    // as given and not worked out from the drawing, so the caller must keep the two in step.
    // Returns itself so calls can be chained.
    FixtureLevel& Edit(const std::string& kind, cv::Point centre, const std::function<void(cv::Mat&)>& draw,
                       std::optional<levelgates::Placement> placement = std::nullopt) {
        cv::Mat after = level.edited.clone();
        draw(after);
        cv::Mat changed = Imaging::DeltaE(level.edited, after) > 1.0f;
        Difference d;
        d.centre = centre;
        d.kind = kind;
        // Grown well past the change before softening, so no trace of what was there shows at its edge.
        d.mask = Imaging::Feather(changed, 4, 3);
        d.placement = placement;
        Imaging::Blend(level.edited, after, d.mask);
        level.differences.push_back(d);
        return *this;
    }
};

// Clean edits of five kinds, one at each place: a removal repainted from the wall, an added object,
// a recolour, a swap and a move.
void Remove(cv::Mat& m, cv::Point at) {
    // Takes the patch from the same coordinates of a new wall, so the shading joins without a
    // step. The 80 px square reaches 40 px from the centre and so covers the whole disc of radius
    // 30. The square must lie inside the picture.
    Wall()(cv::Rect(at.x - 40, at.y - 40, 80, 80)).copyTo(m(cv::Rect(at.x - 40, at.y - 40, 80, 80)));
}

// The order matters: the breaches below address these edits by index, and messages count from one,
// so index 1, the added object, is "difference 2".
FixtureLevel Passing() {
    FixtureLevel f;
    f.Edit("remove", PLACES[0], [](cv::Mat& m) { Remove(m, PLACES[0]); })
        .Edit(
            "add", PLACES[1] + cv::Point(0, -10),
            [](cv::Mat& m) { cv::circle(m, PLACES[1] + cv::Point(45, -20), 28, BLUE, cv::FILLED); }, Standing())
        .Edit("recolour", PLACES[2], [](cv::Mat& m) { cv::circle(m, PLACES[2], 30, GREEN, cv::FILLED); })
        .Edit("swap", PLACES[3],
              [](cv::Mat& m) {
                  // The disc must go first: it is 61 px wide and the new rectangle only 50, so red
                  // slivers would otherwise show on both sides.
                  Remove(m, PLACES[3]);
                  cv::rectangle(m, cv::Rect(PLACES[3] - cv::Point(25, 30), cv::Size(50, 60)), YELLOW, cv::FILLED);
              })
        .Edit("move", PLACES[4], [](cv::Mat& m) {
            // Old and new disc overlap, since the shift is 22 px and the radius 30. Without the
            // removal a red crescent would stay on the left and the object would look stretched,
            // not moved.
            Remove(m, PLACES[4]);
            cv::circle(m, PLACES[4] + cv::Point(22, 0), 30, RED, cv::FILLED);
        });
    return f;
}

// Collects names in a set, so a gate broken by several differences counts once.
std::set<std::string> Gates(const levelgates::Report& report) {
    std::set<std::string> out;
    for (const levelgates::Failure& f : report.failures) {
        out.insert(f.gate);
    }
    return out;
}

TEST(LevelGates, ACleanLevelOfFiveKindsPassesEveryGate) {
    Level level = Passing().level;
    levelgates::Report report = GateCheck::Check(level);
    EXPECT_TRUE(report.Passed()) << report.Text();
    EXPECT_NO_THROW(GateCheck::Require(level));
    // An assertion that stops the test, because the lines after it index into the measures.
    ASSERT_EQ(report.measures.size(), 5u);
    // The removal: its 60 px disc is the segment and the wall it leaves is as calm as around it.
    EXPECT_NEAR(report.measures[0].width, 61, 2);
    EXPECT_LT(report.measures[0].residue, 1.3);
}

// Each fixture breaks exactly one gate of the clean level; the tool refuses it naming the level,
// the difference, the gate, the figure and the limit.
struct Breach {
    // The message is looked up as a part of the error text, so it may stop before a figure that
    // depends on the exact blending.
    const char* gate;
    std::function<void(FixtureLevel&)> spoil;
    const char* message;
};

TEST(LevelGates, EachBrokenGateRefusesTheLevelWithItsFigures) {
    const cv::Point p = PLACES[1] + cv::Point(0, -10);
    // Rebuilds the level with another drawing for the added object. The old one is already blended
    // into the edited picture, so it starts from a fresh scene and copies the other four edits
    // over through their own masks. The loop keeps their order, so the new edit is still
    // difference 2. The result is assigned last because the loop reads from f throughout.
    auto replaceAdd = [p](FixtureLevel& f, const std::function<void(cv::Mat&)>& draw,
                          std::optional<levelgates::Placement> placement = Standing()) {
        FixtureLevel fresh;
        for (size_t i = 0; i < f.level.differences.size(); ++i) {
            if (i == 1) {
                fresh.Edit("add", p, draw, placement);
            } else {
                fresh.level.differences.push_back(f.level.differences[i]);
                Imaging::Blend(fresh.level.edited, f.level.edited, f.level.differences[i].mask);
            }
        }
        f = fresh;
    };
    // Each drawing is sized to break its own gate only. For segment-small, a radius of 19 gives a
    // box of 39 x 39 = 1521 px, which is 0.20 % of the 777600 px picture. The lambdas that capture
    // by reference use locals of this test and must not outlive it.
    const std::vector<Breach> breaches{
        {"unchanged", [&](FixtureLevel& f) { replaceAdd(f, [](cv::Mat&) {}); },
         "level 900, difference 2, unchanged: changes no pixel of the picture"},
        {"segment-small",
         [&](FixtureLevel& f) { replaceAdd(f, [p](cv::Mat& m) { cv::circle(m, p, 19, BLUE, cv::FILLED); }); },
         "level 900, difference 2, segment-small: segment 39 x 39 px is 0.20 % of the picture (needs at least 0.30 %)"},
        {"narrow",
         [&](FixtureLevel& f) {
             // At 20 x 120 = 2400 px the bar covers 0.31 % of the picture, just above the area
             // limit of 0.30 %, so only the rule on the shortest side is broken.
             replaceAdd(f,
                        [p](cv::Mat& m) { cv::rectangle(m, cv::Rect(p.x - 10, p.y - 60, 20, 120), BLUE, cv::FILLED); });
         },
         "level 900, difference 2, narrow: segment 20 x 120 px: its shortest side is 20 px (needs at least 32 px)"},
        {"faint",
         [&](FixtureLevel& f) {
             // A disc a shade darker than the wall it is put on.
             replaceAdd(f, [p](cv::Mat& m) {
                 // The wall at (540, 190) is (163, 169, 172), so the disc becomes (151, 157, 160):
                 // a change that is there but hard to see.
                 cv::Vec3b wall = Wall().at<cv::Vec3b>(p);
                 cv::Scalar shade(wall[0] - 12, wall[1] - 12, wall[2] - 12);
                 cv::circle(m, p + cv::Point(45, -20), 28, shade, cv::FILLED);
             });
         },
         "level 900, difference 2, faint: mean colour distance of the changed pixels is"},
        {"recolour-similar",
         [](FixtureLevel& f) {
             // A striped object whose bright stripes turn warm: the change is strong, the look the same.
             FixtureLevel fresh;
             cv::Mat& base = fresh.level.base;
             cv::Point c = PLACES[2];
             for (int x = -30; x < 30; ++x) {
                 // Integer division makes stripes three pixels wide, except the middle one: x from
                 // -2 to 2 all give 0, a bright stripe of five.
                 cv::line(base, c + cv::Point(x, -30), c + cv::Point(x, 30),
                          (x / 3) % 2 ? cv::Scalar(30, 30, 30) : cv::Scalar(235, 235, 235));
             }
             // The constructor copied the scene before the stripes were drawn, so the copy is
             // taken again. Otherwise the stripes themselves would count as a change.
             fresh.level.edited = base.clone();
             for (size_t i = 0; i < f.level.differences.size(); ++i) {
                 if (i == 2) {
                     fresh.Edit("recolour", c, [c, &base](cv::Mat& m) {
                         for (int y = -30; y <= 30; ++y) {
                             for (int x = -30; x < 30; ++x) {
                                 // Picks the bright stripes, 235 in the base, and leaves the dark
                                 // ones at 30, so the pattern survives the recolour.
                                 if (base.at<cv::Vec3b>(c + cv::Point(x, y))[0] > 200) {
                                     m.at<cv::Vec3b>(c + cv::Point(x, y)) = cv::Vec3b(150, 200, 240);
                                 }
                             }
                         }
                     });
                 } else {
                     fresh.level.differences.push_back(f.level.differences[i]);
                     Imaging::Blend(fresh.level.edited, f.level.edited, f.level.differences[i].mask);
                 }
             }
             f = fresh;
         },
         "level 900, difference 3, recolour-similar: colour similarity over the segment is"},
        {"residue",
         [](FixtureLevel& f) {
             // The object is gone but its outline stays drawn on the wall.
             FixtureLevel fresh;
             fresh.Edit("remove", PLACES[0], [](cv::Mat& m) {
                 Remove(m, PLACES[0]);
                 // Drawn after the removal, or the wall patch would cover it. At radius 29 the
                 // ring follows the old disc's rim.
                 cv::circle(m, PLACES[0], 29, cv::Scalar(110, 120, 130), 2);
             });
             for (size_t i = 1; i < f.level.differences.size(); ++i) {
                 fresh.level.differences.push_back(f.level.differences[i]);
                 Imaging::Blend(fresh.level.edited, f.level.edited, f.level.differences[i].mask);
             }
             f = fresh;
         },
         "level 900, difference 1, residue: the rim of the filled area has"},
        {"stray",
         [&](FixtureLevel& f) {
             replaceAdd(f, [p](cv::Mat& m) {
                 cv::circle(m, p + cv::Point(30, -10), 28, BLUE, cv::FILLED);
                 // A second shape in the same edit, so it belongs to the same mask. Its 12 x 12 =
                 // 144 px lie about 50 px to the left of the disc.
                 cv::rectangle(m, cv::Rect(p.x - 60, p.y + 40, 12, 12), GREEN, cv::FILLED);
             });
         },
         "level 900, difference 2, stray: 144 changed pixels lie apart from the difference (at most 40)"},
        {"edge",
         [&](FixtureLevel& f) {
             replaceAdd(f, [](cv::Mat& m) { cv::rectangle(m, cv::Rect(6, 270, 40, 60), BLUE, cv::FILLED); });
             f.level.differences[1].centre = cv::Point(PATCH_HALF, 300);
         },
         "level 900, difference 2, edge: centre (26, 300) is 26 px from the picture's edge (needs at least 40)"},
        {"spacing",
         [&](FixtureLevel& f) {
             replaceAdd(f, [](cv::Mat& m) { cv::circle(m, PLACES[0] + cv::Point(150, 0), 28, BLUE, cv::FILLED); });
             // The rebuild recorded p as the centre, so it is moved to where the disc was drawn:
             // (350, 200), 150 px from the first difference and far from the others.
             f.level.differences[1].centre = PLACES[0] + cv::Point(150, 0);
         },
         "level 900, difference 2, spacing: its centre is 150 units from difference 1's (needs at least 180)"},
        {"recolours",
         [](FixtureLevel& f) {
             // With the edit at index 2 this makes three recolours. Recolour, add and move remain,
             // so the kinds gate still has its three.
             f.level.differences[0].kind = "recolour";
             f.level.differences[3].kind = "recolour";
         },
         "level 900, recolours: 3 of its differences are recolours (at most 2)"},
        {"kinds",
         [](FixtureLevel& f) {
             // Index 0 stays a removal, which leaves two kinds. Only the labels change, not the
             // pixels.
             for (size_t i = 1; i < f.level.differences.size(); ++i) {
                 f.level.differences[i].kind = "swap";
             }
         },
         "level 900, kinds: 2 kinds of change (needs at least 3): remove, swap"},
        {"support", [](FixtureLevel& f) { f.level.differences[1].placement = Standing(23); },
         "level 900, difference 2, support: the object's lowest point is 23 px from the nearest surface (at most 6)"},
        {"scale", [](FixtureLevel& f) { f.level.differences[1].placement = Standing(0, 60, 100); },
         "level 900, difference 2, scale: the object is 60 px where the scene's scale gives 100 px (factor 1.67, "
         "at most 1.35)"},
    };
    for (const Breach& b : breaches) {
        // A new level for each breach, so that one fault cannot carry over into the next.
        FixtureLevel f = Passing();
        b.spoil(f);
        levelgates::Report report = GateCheck::Check(f.level);
        // Compares the whole set: a fixture that also trips a neighbouring gate fails here.
        EXPECT_EQ(Gates(report), std::set<std::string>{b.gate}) << b.gate << ":\n" << report.Text();
        try {
            GateCheck::Require(f.level);
            // Records the failure without leaving the loop, so the remaining breaches are still
            // tried.
            ADD_FAILURE() << b.gate << ": the level was accepted";
        } catch (const LevelError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << b.gate << ": " << e.what();
        }
    }
}

TEST(LevelGates, NoPatchCanMakeASegmentTooLargeSoTheCeilingIsCheckedOnItsOwn) {
    // A patch is 135 px square, 2.3 % of the picture: under the 12 % ceiling by construction.
    levelgates::Limits tight;
    // Of the 777600 px picture 0.004 is about 3110 px, and the removed disc's box of 61 x 61 =
    // 3721 px is above that. The other limits keep their defaults.
    tight.maxShare = 0.004;
    levelgates::Report report = GateCheck::Check(Passing().level, tight);
    std::set<std::string> gates = Gates(report);
    EXPECT_EQ(gates, std::set<std::string>{"segment-large"}) << report.Text();
}

TEST(LevelGates, TheToolWritesNothingForALevelThatBreaksAGate) {
    std::filesystem::path dir = test::TempFolder("gates_pair");
    cv::Mat original = Scene(), edited = original.clone();
    cv::circle(edited, PLACES[0], 30, GREEN, cv::FILLED);
    cv::circle(edited, PLACES[3], 12, BLUE, cv::FILLED);  // too small to find fairly
    // PNG is lossless, so the two files differ only where the discs were drawn.
    cv::imwrite((dir / "a.png").string(), original);
    cv::imwrite((dir / "b.png").string(), edited);
    std::ostringstream out, err;
    int code = Commands::Run({"pair", (dir / "a.png").string(), (dir / "b.png").string(), "--id", "7", "--assets",
                              (dir / "assets").string(), "--measured", (dir / "m.json").string()},
                             out, err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("breaks a level gate: segment-small: segment"), std::string::npos) << err.str();
    // The folder was emptied at the start, so a catalogue found here could only come from this
    // run.
    EXPECT_FALSE(std::filesystem::exists(dir / "assets/levels.json"));
}

}  // namespace
}  // namespace levelgen

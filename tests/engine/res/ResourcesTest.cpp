/*
 * Checks how the resource module finds, decodes, caches and releases assets, working on real files
 * in a scratch asset folder. The tests write their files first, ask for them by extensionless path
 * through res(), and then look at the folder's captured log to see what was reported. Caching is
 * checked by pointer identity: the same path must give the same object until the cache is cleared
 * or the asset is unloaded. One test component, registered once per process, gives the JSON
 * templates a node reference, a sprite, a prefab and a number to set.
 */
#include "engine/res/Resources.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/TemplateLoader.h"
#include "tests/engine/res/AssetFolder.h"

using namespace engine;
using casebook::test::AssetFolder;

namespace {

// A component with one field of each kind a template can set.
class ResTestPanel : public Component {
public:
    // Templates give this as a node path inside their own tree, such as "Inner/Button", and
    // loading turns it into a reference to that node.
    Ref<GameObject> target;
    // Shares ownership of the sprite, so a template or a live copy keeps it loaded. The unloading
    // test counts on this.
    std::shared_ptr<Sprite> icon;
    // Refers to the cached template itself, whereas a "template" entry among a node's children
    // makes a copy.
    PrefabRef mark;
    // Starts at 0, so the nonzero values read back below must have come from a template or an
    // edit.
    int count = 0;
};

// The registry is global and SetUp calls this before each test, so the once_flag keeps the type
// from being registered twice. The strings are the member names used in the JSON templates; a name
// not listed here, such as "colour", is reported as an unknown field.
void RegisterTestTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry::Global()
            .Add<ResTestPanel>("ResTestPanel")
            .Field("target", &ResTestPanel::target)
            .Field("icon", &ResTestPanel::icon)
            .Field("mark", &ResTestPanel::mark)
            .Field("count", &ResTestPanel::count);
    });
}

// GoogleTest builds a new fixture object for each test, so each has its own AssetFolder, while the
// component registration lasts for the whole process.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
    // The arrow reaches the engine side, with Get and RunFrames; the dot reaches the folder's own
    // file helpers and captured log.
    Resources& res() { return folder->Get<Resources>(); }
    AssetFolder folder;
};

// Each competing pair differs only in its extension, so the winner shows the order: json before
// txt, png before jpg, wav before ogg. The order of writing plays no part, since win.ogg is
// written first and still loses.
TEST_F(ResourcesTest, ResolveTriesExtensionsInTheFixedOrder) {
    folder.Write("levels.json", "[]");
    folder.Write("levels.txt", "text");
    folder.WritePng("Clues/knife.png", 2, 2, 0xFF0000FF);
    folder.Write("Clues/knife.jpg", "not looked at");
    folder.Write("Story/intro.bytes", "b");
    folder.Write("Sounds/win.ogg", "o");
    folder.Write("Sounds/win.wav", "w");

    EXPECT_EQ(res().Resolve("levels").filename(), "levels.json");
    EXPECT_EQ(res().Resolve("Clues/knife").filename(), "knife.png");
    EXPECT_EQ(res().Resolve("Story/intro").filename(), "intro.bytes");
    EXPECT_EQ(res().Resolve("Sounds/win").filename(), "win.wav");
    EXPECT_TRUE(res().Resolve("missing").empty());
    EXPECT_TRUE(res().Resolve("Clues").empty());    // a folder is not an asset
    EXPECT_FALSE(res().Exists("Clues/knife.png"));  // callers never give the extension
}

// A text asset need not be text: the same call returns a PNG undecoded, and the caller decodes the
// bytes itself.
TEST_F(ResourcesTest, TextAssetsAreTheRawBytesAndAreCached) {
    std::vector<uint8_t> png = AssetFolder::SolidPng(3, 2, 0x00FF00FF);
    folder.WriteBytes("Diffs/001_001.png", png);
    folder.Write("levels.json", R"([{"id": 1}])");

    auto diff = res().LoadTextAsset("Diffs/001_001");
    ASSERT_NE(diff, nullptr);
    EXPECT_EQ(diff->bytes(), png);
    EXPECT_EQ(diff->name(), "001_001");
    auto decoded = Texture::Decode(diff->bytes());
    ASSERT_NE(decoded, nullptr);
    // (2, 1) is the last pixel of a 3 by 2 picture, so this also shows that the whole picture was
    // decoded.
    EXPECT_EQ(decoded->GetPixel(2, 1), 0x00FF00FFu);

    auto levels = res().LoadTextAsset("levels");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->text(), R"([{"id": 1}])");
    EXPECT_EQ(res().LoadTextAsset("levels"), levels);
    EXPECT_EQ(res().LoadTextAsset("nothing"), nullptr);
    // Asking for a text asset that does not exist gives null quietly, unlike a missing template,
    // which is logged.
    EXPECT_TRUE(folder.logged.empty());

    // The variable still holds the old object, so its address cannot be reused and a different
    // pointer proves a fresh load.
    res().ClearCache();
    EXPECT_NE(res().LoadTextAsset("levels"), levels);
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheAssetsFolderAreRefused) {
    // A file that an escaping path would reach, next to the assets folder.
    {
        // The temporary streams are destroyed at the end of their statements, which closes and
        // flushes both files before anything is loaded.
        std::ofstream(folder.scratch() / "secret.txt") << "password";
        std::ofstream(folder.assets() / "inside.txt") << "fine";
    }
    // A control: a plain path into the same folder loads, so the nulls below come from the form of
    // the path and not from a bad setup.
    ASSERT_NE(res().LoadTextAsset("inside"), nullptr);
    // Covers parent steps at the start and in the middle, an absolute path, a dot segment, an
    // empty segment, a trailing slash, a backslash, a drive letter and the empty path. "./inside"
    // and "inside/" would find a real file if they were tidied up first, but they are refused as
    // written.
    const char* paths[] = {"../secret", "Dialogs/../../secret", "/etc/hostname", "..", "./inside", "a//b",
                           "inside/",   "..\\secret",           "C:/secret",     ""};
    for (const char* p : paths) {
        EXPECT_FALSE(Resources::IsValidPath(p)) << p;
        EXPECT_EQ(res().LoadTextAsset(p), nullptr) << p;
        EXPECT_EQ(res().LoadTexture(p), nullptr) << p;
        EXPECT_EQ(res().LoadPrefab(p), nullptr) << p;
        EXPECT_FALSE(res().Exists(p)) << p;
    }
    // At least one rather than exactly one, because "Dialogs/../../secret" contains the same text.
    EXPECT_GE(folder.LoggedContaining("../secret"), 1);
    std::string captured;
    // The callback reports a refused path as a null bundle. The string starts empty, so "none"
    // also proves that the callback ran within the one frame.
    res().LoadBundleAsync("../../secret", [&](std::shared_ptr<AssetBundle> b) { captured = b ? "bundle" : "none"; });
    folder->RunFrames(1);
    EXPECT_EQ(captured, "none");
    // Only the form is judged, as none of these files was written here. Spaces are allowed, and so
    // are two dots inside a name, because "x..y" is not a parent step.
    for (const char* ok : {"levels", "Dialogs/WinDialog", "pictures/pack_002", "UI/a b", "x..y/z"})
        EXPECT_TRUE(Resources::IsValidPath(ok)) << ok;
}

TEST_F(ResourcesTest, TexturesAndSpritesAreDecodedOnceAndShareTheirTexture) {
    folder.WritePng("UI/button.png", 40, 20, 0x336699FF);
    folder.WritePng("UI/frame.png", 64, 64, 0xFFFFFFFF);
    folder.Write("UI/frame.sprite.json", R"({"pivot": [0, 1], "border": [8, 6, 8, 6], "pixelsPerUnit": 200})");

    auto texture = res().LoadTexture("UI/button");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "button");
    EXPECT_EQ(texture->GetPixel(39, 19), 0x336699FFu);
    EXPECT_EQ(res().LoadTexture("UI/button"), texture);

    auto button = res().LoadSprite("UI/button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->texture(), texture);
    // Without a sidecar file the sprite covers the whole 40 by 20 picture, with its pivot in the
    // centre and 100 pixels per unit.
    EXPECT_EQ(button->rect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(button->pivot(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(button->pixelsPerUnit(), 100);
    EXPECT_EQ(res().LoadSprite("UI/button"), button);

    auto frame = res().LoadSprite("UI/frame");
    ASSERT_NE(frame, nullptr);
    // The values in frame.sprite.json replace those defaults, for example 200 pixels per unit in
    // place of 100.
    EXPECT_EQ(frame->pivot(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(frame->border().left, 8);
    EXPECT_FLOAT_EQ(frame->border().top, 6);
    EXPECT_FLOAT_EQ(frame->pixelsPerUnit(), 200);
}

// A failure is remembered like a success. Three rounds ask for the broken picture six times, as
// texture and as sprite, yet one line is logged.
TEST_F(ResourcesTest, UnreadablePicturesAndSidecarsAreLoggedOnceAndGiveNull) {
    // Begins with the real PNG signature, so the failure comes from the missing content after it.
    folder.Write("UI/broken.png", "\x89PNG\r\n\x1a\n then nothing");
    folder.WritePng("UI/odd.png", 8, 8, 0xFFFFFFFF);
    // The picture itself is fine, but a pivot needs two numbers. The faulty sidecar makes the
    // whole sprite null instead of falling back to the default pivot.
    folder.Write("UI/odd.sprite.json", R"({"pivot": [0.5]})");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(res().LoadTexture("UI/broken"), nullptr);
        EXPECT_EQ(res().LoadSprite("UI/broken"), nullptr);
        EXPECT_EQ(res().LoadSprite("UI/odd"), nullptr);
    }
    EXPECT_EQ(folder.LoggedContaining("broken.png"), 1);
    EXPECT_EQ(folder.LoggedContaining("UI/odd.sprite.json: member 'pivot'"), 1);
}

TEST_F(ResourcesTest, AudioClipsAndFontsLoadByPath) {
    // Holds only header-like text and no samples, so loading a clip must not depend on decoding
    // its sound.
    folder.Write("Sounds/click.wav", "RIFF....WAVEdata");
    auto click = res().LoadAudioClip("Sounds/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "click");
    EXPECT_EQ(res().LoadAudioClip("Sounds/click"), click);
    EXPECT_EQ(res().LoadAudioClip("Sounds/none"), nullptr);

    // The font loader needs a genuine font, so the bytes are borrowed from the project's assets
    // and written under another name. The name expected below is therefore that of the file,
    // "Body".
    std::ifstream in(std::string(CASEBOOK_ASSETS_DIR) + "/Fonts/OpenSans-Regular.ttf", std::ios::binary);
    // Braces are needed here: with parentheses the line could be parsed as a function declaration.
    std::vector<uint8_t> ttf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    folder.WriteBytes("Fonts/Body.ttf", ttf);
    folder.Write("Fonts/Fake.otf", "not a font");
    auto font = res().LoadFont("Fonts/Body");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "Body");
    EXPECT_TRUE(font->HasGlyph(U'Q'));
    EXPECT_EQ(res().LoadFont("Fonts/Body"), font);
    EXPECT_EQ(res().LoadFont("Fonts/Fake"), nullptr);
    EXPECT_EQ(folder.LoggedContaining("Fake.otf"), 1);
}

TEST_F(ResourcesTest, TemplatesAreCachedAndResolveSpritesAndNestedTemplates) {
    folder.WritePng("UI/icon.png", 4, 4, 0xFF00FFFF);
    folder.Write("Prefabs/Mark.json", R"({"name": "Mark", "components": [{"type": "ResTestPanel", "count": 2}]})");
    folder.Write("Prefabs/Panel.json", R"({
        "format": 1, "name": "Panel",
        "components": [{"type": "ResTestPanel", "target": "Inner/Button", "icon": "UI/icon",
                        "mark": "Prefabs/Mark", "count": 5}],
        "children": [
            {"name": "Inner", "children": [{"name": "Button"}]},
            {"template": "Prefabs/Mark", "rect": {"pos": [10, 20]}}
        ]})");

    GameObject* panel = res().LoadPrefab("Prefabs/Panel");
    ASSERT_NE(panel, nullptr) << (folder.logged.empty() ? "" : folder.logged[0]);
    EXPECT_EQ(res().LoadPrefab("Prefabs/Panel"), panel);
    // A loaded template stays out of the live scene; only what Instantiate makes from it is live.
    EXPECT_FALSE(panel->isLive());
    auto* c = panel->GetComponent<ResTestPanel>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->target.Get(), panel->Find("Inner/Button"));
    // Pointer equality shows that the template shares the cached sprite instead of decoding its
    // own.
    EXPECT_EQ(c->icon, res().LoadSprite("UI/icon"));
    EXPECT_EQ(c->mark.Get(), res().LoadPrefab("Prefabs/Mark"));
    // The nested copy is a copy: it carries the template's component, not the template node itself.
    GameObject* nested = panel->Find("Mark");
    ASSERT_NE(nested, nullptr);
    EXPECT_NE(nested, res().LoadPrefab("Prefabs/Mark"));
    ASSERT_NE(nested->GetComponent<ResTestPanel>(), nullptr);
    EXPECT_EQ(nested->GetComponent<ResTestPanel>()->count, 2);
    // Mark.json sets no position, so this one comes from the "rect" beside the "template" entry,
    // applied on top of the copy.
    EXPECT_EQ(nested->transform().anchoredPosition, Vec2(10, 20));
    EXPECT_TRUE(folder.logged.empty());
}

// LoadPrefab hands out the cached object itself, so an edit stays in the cache. Instantiate copies
// the state at the time of the call: the first copy keeps 1, the second gets 7 and the new name.
TEST_F(ResourcesTest, EditingTheCachedTemplateChangesLaterCopiesOnly) {
    folder.Write("Prefabs/Mark.json", R"({"name": "Mark", "components": [{"type": "ResTestPanel", "count": 1}]})");
    GameObject* prefab = res().LoadPrefab("Prefabs/Mark");
    ASSERT_NE(prefab, nullptr);
    GameObject* before = GameObject::Instantiate(*prefab);
    prefab->GetComponent<ResTestPanel>()->count = 7;
    prefab->SetName("EditedMark");
    GameObject* after = GameObject::Instantiate(*res().LoadPrefab("Prefabs/Mark"));
    EXPECT_EQ(before->GetComponent<ResTestPanel>()->count, 1);
    EXPECT_EQ(after->GetComponent<ResTestPanel>()->count, 7);
    EXPECT_EQ(after->name(), "EditedMark");
    EXPECT_TRUE(after->isLive());
}

// What a long run releases: a template used per level, and the pictures and sprites only it
// (or a caller that let go) held; what a cached template or a live copy holds stays shared.
TEST_F(ResourcesTest, UnloadingDropsOnlyWhatNothingElseHolds) {
    folder.WritePng("UI/kept.png", 4, 4, 0xFF00FFFF);
    folder.WritePng("Levels/Thumbs/Level_001.png", 8, 8, 0x00FF00FF);
    folder.WritePng("UI/loose.png", 2, 2, 0x0000FFFF);
    folder.WritePng("UI/held.png", 2, 2, 0xFFFF00FF);
    folder.Write("Prefabs/Panel.json",
                 R"({"name": "Panel", "components": [{"type": "ResTestPanel", "icon": "UI/kept"}]})");
    folder.Write(
        "Levels/Picture_001.json",
        R"({"name": "Picture_001", "components": [{"type": "ResTestPanel", "icon": "Levels/Thumbs/Level_001", "count": 1}]})");
    ASSERT_NE(res().LoadPrefab("Prefabs/Panel"), nullptr);
    GameObject* level = res().LoadPrefab("Levels/Picture_001");
    ASSERT_NE(level, nullptr);
    level->GetComponent<ResTestPanel>()->count = 9;  // an edit of the cached template
    GameObject* shown = GameObject::Instantiate(*level);
    // Weak pointers watch the assets without keeping them loaded. The strong pointer to "UI/held"
    // below is deliberate: it plays a caller that has not let go.
    std::weak_ptr<Sprite> thumb = level->GetComponent<ResTestPanel>()->icon;
    std::weak_ptr<Sprite> kept = res().LoadSprite("UI/kept");
    std::weak_ptr<Texture> loose = res().LoadTexture("UI/loose");
    std::shared_ptr<Texture> held = res().LoadTexture("UI/held");

    // The pointer to the level template belongs to the cache, so it is not used after this line.
    res().UnloadPrefab("Levels/Picture_001");
    // Only the loose picture had no holder; the copy on screen still holds the thumbnail.
    EXPECT_EQ(res().UnloadUnusedAssets(), 1u);
    EXPECT_TRUE(loose.expired());
    EXPECT_FALSE(thumb.expired());
    EXPECT_EQ(shown->GetComponent<ResTestPanel>()->icon, thumb.lock());
    EXPECT_EQ(shown->GetComponent<ResTestPanel>()->count, 9);

    // The frame gives the destroyed copy the chance to release its sprite before the next count.
    GameObject::Destroy(shown);
    folder->RunFrames(1);
    // The sprite holds its texture, so the texture becomes unused only once the sprite is gone; a
    // single call has to release both.
    EXPECT_EQ(res().UnloadUnusedAssets(), 2u);  // the thumbnail's sprite and its picture
    EXPECT_TRUE(thumb.expired());
    // The cached Panel template still holds this sprite, although no live copy of it exists.
    EXPECT_FALSE(kept.expired());
    EXPECT_EQ(res().LoadSprite("UI/kept"), kept.lock());
    EXPECT_EQ(res().LoadTexture("UI/held"), held);

    // Loaded again, everything reads afresh: the template without the edit.
    GameObject* again = res().LoadPrefab("Levels/Picture_001");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponent<ResTestPanel>()->count, 1);
    ASSERT_NE(again->GetComponent<ResTestPanel>()->icon, nullptr);
    EXPECT_EQ(again->GetComponent<ResTestPanel>()->icon->texture()->GetPixel(0, 0), 0x00FF00FFu);
    // Unloading is not remembered as a failure: the picture is read from its file again.
    EXPECT_NE(res().LoadTexture("UI/loose"), nullptr);
    EXPECT_TRUE(folder.logged.empty());
}

// A level's difference patches are read once per screen and not kept.
TEST_F(ResourcesTest, ReadTextAssetReadsAfreshWithoutCaching) {
    std::vector<uint8_t> png = AssetFolder::SolidPng(3, 2, 0x00FF00FF);
    folder.WriteBytes("Diffs/001_001.png", png);
    // The returned pointer is a temporary that dies with this statement, so only a cache entry
    // could keep the asset alive.
    std::weak_ptr<TextAsset> first = res().ReadTextAsset("Diffs/001_001");
    EXPECT_TRUE(first.expired());  // nothing kept it
    auto read = res().ReadTextAsset("Diffs/001_001");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->bytes(), png);
    // The earlier result is still held, so a different pointer means a second read.
    EXPECT_NE(res().ReadTextAsset("Diffs/001_001"), read);
    auto cached = res().LoadTextAsset("Diffs/001_001");
    EXPECT_EQ(res().ReadTextAsset("Diffs/001_001"), cached);  // a cached copy is shared, not read again
    EXPECT_EQ(res().ReadTextAsset("Diffs/missing"), nullptr);
    EXPECT_EQ(res().ReadTextAsset("../outside"), nullptr);
}

// A template whose nodes are nested `levels` deep, each named "n", around one "leaf".
std::string NestedTemplate(int levels) {
    // One level gives {"name": "n", "children": [{"name": "leaf"}]}. Each level opens an object
    // and an array, so the JSON is 2 * levels + 1 deep.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// Error messages must let an author find the mistake: they name the file, the node's path without
// the root's name, and the field. "Button" under "panel" is therefore reported as 'panel/Button',
// not 'Dangling/panel/Button'.
TEST_F(ResourcesTest, BadTemplatesNameFileNodeAndFieldAndAreLoggedOnce) {
    folder.Write("Dialogs/Dangling.json", R"({"name": "Dangling", "children": [
        {"name": "panel", "children": [
            {"name": "Button", "components": [{"type": "ResTestPanel", "target": "panel/Missing"}]}]}]})");
    folder.Write("Dialogs/Unknown.json", R"({"name": "Unknown", "children": [
        {"name": "Title", "components": [{"type": "ResTestPanel", "colour": "#FFFFFF"}]}]})");
    folder.Write("Dialogs/NoSprite.json", R"({"name": "NoSprite", "components": [
        {"type": "ResTestPanel", "icon": "UI/none"}]})");
    // A template that includes itself has to be detected, or building it would never end.
    folder.Write("Dialogs/Self.json", R"({"name": "Self", "children": [{"template": "Dialogs/Self"}]})");
    // Children nested 30000 deep would overflow the stack of the recursive node builder.
    folder.Write("Dialogs/Deep.json", NestedTemplate(30000));

    struct Case {
        const char* path;
        // Each part may stand anywhere in the exception's message; the order is not checked.
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"Dialogs/Dangling", {"Dialogs/Dangling.json", "node 'panel/Button'", "field 'target'", "panel/Missing"}},
        {"Dialogs/Unknown", {"Dialogs/Unknown.json", "node 'Title'", "field 'colour'", "unknown field"}},
        {"Dialogs/NoSprite", {"Dialogs/NoSprite.json", "field 'icon'", "UI/none"}},
        {"Dialogs/Self", {"Dialogs/Self.json"}},
        {"Dialogs/Absent", {"Dialogs/Absent"}},
        {"Dialogs/Deep", {"Dialogs/Deep.json", "nested deeper than 96"}},
    };
    for (const Case& c : cases) {
        // Clearing first makes the last line belong to this case, so the count below shows whether
        // its second load logged it again.
        folder.logged.clear();
        EXPECT_EQ(res().LoadPrefab(c.path), nullptr) << c.path;
        EXPECT_EQ(res().LoadPrefab(c.path), nullptr) << c.path;
        ASSERT_FALSE(folder.logged.empty()) << c.path;
        EXPECT_EQ(folder.LoggedContaining(folder.logged.back()), 1) << c.path << ": logged again";
        try {
            // The throwing variant must still give the full message although LoadPrefab has
            // already failed twice on this path.
            res().LoadPrefabOrThrow(c.path);
            ADD_FAILURE() << c.path << " did not throw";
        } catch (const TemplateError& e) {
            std::string message = e.what();
            for (const std::string& part : c.parts) EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

TEST_F(ResourcesTest, TemplatesNestedWithinTheLimitStillLoad) {
    // Solves 2 * levels + 1 <= MAX_DEPTH for the deepest template allowed. A limit of 96 gives 47
    // levels, 95 deep; 48 levels would be 97 deep and refused.
    const int levels = (TemplateLoader::MAX_DEPTH - 1) / 2;
    folder.Write("Dialogs/Nested.json", NestedTemplate(levels));
    GameObject* prefab = res().LoadPrefab("Dialogs/Nested");
    ASSERT_NE(prefab, nullptr) << (folder.logged.empty() ? "" : folder.logged.back());
    std::string path;
    // Starts at 1 because the outermost "n" is the root, which Find does not count: three levels
    // give "n/n/leaf".
    for (int i = 1; i < levels; ++i) path += "n/";
    EXPECT_NE(prefab->Find(path + "leaf"), nullptr);
}

}  // namespace

/*
 * Loads assets from the assets folder by extensionless path: the path is checked, matched to a
 * file by trying the extensions of its kind, read, built and cached under the path. The
 * asynchronous calls read or decode on a worker and post the result to the engine's main-thread
 * queue, where caches are updated and callbacks run. Each posted completion first checks a token
 * that dies with these resources. Opened bundles use this object as their fallback, so the
 * destructor has to detach them.
 */
#include "engine/res/Resources.h"

#include <fstream>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/LoadedAssets.h"
#include "engine/res/SpriteSettings.h"
#include "engine/res/TemplateLoader.h"
#include "engine/res/WorkerThread.h"

namespace engine {

namespace {

// The order is the preference: with both "hero.png" and "hero.jpg" present, the first is taken.
// Separate lists per kind let a picture, a sound and a template share one path.
constexpr std::string_view IMAGE_EXTENSIONS[] = {".png", ".jpg", ".jpeg"};
constexpr std::string_view AUDIO_EXTENSIONS[] = {".wav", ".ogg"};
constexpr std::string_view FONT_EXTENSIONS[] = {".ttf", ".otf"};
constexpr std::string_view TEMPLATE_EXTENSIONS[] = {".json"};

// "ui/icon" gives "icon", the name an asset carries after loading.
std::string Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The whole file in one read (its size first), not a byte at a time.
bool ReadFile(const std::filesystem::path& file, std::vector<uint8_t>& out) {
    // Opening at the end makes the first tellg return the file's size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1, which must not reach the vector's size.
    if (size < 0 || !in.seekg(0)) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file is a valid result, so the read is skipped for it. On any failure `out` keeps
    // its old content.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
    out = std::move(bytes);
    return true;
}

// The first existing file "<root>/<path><extension>", or empty.
std::filesystem::path ResolveAmong(const std::filesystem::path& root, std::string_view path,
                                   std::span<const std::string_view> extensions) {
    // The check sits in the shared lookup, so no caller can reach a file outside the root through
    // "..".
    if (!Resources::IsValidPath(path)) return {};
    for (std::string_view ext : extensions) {
        // The extension is appended, not replaced, so "ui/icon.sprite" becomes
        // "ui/icon.sprite.json" and keeps its inner dot.
        std::filesystem::path candidate = root / (std::string(path) + std::string(ext));
        std::error_code ec;
        // With the error_code form, a file that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace

// The caches, the records of failures and the worker behind the public methods.
struct Resources::Impl {
    LoadedAssets loaded;
    std::unordered_map<std::string, std::string> failedPrefabs;  // path -> the error
    // Templates whose load is under way; a request for one of them means that templates include
    // each other in a circle.
    std::unordered_set<std::string> loadingPrefabs;
    std::unordered_set<std::string> reported;         // kind + path of failures already logged
    std::vector<std::weak_ptr<AssetBundle>> bundles;  // told when these resources go away
    // Posted completions check it, so none runs after the resources are gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    // Declared last, so it is destroyed before the members above it.
    WorkerThread worker;

    template <class... Args>
    void ReportOnce(const char* kind, std::string_view path, fmt::format_string<Args...> f, Args&&... args) {
        // The kind is part of the key, so one path can be reported once as a texture and once more
        // as a sprite.
        if (reported.insert(std::string(kind) + ":" + std::string(path)).second)
            log::Error(f, std::forward<Args>(args)...);
    }
    // False (logged once) for a path that would leave the assets folder.
    bool CheckPath(std::string_view path) {
        if (Resources::IsValidPath(path)) return true;
        ReportOnce("path", path, "resource path \"{}\" is not a relative path inside the assets", path);
        return false;
    }
};

Resources::Resources(Engine& engine) : engine_(engine), root_(engine.assetsPath()), impl_(std::make_unique<Impl>()) {}

// Bundles are shared and may outlive this object, so those still in use lose their fallback
// pointer here. The token in Impl expires right after this body, which turns completions still
// waiting in the queue into no-ops.
Resources::~Resources() {
    impl_->worker.Stop();
    for (auto& weak : impl_->bundles)
        if (auto bundle = weak.lock()) bundle->SetFallback(nullptr);
}

// Accepts only relative paths with plain parts between single slashes. "ui/icon" passes; "/ui",
// "ui//icon", "./icon" and "ui/../icon" do not.
bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // Backslash and colon can act as separator or drive mark on some systems, and a zero byte
    // would cut the name short in calls that take C strings.
    for (char c : path)
        if (c == '\\' || c == ':' || c == '\0') return false;
    size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: for "ui/" the second
    // round starts at 3, finds an empty part and refuses the path. For "ui" the next start is 3,
    // past the size of 2, and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Uses the full extension list, so a path shared by several kinds of file resolves to the one
// whose extension comes first there.
std::filesystem::path Resources::Resolve(std::string_view path) const { return ResolveAmong(root_, path, EXTENSIONS); }

// Returns the cached text if there is one but does not cache what it reads, which lets a caller
// use a text once without keeping it in memory.
std::shared_ptr<TextAsset> Resources::ReadTextAsset(std::string_view path) {
    if (auto it = impl_->loaded.texts.find(std::string(path)); it != impl_->loaded.texts.end()) return it->second;
    if (!impl_->CheckPath(path)) return nullptr;
    std::filesystem::path file = Resolve(path);
    // A missing file gives null without a log line; only a file that exists but cannot be read is
    // reported.
    if (file.empty()) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
        impl_->ReportOnce("text", path, "cannot read {}", file.string());
        return nullptr;
    }
    return std::make_shared<TextAsset>(Stem(path), std::move(bytes));
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(std::string_view path) {
    std::string key(path);
    if (auto it = impl_->loaded.texts.find(key); it != impl_->loaded.texts.end()) return it->second;
    auto text = ReadTextAsset(path);
    // Failures are not cached, so a file that appears later is found by the next call.
    if (text) impl_->loaded.texts.emplace(std::move(key), text);
    return text;
}

// The cache holds a full reference, so a picture stays in memory until UnloadUnusedAssets or
// ClearCache drops it, even when nobody uses it.
std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    std::string key(path);
    if (auto it = impl_->loaded.textures.find(key); it != impl_->loaded.textures.end()) return it->second;
    if (!impl_->CheckPath(path)) return nullptr;
    std::filesystem::path file = ResolveAmong(root_, path, IMAGE_EXTENSIONS);
    if (file.empty()) return nullptr;
    std::vector<uint8_t> bytes;
    // Stands when the read fails, as ReadFile gives no reason; the decoder gets the same string
    // for its own message.
    std::string error = "cannot read the file";
    std::shared_ptr<Texture> texture;
    if (ReadFile(file, bytes)) texture = Texture::Decode(bytes, &error);
    if (!texture) {
        impl_->ReportOnce("texture", path, "{}: {}", file.string(), error);
        return nullptr;
    }
    texture->name = Stem(path);
    impl_->loaded.textures.emplace(std::move(key), texture);
    return texture;
}

// The picture comes through LoadTexture and so is cached on its own as well. Settings are
// optional: for "ui/icon" they come from "ui/icon.sprite.json", and defaults apply when that file
// does not exist.
std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    std::string key(path);
    if (auto it = impl_->loaded.sprites.find(key); it != impl_->loaded.sprites.end()) return it->second;
    auto texture = LoadTexture(path);
    // A bad path or picture was already reported by LoadTexture, and a missing one is not logged
    // at all.
    if (!texture) return nullptr;
    SpriteSettings settings;
    std::filesystem::path sidecar = ResolveAmong(root_, key + ".sprite", TEMPLATE_EXTENSIONS);
    if (!sidecar.empty()) {
        try {
            std::vector<uint8_t> bytes;
            if (!ReadFile(sidecar, bytes)) throw TemplateError(sidecar.string() + ": cannot read the file");
            settings = SpriteSettings::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                             key + ".sprite.json");
        } catch (const TemplateError& e) {
            impl_->ReportOnce("sprite", path, "{}", e.what());
            // Broken settings mean no sprite rather than one with default settings, so the mistake
            // shows.
            return nullptr;
        }
    }
    auto sprite = settings.MakeSprite(texture);
    if (!sprite) {
        impl_->ReportOnce("sprite", path, "{}.sprite.json: member 'rect': outside the picture", key);
        return nullptr;
    }
    sprite->name = Stem(path);
    impl_->loaded.sprites.emplace(std::move(key), sprite);
    return sprite;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    std::string key(path);
    if (auto it = impl_->loaded.clips.find(key); it != impl_->loaded.clips.end()) return it->second;
    if (!impl_->CheckPath(path)) return nullptr;
    std::filesystem::path file = ResolveAmong(root_, path, AUDIO_EXTENSIONS);
    // Checked after the cache and path tests, so null without a log line means that no file with a
    // sound extension exists.
    if (file.empty()) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
        impl_->ReportOnce("audio", path, "cannot read {}", file.string());
        return nullptr;
    }
    // The file's bytes go to the clip unchanged; nothing is decoded in this method.
    auto clip = std::make_shared<AudioClip>(Stem(path), std::move(bytes));
    impl_->loaded.clips.emplace(std::move(key), clip);
    return clip;
}

std::shared_ptr<Font> Resources::LoadFont(std::string_view path) {
    std::string key(path);
    if (auto it = impl_->loaded.fonts.find(key); it != impl_->loaded.fonts.end()) return it->second;
    if (!impl_->CheckPath(path)) return nullptr;
    std::filesystem::path file = ResolveAmong(root_, path, FONT_EXTENSIONS);
    if (file.empty()) return nullptr;
    std::vector<uint8_t> bytes;
    std::string error = "cannot read the file";
    std::shared_ptr<Font> font;
    // Parsing is skipped when the read fails, which leaves the preset error in place for the
    // report below.
    if (ReadFile(file, bytes)) font = Font::FromBytes(std::move(bytes), Stem(path), &error);
    if (!font) {
        impl_->ReportOnce("font", path, "{}: {}", file.string(), error);
        return nullptr;
    }
    impl_->loaded.fonts.emplace(std::move(key), font);
    return font;
}

// The form that does not throw: it turns an error into a log line and null.
GameObject* Resources::LoadPrefab(std::string_view path) {
    std::string key(path);
    if (auto it = impl_->loaded.prefabs.find(key); it != impl_->loaded.prefabs.end()) return it->second.get();
    // A remembered failure ends here, before LoadPrefabOrThrow could throw it again, so it is not
    // logged on each call.
    if (impl_->failedPrefabs.count(key)) return nullptr;
    try {
        return LoadPrefabOrThrow(path);
    } catch (const std::exception& e) {
        log::Error("{}", e.what());
        return nullptr;
    }
}

// Every failure is stored with its message, so asking again throws the same text without touching
// the disk until UnloadPrefab or ClearCache forgets it. The returned pointer belongs to the cache.
GameObject* Resources::LoadPrefabOrThrow(std::string_view path) {
    std::string key(path);
    if (auto it = impl_->loaded.prefabs.find(key); it != impl_->loaded.prefabs.end()) return it->second.get();
    if (auto it = impl_->failedPrefabs.find(key); it != impl_->failedPrefabs.end()) throw TemplateError(it->second);
    // Never returns normally; the pointer type is there so that callers can write `return
    // fail(...)`.
    auto fail = [&](const std::string& message) -> GameObject* {
        impl_->failedPrefabs[key] = message;
        throw TemplateError(message);
    };
    if (!IsValidPath(path)) return fail("template path \"" + key + "\" is not a relative path inside the assets");
    // If "a" includes "b" and "b" includes "a", the second request for "a" arrives while the first
    // is still loading and stops here instead of recursing without end.
    if (impl_->loadingPrefabs.count(key)) return fail(key + ".json: the template includes itself");
    std::filesystem::path file = ResolveAmong(root_, path, TEMPLATE_EXTENSIONS);
    if (file.empty()) return fail("no template \"" + key + "\" (" + (root_ / (key + ".json")).string() + ")");
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) return fail(key + ".json: cannot read the file");

    impl_->loadingPrefabs.insert(key);
    std::unique_ptr<GameObject> root;
    try {
        // Passing this object as the source sends nested templates back through these methods,
        // which is why the path is marked as loading first.
        root = TemplateLoader::Load({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, key + ".json", *this);
    } catch (const std::exception& e) {
        // The mark must go on failure too, or a retry after UnloadPrefab would be mistaken for a
        // template that includes itself.
        impl_->loadingPrefabs.erase(key);
        return fail(e.what());
    }
    impl_->loadingPrefabs.erase(key);
    // Taken before the move; the object stays at this address when its ownership passes to the
    // cache.
    GameObject* raw = root.get();
    impl_->loaded.prefabs[key] = std::move(root);
    return raw;
}

// The worker opens and indexes the archive; the main thread then attaches the fallback and calls
// `done`, with null if the bundle could not be opened. `done` is not called once these resources
// are gone.
void Resources::LoadBundleAsync(const std::string& name, std::function<void(std::shared_ptr<AssetBundle>)> done) {
    MainThreadQueue& main = engine_.mainThread();
    std::weak_ptr<int> alive = impl_->alive;
    // Captures `this`, so the token has to be tested before any member is used.
    auto deliver = [this, alive, done = std::move(done)](std::shared_ptr<AssetBundle> bundle,
                                                         const std::string& bundleName, const std::string& error) {
        if (alive.expired()) return;
        if (bundle) {
            bundle->SetFallback(this);
            // A weak reference, so this list does not keep a bundle open.
            impl_->bundles.push_back(bundle);
        } else {
            log::Warning("asset bundle \"{}\" is not available: {}", bundleName, error);
        }
        if (done) done(std::move(bundle));
    };
    if (!IsValidPath(name)) {
        // The refusal is also posted, so `done` runs from the queue and not inside this call,
        // whatever the outcome.
        main.Post([deliver = std::move(deliver), name]() mutable {
            deliver(nullptr, name, "not a relative path inside the assets");
        });
        return;
    }
    std::filesystem::path file = root_ / "StreamingAssets" / "AssetBundles" / name;
    // The job works on copies of the path and name and only carries `deliver` along; calling it
    // here would touch the resources from the wrong thread.
    impl_->worker.Post([&main, file, name, deliver = std::move(deliver)]() mutable {
        std::string error;
        auto bundle = AssetBundle::Open(file, name, &error);
        // The bundle and the callback move to the main thread; nothing of theirs ends here.
        main.Post([deliver = std::move(deliver), bundle = std::move(bundle), name = name,
                   error = std::move(error)]() mutable { deliver(std::move(bundle), name, error); });
    });
}

// Decodes bytes the caller already has. The result is not cached, and `done` receives null when
// decoding fails.
void Resources::DecodeTextureAsync(std::vector<uint8_t> bytes, std::string name,
                                   std::function<void(std::shared_ptr<Texture>)> done) {
    MainThreadQueue& main = engine_.mainThread();
    std::weak_ptr<int> alive = impl_->alive;
    impl_->worker.Post(
        [&main, alive, bytes = std::move(bytes), name = std::move(name), done = std::move(done)]() mutable {
            std::string error;
            auto texture = Texture::Decode(bytes, &error);
            if (texture) texture->name = name;
            main.Post([alive, texture = std::move(texture), name = std::move(name), error = std::move(error),
                       done = std::move(done)]() mutable {
                // Checked on the main thread, after which neither the log nor the callback is
                // reached if the resources have gone.
                if (alive.expired()) return;
                if (!texture) log::Error("{}: {}", name, error);
                if (done) done(std::move(texture));
            });
        });
}

// Decodes a bundle's picture on the worker and shares it through the bundle on the main thread.
// The bundle's fallback is not consulted: a name it lacks gives null without a log line.
void Resources::LoadTextureAsync(std::shared_ptr<AssetBundle> bundle, std::string asset,
                                 std::function<void(std::shared_ptr<Texture>)> done) {
    MainThreadQueue& main = engine_.mainThread();
    std::weak_ptr<int> alive = impl_->alive;
    auto deliver = [alive, done = std::move(done)](const std::shared_ptr<AssetBundle>& b, const std::string& a,
                                                   std::shared_ptr<Texture> texture, const std::string& error) {
        if (alive.expired()) return;
        if (texture && b) {
            // Done on the main thread because the bundle's picture cache has no lock. If two
            // requests for one picture overlap, the second receives the first one's texture while
            // that is still in use, and its own copy is dropped.
            texture = b->AdoptTexture(a, std::move(texture));
        } else if (!texture && !error.empty()) {
            log::Error("{}", error);
        }
        if (done) done(std::move(texture));
    };
    // No bundle, no such asset, or a picture already in memory: there is nothing to decode, so the
    // answer goes straight to the queue.
    if (!bundle || !bundle->Contains(asset) || bundle->FindCachedTexture(asset)) {
        // This full reference travels with the posted call, so the picture cannot be released
        // before it is delivered.
        std::shared_ptr<Texture> cached = bundle ? bundle->FindCachedTexture(asset) : nullptr;
        main.Post([deliver = std::move(deliver), bundle = std::move(bundle), asset = std::move(asset),
                   cached = std::move(cached)]() mutable { deliver(bundle, asset, std::move(cached), {}); });
        return;
    }
    impl_->worker.Post(
        [&main, bundle = std::move(bundle), asset = std::move(asset), deliver = std::move(deliver)]() mutable {
            std::vector<uint8_t> bytes;
            std::string error;
            std::shared_ptr<Texture> texture;
            if (bundle->ReadBytes(asset, bytes, &error)) {
                texture = Texture::Decode(bytes, &error);
                if (texture) {
                    texture->name = asset;
                } else {
                    // The decoder's message lacks the location, while the one from ReadBytes
                    // already has it.
                    error = bundle->name() + "/" + asset + ": " + error;
                }
            }
            // The bundle moves along too, so the worker does not drop a last reference and close
            // the archive on its own thread.
            main.Post([deliver = std::move(deliver), bundle = std::move(bundle), asset = std::move(asset),
                       texture = std::move(texture),
                       error = std::move(error)]() mutable { deliver(bundle, asset, std::move(texture), error); });
        });
}

// Destroys the template, so pointers handed out for it become invalid. Forgetting the failure as
// well makes the next load read the file again.
void Resources::UnloadPrefab(std::string_view path) {
    impl_->loaded.prefabs.erase(std::string(path));
    impl_->failedPrefabs.erase(std::string(path));
}

size_t Resources::UnloadUnusedAssets() {
    // Sprites first: a sprite that goes may leave its picture unused too.
    size_t gone = std::erase_if(impl_->loaded.sprites, [](const auto& item) { return item.second.use_count() == 1; });
    // A count of 1 is the cache's own reference. A picture used only by one unused sprite counts 2
    // at first, 1 once the sprite is erased, and then goes too, adding 2 to the result.
    gone += std::erase_if(impl_->loaded.textures, [](const auto& item) { return item.second.use_count() == 1; });
    return gone;
}

// Texts, pictures, sprites, clips and fonts still held elsewhere live on, but a later load builds
// a second copy. Templates belong to the cache alone and are destroyed, which invalidates pointers
// to them.
void Resources::ClearCache() {
    impl_->loaded.texts.clear();
    impl_->loaded.textures.clear();
    impl_->loaded.sprites.clear();
    impl_->loaded.clips.clear();
    impl_->loaded.fonts.clear();
    impl_->loaded.prefabs.clear();
    impl_->failedPrefabs.clear();
    // Lets failures that were logged before be logged again after the reset.
    impl_->reported.clear();
}

}  // namespace engine

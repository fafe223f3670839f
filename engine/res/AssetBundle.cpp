/*
 * Indexes a zip archive once, when it is opened, and then turns its entries into text, pictures,
 * sprites, sounds, fonts and templates on request. A load finds the entry through the name maps,
 * looks in a cache, reads the bytes under the archive's lock, builds the asset and stores it under
 * the name that was asked for. The name maps do not change after opening, so lookups need no lock;
 * the caches have none and rely on being used from one thread. A name the index lacks goes to the
 * fallback, while an entry that is present but broken gives null.
 */
#include "engine/res/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/LoadedAssets.h"
#include "engine/res/Resources.h"
#include "engine/res/SpriteSettings.h"
#include "engine/res/TemplateLoader.h"

namespace engine {

namespace {

// The rank of an entry's extension: when two entries share a name the better-known one wins.
size_t ExtensionRank(std::string_view extension) {
    // The position in the list is the rank, so a lower number wins; an unknown extension gets the
    // list's size and loses to every known one.
    for (size_t i = 0; i < Resources::EXTENSIONS.size(); ++i)
        if (Resources::EXTENSIONS[i] == extension) return i;
    return Resources::EXTENSIONS.size();
}

// A view into `path`, so it lives only as long as the string it was cut from.
std::string_view Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The open archive, its name maps and the assets built from it. Open fills the maps; the load
// methods change only the caches and the set of failures.
struct AssetBundle::Impl {
    struct Entry {
        zip_uint64_t index;
        std::string fileName;  // the archive's own name, for messages
        size_t rank;
    };

    // ReadBytes holds it from the size query until the entry is closed.
    mutable std::mutex mutex;  // libzip archives are not safe to share between threads
    zip_t* archive = nullptr;
    std::unordered_map<std::string, Entry> byKey;         // path without extension
    // An emptied value stays in the map, so a third entry with the same bare name cannot claim it
    // again.
    std::unordered_map<std::string, std::string> byStem;  // bare name -> key; empty when ambiguous
    // Lets a name that includes its extension be found too, such as "ui/icon.png".
    std::unordered_map<std::string, std::string> byFileName;

    LoadedAssets loaded;  // its textures stay empty: pictures are held below
    // Pictures by key, shared while anything uses them and decoded again after: a picture
    // pack holds a level's photo only while a screen shows it, so memory stays flat however
    // many levels are played. Sprites (template art) keep their pictures for the bundle's life.
    std::unordered_map<std::string, std::weak_ptr<Texture>> textures;
    // For templates a mark here also blocks another attempt; for the other kinds it only silences
    // the log.
    std::unordered_set<std::string> failed;  // kind + key of assets already reported

    ~Impl() {
        // Templates go while the sprites, fonts and clips cached beside them still exist.
        loaded.prefabs.clear();
        // Discarding closes the archive without writing anything back.
        if (archive) zip_discard(archive);
    }

    // Tries the full key, then an unambiguous bare name, then the full file name. With
    // "ui/icon.png" as the only icon, "ui/icon", "icon" and "ui/icon.png" all reach the same
    // entry. A key at the archive's root beats equal bare names in folders. The pointer stays
    // valid because the key map is not touched after Open.
    const Entry* Find(std::string_view asset) const {
        std::string name(asset);
        if (auto it = byKey.find(name); it != byKey.end()) return &it->second;
        if (auto it = byStem.find(name); it != byStem.end() && !it->second.empty()) return &byKey.at(it->second);
        if (auto it = byFileName.find(name); it != byFileName.end()) return &byKey.at(it->second);
        return nullptr;
    }

    // True the first time a failure of this asset is seen, so it is logged once.
    bool FirstFailure(const char* kind, std::string_view asset) {
        return failed.insert(std::string(kind) + ":" + std::string(asset)).second;
    }
};

AssetBundle::AssetBundle() : impl_(std::make_unique<Impl>()) {}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file, std::string name,
                                               std::string* error) {
    // Gives the failure paths one message form with the file in front, and returns the null that
    // Open passes on.
    auto fail = [&](const std::string& message) -> std::shared_ptr<AssetBundle> {
        if (error) *error = file.string() + ": " + message;
        return nullptr;
    };
    std::error_code ec;
    // The error_code form reports a path that cannot be examined as "no such file" instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return fail("no such file");
    int code = 0;
    // ZIP_CHECKCONS adds stricter consistency checks, so an archive with contradictory records is
    // turned down here rather than at a later read.
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        std::string message = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return fail(message);
    }
    // The constructor is private, which std::make_shared could not call.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->name_ = std::move(name);
    Impl& impl = *bundle->impl_;
    // From here the bundle owns the archive, so an early return closes it through the destructor
    // of Impl.
    impl.archive = archive;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > static_cast<zip_int64_t>(MAX_ENTRIES)) {
        return fail("too many entries (" + std::to_string(count) + ", at most " + std::to_string(MAX_ENTRIES) + ")");
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) continue;
        std::string fileName = raw;
        // A trailing slash marks a folder entry, which has no content to load.
        if (fileName.empty() || fileName.back() == '/') continue;
        std::string_view stem = Stem(fileName);
        size_t dot = stem.rfind('.');
        std::string key = fileName;
        std::string extension;
        // Only the last extension is cut, so "ui/icon.sprite.json" gets the key "ui/icon.sprite",
        // which is what LoadSprite looks for. A dot at the start of the bare name does not count:
        // ".notes" keeps its whole name as key.
        if (dot != std::string_view::npos && dot > 0) {
            extension = std::string(stem.substr(dot));
            key = fileName.substr(0, fileName.size() - extension.size());
        }
        size_t rank = ExtensionRank(extension);
        auto existing = impl.byKey.find(key);
        // On equal rank the entry met first stays, so the result follows the archive's order.
        if (existing != impl.byKey.end() && existing->second.rank <= rank) continue;
        impl.byKey[key] = {static_cast<zip_uint64_t>(i), fileName, rank};
        impl.byFileName[fileName] = key;
    }
    for (const auto& [key, entry] : impl.byKey) {
        std::string stem(Stem(key));
        // A key without a folder is already its own bare name and is found directly by key.
        if (stem == key) continue;
        auto [it, inserted] = impl.byStem.emplace(stem, key);
        // With "a/icon" and "b/icon" the bare name "icon" ends up empty, and Find then skips it
        // rather than picking one of the two.
        if (!inserted && it->second != key) it->second.clear();
    }
    return bundle;
}

bool AssetBundle::Contains(std::string_view asset) const { return impl_->Find(asset) != nullptr; }

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    names.reserve(impl_->byKey.size());
    for (const auto& [key, entry] : impl_->byKey) names.push_back(key);
    // The map has no fixed order; sorting makes the list the same on each call.
    std::sort(names.begin(), names.end());
    return names;
}

// Reads the entry in full into a private buffer and hands it over only on success, so `out` keeps
// its old content when the read fails. An entry of zero bytes succeeds and leaves `out` empty.
bool AssetBundle::ReadBytes(std::string_view asset, std::vector<uint8_t>& out, std::string* error) const {
    auto fail = [&](const std::string& message) {
        if (error) *error = name_ + "/" + std::string(asset) + ": " + message;
        return false;
    };
    const Impl::Entry* entry = impl_->Find(asset);
    if (!entry) return fail("no such asset");
    std::lock_guard lock(impl_->mutex);
    zip_stat_t st;
    zip_stat_init(&st);
    // The size field means something only when its valid flag is set.
    if (zip_stat_index(impl_->archive, entry->index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return fail(zip_strerror(impl_->archive));
    // Checked before the buffer is allocated, so an entry's claimed size cannot ask for more
    // memory than the limit. Exactly the limit still passes.
    if (st.size > MAX_ENTRY_BYTES) return fail("entry too large");
    zip_file_t* f = zip_fopen_index(impl_->archive, entry->index, 0);
    if (!f) return fail(zip_strerror(impl_->archive));
    std::vector<uint8_t> bytes(static_cast<size_t>(st.size));
    zip_uint64_t done = 0;
    bool ok = true;
    // One read may return less than asked for, hence the loop. Zero bytes before the stated size
    // is reached means the entry ends early and counts as a failure, like a negative result.
    while (done < st.size) {
        zip_int64_t n = zip_fread(f, bytes.data() + done, st.size - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<zip_uint64_t>(n);
    }
    // Copied before the entry is closed, because the text belongs to the open handle.
    std::string message = ok ? "" : zip_file_strerror(f);
    // Closing reports a checksum mismatch of the data just read.
    if (zip_fclose(f) != 0 && ok) {
        ok = false;
        message = "damaged entry";
    }
    if (!ok) return fail(message.empty() ? "damaged entry" : message);
    out = std::move(bytes);
    return true;
}

// A failed read is not remembered: the next call tries again and only the log line is left out.
std::shared_ptr<TextAsset> AssetBundle::LoadTextAsset(std::string_view asset) {
    const Impl::Entry* entry = impl_->Find(asset);
    if (!entry) return fallback_ ? fallback_->LoadTextAsset(asset) : nullptr;
    std::string key(asset);
    if (auto it = impl_->loaded.texts.find(key); it != impl_->loaded.texts.end()) return it->second;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadBytes(asset, bytes, &error)) {
        if (impl_->FirstFailure("text", asset)) log::Error("{}", error);
        return nullptr;
    }
    auto text = std::make_shared<TextAsset>(std::string(Stem(key)), std::move(bytes));
    impl_->loaded.texts.emplace(key, text);
    return text;
}

// An expired entry locks to null, so a released picture looks the same as one that was never
// loaded.
std::shared_ptr<Texture> AssetBundle::FindCachedTexture(std::string_view asset) const {
    auto it = impl_->textures.find(std::string(asset));
    return it == impl_->textures.end() ? nullptr : it->second.lock();
}

std::shared_ptr<Texture> AssetBundle::AdoptTexture(std::string_view asset, std::shared_ptr<Texture> texture) {
    if (auto cached = FindCachedTexture(asset)) return cached;
    // Drops the records of released pictures before adding one, so the map does not grow with
    // every picture ever shown.
    std::erase_if(impl_->textures, [](const auto& item) { return item.second.expired(); });
    impl_->textures[std::string(asset)] = texture;
    return texture;
}

// A picture is kept only as long as the caller holds the result, since the bundle stores a weak
// reference.
std::shared_ptr<Texture> AssetBundle::LoadTexture(std::string_view asset) {
    if (!Contains(asset)) return fallback_ ? fallback_->LoadTexture(asset) : nullptr;
    if (auto cached = FindCachedTexture(asset)) return cached;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadBytes(asset, bytes, &error)) {
        if (impl_->FirstFailure("texture", asset)) log::Error("{}", error);
        return nullptr;
    }
    auto texture = Texture::Decode(bytes, &error);
    if (!texture) {
        // The decoder is not told where the bytes came from, so bundle and asset are added here;
        // the message of ReadBytes already carries them.
        if (impl_->FirstFailure("texture", asset)) log::Error("{}/{}: {}", name_, asset, error);
        return nullptr;
    }
    texture->name = std::string(Stem(asset));
    return AdoptTexture(asset, std::move(texture));
}

// Builds the sprite from the picture and an optional settings entry beside it: "ui/icon" looks for
// "ui/icon.sprite". Without one the default settings apply; with a broken one there is no sprite,
// even if the picture is fine.
std::shared_ptr<Sprite> AssetBundle::LoadSprite(std::string_view asset) {
    if (!Contains(asset)) return fallback_ ? fallback_->LoadSprite(asset) : nullptr;
    std::string key(asset);
    if (auto it = impl_->loaded.sprites.find(key); it != impl_->loaded.sprites.end()) return it->second;
    auto texture = LoadTexture(asset);
    // LoadTexture has already logged the reason.
    if (!texture) return nullptr;
    SpriteSettings settings;
    std::string sidecar = key + ".sprite";
    if (Contains(sidecar)) {
        std::vector<uint8_t> bytes;
        std::string error;
        try {
            if (!ReadBytes(sidecar, bytes, &error)) throw TemplateError(error);
            settings = SpriteSettings::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                             name_ + "/" + impl_->Find(sidecar)->fileName);
        } catch (const TemplateError& e) {
            if (impl_->FirstFailure("sprite", asset)) log::Error("{}", e.what());
            return nullptr;
        }
    }
    auto sprite = settings.MakeSprite(texture);
    if (!sprite) {
        if (impl_->FirstFailure("sprite", asset))
            log::Error("{}/{}: the sprite's rect is outside the picture", name_, key);
        return nullptr;
    }
    sprite->name = std::string(Stem(key));
    impl_->loaded.sprites.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<AudioClip> AssetBundle::LoadAudioClip(std::string_view asset) {
    if (!Contains(asset)) return fallback_ ? fallback_->LoadAudioClip(asset) : nullptr;
    std::string key(asset);
    if (auto it = impl_->loaded.clips.find(key); it != impl_->loaded.clips.end()) return it->second;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadBytes(asset, bytes, &error)) {
        if (impl_->FirstFailure("audio", asset)) log::Error("{}", error);
        return nullptr;
    }
    // The clip receives the entry's bytes as they are; nothing is decoded in this method.
    auto clip = std::make_shared<AudioClip>(std::string(Stem(key)), std::move(bytes));
    impl_->loaded.clips.emplace(key, clip);
    return clip;
}

std::shared_ptr<Font> AssetBundle::LoadFont(std::string_view asset) {
    if (!Contains(asset)) return fallback_ ? fallback_->LoadFont(asset) : nullptr;
    std::string key(asset);
    if (auto it = impl_->loaded.fonts.find(key); it != impl_->loaded.fonts.end()) return it->second;
    std::vector<uint8_t> bytes;
    std::string error;
    std::shared_ptr<Font> font;
    // Reading and parsing share one error string, so the single check below covers both.
    if (ReadBytes(asset, bytes, &error)) font = Font::FromBytes(std::move(bytes), std::string(Stem(key)), &error);
    if (!font) {
        if (impl_->FirstFailure("font", asset)) log::Error("{}/{}: {}", name_, key, error);
        return nullptr;
    }
    impl_->loaded.fonts.emplace(key, font);
    return font;
}

// The cache owns the template and callers get a bare pointer to it. Unlike the other kinds, a
// failure is final here: the mark set before loading stays, and later calls return null at once.
GameObject* AssetBundle::LoadPrefab(std::string_view asset) {
    const Impl::Entry* entry = impl_->Find(asset);
    if (!entry) return fallback_ ? fallback_->LoadPrefab(asset) : nullptr;
    std::string key(asset);
    if (auto it = impl_->loaded.prefabs.find(key); it != impl_->loaded.prefabs.end()) return it->second.get();
    if (impl_->failed.count("prefab:" + key)) return nullptr;
    std::string fileName = name_ + "/" + entry->fileName;
    // Marked as failed while it loads, so a template that includes itself stops.
    impl_->failed.insert("prefab:" + key);
    try {
        std::vector<uint8_t> bytes;
        std::string error;
        if (!ReadBytes(asset, bytes, &error)) throw TemplateError(error);
        // The bundle passes itself as the asset source, so names in the template are resolved here
        // first, and loading one template can re-enter this method for another.
        auto root = TemplateLoader::Load({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, fileName, *this);
        GameObject* raw = root.get();
        impl_->loaded.prefabs.emplace(key, std::move(root));
        // Only a finished load clears the mark; an exception skips this line.
        impl_->failed.erase("prefab:" + key);
        return raw;
    } catch (const std::exception& e) {
        log::Error("{}", e.what());
        return nullptr;
    }
}

}  // namespace engine

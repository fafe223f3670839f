/*
 * Turns a sidecar's JSON text into checked settings and cuts a sprite from a texture with them.
 * Parse starts from the defaults and overwrites the members the document has; the first bad value
 * or unknown member ends it with a TemplateError. MakeSprite then fills in the part that depends
 * on the texture.
 */
#include "engine/res/SpriteSettings.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>

#include "engine/core/BoundedJson.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// An empty member leaves out the middle part: "a.sprite.json: expected an object" against
// "a.sprite.json: member 'pivot': expected 2 numbers".
[[noreturn]] void Fail(const std::string& file, const std::string& member, const std::string& message) {
    throw TemplateError(file + (member.empty() ? "" : ": member '" + member + "'") + ": " + message);
}

// `out` must have room for `count` floats. The length has to match exactly, so [1, 2, 3] fails as
// a pivot.
void ReadNumbers(const Json& j, float* out, size_t count, const std::string& file, const std::string& member) {
    if (!j.is_array() || j.size() != count) Fail(file, member, "expected " + std::to_string(count) + " numbers");
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) Fail(file, member, "expected " + std::to_string(count) + " numbers");
        out[i] = j[i].get<float>();
    }
}

}  // namespace

SpriteSettings SpriteSettings::Parse(std::string_view jsonText, const std::string& fileName) {
    std::string error;
    std::optional<Json> parsed = ParseBoundedJson(jsonText, &error, {std::size_t{1} << 16, 8});
    if (!parsed) Fail(fileName, "", error);
    const Json& doc = *parsed;
    if (!doc.is_object()) Fail(fileName, "", "expected an object");
    SpriteSettings s;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        float v[4];
        if (key == "pivot") {
            ReadNumbers(*it, v, 2, fileName, key);
            s.pivot = {v[0], v[1]};
        } else if (key == "border") {
            ReadNumbers(*it, v, 4, fileName, key);
            for (float f : v)
                if (f < 0) Fail(fileName, key, "borders must not be negative");
            s.border = {v[0], v[1], v[2], v[3]};
        } else if (key == "pixelsPerUnit") {
            if (!it->is_number() || it->get<float>() <= 0) Fail(fileName, key, "expected a positive number");
            s.pixelsPerUnit = it->get<float>();
        } else if (key == "rect") {
            ReadNumbers(*it, v, 4, fileName, key);
            s.rect = Rect(v[0], v[1], v[2], v[3]);
        } else {
            Fail(fileName, key, "unknown member");
        }
    }
    return s;
}

std::shared_ptr<Sprite> SpriteSettings::MakeSprite(std::shared_ptr<Texture> texture) const {
    if (!texture) return nullptr;
    // value_or evaluates its argument even when rect is set, so the null check has to come first,
    // and the size must be read before the texture is moved away.
    Rect r = rect.value_or(Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    return Sprite::Create(std::move(texture), r, pivot, pixelsPerUnit, border);
}

}  // namespace engine

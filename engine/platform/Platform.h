#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

// What game code asks of the device: screen size, links, vibration, quitting, its
// folders and identity, and random numbers. A thin face over the engine and backend.
class Platform final : public EngineModule {
public:
    static constexpr int DEFAULT_VIBRATION_MS = 400;

    explicit Platform(Engine& engine) : engine_(engine) {}

    // Drawable size in pixels, as the backend reports it now.
    int ScreenWidth() const;
    int ScreenHeight() const;

    // Opens a web, mail or store link outside the app. Other schemes (files, scripts,
    // custom handlers) are refused and logged, since links can come from remote data.
    bool OpenURL(std::string_view url);
    // Whether OpenURL would pass the link on.
    static bool IsOpenableURL(std::string_view url);
    // Ends the app after the current frame.
    void Quit();
    // A short buzz of the device.
    void Vibrate(int milliseconds = DEFAULT_VIBRATION_MS);

    // The user's data folder (preferences, media cache).
    const std::filesystem::path& persistentDataPath() const { return engine_.dataPath(); }
    // Shipped files read as plain files: "<assets>/StreamingAssets".
    std::filesystem::path streamingAssetsPath() const { return engine_.assetsPath() / "StreamingAssets"; }
    // The app's package name.
    const std::string& appIdentifier() const { return engine_.appIdentifier(); }

    // The engine's one random source (seeded from the engine options).
    Random& random() { return engine_.random(); }
    // A float in [min, max].
    float RandomRange(float min, float max) { return engine_.random().Range(min, max); }
    // An int in [min, max).
    int RandomRange(int min, int max) { return engine_.random().Range(min, max); }
    // A float in [0, 1].
    float RandomValue() { return engine_.random().Value(); }

private:
    Engine& engine_;
};

}  // namespace engine

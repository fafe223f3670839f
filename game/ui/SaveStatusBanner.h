#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// Tells the player on screen, and once on standard error, that progress cannot be saved
// and why, for as long as it cannot; retries saving every few seconds and, once it works,
// announces the balances the refused saves held back. A damaged save file that was moved
// aside at start is named once in a notice. Made by SetupGame, one per engine.
class SaveStatusBanner final : public engine::EngineModule, public engine::EngineSystem {
public:
    static constexpr const char* NODE_NAME = "SaveStatusBanner";
    static constexpr const char* FONT = "Fonts/OpenSans-Regular";
    static constexpr double RETRY_SECONDS = 3.0;
    static constexpr double NOTICE_SECONDS = 8.0;

    explicit SaveStatusBanner(engine::Engine& engine);
    ~SaveStatusBanner() override;

    void OnFramePhase(engine::FramePhase phase) override;
    // The text on screen; empty when no banner shows.
    const std::string& message() const { return message_; }

    // The banner's words for a store that does not save.
    static std::string NotSavingMessage(const std::string& problem, bool willResume);

private:
    void Show(const std::string& text);
    void Hide();

    engine::Engine& engine_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::Text> text_;
    std::string message_;
    std::string reported_;
    double lastRetry_ = 0;
    double noticeUntil_ = -1;
    bool wasSaving_ = true;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Engine;
class Text;
}  // namespace engine

namespace host {

// The desktop host's toast: a short text banner near the bottom of the screen, drawn over
// everything, that fades out after about two seconds of real time (it keeps going while
// game time is frozen). A new toast replaces the one on screen.
class ToastView final : public engine::Component {
public:
    static constexpr const char* NODE_NAME = "DevHostToast";
    static constexpr const char* FONT = "Fonts/OpenSans-Regular";
    static constexpr double SHOW_SECONDS = 2.0;
    static constexpr double FADE_SECONDS = 0.5;

    // Shows `message`, replacing a toast still on screen; the view lives in the persistent scene.
    static ToastView* Show(engine::Engine& engine, const std::string& message);

    const std::string& message() const { return message_; }
    float alpha() const;

protected:
    void Update() override;

private:
    void Build(const std::string& message);

    std::string message_;
    double shownAt_ = 0;
    engine::CanvasGroup* group_ = nullptr;
    engine::Text* text_ = nullptr;
};

}  // namespace host

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/NativeHost.h"

namespace host {

// What the desktop host simulates, from the command line.
struct DevHostOptions {
    std::optional<std::filesystem::path> configFile;  // --config FILE: the remote configuration
    std::string launchUrl;                           // --url URL: the link that opened the app
    std::string referKeyword;                        // --refer KEYWORD: the install referral
    double syncDelaySeconds = 0.2;                   // real time before the server time answers

    // Takes --config, --url and --refer with their values out of `args`, leaving the rest.
    static DevHostOptions TakeFromArgs(std::vector<std::string>& args);
};

// The desktop default host: server time from the system clock, remote configuration from
// a JSON file, toasts drawn on screen, analytics appended as JSON lines to
// "analytics.jsonl" in the data folder, and the launch link and referral keyword from the
// command line. Methods are served by a table of handlers by class and method; the rest
// answer nothing.
class DevHost final : public game::NativeHost, public engine::EngineSystem {
public:
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

    using Handler = std::function<game::HostValue(const game::HostArgs& args)>;

    explicit DevHost(DevHostOptions options = {});
    ~DevHost() override;

    void Attach(engine::Engine& engine, game::HostMessageSink& sink) override;
    bool HasClass(std::string_view className) const override;
    game::HostValue CallStatic(std::string_view className, std::string_view method, const game::HostArgs& args) override;
    void OnFramePhase(engine::FramePhase phase) override;

    // Serves a method; `className` is relative to the application identifier ("HostPlayerActivity").
    void SetHandler(std::string_view className, std::string_view method, Handler handler);
    // Sends a callback through the inbound path after `delay` seconds of real time; its
    // text is made when it is sent.
    void SendLater(double delay, std::string receiver, std::string method, std::function<std::string()> makeText);

    // The toasts shown so far, oldest first.
    const std::vector<std::string>& toasts() const { return toasts_; }
    std::filesystem::path analyticsFile() const;

private:
    struct Route {
        std::string className;  // relative
        std::string method;
        Handler handler;
    };
    struct Pending {
        double at;
        std::string receiver, method;
        std::function<std::string()> makeText;
    };
    void InstallHandlers();
    std::string_view Relative(std::string_view className) const;
    game::HostValue ReadConfig();
    game::HostValue ShowToast(const game::HostArgs& args);
    game::HostValue RecordAnalytics(std::string_view className, std::string_view method, const game::HostArgs& args);

    DevHostOptions options_;
    engine::Engine* engine_ = nullptr;
    game::HostMessageSink* sink_ = nullptr;
    std::vector<Route> routes_;
    std::vector<Pending> pending_;
    std::vector<std::string> toasts_;
};

}  // namespace host

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/foundation/NativeHost.h"

namespace host {

// A host for tests and the driver: records every outbound call in order, answers from a
// programmable table, and sends injected callbacks through the real inbound path.
// Class names may be given in full or relative to the application identifier
// ("HostPlayerActivity", "adbridge.HostAdBridge").
class ScriptedHost final : public game::NativeHost {
public:
    // One outbound call as the game made it.
    struct Call {
        std::string className;  // in full
        std::string method;
        game::HostArgs args;
        bool operator==(const Call&) const = default;
    };

    void Attach(engine::Engine& engine, game::HostMessageSink& sink) override;
    bool HasClass(std::string_view className) const override;
    game::HostValue CallStatic(std::string_view className, std::string_view method,
                               const game::HostArgs& args) override;

    // Computes an answer from the call's arguments.
    using Responder = std::function<game::HostValue(const game::HostArgs& args)>;

    // Programs the answer of one method (replacing an earlier one).
    void Answer(std::string_view className, std::string_view method, game::HostValue value);
    // Programs the answer of one method from its arguments (replacing an earlier one).
    void AnswerWith(std::string_view className, std::string_view method, Responder responder);
    // The answer of every method without one of its own (default: nothing).
    void SetDefaultAnswer(const game::HostValue& value) { defaultAnswer_ = value; }
    // Makes a class missing, as if the host could not provide it.
    void RemoveClass(std::string_view className);

    // Sends a callback as the host would: it reaches its receiver at the next frame.
    void Inject(std::string receiver, std::string method, std::string text = {});

    // The recorded calls, oldest first, and forgets them.
    std::vector<Call> TakeCalls();
    const std::vector<Call>& calls() const { return calls_; }
    // The recorded calls of one method, oldest first (kept).
    std::vector<Call> CallsOf(std::string_view className, std::string_view method) const;

    // Whether two class names, each in full or relative, name the same class.
    bool SameClass(std::string_view a, std::string_view b) const;

private:
    struct Programmed {
        std::string className;
        std::string method;
        game::HostValue value;
        Responder responder;
    };
    std::string_view Relative(std::string_view className) const;

    game::HostMessageSink* sink_ = nullptr;
    std::string appIdentifier_;
    std::vector<Programmed> answers_;
    game::HostValue defaultAnswer_;
    std::vector<std::string> missingClasses_;
    std::vector<Call> calls_;
};

}  // namespace host

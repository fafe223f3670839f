#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

// A registered automation command refused its arguments or cannot answer now; the
// driver sends the message back as its error answer.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The commands that tests and tools can ask of a running game besides the driver's own
// (for example the current level's differences). Game code registers them here, since
// it cannot know the driver; the driver consults this table for every command it does
// not know itself, and for the game's part of its `scene` and `dialogs` answers.
class Automation final : public EngineModule {
public:
    using Args = std::vector<std::string>;
    // Takes the command's argument words; returns a JSON object whose members join the
    // answer (any other value is answered as "value"), or throws AutomationError.
    using Handler = std::function<nlohmann::json(const Args& args)>;

    explicit Automation(Engine& engine) {}
    ~Automation() override;

    // Adds a command, replacing one of the same name. With an owner, the command lives
    // as long as the owner does (a destroyed owner's command is unknown again).
    void Register(std::string name, Handler handler, std::string usage = {}, const Object* owner = nullptr);
    // Removes the command when `owner` is the one that registered it (null matches a command without owner).
    void Unregister(std::string_view name, const Object* owner = nullptr);
    bool Has(std::string_view name) const;
    // The usage line given at registration ("level" or "tap-difference N").
    std::string Usage(std::string_view name) const;
    // The names of the live commands, sorted.
    std::vector<std::string> Names() const;

    // Runs a command; AutomationError when it is unknown or refuses its arguments.
    nlohmann::json Run(std::string_view name, const Args& args);

private:
    struct Command {
        Handler handler;
        std::string usage;
        const Object* owner = nullptr;
        Ref<Object> liveness;
        bool Live() const { return !owner || liveness.IsAlive(); }
    };
    const Command* Find(std::string_view name) const;

    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine

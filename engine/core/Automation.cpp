/*
 * A table of named commands, each with a handler, a usage text and an optional owner. Lookups pass
 * over entries that are no longer live or have an empty handler, though these stay stored until
 * replaced or unregistered.
 */
#include "engine/core/Automation.h"

#include <nlohmann/json.hpp>

namespace engine {

Automation::~Automation() = default;

void Automation::Register(std::string name, Handler handler, std::string usage, const Object* owner) {
    Command c;
    c.handler = std::move(handler);
    // Copies `name`, which is moved away only in the last line.
    c.usage = usage.empty() ? name : std::move(usage);
    c.owner = owner;
    c.liveness = const_cast<Object*>(owner);
    commands_[std::move(name)] = std::move(c);
}

void Automation::Unregister(std::string_view name, const Object* owner) {
    auto it = commands_.find(name);
    // The owner must match, so an object cleaning up late cannot remove a command that another has
    // since registered under the same name.
    if (it != commands_.end() && it->second.owner == owner) commands_.erase(it);
}

const Automation::Command* Automation::Find(std::string_view name) const {
    auto it = commands_.find(name);
    if (it == commands_.end() || !it->second.Live() || !it->second.handler) return nullptr;
    return &it->second;
}

bool Automation::Has(std::string_view name) const { return Find(name) != nullptr; }

std::string Automation::Usage(std::string_view name) const {
    const Command* c = Find(name);
    return c ? c->usage : std::string();
}

std::vector<std::string> Automation::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, command] : commands_)
        if (command.Live() && command.handler) names.push_back(name);
    return names;
}

nlohmann::json Automation::Run(std::string_view name, const Args& args) {
    const Command* c = Find(name);
    // Also reached when the command is stored but its owner is gone.
    if (!c) throw AutomationError("unknown command '" + std::string(name) + "'");
    // The handler may unregister itself (or register others): call a copy.
    Handler handler = c->handler;
    return handler(args);
}

}  // namespace engine

/*
 * Plays the native side from a script: each incoming call is logged, then answered from rules
 * added beforehand, while callbacks travel the other way through the sink received in Attach.
 * Rules, log queries and missing classes all compare class names by their relative form. The
 * application identifier is known only after Attach, so until then a full name and its short form
 * count as different.
 */
#include "host/ScriptedHost.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace host {

void ScriptedHost::Attach(engine::Engine& engine, game::HostMessageSink& sink) {
    sink_ = &sink;
    appIdentifier_ = engine.appIdentifier();
}

// With identifier "a.b", "a.b.Foo" becomes "Foo", but "a.bc.Foo" stays whole because a dot must
// follow the prefix. The result views the caller's text, so it must not outlive it.
std::string_view ScriptedHost::Relative(std::string_view className) const {
    if (!appIdentifier_.empty() && className.size() > appIdentifier_.size() && className.starts_with(appIdentifier_) &&
        className[appIdentifier_.size()] == '.')
        className.remove_prefix(appIdentifier_.size() + 1);
    return className;
}

bool ScriptedHost::SameClass(std::string_view a, std::string_view b) const { return Relative(a) == Relative(b); }

bool ScriptedHost::HasClass(std::string_view className) const {
    return std::none_of(missingClasses_.begin(), missingClasses_.end(),
                        [&](const std::string& missing) { return SameClass(missing, className); });
}

game::HostValue ScriptedHost::CallStatic(std::string_view className, std::string_view method,
                                         const game::HostArgs& args) {
    // Logged before the lookup, so calls that no rule matches are recorded too.
    calls_.push_back({std::string(className), std::string(method), args});
    // Searched newest first, so a later rule overrides an earlier one for the same method.
    for (auto it = answers_.rbegin(); it != answers_.rend(); ++it)
        if (it->method == method && SameClass(it->className, className))
            return it->responder ? it->responder(args) : it->value;
    return defaultAnswer_;
}

void ScriptedHost::Answer(std::string_view className, std::string_view method, game::HostValue value) {
    answers_.push_back({std::string(className), std::string(method), std::move(value), {}});
}

void ScriptedHost::AnswerWith(std::string_view className, std::string_view method, Responder responder) {
    answers_.push_back({std::string(className), std::string(method), {}, std::move(responder)});
}

// Only HasClass consults this list; rules for the class keep answering.
void ScriptedHost::RemoveClass(std::string_view className) { missingClasses_.emplace_back(className); }

void ScriptedHost::Inject(std::string receiver, std::string method, std::string text) {
    if (!sink_) throw std::logic_error("ScriptedHost: install the host before injecting callbacks");
    sink_->Send(std::move(receiver), std::move(method), std::move(text));
}

// Empties the log, so the next query sees only later calls.
std::vector<ScriptedHost::Call> ScriptedHost::TakeCalls() { return std::exchange(calls_, {}); }

std::vector<ScriptedHost::Call> ScriptedHost::CallsOf(std::string_view className, std::string_view method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.method == method && SameClass(c.className, className)) out.push_back(c);
    return out;
}

}  // namespace host

/*
 * Keeps step handlers by name and holds what the steps of one scenario file share: queued message
 * checks, one kept check failure and the hooks. A box shown through WatchedMessageBoxes first runs
 * the matching checks, and a failure there waits in the Context until takeMessageCheckFailure
 * hands it over. Hooks run in the order added, and the first failing one stops the rest.
 */
#include "scenario/Steps.h"

#include "scenario/Text.h"

#include <utility>

namespace zirta::scenario {

const std::string& Step::arg(std::size_t i) const
{
    // The result is a reference, so a missing word needs a string that outlives the call. Index 0
    // gives the step name itself.
    static const std::string none;
    return i < words.size() ? words[i] : none;
}

void StepRegistry::add(std::string name, StepHandler handler, StepHelp help)
{
    // A replaced step keeps its place in the table, but its help is overwritten, even by an empty
    // one.
    if (!handlers_.contains(name))
        order_.push_back(name);
    help_[name] = std::move(help);
    handlers_[std::move(name)] = std::move(handler);
}

const StepHelp* StepRegistry::help(std::string_view name) const
{
    auto it = help_.find(name);
    return it == help_.end() ? nullptr : &it->second;
}

void StepRegistry::writeTable(std::ostream& out) const
{
    for (const std::string& name : order_) {
        const StepHelp& h = help_.at(name);
        out << "  " << (h.form.empty() ? name : h.form) << "\n      " << h.meaning << "\n";
    }
}

const StepHandler* StepRegistry::find(std::string_view name) const
{
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> StepRegistry::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, handler] : handlers_)
        out.push_back(name);
    return out;
}

Context::Context(ui::Application& app, ui::Driver& driver, std::filesystem::path workDir)
    : app_(app), driver_(driver), workDir_(std::move(workDir))
{
}

std::filesystem::path Context::resolve(std::string_view path) const
{
    std::filesystem::path p{std::string(path)};
    return p.is_absolute() ? p : workDir_ / p;
}

void Context::runMessageChecks(const std::string& boxText)
{
    // Checks queued by a check that runs now wait for the next box.
    std::deque<MessageCheck> due;
    for (auto it = messageChecks_.begin(); it != messageChecks_.end();) {
        if (!it->boxText || *it->boxText == boxText) {
            due.push_back(std::move(*it));
            it = messageChecks_.erase(it);
        } else {
            ++it;
        }
    }
    for (const MessageCheck& c : due) {
        const ui::Status s = c.handler(*this, c.check);
        // The other due checks still run after a failure, but a later failure does not replace the
        // one kept, even at another box, until it is taken.
        if (!s && !messageCheckFailure_)
            messageCheckFailure_ = "expect-at-msg of line " + std::to_string(c.line) + ", at the message box " +
                                   inQuotes(boxText) + ": " + s.reason();
    }
}

std::optional<std::string> Context::takeMessageCheckFailure()
{
    return std::exchange(messageCheckFailure_, std::nullopt);
}

int WatchedMessageBoxes::show(const std::string& text, int style, const std::string& title)
{
    if (context_)
        context_->runMessageChecks(text);
    return ScriptedMessageBoxes::show(text, style, title);
}

ui::Status Context::runAfterStep(const Step& step)
{
    // Growing afterStep_ during the loop would invalidate its iterators, hence the copy; a hook
    // added here first runs after a later step.
    const auto hooks = afterStep_; // a hook may add hooks
    for (const StepHook& hook : hooks)
        if (ui::Status s = hook(*this, step); !s)
            return s;
    return ui::Status::done();
}

ui::Status Context::runAtEnd()
{
    // A hook added by an end hook does not run in this pass.
    const auto hooks = atEnd_;
    for (const EndHook& hook : hooks)
        if (ui::Status s = hook(*this); !s)
            return s;
    return ui::Status::done();
}

} // namespace zirta::scenario

#pragma once
// A front end shown over the program while it is explored (the Qt windows of zirta-explore --qt):
// attached to each program run, it takes a share of the user's steps as its own input and, after
// every step, says where it does not show what the model holds. The explorer knows it only
// through this interface.

#include "toolkit/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace zirta::ui {
class Application;
class Driver;
} // namespace zirta::ui

namespace zirta::explore {

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // A program run starts (its windows registered, none loaded) or ends (before it goes).
    virtual void attach(ui::Application& app) = 0;
    virtual void detach() = 0;
    // The step (its words) sent as the front end's input; nullopt when the front end has no way
    // to send it: the step then runs on the model. Either way it must change the model alike.
    virtual std::optional<ui::Status> send(ui::Driver& driver, const std::vector<std::string>& words) = 0;
    // After a step: the first difference between the front end and the model, or a fault of the
    // input it sent; nullopt when they agree.
    virtual std::optional<std::string> check() = 0;
};

} // namespace zirta::explore

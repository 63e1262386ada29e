#pragma once
// Reading the fields of a module window that this area does not know by type: the window is found
// by its name among the open windows and each control by its name, as the reports of modules
// outside this program reach their windows.

#include "toolkit/Toolkit.h"

#include <string>
#include <string_view>

namespace zirta::report {

class WindowFields {
public:
    // The open window of that name; a window that is not open reads as empty fields.
    WindowFields(ui::Application& app, std::string_view window);

    // The text of a text box (what other controls show); "" when there is no such control.
    std::string text(std::string_view control) const;
    // The value of an option button; false when there is no such control.
    bool option(std::string_view control) const;
    // The control of that name, or nullptr.
    ui::Control* control(std::string_view control) const;

private:
    ui::Form* form_;
};

} // namespace zirta::report

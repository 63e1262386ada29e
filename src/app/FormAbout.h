#pragma once
// The about box: the program's name, version and purpose, and a button that starts the
// operating system's system-information program where there is one.

#include "toolkit/Toolkit.h"

#include <string>

namespace zirta::app {

class FormAbout : public ui::Form {
public:
    explicit FormAbout(ui::Application& app);

    ui::PictureBox picIcon{*this, "picIcon"};
    ui::Label lblTitle{*this, "lblTitle"};
    ui::Label lblVersion{*this, "lblVersion"};
    ui::Label lblDescription{*this, "lblDescription"};
    ui::Line Line1{*this, "Line1"};
    ui::CommandButton cmdOK{*this, "cmdOK"};
    ui::CommandButton cmdSysInfo{*this, "cmdSysInfo"};

    void Form_Load() override;

    // Starts the system-information program from the registry's record of it, or says that it
    // is unavailable.
    void StartSysInfo();

private:
    // One value of the registry (under HKEY_LOCAL_MACHINE) as text; false when it is not there.
    bool GetKeyValue(const std::string& keyName, const std::string& valueName, std::string& value);
};

} // namespace zirta::app

#pragma once
// The help index: the modules' help documents by topic; "&Exibir" shows the chosen one in the
// help viewer. The main window stays disabled while the index is open.

#include "toolkit/Toolkit.h"

#include <string>
#include <utility>
#include <vector>

namespace zirta::app {

class Form0Help : public ui::Form {
public:
    explicit Form0Help(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ListBox List1{Frame1, "List1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // The topics in list order, each with its document.
    static const std::vector<std::pair<std::string, std::string>>& topicos();

private:
    void Command2_Click();
};

} // namespace zirta::app

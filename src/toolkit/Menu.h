#pragma once
// Menu items of a form's menu bar. A top-level item is created on the form, a sub-item on its
// parent item: `ui::MenuItem viga{*this, "viga"}; ui::MenuItem Command14{viga, "Command14"};`.

#include "toolkit/Control.h"

#include <string>
#include <vector>

namespace zirta::ui {

class MenuItem : public Control {
public:
    MenuItem(Form& form, std::string name);
    MenuItem(MenuItem& parent, std::string name);
    ~MenuItem() override;
    std::string_view kind() const override { return "Menu"; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    bool checked() const { return checked_; }
    void setChecked(bool v);
    // Shortcut text shown beside the caption ("Ctrl+N"), informative only.
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string v);

    MenuItem* parentItem() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    // The caption without "&" and without leading and trailing blanks.
    std::string plainCaption() const;
    static std::string plainCaption(std::string_view caption);

    std::string shownText() const override { return caption_; }
    // A hidden or disabled parent item hides or disables its sub-items.
    bool effectiveEnabled() const override;
    bool effectiveVisible() const override;

private:
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> items_;
    std::string caption_;
    std::string shortcut_;
    bool checked_ = false;
};

} // namespace zirta::ui

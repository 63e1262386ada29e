#pragma once
// A toolbar: a row of buttons, each with a key, a tooltip and an image name, and separators (a gap
// between groups of buttons) at any place in the row.
// `Toolbar1.addButton("Novo", "Iniciar novo módulo", "novo");`
// `Toolbar1.insertSeparator(7);`   // a gap before the 7th button, which becomes the 8th
// `Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };`

#include "toolkit/Control.h"

#include <memory>
#include <string>
#include <vector>

namespace zirta::ui {

class Toolbar;

class ToolbarButton {
public:
    // Classic button styles.
    enum Style { Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, Placeholder = 4 };

    ToolbarButton(Toolbar& toolbar, std::string key, int style);
    ToolbarButton(const ToolbarButton&) = delete;
    ToolbarButton& operator=(const ToolbarButton&) = delete;

    Toolbar& toolbar() const { return *toolbar_; }
    const std::string& key() const { return key_; }
    // Position in the toolbar, counted from 1.
    int index() const;
    int style() const { return style_; }
    bool isSeparator() const { return style_ == Separator; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    const std::string& toolTipText() const { return toolTipText_; }
    void setToolTipText(std::string v);
    const std::string& image() const { return image_; }
    void setImage(std::string v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Pressed state of a check button.
    bool value() const { return value_; }
    void setValue(bool v);

private:
    friend class Toolbar;
    Toolbar* toolbar_;
    std::string key_;
    int style_;
    std::string caption_;
    std::string toolTipText_;
    std::string image_;
    bool enabled_ = true;
    bool visible_ = true;
    bool value_ = false;
};

class Toolbar : public Control {
public:
    Toolbar(Container& parent, std::string name);
    std::string_view kind() const override { return "Toolbar"; }

    // At the end of the row.
    ToolbarButton& addButton(std::string key, std::string toolTipText = {}, std::string image = {});
    ToolbarButton& addSeparator();
    // At position `index` (counted from 1; buttonCount() + 1 is the end): the button there and those
    // after it move one place on. std::out_of_range for any other position.
    ToolbarButton& insertButton(int index, std::string key, std::string toolTipText = {}, std::string image = {});
    ToolbarButton& insertSeparator(int index);
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    // By position, counted from 1 (std::out_of_range otherwise).
    ToolbarButton& button(int index);
    // By key (std::out_of_range when there is none).
    ToolbarButton& button(std::string_view key);
    ToolbarButton* findButton(std::string_view key);
    std::vector<ToolbarButton*> buttons() const;

    Event<void(ToolbarButton&)> ButtonClick;

    // A user's click on a button: fires ButtonClick unless the button is a separator, hidden or
    // disabled (then the reason is returned).
    Status userButtonClick(ToolbarButton& button);

private:
    friend class ToolbarButton;
    ToolbarButton& insert(int index, std::unique_ptr<ToolbarButton> b);
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

} // namespace zirta::ui

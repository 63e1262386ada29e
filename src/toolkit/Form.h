#pragma once
// The base of every window. A window is a class derived from Form, holding its controls as typed
// members and its handlers as member functions (see docs/toolkit.md):
//
//     class Form7 : public ui::Form {
//     public:
//         explicit Form7(ui::Application& app);
//         ui::TextBox Text1{*this, "Text1"};
//         ui::CommandButton Command1{*this, "Command1"};
//         void Form_Load() override;
//     private:
//         void Command1_Click();
//     };
//
// Forms are built only by the Application (by registered name); never construct one yourself.

#include "toolkit/Control.h"
#include "toolkit/Types.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

class Application;
class CommandButton;
class MenuItem;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
// Classic BorderStyle values: None has no title bar and no border.
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4,
                         SizableToolWindow = 5 };

class Form : public Container {
public:
    // The name is the one the form is registered (and being loaded) under.
    explicit Form(Application& app);
    Form(Application& app, std::string name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // --- handlers (override what the window needs) -----------------------------------------
    virtual void Form_Load() {}
    // Before unloading; set cancel non-zero to keep the form. unloadMode: ui::unloadMode.
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
    virtual void Form_Unload(int& cancel) {}
    // On the first showing, and on every later change of size or window state.
    virtual void Form_Resize() {}
    // When the form comes to the front.
    virtual void Form_Activate() {}

    Application& app() const { return *app_; }
    const std::string& name() const { return name_; }

    // --- window ----------------------------------------------------------------------------
    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);

    // Outer geometry in twips (the window with its border and title bar). While maximised these
    // report the screen; setting them then changes the normal-state geometry.
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    // The inside (client area) in twips: ScaleWidth / ScaleHeight.
    double clientWidth() const;
    double clientHeight() const;
    double scaleWidth() const { return clientWidth(); }
    double scaleHeight() const { return clientHeight(); }
    // Sets the outer size so that the inside has this size.
    void setClientSize(double width, double height);
    // Left = (screen width - width) / 2, Top = (screen height - height) / 2.
    void centre();

    // A disabled form stays visible and takes no input.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool visible() const { return visible_; }
    // Same as show() / hide().
    void setVisible(bool v);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle s);
    // The close box of the title bar (and the system menu).
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool v);
    bool minButton() const { return minButton_; }
    void setMinButton(bool v);
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool v);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    // Icon name (informative; the renderer may show it).
    const std::string& icon() const { return icon_; }
    void setIcon(std::string v);

    // Enter presses the default button, Esc the cancel button (nullptr: none).
    CommandButton* defaultButton() const { return defaultButton_; }
    void setDefaultButton(CommandButton* b);
    CommandButton* cancelButton() const { return cancelButton_; }
    void setCancelButton(CommandButton* b);

    // The control that has (or, while the form is hidden, will have) the focus.
    Control* activeControl() const { return activeControl_; }

    // --- life cycle ------------------------------------------------------------------------
    void show();
    void hide();
    // Unloads the form (Form_QueryUnload with unloadMode 1, then Form_Unload). Returns false when
    // a handler cancelled. Inside one of the form's own handlers the object stays alive until
    // the current event has been handled.
    bool unload();
    // Whether this instance is in the application's list of loaded forms.
    bool loaded() const { return loaded_; }
    // Whether the form has been shown at least once since it loaded.
    bool everShown() const { return everShown_; }

    // --- controls --------------------------------------------------------------------------
    // Every control of the form, frames' children and menu items included, in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // The first control with this name, or nullptr.
    Control* control(std::string_view name) const;
    // The top-level items of the menu bar.
    std::vector<MenuItem*> menus() const;
    // The controls in tab order (TabIndex 0 first).
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    // Gives these controls TabIndex 0, 1, 2 ... in this order; the others follow them in the order
    // they had (the classic way to lay a window's Tab order down at design).
    void setTabOrder(std::initializer_list<Control*> controls);
    // The same for an order the window's design gives where reading order would give another (the
    // report window's setup, the serviceability window...): Tab visits these controls in this order,
    // in the places that reading order gives them; the window's other Tab stops follow reading order
    // (the keyboard checks hold the window to both).
    void setDesignTabOrder(std::initializer_list<Control*> controls);
    void setDesignTabOrder(const std::vector<Control*>& controls);
    // The controls of the design's order, in it (empty: the whole window follows reading order).
    const std::vector<Control*>& designTabOrder() const { return designTabOrder_; }
    // Whether the control could hold the focus once the form is shown and enabled: it takes the
    // focus, and it and every frame it stands in are visible and enabled.
    bool canHoldFocus(const Control& c) const;
    // Whether Tab stops at the control now: it takes a Tab stop, could hold the focus and offers the
    // keys something to act on (`Control::offersInput`: Tab and Shift+Tab pass over a grid with no
    // cell below its captions), and, for an option button, it is where Tab enters its group (the
    // option buttons of one container): the chosen one, or the first in tab order when none that can
    // take the focus is chosen.
    bool isTabStop(const Control& c) const;
    // The next Tab stop after `from` in tab order (wrapping), or nullptr. From an option button
    // Tab leaves its group: the other options of the group are reached with the arrows.
    Control* nextInTabOrder(Control* from, bool backwards = false) const;
    // The control every showing of the window focuses: the control the design gives the first keys
    // to (`setFirstFocus`) while it is a Tab stop; else the first Tab stop that takes typing (a box, a
    // data grid with a cell below its captions), else the first Tab stop (a grid with no cell below
    // its captions is none), else nullptr.
    Control* firstTabStop() const;
    // Gives the first keys to a control of a window where no box takes typing, when a Tab stop before it
    // in reading order is not where a user starts (the open dialog's file list, not its drive list).
    void setFirstFocus(Control& c) { firstFocus_ = &c; }

    // Container
    Form& containerForm() override { return *this; }
    bool containerEnabled() const override { return enabled_; }
    bool containerVisible() const override { return visible_; }

    // Tells the observers that a property of the form changed.
    void changed(std::string_view property);

private:
    friend class Application;
    friend class Control;
    void setActiveControl(Control* c);
    void resized();
    void controlHiddenOrDisabled(Control& c);
    void controlShownOrEnabled();
    void controlCameToTakeTyping(Control& c);
    void focusedControlStoppedTakingTyping(Control& c);

    Application* app_;
    std::string name_;
    std::string caption_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    bool enabled_ = true;
    bool visible_ = false;
    WindowState windowState_ = WindowState::Normal;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    Color backColor_ = colors::buttonFace;
    Color foreColor_ = colors::buttonText;
    Font font_;
    std::string icon_;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    Control* activeControl_ = nullptr;
    Control* firstFocus_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    std::vector<Control*> designTabOrder_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool everShown_ = false;
    bool inLoad_ = false;
    // The focus rests where the window's first-focus rule put it; no one moved it since.
    bool focusByFirstRule_ = false;
    // How many times code or a user gave a control the focus (`Control::setFocus`): a showing whose
    // handlers gave it keeps that focus.
    std::uint64_t focusSetByCode_ = 0;
    bool announced_ = false; // observers know the form (formCreated sent)
};

} // namespace zirta::ui

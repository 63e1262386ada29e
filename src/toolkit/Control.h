#pragma once
// The base of every control, and of the containers that hold controls (the form, frames).

#include "toolkit/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

class Application;
class Form;
class Control;

// Something that holds controls: the form itself, or a frame. Children are positioned relative
// to their container's client area.
class Container {
public:
    virtual ~Container() = default;
    virtual Form& containerForm() = 0;
    // Children in creation order.
    const std::vector<Control*>& children() const { return children_; }
    // Whether the container, and everything it stands in, is enabled / visible.
    virtual bool containerEnabled() const = 0;
    virtual bool containerVisible() const = 0;

private:
    friend class Control;
    std::vector<Control*> children_;
};

class Control {
public:
    // A control is created as a member of its form: `ui::TextBox Text1{*this, "Text1"};`, or of a
    // frame of that form: `ui::OptionButton Option1{Frame1, "Option1"};`.
    Control(Container& parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Kind tag ("TextBox", "Label", ...). Control kinds added later return their own names.
    virtual std::string_view kind() const = 0;
    template <class T>
    T* as() { return dynamic_cast<T*>(this); }

    const std::string& name() const { return name_; }
    // "Form7.Text1"
    std::string path() const;
    Form& form() const { return *form_; }
    Container& container() const { return *container_; }
    Application& app() const;

    // Geometry in twips, relative to the container's client area.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    virtual void setWidth(double v);
    virtual void setHeight(double v);
    void move(double left, double top);
    void move(double left, double top, double width, double height);

    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }
    void setEnabled(bool v);
    void setVisible(bool v);
    // Enabled / visible taking the containers and the form into account.
    virtual bool effectiveEnabled() const;
    virtual bool effectiveVisible() const;
    // Whether a user can reach the control now: effectively enabled and visible, form loaded.
    // On refusal `why` says what stands in the way.
    bool acceptsInput(std::string* why = nullptr) const;

    // Tab order: TabIndex values of a form are 0..n-1 in creation order; setting one moves the
    // control there and shifts the others, as the classic runtime does.
    int tabIndex() const;
    void setTabIndex(int index);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool v);
    // Whether this kind of control can hold the focus at all.
    virtual bool canFocus() const { return false; }
    // Whether the keys have something to act on in the control now (a grid with no cell outside
    // its captions has none: a key typed there is refused). Tab stops only at such a control, and a
    // window's first focus goes only to one.
    virtual bool offersInput() const { return true; }
    // Whether a typed character goes into the control now: a box that is not locked; a grid whose
    // window writes typed keys into its cells (it handles KeyPress) and that has a cell outside its
    // captions. A window's first focus goes to the first Tab stop that takes typing, so that what a
    // user types at once is not lost on a button before it.
    virtual bool takesTyping() const { return false; }
    // The control took the focus, by a showing of its window, Tab, a click or code, or holds it while
    // its layout changes: a grid whose current cell rests on a caption moves it to its first data
    // cell, where typing goes.
    virtual void tookFocus() {}
    // Gives the focus to the control. Refused (false, nothing happens) when the control cannot
    // take the focus, is hidden or disabled, or its form is not visible.
    bool setFocus();
    bool hasFocus() const;

    const std::string& toolTipText() const { return toolTipText_; }
    void setToolTipText(std::string v);

    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontName(std::string name);
    void setFontSize(double points);
    void setFontBold(bool v);
    void setFontItalic(bool v);
    void setFontUnderline(bool v);

    Color foreColor() const { return foreColor_; }
    Color backColor() const { return backColor_; }
    void setForeColor(Color c);
    void setBackColor(Color c);

    // The text the control shows to a user: a box's text, a label's or button's caption, a list's
    // selected item. What `expect W.C "text"` compares.
    virtual std::string shownText() const { return {}; }

    // Event slots.
    Event<void()> Click;
    Event<void()> DblClick;
    Event<void()> Change;
    Event<void()> GotFocus;
    Event<void()> LostFocus;
    Event<void(int&)> KeyPress;          // keyAscii (Windows-1252); set it to 0 to drop the key
    Event<void(int, int)> KeyDown;       // keyCode, shift
    Event<void(int, int)> KeyUp;         // keyCode, shift

    // --- user input, as the Application delivers it (controls override the native actions) ---
    // A user's click (the focus has already moved here when the control takes it).
    virtual void userClick();
    // Native action of a typed character that KeyPress let through (non-zero).
    virtual void nativeKeyPress(int keyAscii) {}
    // Native action of a key after KeyDown.
    virtual void nativeKeyDown(int keyCode, int shift) {}

protected:
    // Tells the observers that a property changed.
    void changed(std::string_view property);
    // The control's layout changed (a grid given its first data row, or its rows changed): holding the
    // focus, its current cell moves off a caption; coming to take typing, it takes the focus that the
    // window's showing put on a control taking none (Form::controlCameToTakeTyping).
    void mayTakeTypingNow();
    // Controls that never appear in the tab order (menus, timers, lines ...) call this.
    void excludeFromTabOrder();
    // Hook run after a base property (enabled, visible, geometry, font, colours) changed, before
    // the observers hear of it (a picture box passes font and colours to its canvas, a timer
    // starts or stops).
    virtual void baseChanged(std::string_view property) {}

private:
    friend class Form;
    std::string name_;
    Form* form_;
    Container* container_;
    double left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
    bool enabled_ = true;
    bool visible_ = true;
    bool tabStop_ = true;
    std::string toolTipText_;
    Font font_;
    Color foreColor_ = colors::buttonText;
    Color backColor_ = colors::buttonFace;
};

} // namespace zirta::ui

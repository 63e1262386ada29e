#pragma once
// Basic value types of the window toolkit: colours, fonts, results of user input, event slots,
// key codes, message-box codes and the names of notified properties.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zirta::ui {

class Application;
class Form;
class Control;
class Container;

// ---------------------------------------------------------------------------------------------
// Colours: classic 0x00BBGGRR longs. Values with the top bit set (0x800000nn) name a system
// colour (nn is the system colour index); resolveColor() turns them into RGB.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace colors {
constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr Color red = 0x0000FF;
constexpr Color green = 0x00FF00;
constexpr Color blue = 0xFF0000;
constexpr Color yellow = 0x00FFFF;
constexpr Color magenta = 0xFF00FF;
constexpr Color cyan = 0xFFFF00;
// System colours as the classic runtime names them.
constexpr Color windowBackground = 0x80000005;
constexpr Color windowText = 0x80000008;
constexpr Color buttonFace = 0x8000000F;
constexpr Color buttonText = 0x80000012;
constexpr Color infoBackground = 0x80000018;
constexpr Color infoText = 0x80000017;
} // namespace colors

bool isSystemColor(Color c);
// RGB value of a colour; system colours map to fixed light-theme values.
Color resolveColor(Color c);

// ---------------------------------------------------------------------------------------------
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// ---------------------------------------------------------------------------------------------
// The outcome of a user action sent to the model (a click, a key, a close request): either done,
// or refused with the reason (a hidden or disabled target, no such item, a question left
// unanswered...). Drivers and the scenario runner print the reason.
class Status {
public:
    Status() = default;
    static Status done() { return {}; }
    static Status fail(std::string reason)
    {
        Status s;
        s.ok_ = false;
        s.reason_ = std::move(reason);
        return s;
    }
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& reason() const { return reason_; }

private:
    bool ok_ = true;
    std::string reason_;
};

// ---------------------------------------------------------------------------------------------
// Event dispatch depth. Every event handler runs inside a DispatchScope; a form unloaded inside
// a handler is destroyed only when the outermost scope ends, so the handler may go on touching
// its own members after `unload()`.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    static int depth();

    // Dispatches started on this thread since the program began.
    static std::uint64_t dispatches();
    // A watchdog for endless chains of events (an event whose handler sets off the event again,
    // a timer that re-arms itself at once ...): at most `maxDispatches` more dispatches may start
    // on this thread; the next one throws DispatchBudgetExceeded before its handler runs, so the
    // chain unwinds instead of running for ever. 0 removes the limit (the default). The explorer
    // sets it before each user action.
    static void setBudget(std::uint64_t maxDispatches);
};

// Thrown by DispatchScope when the budget set by DispatchScope::setBudget runs out.
class DispatchBudgetExceeded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An event slot: assign any callable (`Command1.Click = [this] { Command1_Click(); };`), invoke
// it like a function. Invoking an empty slot does nothing. Every invocation is one dispatch.
template <class Sig>
class Event;

template <class... Args>
class Event<void(Args...)> {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class F>
    Event& operator=(F&& f)
    {
        fn_ = std::forward<F>(f);
        return *this;
    }
    Event& operator=(std::nullptr_t)
    {
        fn_ = nullptr;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    void operator()(Args... args) const
    {
        if (!fn_)
            return;
        DispatchScope scope;
        auto keep = fn_; // the handler may reassign its own slot
        keep(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> fn_;
};

// ---------------------------------------------------------------------------------------------
// Virtual-key codes of KeyDown (not the typed characters of KeyPress: "." is KeyAscii 46,
// Delete is KeyCode 46).
namespace keys {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;
// Shift-state bits of KeyDown.
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;
} // namespace keys

// Typed control characters of KeyPress.
namespace chars {
constexpr int CtrlC = 3;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int CtrlV = 22;
constexpr int CtrlX = 24;
constexpr int Escape = 27;
constexpr int Space = 32;
} // namespace chars

// Named keys a user (or a scenario) presses.
enum class Key { Delete, Backspace, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, Space };
// "Delete", "Backspace", ... (exact spelling); false when the name is unknown.
bool keyFromName(std::string_view name, Key& out);
std::string_view keyName(Key k);

// ---------------------------------------------------------------------------------------------
// Message boxes: classic style bits and results.
namespace mb {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;

constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace mb

// ---------------------------------------------------------------------------------------------
// Unload modes of Form_QueryUnload.
namespace unloadMode {
constexpr int FormControlMenu = 0; // the user closed the window from its title bar
constexpr int FormCode = 1;        // unloaded by code
constexpr int AppWindows = 2;
constexpr int AppTaskManager = 3;
} // namespace unloadMode

// ---------------------------------------------------------------------------------------------
// Names of properties reported to observers. Controls added later may report names of their own.
namespace prop {
constexpr std::string_view Text = "Text";
constexpr std::string_view Caption = "Caption";
constexpr std::string_view Enabled = "Enabled";
constexpr std::string_view Visible = "Visible";
constexpr std::string_view Geometry = "Geometry";
constexpr std::string_view Font = "Font";
constexpr std::string_view ForeColor = "ForeColor";
constexpr std::string_view BackColor = "BackColor";
constexpr std::string_view ToolTipText = "ToolTipText";
constexpr std::string_view TabIndex = "TabIndex";
constexpr std::string_view Value = "Value";
constexpr std::string_view Selection = "Selection"; // caret / selected text of a box
constexpr std::string_view Items = "Items";         // list contents
constexpr std::string_view ListIndex = "ListIndex";
constexpr std::string_view Picture = "Picture";
constexpr std::string_view Image = "Image"; // a picture box's drawing
constexpr std::string_view Style = "Style"; // alignment, border, other look settings
constexpr std::string_view WindowState = "WindowState";
constexpr std::string_view Buttons = "Buttons"; // toolbar buttons
constexpr std::string_view Menu = "Menu";       // menu items
constexpr std::string_view Interval = "Interval";
} // namespace prop

} // namespace zirta::ui

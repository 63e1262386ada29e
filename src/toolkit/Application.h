#pragma once
// The application: the registry of windows by name, the loaded windows in load order, the screen,
// the clock, the services, the observers, and the entry points of user input.
//
//     ui::Application app;
//     app.registerForm<Form7>("Form7");
//     app.show("Form7");                 // loads (Form_Load) and shows
//     app.form<Form7>().Text1.setText("20");
//     app.find<Form8>();                 // nullptr unless loaded; never loads
//
// User input (from the Qt bridge or the test driver) enters through the user*() functions, which
// check that the target can take input and run the classic event sequence.

#include "toolkit/Clock.h"
#include "toolkit/Form.h"
#include "toolkit/Observer.h"
#include "toolkit/Printer.h"
#include "toolkit/Services.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zirta::ui {

class ListBox;
class MenuItem;
class Toolbar;
class ToolbarButton;

struct ScreenMetrics {
    double width = 12000;  // twips
    double height = 9000;  // twips
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double widthPixels() const { return width / twipsPerPixelX; }
    double heightPixels() const { return height / twipsPerPixelY; }
};

// Sizes of window frames, in twips, used to turn outer sizes into client sizes.
struct FrameMetrics {
    double captionHeight = 345;   // title bar
    double sizableBorder = 60;    // each side
    double fixedBorder = 45;      // each side
    double toolCaptionHeight = 255;
};

class Application {
public:
    using Factory = std::function<std::unique_ptr<Form>(Application&)>;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // --- registry --------------------------------------------------------------------------
    template <class F>
    void registerForm(std::string name)
    {
        types_[std::type_index(typeid(F))] = name;
        registerForm(std::move(name), [](Application& a) { return std::unique_ptr<Form>(new F(a)); });
    }
    void registerForm(std::string name, Factory factory);
    bool isRegistered(std::string_view name) const;
    std::vector<std::string> registeredNames() const;

    // --- forms -----------------------------------------------------------------------------
    // Loads the form if it is not loaded (builds it, runs Form_Load) and returns it. Throws
    // std::invalid_argument for a name that is not registered.
    Form& load(std::string_view name);
    // Loads if needed and shows (modeless); a shown form comes to the front.
    Form& show(std::string_view name);
    void show(Form& form);
    // Hides a loaded form (nothing when it is not loaded).
    void hide(std::string_view name);
    void hide(Form& form);
    // Unloads: Form_QueryUnload, Form_Unload, then the instance and all its state are discarded.
    // Returns false when a handler cancelled or the form was not loaded.
    bool unload(std::string_view name, int mode = unloadMode::FormCode);
    bool unload(Form& form, int mode = unloadMode::FormCode);

    // The loaded instance of F, loading it first when needed (as touching a form does).
    template <class F>
    F& form()
    {
        return dynamicCastForm<F>(load(nameOf<F>()));
    }
    // The loaded instance of F, or nullptr; never loads.
    template <class F>
    F* find() const
    {
        Form* f = find(nameOf<F>());
        return f ? &dynamicCastForm<F>(*f) : nullptr;
    }
    Form* find(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return find(name) != nullptr; }
    template <class F>
    std::string nameOf() const
    {
        auto it = types_.find(std::type_index(typeid(F)));
        if (it == types_.end())
            throw std::logic_error(std::string("form type not registered: ") + typeid(F).name());
        return it->second;
    }

    // The loaded forms in load order (a copy: safe to unload while walking it).
    std::vector<Form*> forms() const;
    int formCount() const { return static_cast<int>(forms_.size()); }
    // The visible forms, back to front.
    std::vector<Form*> zOrder() const;
    // The front-most visible form, or nullptr.
    Form* activeForm() const;

    // --- screen ----------------------------------------------------------------------------
    const ScreenMetrics& screen() const { return screen_; }
    void setScreen(const ScreenMetrics& s);
    const FrameMetrics& frameMetrics() const { return frame_; }
    void setFrameMetrics(const FrameMetrics& f) { frame_ = f; }

    // --- services --------------------------------------------------------------------------
    // The default title of message boxes.
    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }
    // Shows a message box; returns the result code (ui::mb). An empty title uses title().
    int msgBox(const std::string& text, int style = mb::OkOnly, std::optional<std::string> title = std::nullopt);
    MessageBoxService& messageBoxes() { return *messageBoxes_; }
    void setMessageBoxes(std::unique_ptr<MessageBoxService> s);
    // The headless responder, or nullptr when a real service replaced it.
    ScriptedMessageBoxes* scriptedMessageBoxes() { return scripted_; }

    void beep();
    int beepCount() const { return beeps_; }

    VirtualClock& clock() { return clock_; }
    void advance(std::int64_t ms) { clock_.advance(ms); }

    // The metrics in use (stable address: it forwards to whatever setTextMetrics installed).
    const TextMetrics& textMetrics() const { return metricsProxy_; }
    void setTextMetrics(std::unique_ptr<TextMetrics> m);

    Printer& printer() { return printer_; }
    PrinterBackend& printerBackend() { return *printerBackend_; }
    void setPrinterBackend(std::unique_ptr<PrinterBackend> b);
    // The headless backend, or nullptr when a real one replaced it.
    KeepingPrinterBackend* keptPrints() { return keeping_; }

    DataDirectory& dataDirectory() { return dataDir_; }
    Random& random() { return random_; }
    LocaleSettings& locale() { return locale_; }
    Registry& registry() { return *registry_; }
    void setRegistry(std::unique_ptr<Registry> r) { registry_ = std::move(r); }
    ProgramLauncher& launcher() { return *launcher_; }
    void setLauncher(std::unique_ptr<ProgramLauncher> l) { launcher_ = std::move(l); }
    PictureSaver& pictureSaver() { return *pictureSaver_; }
    void setPictureSaver(std::unique_ptr<PictureSaver> p) { pictureSaver_ = std::move(p); }
    Clipboard& clipboard() { return *clipboard_; }
    void setClipboard(std::unique_ptr<Clipboard> c) { clipboard_ = std::move(c); }

    // --- observers -------------------------------------------------------------------------
    void addObserver(Observer* o);
    void removeObserver(Observer* o);
    template <class Fn>
    void notify(Fn&& fn)
    {
        auto copy = observers_;
        for (Observer* o : copy)
            fn(*o);
    }

    // --- user input ------------------------------------------------------------------------
    // Each checks that the target can take input now (loaded, visible, enabled; its containers
    // and form too) and refuses with the reason otherwise.
    // A click: the control takes the focus (when it can), then its click action runs.
    Status userClick(Control& c);
    Status userDblClick(Control& c);
    // Moves the focus to the control as a click would, without clicking.
    Status userFocus(Control& c);
    // A typed character (Windows-1252 code) to the focused control: Enter with a default button
    // presses it, Esc with a cancel button presses it, Tab moves the focus; anything else goes
    // through KeyPress and, when not dropped, the control's native action.
    Status userKeyPress(Control& c, int keyAscii);
    // Shift+Tab: the focus goes to the previous Tab stop (an option group is entered at its chosen
    // option, as with Tab).
    Status userBackTab(Control& c);
    // A key down (virtual-key code): KeyDown, then the control's native action.
    Status userKeyDown(Control& c, int keyCode, int shift = 0);
    // A named key: Delete and the arrows/Home/End as KeyDown; Backspace, Enter, Space and Escape as
    // typed characters 8, 13, 32 and 27; Tab moves the focus to the next control in tab order.
    Status userKey(Control& c, Key key);
    // A click on list item `index`.
    Status userSelect(ListBox& list, int index);
    Status userToolbarClick(Toolbar& toolbar, ToolbarButton& button);
    // A pick of a menu item (its parents must be visible and enabled too); parents' Click events
    // fire first, as opening a submenu does.
    Status userMenuClick(MenuItem& item);
    // Closing a window from its title bar: QueryUnload with unloadMode 0, then unload.
    Status userClose(Form& form);

    // --- internals shared with forms and controls ------------------------------------------
    // Forms whose destruction waits for the end of the current event.
    void flushDeferred();

private:
    template <class F>
    static F& dynamicCastForm(Form& f)
    {
        F* p = dynamic_cast<F*>(&f);
        if (!p)
            throw std::logic_error("form '" + f.name() + "' is not of the requested type");
        return *p;
    }
    Status checkInput(Control& c) const;
    Status checkForm(Form& f) const;
    void bringToFront(Form& f);
    void stopTimers(Form& f);
    void firstFocus(Form& f);

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::type_index, std::string> types_;
    std::vector<std::unique_ptr<Form>> forms_;   // load order
    std::vector<Form*> zOrder_;                  // visible forms, back to front
    std::vector<std::unique_ptr<Form>> deferred_; // unloaded, destroyed when the event ends
    std::string constructingName_;

    ScreenMetrics screen_;
    FrameMetrics frame_;
    std::string title_;
    std::unique_ptr<MessageBoxService> messageBoxes_;
    ScriptedMessageBoxes* scripted_ = nullptr;
    int beeps_ = 0;
    VirtualClock clock_;
    std::unique_ptr<TextMetrics> metrics_;
    ForwardingTextMetrics metricsProxy_;
    std::unique_ptr<PrinterBackend> printerBackend_;
    KeepingPrinterBackend* keeping_ = nullptr;
    Printer printer_;
    DataDirectory dataDir_;
    Random random_;
    LocaleSettings locale_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<ProgramLauncher> launcher_;
    std::unique_ptr<PictureSaver> pictureSaver_;
    std::unique_ptr<Clipboard> clipboard_;
    std::vector<Observer*> observers_;

    friend class Form;
};

} // namespace zirta::ui

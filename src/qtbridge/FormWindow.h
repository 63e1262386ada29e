#pragma once
// The top-level Qt window of one loaded form: its menu bar, its inside (the client area, where the
// controls stand at their positions in twips) and the adapters of its controls.

#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QMenuBar;

namespace zirta::ui {
class Control;
class Form;
class MenuItem;
enum class WindowState;
} // namespace zirta::ui

namespace zirta::qt {

class Bridge;
class ControlAdapter;

class FormWindow : public QWidget {
public:
    FormWindow(Bridge& bridge, ui::Form& form);
    ~FormWindow() override;

    // The form, or nullptr once it has been unloaded.
    ui::Form* form() const { return form_; }
    // The form was unloaded: every pointer into it is dropped; the window is about to go.
    void detach();

    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    ControlAdapter* adapter(const ui::Control& c) const;
    const std::vector<std::unique_ptr<ControlAdapter>>& adapters() const { return adapters_; }

    // A property of the form changed ("" = all of them).
    void syncForm(std::string_view property);
    // A property of a control changed.
    void syncControl(ui::Control& c, std::string_view property);
    void showForm();
    void hideForm();
    // Raises and activates the window (the model's front form).
    void bringToFront();
    // Gives the Qt focus to the widget of the form's active control.
    void applyFocus();
    // Minimised or restored with the rest of the program (Bridge::minimiseProgram, restoreProgram).
    void minimiseWithProgram();
    void restoreWithProgram();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // F10: the menu bar takes the keys with its first title highlighted, as after a lone Alt.
    // False when the window has no menu bar on show (the key then goes on to the control).
    bool menuKey();
    void buildControls();
    void buildMenu();
    QAction* buildMenuItem(ui::MenuItem& item, QWidget* parentMenu);
    void applyMenuItem(const ui::MenuItem& item);
    void applyFlags();
    void applyGeometry();
    void placeOuter(QPoint at);
    Qt::WindowStates shownState() const;
    void askState(Qt::WindowStates state);
    void settled();
    void applyBackground();
    void layoutInside();
    int menuHeight() const;
    void forwardUserSize();
    void userChangedState();

    Bridge& bridge_;
    // The control whose widget last took the focus: compared only, never followed.
    const ui::Control* focusShown_ = nullptr;
    ui::Form* form_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::vector<std::unique_ptr<ControlAdapter>> adapters_;
    std::map<const ui::Control*, ControlAdapter*> byControl_;
    std::map<const ui::MenuItem*, QAction*> menuActions_;
    int applying_ = 0;
    // On screen as far as the window system last said (Expose).
    bool exposed_ = false;
    // Minimised by the bridge with the rest of the program, not by the user.
    bool withProgram_ = false;
    // The state last asked of the window manager, and whether it has not shown it yet.
    Qt::WindowStates asked_;
    bool awaiting_ = false;
    bool echoesExpected_ = false;
    QTimer settle_;
    // The form's state before the user minimised the window, given back at the restore.
    ui::WindowState stateBeforeMinimise_{}; // Normal
};

} // namespace zirta::qt

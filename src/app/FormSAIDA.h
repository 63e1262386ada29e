#pragma once
// The exit window: it covers the screen, puts the user's decimal separator back and, half a
// second later, closes every open window, the most recently loaded first; the program ends when
// no window is left.

#include "toolkit/Toolkit.h"

namespace zirta::app {

class FormSAIDA : public ui::Form {
public:
    explicit FormSAIDA(ui::Application& app);

    ui::Timer Timer1{*this, "Timer1"};

    void Form_Load() override;

private:
    void Timer1_Timer();
};

// Closes every loaded window, the newest first, until none is left. Closing a window may open
// others (the main window opens a new exit window); they are closed in their turn. A window that
// refuses to close is passed over, and the number of attempts is bounded, so the loop always
// ends.
void fechaTodasAsJanelas(ui::Application& app);

} // namespace zirta::app

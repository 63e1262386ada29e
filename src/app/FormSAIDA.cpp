#include "app/FormSAIDA.h"

#include "app/DecimalSeparator.h"
#include "app/Layout.h"
#include "app/ModuleWindow.h"

#include <algorithm>
#include <vector>

namespace zirta::app {

FormSAIDA::FormSAIDA(ui::Application& app) : ui::Form(app)
{
    setBorderStyle(ui::BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(kCorFundo);
    Timer1.setInterval(500);
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void FormSAIDA::Form_Load()
{
    mostraJanela(app(), "Form0b");
    setWindowState(ui::WindowState::Maximized);
    RestauraSeparadorDecimal(app());
}

void FormSAIDA::Timer1_Timer()
{
    Timer1.setEnabled(false);
    fechaTodasAsJanelas(app());
}

void fechaTodasAsJanelas(ui::Application& app)
{
    // Each pass closes the newest window still open. Windows opened by a closing handler join
    // the list and are closed in later passes. The bound allows every window of the program to
    // be reopened many times over and still stops a pair of windows that keep reopening each
    // other.
    constexpr int kMaximoDePassos = 1000;
    std::vector<const ui::Form*> recusaram;
    for (int passo = 0; passo < kMaximoDePassos; ++passo) {
        const std::vector<ui::Form*> abertas = app.forms();
        auto it = std::find_if(abertas.rbegin(), abertas.rend(), [&](const ui::Form* f) {
            return std::find(recusaram.begin(), recusaram.end(), f) == recusaram.end();
        });
        if (it == abertas.rend())
            return;
        ui::Form* f = *it;
        if (!app.unload(*f) && f->loaded())
            recusaram.push_back(f);
    }
}

} // namespace zirta::app

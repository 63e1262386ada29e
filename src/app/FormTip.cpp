#include "app/FormTip.h"

#include "toolkit/ClassicText.h"
#include "toolkit/SequentialFile.h"

#include <filesystem>
#include <system_error>

namespace zirta::app {

FormTip::FormTip(ui::Application& app) : ui::Form(app)
{
    setBorderStyle(ui::BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    const ui::Color amarelo = 0x00C0FFFF;
    setBackColor(amarelo);
    setClientSize(7110, 540);

    Picture1.move(0, 0, 495, 615);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(amarelo);
    Picture1.setPicture("dica.png");
    Picture1.setTabStop(false);
    Label1.move(600, 70, 5175, 400);
    Label1.setBackColor(amarelo);
    Label1.setWordWrap(true);
    Command1.move(5880, 83, 975, 375);
    Command1.setCaption("OK");
    Command1.Click = [this] { unload(); };
}

void FormTip::Form_Load()
{
    const ui::ScreenMetrics& s = app().screen();
    move(0.97 * (s.width - width()), 0.97 * (s.height - height()));

    // The file must be found under exactly this name, letter case included.
    const std::filesystem::path caminho = app().dataDirectory().resolve(kArquivo);
    bool achado = false;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(caminho.parent_path(), ec), fim; !ec && it != fim; it.increment(ec))
        if (it->path().filename() == caminho.filename() && it->is_regular_file(ec))
            achado = true;
    ui::SequentialReader arquivo;
    if (!achado || arquivo.open(caminho) != ui::FileStatus::Ok) {
        Label1.setCaption("Arquivo não encontrado.");
        return;
    }
    // The tips are the first eleven fields; a shorter file ends the reading early.
    int n = 0;
    for (int i = 1; i <= kNumeroDeDicas; ++i) {
        std::string campo;
        if (arquivo.input(campo) != ui::FileStatus::Ok)
            break;
        Dica[static_cast<std::size_t>(i)] = campo;
        n = i;
    }
    arquivo.close();

    // A uniform choice among the tips, the generator seeded anew each time. A file with fewer
    // tips than expected offers the ones it has.
    if (n == 0)
        return;
    app().random().randomize();
    const double r = app().random().next();
    k_ = static_cast<int>(ui::intFloor(n * r + 1));
    if (k_ > n)
        k_ = n;
    Label1.setCaption(Dica[static_cast<std::size_t>(k_)]);
}

} // namespace zirta::app

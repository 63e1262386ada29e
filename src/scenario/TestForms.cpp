#include "scenario/TestForms.h"

#include "files/FileDialogs.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <fstream>
#include <string>

namespace zirta::scenario {

namespace {

// A data-entry window: a box that takes only digits and a point (anything else is dropped with a
// beep), a box of at most four characters, a hidden box, a default and a cancel button, a question,
// a disabled button, options in a frame and on the form, a list, a timer, a toolbar and a picture
// box with printed lines.
class TesteEntrada : public ui::Form {
public:
    explicit TesteEntrada(ui::Application& app) : ui::Form(app)
    {
        setCaption("Teste de entrada");
        setBorderStyle(ui::BorderStyle::FixedSingle);
        setClientSize(7200, 6000);

        Text1.move(240, 240, 1215, 285);
        Text2.move(240, 600, 1215, 285);
        Text2.setMaxLength(4);
        Text3.move(240, 960, 1215, 285);
        Text3.setVisible(false);
        Label1.move(1680, 240, 2400, 285);
        Label2.move(1680, 600, 2400, 285);
        Label3.move(1680, 960, 2400, 285);
        Label3.setCaption("0");

        Command1.move(240, 5280, 1215, 495);
        Command1.setCaption("&OK");
        Command2.move(1560, 5280, 1215, 495);
        Command2.setCaption("&Cancelar");
        Command3.move(2880, 5280, 1215, 495);
        Command3.setCaption("&Pergunta");
        Command4.move(4200, 5280, 1215, 495);
        Command4.setCaption("&Desligado");
        Command4.setEnabled(false);
        Command5.move(5520, 5280, 1215, 495);
        Command5.setCaption("O&utra");
        Command6.move(5520, 4680, 1215, 495);
        Command6.setCaption("&Imprimir");
        setDefaultButton(&Command1);
        setCancelButton(&Command2);

        Frame1.move(240, 1440, 2400, 1095);
        Frame1.setCaption("Opções");
        Option1.move(120, 240, 1800, 255);
        Option1.setCaption("Um");
        Option2.move(120, 600, 1800, 255);
        Option2.setCaption("Dois");
        Option3.move(2880, 1680, 1800, 255);
        Option3.setCaption("Três");

        List1.move(240, 2760, 1215, 450);
        List1.addItem("CA-50");
        List1.addItem("CA-60");

        Picture1.move(2880, 2760, 4080, 1800);
        Timer1.setInterval(500);
        Toolbar1.addButton("Novo", "Limpar", "novo");
        Toolbar1.addButton("Imprimir", "Imprimir", "imprimir");
        Toolbar1.findButton("Imprimir")->setEnabled(false);

        Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
        Command1.Click = [this] {
            this->app().msgBox("Valor: " + Text1.text(), ui::mb::Information, "ZIRTA");
            Label1.setCaption(Text1.text());
        };
        Command2.Click = [this] { Label1.setCaption("cancelado"); };
        Command3.Click = [this] {
            const int r = this->app().msgBox("Confirma?", ui::mb::YesNo + ui::mb::Question, "ZIRTA");
            Label1.setCaption(r == ui::mb::Yes ? "sim" : "não");
            if (r == ui::mb::No)
                Text2.setFocus();
        };
        Command5.Click = [this] { this->app().show("TesteOutra"); };
        Command6.Click = [this] {
            ui::Canvas& page = Picture1.canvas();
            page.cls();
            page.print({"Largura b= ", Text1.text(), " cm", ui::tab(30), "Altura h= ", ui::num(" 50 "), "cm"});
            page.print({"As= ", ui::num(" 2.5 "), ui::spc(3), "cm2   "});
        };
        Option1.Click = [this] { Label2.setCaption(Option1.caption()); };
        Option2.Click = [this] { Label2.setCaption(Option2.caption()); };
        Option3.Click = [this] { Label2.setCaption(Option3.caption()); };
        List1.Click = [this] { Label2.setCaption("lista " + List1.text()); };
        Timer1.Tick = [this] { Label3.setCaption(std::to_string(++ticks_)); };
        Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
            if (b.key() == "Novo") {
                Text1.setText("");
                Label1.setCaption("novo");
            }
        };
    }

    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::OptionButton Option3{*this, "Option3"};
    ui::ListBox List1{*this, "List1"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::Timer Timer1{*this, "Timer1"};

private:
    void Text1_KeyPress(int& k)
    {
        const bool digit = k >= '0' && k <= '9';
        if (digit || k == '.' || k == ui::chars::Backspace)
            return;
        k = 0;
        this->app().beep();
    }
    int ticks_ = 0;
};

// A second window whose title-bar close asks first, and which can hide its frame.
class TesteOutra : public ui::Form {
public:
    explicit TesteOutra(ui::Application& app) : ui::Form(app)
    {
        setCaption("Outra");
        setClientSize(4800, 2400);
        Frame1.move(120, 120, 3000, 1200);
        Text1.move(120, 360, 1200, 285);
        Command1.move(3240, 1800, 1215, 495);
        Command1.setCaption("&Esconder");
        Command1.Click = [this] { Frame1.setVisible(false); };
        Command2.move(1920, 1800, 1215, 495);
        Command2.setCaption("&Fechar");
        Command2.Click = [this] { unload(); };
    }

    void Form_QueryUnload(int& cancel, int unloadMode) override
    {
        if (unloadMode == ui::unloadMode::FormControlMenu &&
            this->app().msgBox("Deseja fechar?", ui::mb::YesNo + ui::mb::Question, "ZIRTA") == ui::mb::No)
            cancel = 1;
    }

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
};

// A grid whose cells take typed digits (the window appends them to the current cell, as the
// program's grids do) and whose clicks are noted in a label.
class TesteGrade : public ui::Form {
public:
    explicit TesteGrade(ui::Application& app) : ui::Form(app)
    {
        setCaption("Grade");
        setClientSize(6000, 3000);
        Grade1.move(120, 120, 4800, 1800);
        Grade1.setFormatString("Camada|Área (cm2)|d (cm)");
        Grade1.setRows(4);
        for (int r = 1; r < 4; ++r)
            Grade1.setTextMatrix(r, 0, std::to_string(r));
        Grade1.setTextMatrix(2, 2, "45.5");
        Label1.move(120, 2160, 2400, 285);
        Grade1.Click = [this] {
            Label1.setCaption(std::to_string(Grade1.row()) + "," + std::to_string(Grade1.col()));
        };
        Grade1.KeyPress = [this](int& k) {
            if (k >= '0' && k <= '9')
                Grade1.setText(Grade1.text() + static_cast<char>(k));
            else if (k == ui::chars::Backspace && !Grade1.text().empty())
                Grade1.setText(Grade1.text().substr(0, Grade1.text().size() - 1));
            k = 0;
        };
    }

    ui::Grid Grade1{*this, "Grade1"};
    ui::Label Label1{*this, "Label1"};
};

// A module that keeps a text (Text1) and a number (Text2) in its data files, under the key typed
// in Text3. "&Abrir" and "&Salvar" show the data-file dialogs; the window disables itself while a
// dialog is open and notes the outcome in Label1 and the chosen file's name in Label2. With Check1
// ticked its writer fails after the first record, as a full disk would.
class TesteArquivos : public ui::Form {
public:
    explicit TesteArquivos(ui::Application& app) : ui::Form(app)
    {
        setCaption("Teste de arquivos");
        setBorderStyle(ui::BorderStyle::FixedSingle);
        setClientSize(6000, 3000);
        Text1.move(240, 240, 2400, 285);
        Text2.move(240, 600, 1215, 285);
        Text3.move(240, 960, 2400, 285);
        Text3.setText("TesteArquivos");
        Label1.move(2880, 240, 2400, 285);
        Label2.move(2880, 600, 2400, 285);
        Check1.move(240, 1440, 2400, 285);
        Check1.setCaption("Falhar na gravação");
        Command1.move(240, 2280, 1215, 495);
        Command1.setCaption("&Abrir");
        Command2.move(1560, 2280, 1215, 495);
        Command2.setCaption("&Salvar");

        Command1.Click = [this] {
            setEnabled(false);
            files::abrirArquivo(
                this->app(), Text3.text(),
                [this](files::ModuleDataReader& in) -> files::MostraRegistros {
                    const std::string texto = in.texto();
                    const double numero = in.numero();
                    return [this, texto, numero] {
                        Text1.setText(texto);
                        Text2.setText(ui::plainText(numero));
                    };
                },
                [this](const files::ResultadoDialogo& r) { terminou(r); });
        };
        Command2.Click = [this] {
            setEnabled(false);
            files::salvarArquivo(
                this->app(), Text3.text(),
                [this](files::ModuleDataWriter& out) {
                    out.registro({Text1.text()});
                    if (Check1.value() == 1)
                        throw files::ErroGravacao("disco cheio");
                    out.registro({ui::val(Text2.text())});
                },
                [this](const files::ResultadoDialogo& r) { terminou(r); });
        };
    }

    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

private:
    static const char* desfecho(files::Desfecho d)
    {
        switch (d) {
        case files::Desfecho::Escolhido: return "escolhido";
        case files::Desfecho::Cancelado: return "cancelado";
        case files::Desfecho::OutroModulo: return "outro módulo";
        case files::Desfecho::Ilegivel: return "ilegível";
        case files::Desfecho::NaoGravado: return "não gravado";
        }
        return "";
    }
    void terminou(const files::ResultadoDialogo& r)
    {
        Label1.setCaption(desfecho(r.desfecho));
        Label2.setCaption(r.caminho.filename().string());
        setEnabled(true);
    }
};

ui::Status stepShow(Context& ctx, const Step& step)
{
    if (step.argc() != 1)
        return ui::Status::fail("expected show W / found " + std::to_string(step.argc()) + " words after \"show\"");
    const std::string& name = step.arg(1);
    if (name.rfind("Teste", 0) != 0)
        return ui::Status::fail("show opens only the runner's test windows (named Teste...), not " + name);
    if (!ctx.app().isRegistered(name))
        return ui::Status::fail("there is no window named " + name);
    ctx.app().show(name);
    return ui::Status::done();
}

// `write-file NAME HEX`: a file of the working folder with these bytes (two hex digits each, "-"
// for none), so that a scenario can open a damaged data file. Only plain names: nothing is
// written outside the folder.
ui::Status stepWriteFile(Context& ctx, const Step& step)
{
    if (step.argc() != 2)
        return ui::Status::fail("expected write-file NAME HEX / found " + std::to_string(step.argc()) +
                                " words after \"write-file\"");
    const std::string& name = step.arg(1);
    const std::string& hex = step.arg(2);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return ui::Status::fail("expected a file name of the working folder / found \"" + name + "\"");
    auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string bytes; // "-" stands for an empty file
    for (std::size_t i = 0; hex != "-" && i < hex.size(); i += 2) {
        const int hi = digit(hex[i]);
        const int lo = i + 1 < hex.size() ? digit(hex[i + 1]) : -1;
        if (hi < 0 || lo < 0)
            return ui::Status::fail("expected pairs of hex digits / found \"" + hex.substr(i, 2) + "\"");
        bytes.push_back(static_cast<char>(hi * 16 + lo));
    }
    std::ofstream out(ctx.workDir() / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        return ui::Status::fail("the file " + name + " could not be written");
    return ui::Status::done();
}

// `press W.C KEY`: a key beyond the scenario language's named keys ("PageUp", "PageDown",
// "Ctrl+Home", "Ctrl+End", "Shift+Tab"), as `key` sends a named one; the random user's way to
// page through lists and help texts and to go back through a window.
ui::Status stepPress(Context& ctx, const Step& step)
{
    if (step.argc() != 2)
        return ui::Status::fail("expected press W.C KEY / found " + std::to_string(step.argc()) +
                                " words after \"press\"");
    return ctx.driver().press(step.arg(1), step.arg(2));
}

} // namespace

void registerTestForms(ui::Application& app)
{
    app.registerForm<TesteEntrada>("TesteEntrada");
    app.registerForm<TesteOutra>("TesteOutra");
    app.registerForm<TesteGrade>("TesteGrade");
    app.registerForm<TesteArquivos>("TesteArquivos");
}

void registerTestSteps(StepRegistry& steps)
{
    steps.add("show", stepShow, {"show W", "a test step of the tool: opens one of its test windows (named Teste...)"});
    steps.add("write-file", stepWriteFile,
              {"write-file NAME HEX",
               "a test step of the tool: a file of the working folder holding these bytes (two hex digits "
               "each, \"-\" for none)"});
    steps.add("press", stepPress,
              {"press W.C KEY", "a test step of the tool: a key beyond the named keys of \"key\" to the "
                                "control: PageUp, PageDown, Ctrl+Home, Ctrl+End, Shift+Tab"});
}

} // namespace zirta::scenario

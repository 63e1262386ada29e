#pragma once
// Shared set-up of the file dialog tests: a fresh folder made the current one, an application
// with the dialogs and a small module window that opens and saves two boxes.

#include "files/FileDialogs.h"
#include "files/FilesRegistration.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zirta::files::testing {

namespace fs = std::filesystem;

// A module that keeps a text (Text1) and a number (Text2) in its data files. "Abrir" and
// "Salvar" are Command1 and Command2; the outcomes of the dialogs are kept in order.
class FormTeste : public ui::Form {
public:
    explicit FormTeste(ui::Application& a) : ui::Form(a)
    {
        setCaption("Teste");
        Command1.setCaption("Abrir");
        Command2.setCaption("Salvar");
        Command1.Click = [this] {
            files::abrirArquivo(
                app(), chave,
                [this](files::ModuleDataReader& in) -> files::MostraRegistros {
                    const std::string texto = in.texto();
                    const double numero = in.numero();
                    return [this, texto, numero] {
                        Text1.setText(texto);
                        Text2.setText(ui::plainText(numero));
                    };
                },
                [this](const files::ResultadoDialogo& r) { resultados.push_back(r); });
        };
        Command2.Click = [this] {
            files::salvarArquivo(
                app(), chave, [this](files::ModuleDataWriter& out) { out.registro({Text1.text(), ui::val(Text2.text())}); },
                [this](const files::ResultadoDialogo& r) { resultados.push_back(r); });
        };
    }

    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    std::string chave = "FormTeste";
    std::vector<files::ResultadoDialogo> resultados;
};

// The colour-map window as the picture dialog sees it: a picture box with a drawing.
class Form40d : public ui::Form {
public:
    explicit Form40d(ui::Application& a) : ui::Form(a) { Picture1.move(0, 0, 3000, 2000); }
    ui::PictureBox Picture1{*this, "Picture1"};
};

inline std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A fresh folder, made the current folder while the test runs.
class TempFolder {
public:
    TempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("zirta-files-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        path_ = fs::canonical(path_);
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::current_path(previous_, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    fs::path previous_;
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest()
    {
        files::registerWindows(app);
        app.registerForm<FormTeste>("FormTeste");
        app.registerForm<Form40d>("Form40d");
        app.show("FormTeste");
    }

    FormTeste& modulo() { return app.form<FormTeste>(); }
    std::string dir() const { return folder.path().string(); }
    std::string inDir(const std::string& name) const { return (folder.path() / name).string(); }

    // Text of the oldest unchecked message box ("" when none), marked as checked.
    std::string nextMessage()
    {
        const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
        if (!m)
            return {};
        std::string t = m->text;
        d.markMessageChecked();
        return t;
    }

    TempFolder folder;
    ui::Application app;
    ui::Driver d{app};
};

} // namespace zirta::files::testing

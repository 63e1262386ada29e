/*
 * Builds the about box and starts the system-information program on request. StartSysInfo looks
 * for the program through GetKeyValue, which wraps the toolkit's registry service, and falls back
 * to a message when nothing could be started.
 */
#include "app/FormAbout.h"

#include <filesystem>
#include <system_error>

namespace zirta::app {

FormAbout::FormAbout(ui::Application& app) : ui::Form(app)
{
    setCaption("Sobre o ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(6315, 4065);

    picIcon.move(240, 240, 540, 540);
    picIcon.setBorderStyle(0);
    picIcon.setPicture("icone.png");
    picIcon.setTabStop(false);

    ui::Font titulo;
    titulo.size = 18;
    titulo.bold = true;
    lblTitle.setFont(titulo);
    lblTitle.move(1050, 240, 4885, 480);
    lblTitle.setCaption("ZIRTA");
    lblVersion.move(1050, 780, 4885, 225);
    lblVersion.setCaption("Versão 3.0");
    lblDescription.move(1050, 1125, 4885, 1170);
    lblDescription.setWordWrap(true);
    lblDescription.setCaption("Dimensionamento e verificação de estruturas de concreto armado segundo a NBR-6118, "
                              "com o cálculo apresentado passo a passo. Destina-se ao ensino e ao projetista "
                              "iniciante.");
    Line1.setPoints(225, 2700, 6085, 2700);
    // All three colour bytes are equal, so this is a mid grey whichever order they are read in.
    Line1.setBorderColor(0x00808080);

    cmdOK.move(4725, 2925, 1260, 375);
    cmdOK.setCaption("OK");
    cmdSysInfo.move(4005, 3375, 1980, 345);
    cmdSysInfo.setCaption("&Info. do sistema ...");
    // OK is both the default and the cancel button, so Enter and Esc each close the box.
    setDefaultButton(&cmdOK);
    setCancelButton(&cmdOK);

    cmdOK.Click = [this] { unload(); };
    cmdSysInfo.Click = [this] { StartSysInfo(); };
}

void FormAbout::Form_Load()
{
    centre();
}

bool FormAbout::GetKeyValue(const std::string& keyName, const std::string& valueName, std::string& value)
{
    const auto v = app().registry().queryString("HKEY_LOCAL_MACHINE\\" + keyName, valueName);
    if (!v) {
        // On failure the output is emptied, so a caller's earlier text never passes for a registry
        // value.
        value.clear();
        return false;
    }
    value = *v;
    return true;
}

void FormAbout::StartSysInfo()
{
    std::string caminho;
    // The first record holds the program's full path and is launched as it stands. The second is
    // consulted only when the first is absent.
    if (GetKeyValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", caminho)) {
        if (app().launcher().launch(caminho))
            return;
    } else if (GetKeyValue("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", caminho)) {
        // This record holds just a folder, so the program name is appended.
        const std::string programa = caminho + "\\MSINFO32.EXE";
        std::error_code ec;
        // The error_code overload reports a failed check as false instead of throwing.
        if (std::filesystem::exists(programa, ec) && app().launcher().launch(programa))
            return;
    }
    app().msgBox("System Information Is Unavailable At This Time", ui::mb::OkOnly, "ZIRTA");
}

} // namespace zirta::app

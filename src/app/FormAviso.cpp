#include "app/FormAviso.h"

#include "app/MaterialLists.h"
#include "app/ModuleWindow.h"
#include "shared/ConcreteModulus.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"

#include <vector>

namespace zirta::app {

FormAviso::FormAviso(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(7200, 5850);

    Label1.move(233, 240, 6735, 1095);
    Label1.setWordWrap(true);
    Label1.setCaption("Este programa inicializa alguns valores para as propriedades dos materiais. Você pode "
                      "escolher as propriedades agora ou pode aceitar os valores predefinidos. Em todo caso, "
                      "você poderá fazer alterações durante a execução.");

    Frame1.move(233, 1680, 6735, 1095);
    Frame1.setCaption("Concreto");
    Label6.setAutoSize(true);
    Label6.move(360, 480);
    Label6.setCaption("fck (MPa)=");
    List1.move(1200, 360, 735, 450);
    Label5.setAutoSize(true);
    Label5.move(2760, 480);
    Label5.setCaption("Módulo de deformação longitudinal:");
    List4.move(5400, 360, 975, 450);

    Frame2.move(233, 3000, 6735, 1815);
    Frame2.setCaption("Aço");
    Label3.setAutoSize(true);
    Label3.move(345, 480);
    Label3.setCaption("Estribos e armaduras de lajes:");
    List2.move(2520, 360, 735, 450);
    Label4.setAutoSize(true);
    Label4.move(4200, 480);
    Label4.setCaption("Demais armaduras:");
    List3.move(5640, 360, 735, 450);
    Label8.setAutoSize(true);
    Label8.move(480, 1220);
    Label8.setCaption("Módulo de elasticidade:");
    List5.move(2280, 1120, 975, 450);
    // Three captions reach their lists at the dialog's face (the colon of the first one under its
    // list): they take the narrow face of the same family, and every control keeps its place.
    for (ui::Label* l : {&Label3, &Label4, &Label5})
        l->setFontName("Arial Narrow");

    // The same items, in the same order, as the main window's hidden lists of the same names.
    preencheListasDeMateriais(List1, List2, List3, List4, List5);

    Command1.move(2873, 5160, 1455, 495);
    Command1.setCaption("&OK");
    Command2.move(6480, 5160, 495, 495);
    Command2.setStyle(1);
    Command2.setPicture("dica.png");
    Command2.setToolTipText(" Próxima dica ");

    Command1.Click = [this] { ConfirmaMateriais(); };
    Command2.Click = [this] { Command2_Click(); };
}

void FormAviso::Form_Load()
{
    mostraJanela(app(), "Form0b");
    centre();
    // The defaults, every time the dialog opens.
    List1.setListIndex(0); // "20"
    List2.setListIndex(1); // "CA-60"
    List3.setListIndex(0); // "CA-50"
    List4.setListIndex(1); // "CEB/90"
    List5.setListIndex(1); // "CEB/90"
    mostraJanela(app(), "FormTip");
}

void FormAviso::ConfirmaMateriais()
{
    const double fck = ui::val(List1.text());
    if (auto formula = shared::formulaModuloDoTexto(List4.text()))
        shared::programState().EcsInicial = shared::ecsInicial(fck, *formula);

    if (app().isRegistered("Form0")) {
        ui::Form& form0 = app().load("Form0");
        for (ui::ListBox* escolha : {&List1, &List2, &List3, &List4, &List5}) {
            ui::Control* c = form0.control(escolha->name());
            if (auto* lista = c ? c->as<ui::ListBox>() : nullptr)
                lista->setListIndex(escolha->listIndex());
        }
    }

    // A module opened from the menu while the dialog was open stays the one module on show: the main
    // window (and a second module from its menu) comes back only when no module is in use, neither
    // its window nor one of its result or data windows (the module window hides behind its results).
    bool moduloAberto = false;
    for (ui::Form* f : app().forms())
        if (auto* modulo = dynamic_cast<ModuleWindow*>(f))
            moduloAberto = moduloAberto || modulo->inUse();
    // A dialog of the main window opened meanwhile (the help index) keeps the main window disabled:
    // it stays in front of it.
    std::vector<ui::Form*> naFrente;
    if (ui::Form* principal = app().find("Form0"); principal && !principal->enabled())
        for (ui::Form* f : app().zOrder())
            if (f != this && f->enabled() && f->name() != "FormTip" && f->name() != "Form0b")
                naFrente.push_back(f);
    unload();
    fechaJanela(app(), "FormTip");
    if (moduloAberto)
        return;
    fechaJanela(app(), "Form0b");
    mostraJanela(app(), "Form0");
    for (ui::Form* f : naFrente)
        f->show();
}

void FormAviso::Command2_Click()
{
    mostraJanela(app(), "FormTip");
}

} // namespace zirta::app

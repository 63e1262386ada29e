#pragma once
// The main window: the program's title over a background picture, the menu that opens every
// calculation module and the help pages, and five hidden lists that hold the material choices
// of the start-up dialog for the modules to read.

#include "toolkit/Toolkit.h"

#include <string>
#include <string_view>
#include <vector>

namespace zirta::app {

class Form0 : public ui::Form {
public:
    explicit Form0(ui::Application& app);

    ui::Image Image1{*this, "Image1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    // The material choices (never visible): fck, steel of stirrups and slabs, steel of the other
    // bars, formula of the concrete modulus, standard of the steel modulus.
    ui::ListBox List1{*this, "List1"};
    ui::ListBox List2{*this, "List2"};
    ui::ListBox List3{*this, "List3"};
    ui::ListBox List4{*this, "List4"};
    ui::ListBox List5{*this, "List5"};

    // Menu bar, in display order.
    ui::MenuItem Laje{*this, "Laje"};
    ui::MenuItem Command1{Laje, "Command1"};
    ui::MenuItem Command2{Laje, "Command2"};
    ui::MenuItem laje2{Laje, "laje2"};
    ui::MenuItem Laje3{laje2, "Laje3"};
    ui::MenuItem Command3{Laje3, "Command3"};
    ui::MenuItem Command4{Laje3, "Command4"};
    ui::MenuItem Command5{laje2, "Command5"};
    ui::MenuItem Command8{Laje, "Command8"};
    ui::MenuItem Command6{Laje, "Command6"};
    ui::MenuItem Lisa{Laje, "Lisa"};
    ui::MenuItem Command40{Lisa, "Command40"};

    ui::MenuItem viga{*this, "viga"};
    ui::MenuItem viga2{viga, "viga2"};
    ui::MenuItem viga3{viga2, "viga3"};
    ui::MenuItem Command10{viga3, "Command10"};
    ui::MenuItem Command11{viga3, "Command11"};
    ui::MenuItem Command12{viga3, "Command12"};
    ui::MenuItem Command13{viga3, "Command13"};
    ui::MenuItem Command14{viga2, "Command14"};
    ui::MenuItem Command15{viga2, "Command15"};
    ui::MenuItem viga4{viga2, "viga4"};
    ui::MenuItem Command81{viga4, "Command81"};
    ui::MenuItem Command82{viga4, "Command82"};
    ui::MenuItem Command83{viga2, "Command83"};
    ui::MenuItem Command16{viga, "Command16"};
    ui::MenuItem Command19{viga, "Command19"};

    ui::MenuItem pilar{*this, "pilar"};
    ui::MenuItem Command20{pilar, "Command20"};
    ui::MenuItem pilar2{pilar, "pilar2"};
    ui::MenuItem pilar3{pilar2, "pilar3"};
    ui::MenuItem Command21{pilar3, "Command21"};
    ui::MenuItem Command22{pilar3, "Command22"};
    ui::MenuItem Command23{pilar3, "Command23"};
    ui::MenuItem Command24{pilar3, "Command24"};
    ui::MenuItem Command25{pilar3, "Command25"};
    ui::MenuItem Command26{pilar3, "Command26"};
    ui::MenuItem Command27{pilar3, "Command27"};
    ui::MenuItem Command28{pilar3, "Command28"};
    ui::MenuItem pilar4{pilar2, "pilar4"};
    ui::MenuItem Command29{pilar4, "Command29"};
    ui::MenuItem Command30{pilar4, "Command30"};
    ui::MenuItem Command31{pilar, "Command31"};
    ui::MenuItem Command32{pilar, "Command32"};
    ui::MenuItem Command33{pilar, "Command33"};
    ui::MenuItem Command34{pilar, "Command34"};

    ui::MenuItem tirante{*this, "tirante"};
    ui::MenuItem Command50{tirante, "Command50"};
    ui::MenuItem Command51{tirante, "Command51"};

    ui::MenuItem Escadas{*this, "Escadas"};
    ui::MenuItem Command52{Escadas, "Command52"};
    ui::MenuItem Command53{Escadas, "Command53"};

    ui::MenuItem ajuda{*this, "ajuda"};
    ui::MenuItem Command73{ajuda, "Command73"};
    ui::MenuItem Command70{ajuda, "Command70"};
    ui::MenuItem Command71{ajuda, "Command71"};
    ui::MenuItem Command75{ajuda, "Command75"};
    ui::MenuItem Command72{ajuda, "Command72"};
    ui::MenuItem Command74{ajuda, "Command74"};
    ui::MenuItem Command76{ajuda, "Command76"};

    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // Starts the exit (shows the exit window).
    void MostraSaida();

    // The module windows the menu opens, by name, in menu order (35 windows).
    static const std::vector<std::string>& janelasDosModulos();

private:
    // A module entry: the backdrop, the module window (which loads and places itself), then the
    // main window hides.
    void abreModulo(std::string_view janela);
    // A general help page in the method-page window.
    void abrePagina(const std::string& documento);
    void Command70_Click();
};

} // namespace zirta::app

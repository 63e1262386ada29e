#pragma once
// Colour maps of the flat slab: Mx, My, Mxy and the final deflection of the last successful
// calculation, drawn on the slab turned by 45 degrees; print, save as a picture, close.

#include <optional>

#include "slabs/core/FlatSlabMaps.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form40d : public ui::Form {
public:
    explicit Form40d(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command3{*this, "Command3"};   // "Momentos Mx"
    ui::CommandButton Command4{*this, "Command4"};   // "Momentos My"
    ui::CommandButton Command5{*this, "Command5"};   // "Momentos Mxy"
    ui::CommandButton Command6{*this, "Command6"};   // "Flechas"
    ui::CommandButton Command1{*this, "Command1"};   // "Im&primir"
    ui::CommandButton Command15{*this, "Command15"}; // "&Salvar"
    ui::CommandButton Command2{*this, "Command2"};   // "Fechar"

    void Form_Load() override;
    // "Momentos e Flecha" of Form40: clears the area, lays the window over the screen, shows it.
    void abre();
    void desenha(CampoMapa qual);
    void Command1_Click();
    void Command2_Click();
    void Command15_Click();

    // The clear band the printed sheet keeps along every edge of the paper: 15 mm, in twips.
    static constexpr double kMargemFolha = 15.0 * 1440.0 / 25.4;

private:
    struct Textos;
    static void pinta(ui::Canvas& c, const MapaLajeLisa& m, CampoMapa qual, const Textos& t);
    // The sheet of the map `m` laid out on a surface of the paper's size (twips, landscape).
    static void folha(ui::Canvas& p, MapaLajeLisa m, CampoMapa qual);
    // The map on show (none after opening, "Fechar" or a drawing without results), as drawn.
    struct MapaNaTela {
        CampoMapa qual;
        MapaLajeLisa mapa;
    };
    std::optional<MapaNaTela> mapa_;
};

// Legend numbers of the maps: moments with two decimals, the deflection (cm) in mm with one.
std::string legendaMapa(CampoMapa qual, double valor);

} // namespace zirta::slabs

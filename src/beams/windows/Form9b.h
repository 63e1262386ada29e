#pragma once
// Layer data window of the rectangular section check: a grid with one row per layer of bars (its
// steel area in cm2 and its effective depth in cm), typed key by key. The window has no close box;
// the user leaves it through "&OK", which gives the check window back its input.

#include <string>

#include "toolkit/Toolkit.h"

namespace zirta::beams {

// The layer windows of both section checks: the grid "Camada | Área | Altura útil d", edited by
// appending the keys that pass the decimal filter to the current cell, Delete leaving one blank,
// and "&OK" that returns to the check window.
class LayerWindow : public ui::Form {
public:
    // `owner`: the check window that opened this one and is enabled again by "&OK".
    LayerWindow(ui::Application& app, std::string owner, const char* caption, const char* okToolTip);

    ui::Frame Frame1{*this, "Frame1"};  // "Dados das camadas de armadura"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command2{*this, "Command2"};  // "&OK"

    void Form_Load() override;

    // Shows the window laid out for n layers: rows that remain keep their texts, new rows are empty,
    // rows beyond n are dropped; the layer numbers in column 0; the area of layer 1 is the current
    // cell.
    void abreCamadas(int n);

    // Longest text a cell keeps when the window is left.
    static constexpr int kMaxCellChars = 10;

    void Command2_Click();

private:
    std::string owner_;
};

class Form9b : public LayerWindow {
public:
    explicit Form9b(ui::Application& app);
};

} // namespace zirta::beams

#pragma once
// Bar-layer grid windows of the rectangular column sections: one row per layer with the number of
// bars typed key by key (digits only), and in the check windows the total steel area of the section.
// The window has no close box; "&OK" gives the module window back and cuts the cells to three
// characters. The module window's calculation reads the cells where they stand.

#include <string>

#include "toolkit/Toolkit.h"

namespace zirta::columns {

class LayerGridWindow : public ui::Form {
public:
    // `owner`: the module window enabled again by "&OK"; `withArea`: the box of the total steel area.
    LayerGridWindow(ui::Application& app, std::string owner, bool withArea, const char* caption,
                    double label3Width);

    ui::Frame Frame1{*this, "Frame1"};  // "Dados das camadas de armadura"
    ui::Label Label2{Frame1, "Label2"};
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Label Label3{Frame1, "Label3"};  // "Área total de aço na seção="
    ui::TextBox Text1{Frame1, "Text1"};  // As, cm2 (check windows)
    ui::Label Label4{Frame1, "Label4"};  // "cm2"
    ui::CommandButton Command2{*this, "Command2"};  // "&OK"

    void Form_Load() override;

    // The opener's steps once the count is accepted: show the window, n + 1 rows (cells of the
    // remaining rows kept), columns centred, layer numbers in column 0, row 1 column 1 current.
    void abreCamadas(int n);

    // Longest text a cell keeps when the window is left.
    static constexpr int kMaxCellChars = 3;

    void Text1_KeyPress(int& keyAscii);
    void Command2_Click();

private:
    std::string owner_;
};

class Form12b : public LayerGridWindow {
public:
    explicit Form12b(ui::Application& app);
};
class Form12e : public LayerGridWindow {
public:
    explicit Form12e(ui::Application& app);
};
class Form13b : public LayerGridWindow {
public:
    explicit Form13b(ui::Application& app);
};
class Form13f : public LayerGridWindow {
public:
    explicit Form13f(ui::Application& app);
};

} // namespace zirta::columns

#pragma once
// Stand-ins for the windows of the three modules whose reports this program prints but whose
// windows it does not have: the helical stair (Form41 and its second window Form41b), the
// self-supporting stair (Form42, Form42b) and the arbitrary section (Form17, its data window
// Form17b). They hold only the controls the reports read.

#include "report/OutsideReports.h"

#include "toolkit/Toolkit.h"

#include <array>
#include <memory>
#include <string>

namespace zirta::report::testing {

// A window with text boxes Text1 ... TextN.
template <int N>
class BoxesForm : public ui::Form {
public:
    explicit BoxesForm(ui::Application& app) : ui::Form(app)
    {
        setCaption(" ZIRTA");
        for (int i = 1; i <= N; ++i)
            boxes_[static_cast<std::size_t>(i - 1)] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(i));
    }
    ui::TextBox& Text(int i) { return *boxes_.at(static_cast<std::size_t>(i - 1)); }

private:
    std::array<std::unique_ptr<ui::TextBox>, N> boxes_;
};

// A stair module window: its data boxes and the two option pairs (direction of ascent, ends).
template <int N>
class StairForm : public BoxesForm<N> {
public:
    explicit StairForm(ui::Application& app) : BoxesForm<N>(app) {}
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::OptionButton Option3{Frame2, "Option3"};
    ui::OptionButton Option4{Frame2, "Option4"};
};

// The same window with each option in a container of its own, so that a test can select all four.
template <int N>
class LooseStairForm : public BoxesForm<N> {
public:
    explicit LooseStairForm(ui::Application& app) : BoxesForm<N>(app) {}
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::OptionButton Option2{Frame2, "Option2"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::OptionButton Option3{Frame3, "Option3"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::OptionButton Option4{Frame4, "Option4"};
};

// The second window of a stair module: the maximum deflection in Text13.
class DeflectionForm : public ui::Form {
public:
    explicit DeflectionForm(ui::Application& app) : ui::Form(app) { setCaption(" ZIRTA"); }
    ui::TextBox Text13{*this, "Text13"};
};

// The data window of the arbitrary section: vertex coordinates in Grade1, bar coordinates in Grade2
// (X in column 1, Y in column 2, from row 1).
class Form17b : public ui::Form {
public:
    explicit Form17b(ui::Application& app) : ui::Form(app)
    {
        setCaption(" ZIRTA");
        Grade1.setFormatString("Vértice|X (cm)|Y (cm)");
        Grade2.setFormatString("Barra|X (cm)|Y (cm)");
    }
    ui::Grid Grade1{*this, "Grade1"};
    ui::Grid Grade2{*this, "Grade2"};
};

using Form41 = StairForm<10>;
using Form42 = StairForm<14>;
using Form17 = BoxesForm<14>;

} // namespace zirta::report::testing

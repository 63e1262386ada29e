#pragma once
// What the windows of rectangular slabs under a uniform load share (the slab on four edges, Form22 and
// its result windows Form22b to Form22d; the slab with a free edge, Form24 and Form24b, Form24c),
// described once.
//
// The module window: the banner, the concrete frame (fck, Ecs, creep coefficient), the frame of the
// support cases, the loads, the spans and the thickness, and the line before the buttons. A window
// declares these controls under the same names (its support-case options and sketches between the
// concrete and load frames) and lays them out with one call.
//
// The result windows: the moments and reactions frames of a case (CaseFrame), the deflection frame's
// place beside them and the line with "&Voltar" and "Im&primir" below them.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "slabs/core/RectangularSlab.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs::slabwindow {

// A support-case cell of the option frame: option at the left, sketch beside it (two rows of two).
inline constexpr double kCelulaLargura = 2040;
inline constexpr double kCelulaAltura = 1500;
inline constexpr double kSketchLargura = 1560;
inline constexpr double kSketchAltura = 1320;

// What differs between the windows (twips and form defaults).
struct UniformSlabLayout {
    const char* banner;
    double casesHeight;  // frame of the support cases
    double spansTop;     // frame of the spans
    const char* ly;      // default of ly, m
    double thicknessTop; // frame of the thickness
    double lineBottom;   // the vertical line before the buttons
};

template <class Window>
void layoutUniformSlab(Window& w, const UniformSlabLayout& l)
{
    titleLabel(w.Label1, 10020, l.banner);

    w.Frame1.move(120, 960, 7200, 780);
    w.Frame1.setCaption("Concreto");
    fieldLabel(w.Label2, 60, 360, 900, "fck(MPa)=");
    inputBox(w.Text1, 1020, 330, 480, 2, "20");
    fieldLabel(w.Label3, 1560, 360, 1020, "Ecs (MPa)=");
    inputBox(w.Text2, 2640, 330, 780, 5, "25757");
    fieldLabel(w.Label4, 3480, 360, 1980, "coeficiente de fluência:");
    w.Label5.move(5500, 330, 420, 300);
    w.Label5.setCaption("φ =");
    w.Label5.setFontName("Arial");
    w.Label5.setFontSize(10);
    inputBox(w.Text3, 5940, 330, 600, 3, "2.5");

    w.Frame2.move(120, 1860, 4320, l.casesHeight);
    w.Frame2.setCaption("Condições de contorno");

    w.Frame3.move(4560, 1860, 2760, 1500);
    w.Frame3.setCaption("Cargas (kN/m2)");
    fieldLabel(w.Label6, 60, 360, 1260, "Permanente=");
    inputBox(w.Text4, 1380, 330, 900, 5, "");
    fieldLabel(w.Label7, 60, 780, 1260, "Acidental=");
    inputBox(w.Text5, 1380, 750, 900, 5, "");
    sketchLabel(w.Label8, 240, 1140, 2400, "(Incluir o peso próprio)");

    w.Frame4.move(4560, l.spansTop, 2760, 1200);
    w.Frame4.setCaption("Vãos (m)");
    fieldLabel(w.Label9, 60, 360, 1260, "lx=");
    inputBox(w.Text6, 1380, 330, 900, 4, "4");
    fieldLabel(w.Label10, 60, 780, 1260, "ly=");
    inputBox(w.Text7, 1380, 750, 900, 4, l.ly);

    w.Frame5.move(4560, l.thicknessTop, 2760, 780);
    w.Frame5.setCaption("Espessura da laje");
    fieldLabel(w.Label11, 60, 360, 1260, "h (cm)=");
    inputBox(w.Text8, 1380, 330, 900, 4, "");

    sketchLine(w.Line1, 7500, 960, 7500, l.lineBottom);
}

// The numbers of the boxes: fck and Ecs MPa, creep coefficient, g and q kN/m2, lx and ly m, h cm.
template <class Window>
RectangularSlabInput readUniformSlab(const Window& w)
{
    RectangularSlabInput in;
    in.fck = ui::val(w.Text1.text());
    in.ecs = ui::val(w.Text2.text());
    in.phi = ui::val(w.Text3.text());
    in.g = ui::val(w.Text4.text());
    in.q = ui::val(w.Text5.text());
    in.lx = ui::val(w.Text6.text());
    in.ly = ui::val(w.Text7.text());
    in.h = ui::val(w.Text8.text());
    return in;
}

// A moments or reactions frame of a result window: caption, the plan of the case drawn by `draw`
// (canvas, width, height in twips), the note of the unit and the labelled boxes of `fields` (each
// with .box, its control name, and .caption, its label). Labels and pictures are named on from
// `nextLabel` and `nextPicture`.
class CaseFrame {
public:
    template <class Fields>
    CaseFrame(ui::Form& form, const std::string& frameName, bool momentos, double left, double top, double height,
              const std::function<void(ui::Canvas&, double, double)>& draw, const Fields& fields, int& nextLabel,
              int& nextPicture)
        : frame(form, frameName), deMomentos(momentos), picture_(frame, "Picture" + std::to_string(nextPicture++)),
          nota_(frame, "Label" + std::to_string(nextLabel++))
    {
        layout(momentos, left, top, height, draw);
        double y = 2100;
        for (const auto& f : fields) {
            addField(f.box, f.caption, y, nextLabel);
            y += 360;
        }
    }
    ui::Frame frame;
    const bool deMomentos; // the moments (left of the window), else the reactions (right)

    static constexpr double kWidth = 3600;  // twips

private:
    void layout(bool momentos, double left, double top, double height,
                const std::function<void(ui::Canvas&, double, double)>& draw);
    void addField(const char* box, const char* caption, double y, int& nextLabel);

    ui::PictureBox picture_;
    ui::Label nota_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
    std::vector<std::unique_ptr<ui::TextBox>> boxes_;
};

// The line across a result window at `lineY` and its two buttons centred below it; Esc presses "&Voltar".
template <class Window>
void layoutResultButtons(Window& w, double width, double lineY)
{
    constexpr double kMargem = 120;
    sketchLine(w.Line1, kMargem, lineY, width - kMargem, lineY);
    w.Command1.move(width / 2 - 1800, lineY + 180, 1560, 495);
    w.Command1.setCaption("&Voltar");
    w.Command1.setToolTipText("Volta para o cálculo dos esforços na laje");
    w.setCancelButton(&w.Command1);
    w.Command7.move(width / 2 + 240, lineY + 180, 1560, 495);
    w.Command7.setCaption("Im&primir");
    w.Command7.setStyle(1);
    w.Command7.setPicture("imprimir");
    w.Command7.setToolTipText("Imprimir relatório");
}

// Tab goes over a result window of cases in reading order: the boxes of the moment frames on the
// left, then `middle` (the deflection between them), those of the reaction frames on the right, and
// the two buttons below. Only one case's frames are on show at a time.
template <class Window>
void resultTabOrder(Window& w, const std::vector<std::unique_ptr<CaseFrame>>& frames,
                    std::initializer_list<ui::Control*> middle)
{
    int tab = 0;
    auto boxesOf = [&](bool momentos) {
        for (const auto& f : frames)
            if (f->deMomentos == momentos)
                for (ui::Control* c : f->frame.children())
                    if (c->canFocus())
                        c->setTabIndex(tab++);
    };
    boxesOf(true);
    for (ui::Control* c : middle)
        c->setTabIndex(tab++);
    boxesOf(false);
    w.Command1.setTabIndex(tab++);
    w.Command7.setTabIndex(tab++);
}

// The result window's load, "Im&primir" and a result box by name.
void loadResultWindow(ui::Form& w);
void printResultWindow(ui::Form& w);
ui::TextBox& resultField(const ui::Form& w, const std::string& name);

} // namespace zirta::slabs::slabwindow

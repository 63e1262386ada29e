#pragma once
// Module window of plane frames under horizontal forces: fck, Ecs, the number of column lines p and
// of beam levels v, the resultant of the vertical design loads (a result), a sketch naming the
// quantities, and six buttons that lead through the data windows in a fixed order ("Pilares",
// "Vigas", "Cargas", "Alvenaria"), draw the frame ("Ver desenho") and analyse it ("&CALCULAR").

#include <array>
#include <memory>
#include <vector>

#include "app/ModuleWindow.h"
#include "frames/core/PlaneFrameModel.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames {

class Form33 : public app::ModuleWindow {
public:
    explicit Form33(ui::Application& app);
    ~Form33() override;

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Dados iniciais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text3{Frame1, "Text3"};  // p
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text4{Frame1, "Text4"};  // v

    ui::Frame Frame2{*this, "Frame2"};  // "Concreto"
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text1{Frame2, "Text1"};  // fck, MPa
    ui::Label Label5{Frame2, "Label5"};
    ui::TextBox Text2{Frame2, "Text2"};  // Ecs, MPa

    ui::Frame Frame3{*this, "Frame3"};  // "Carga vertical de cálculo"
    ui::Label Label6{Frame3, "Label6"};
    ui::Label Label7{Frame3, "Label7"};
    ui::TextBox Text7{Frame3, "Text7"};  // Ptot,d, kN (result)

    ui::Frame Frame4{*this, "Frame4"};  // "Geometria do pórtico"

    ui::CommandButton Command8{*this, "Command8"};    // "Pilares"
    ui::CommandButton Command4{*this, "Command4"};    // "Vigas"
    ui::CommandButton Command10{*this, "Command10"};  // "Cargas"
    ui::CommandButton Command1{*this, "Command1"};    // "Alvenaria"
    ui::CommandButton Command12{*this, "Command12"};  // "Ver desenho"
    ui::CommandButton Command3{*this, "Command3"};    // "&CALCULAR"

    void Form_Load() override;

    void Command8_Click();
    void Command4_Click();
    void Command10_Click();
    void Command1_Click();
    void Command12_Click();
    void Command3_Click();

    // The data of the calculation as the windows hold them.
    PlaneFrameInput leEntrada();

    // The boxes of the module window its data files hold, in the order they are written: fck, Ecs,
    // the counts p and v, Ptot,d.
    std::array<ui::TextBox*, 5> caixasDoArquivo() { return {&Text1, &Text2, &Text3, &Text4, &Text7}; }

protected:
    void Abrir() override;
    void Salvar() override;

private:
    void esboco();
    std::vector<std::unique_ptr<ui::Control>> sketch_;
};

}  // namespace zirta::frames

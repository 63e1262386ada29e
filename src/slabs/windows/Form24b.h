#pragma once
// Result windows of the slab with a free edge: moments, reactions and deflections of the case
// computed. Form24b holds cases 1 to 3, whose moments and reactions frames lie on each other (only
// the pair of the case shown is visible); Form24c holds case 4. The deflection frame is common.

#include <memory>
#include <string>
#include <vector>

#include "app/ResultStaging.h"
#include "slabs/core/FreeEdgeSlab.h"
#include "slabs/windows/UniformSlabWindowParts.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

// Which box of which result window shows each result of a case.
struct CampoBordoLivre {
  GrandezaBordoLivre q;
  const char* box;
  const char* caption;
};
struct CasoBordoLivreJanela {
  const char* janela;
  const char* frameMomentos;
  const char* frameReacoes;
  std::vector<CampoBordoLivre> momentos;
  std::vector<CampoBordoLivre> reacoes;
};
const CasoBordoLivreJanela& casoBordoLivreJanela(int caso);
double valorBordoLivre(const FreeEdgeSlabResults& r, GrandezaBordoLivre q);

class FormResultadosBordoLivre : public ui::Form {
public:
    FormResultadosBordoLivre(ui::Application& app, std::vector<int> casos);
    ~FormResultadosBordoLivre() override;

    ui::Frame Frame3{*this, "Frame3"};  // "Flecha"
    ui::Label LabelFlecha{Frame3, "LabelFlecha"};
    ui::Label LabelCentro{Frame3, "LabelCentro"};
    ui::TextBox Text5{Frame3, "Text5"};  // Wtot, mm
    ui::Label LabelBordo{Frame3, "LabelBordo"};
    ui::TextBox Text19{Frame3, "Text19"};  // Wtot,o, mm
    ui::Label LabelAdmissivel{Frame3, "LabelAdmissivel"};
    ui::TextBox Text6{Frame3, "Text6"};  // Wadm, mm
    ui::Line Line1{*this, "Line1"};
    ui::CommandButton Command1{*this, "Command1"};  // "&Voltar"
    ui::CommandButton Command7{*this, "Command7"};  // "Im&primir"

    // Stages the frames of the case made visible (and those of any other case hidden) and its
    // results with the display rounding.
    void escreveCaso(app::EscritaDeResultados& escrita, int caso, const FreeEdgeSlabResults& r);
    void escondeCasos();
    ui::TextBox& campo(const std::string& name) const;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command1_Click();
    void Command7_Click();

private:
    std::vector<std::unique_ptr<slabwindow::CaseFrame>> frames_;
};

class Form24b : public FormResultadosBordoLivre {
public:
    explicit Form24b(ui::Application& app) : FormResultadosBordoLivre(app, {1, 2, 3}) {}
};

class Form24c : public FormResultadosBordoLivre {
public:
    explicit Form24c(ui::Application& app) : FormResultadosBordoLivre(app, {4}) {}
};

} // namespace zirta::slabs

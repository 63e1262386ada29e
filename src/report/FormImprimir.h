#pragma once
// The report window: a small setup dialog (example title, number of copies) that turns into a
// full-screen paged preview, prints the report, and dispatches to the report routine of the window
// that asked for it (its key, written into the hidden box Text3).
//
// Writing a report routine
// ------------------------
// A report routine is a free function `void ImprimeAlgo(report::FormImprimir& f)` registered under
// its key with `report::registerReport("Form5", &ImprimeAlgo)` (in the area's registration file).
// The window runs it once for every preview page shown, and once per page when printing; on every
// run the routine walks its whole report and draws only the lines of the page being drawn.
//
//     void ImprimeEscada(report::FormImprimir& f)
//     {
//         auto& w = f.app().form<Form5>();
//         f.TituloExemplo = f.Text2.text();
//         f.TituloModulo = "Cálculo de esforços";
//         std::int16_t linha = 0, pagina = 0;
//         f.IniciaRelatorio(linha, pagina);                 // header; linha = 7, pagina = 1
//         f.reportLine(linha, pagina, {"Largura b= ", w.Text3.text(), " cm",
//                                      ui::tab(40), "Altura h= ", w.Text4.text(), " cm"});
//         f.reportLine(linha, pagina, {"Força Rx = ", report::numero(rx), " kN"});
//         f.reportLine(linha, pagina, {"Gamac= ", w.Text13.text(), ui::spc(5), "Gamas= ", w.Text14.text()});
//         if (f.onPage(pagina)) f.paintPicture(w.Picture1.canvas());   // a drawing in the page flow
//         f.endReport(pagina);                              // NumeroPaginas, Text22, "Avançar"
//     }
//
// - `printLine(items)` prints one line at the report margin (560 page units from the left of the
//   preview page) and ends its row. A text of the line that would pass the page's right edge
//   begins the next row at the margin (unless it is wider than a whole row), and a column jump
//   past its column goes on at that column of the next row, so one line may take several rows.
// - `printLine(linha, pagina, items)` prints a counted line, the line whose counter is `linha`:
//   its rows on the preview page are counted (`linha` is left at its last row), a line that has
//   not room for all its rows on the rest of its page begins the next page, and it is drawn only
//   when its page is on show. Every line of a paged report goes through it.
// - `countLine(linha, pagina)` adds one to the line counter and calls `QuebraPagina`;
//   `reportLine(linha, pagina, items)` is printLine(linha, pagina, items) followed by countLine.
// - Items: texts as they stand, `report::numero(x)` for a number in the report number format
//   (" .45 ", "-12 "), `ui::spc(n)` for n blanks, `ui::tab(n)` to continue at print column n.
// - Reports that place their pages themselves test `f.PaginaAtual` (or `f.onPage(p)`) directly, or
//   print with `printOnPage(p, items)`; their pages must hold their lines with every row they take.
// - `paintPicture(canvas)` paints a drawing at its own size at the margin and the current vertical
//   position; `printAt(x, y, text)` writes a note at a fixed place of the preview page.
// - `printCaption(items)` prints a line of the heading of the drawing that follows (its title, its
//   units, the blank lines between them and the drawing): on screen exactly as printLine; on paper
//   the caption goes onto the next sheet with its drawing when the two do not fit on this one.
// - Never draw on `Picture1` directly: while printing, the same calls go to the printer, whose
//   surface keeps every line, prints its own header and breaks its pages at 53 lines.

#include "toolkit/Toolkit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::report {

class FormImprimir;

// A report routine: draws the report of one module window into the report window.
using ReportRoutine = std::function<void(FormImprimir&)>;

// The report keys, in the order in which the report window tests them.
constexpr std::size_t kReportKeyCount = 43;
const std::array<std::string_view, kReportKeyCount>& reportKeys();
// Whether `key` is one of the report keys (exact comparison, letter case and blanks included).
bool isReportKey(std::string_view key);

// Registers the routine of a report key (a later registration replaces an earlier one). A key that
// is not one of the report keys is a programming error: std::invalid_argument.
void registerReport(std::string key, ReportRoutine routine);
// The routine registered under a key, or an empty function.
ReportRoutine registeredReport(std::string_view key);
// Removes the routine of a key (tests).
void unregisterReport(std::string_view key);

// A number item of a report line, in the report number format: a minus sign or one blank before,
// no zero before the point below 1, one blank after; never an exponent (1E+21 and more in full).
ui::PrintItem numero(double x);

class FormImprimir : public ui::Form {
public:
    explicit FormImprimir(ui::Application& app);

    // --- window fields -------------------------------------------------------------------
    std::string TituloModulo;        // title of the module, printed after "Módulo:"
    std::string TituloExemplo;       // copy of Text2, printed after "Denominação:"
    std::int16_t PaginaAtual = 1;    // page on show in the preview
    std::int16_t NumeroPaginas = 0;  // pages of the report on show, set by the routine
    std::string ChaveRelatorio;      // copy of Text3 taken by GeraRelatorio
    std::int16_t LarguraJanela = 0;  // setup-mode size, kept while the preview is on show
    std::int16_t AlturaJanela = 0;

    // --- controls ------------------------------------------------------------------------
    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text11{*this, "Text11"};
    ui::TextBox Text22{*this, "Text22"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command6{*this, "Command6"};

    void Form_Load() override;

    // --- routines of the window ------------------------------------------------------------
    // Runs the routine of every report key equal to Text3.
    void GeraRelatorio();
    // Clears the page and draws its header; linha = 7 (8 when the title takes a row of its own),
    // pagina = 1.
    void IniciaRelatorio(std::int16_t& linha, std::int16_t& pagina);
    // A new page when linha / 38 exceeds pagina.
    static void QuebraPagina(std::int16_t& linha, std::int16_t& pagina);
    // Sets the printer up and prints the header of the first printed page; linha = 5, pagina = 1.
    void IniciaRelatorioImpressora(std::int16_t& linha, std::int16_t& pagina);
    // At exactly 53 printed lines: a new printed page with its number; linha = 0.
    void QuebraPaginaImpressora(std::int16_t& linha, std::int16_t& pagina);
    void OcultaOpcoes();
    void MostraOpcoes();
    void MostraPagina();
    void OcultaPagina();

    // --- what report routines draw with (see the top of this file) --------------------------
    static constexpr double kMargem = 560;           // left margin of a preview line, page units
    static constexpr int kLinhasPorPagina = 38;      // counted lines of a preview page
    static constexpr int kLinhasPorPaginaImpressa = 53;

    bool onPage(std::int16_t pagina) const { return pagina == PaginaAtual; }
    void printLine(const std::vector<ui::PrintItem>& items);
    void printLine(std::int16_t& linha, std::int16_t& pagina, const std::vector<ui::PrintItem>& items);
    // A line of a report that places its pages itself, drawn only when `pagina` is on show.
    void printOnPage(std::int16_t pagina, const std::vector<ui::PrintItem>& items);
    // The rows a line takes on the preview page (1 for a line that stands on its own row).
    int previewRows(const std::vector<ui::PrintItem>& items) const;
    void countLine(std::int16_t& linha, std::int16_t& pagina);
    void reportLine(std::int16_t& linha, std::int16_t& pagina, const std::vector<ui::PrintItem>& items);
    // A line of the caption of the next drawing (see the top of this file).
    void printCaption(const std::vector<ui::PrintItem>& items);
    void paintPicture(const ui::Canvas& picture);
    void paintPicture(const std::shared_ptr<const ui::CanvasImage>& image);
    void printAt(double x, double y, const std::string& text);
    // "... Continua" at the foot of a preview page whose report goes on over the next one.
    void printContinua() { printAt(6500, 7800, "... Continua"); }
    void endReport(std::int16_t paginas);
    // Whether the current run goes to the printer.
    bool printing() const { return printing_.has_value(); }

    // --- button handlers -----------------------------------------------------------------
    void Command1_Click(); // "Visualizar"
    void Command2_Click(); // "Im&primir"
    void Command3_Click(); // "&Cancelar"
    void Command4_Click(); // "Voltar"
    void Command5_Click(); // "Avançar"
    void Command6_Click(); // "Imprimir" (back to setup mode)
    void Command7_Click(); // "&Salvar"
    void Text1_KeyPress(int& keyAscii);

private:
    // Counters of the printed layout during one print job.
    struct PrintJob {
        std::int16_t linha = 0;
        std::int16_t pagina = 0;
        bool started = false; // the printed header is out
        // Blank lines after a picture that the preview needs to step over it (the preview's
        // picture leaves the print position where it was); on paper the picture has moved the
        // position below itself, so these are not printed.
        int blanksOverPicture = 0;
        // Caption lines of the next drawing, held until the drawing shows whether it needs the
        // next sheet; a line that is no caption, or the end of the job, prints them where they are.
        std::vector<std::vector<ui::PrintItem>> caption;
    };
    void printOnPaper(const std::vector<ui::PrintItem>& items, bool caption);
    void printRow(const std::vector<ui::PrintItem>& items);
    void printHeldCaption();
    // The rows a line takes on paper, in the printer's face and columns.
    double printedRows(const std::vector<ui::PrintItem>& items) const;
    // A surface laid out as the preview page, to measure lines on.
    std::unique_ptr<ui::Canvas> previewProbe() const;
    // The header's lines, in bold: the title of the report, the module's, the example's, two blank.
    std::vector<std::vector<ui::PrintItem>> linhasDoCabecalho() const;
    void countPrintedRows(double rows);
    void printPageNumber(std::int16_t pagina);
    std::optional<PrintJob> printing_;
};

} // namespace zirta::report

#include "report/FormImprimir.h"

#include "app/FormParts.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zirta::report {

namespace {

// Plain integer text of a counter.
std::string intText(int v)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The integer value of a box's text: its leading number rounded to the nearest integer (ties to
// even); 0 when it has none or it does not fit a 16-bit integer.
std::int16_t intValue(const std::string& text)
{
    return static_cast<std::int16_t>(ui::cInt(ui::val(text)).value_or(0));
}

// The whole rows a printed line or a drawing counts: at least one.
long wholeRows(double rows) { return std::max(1L, std::lround(rows)); }

std::int16_t toInt16(double v)
{
    const double r = std::round(v);
    return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// The preview page, in twips of the window (its width follows the screen's, see MostraPagina).
constexpr double kPaginaEsquerda = 3720;
constexpr double kPaginaAltura = 8400;
constexpr double kPaginaEscalaAltura = 8340;
const ui::Font kFontePagina{"Arial", 8};
double larguraDaPagina(double larguraDaTela) { return std::max(0.0, 0.97 * (larguraDaTela - kPaginaEsquerda)); }

// A text's ink ends at its last character that draws: trailing blanks draw nothing.
std::string_view tinta(std::string_view t)
{
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// Draws a report line from `margem`, item after item as the classic Print does, with two rules
// that keep the line on its page:
// - a column jump goes on at that column of the next row when the text drawn so far on the row
//   reaches past the column; blanks alone past it (the blank a number item ends with) do not
//   count, since the next text at the column covers nothing drawn;
// - a text or number that would pass the surface's right edge begins the next row at the margin,
//   when a row has room for it there. Only a text wider than a whole row, which can only be a long
//   text typed by the user, is left to pass the edge; the items after it begin the next row.
void imprimeDentro(ui::Canvas& c, double margem, const std::vector<ui::PrintItem>& items)
{
    constexpr double kFolga = 1e-9; // page units: rounding, not a visible overlap
    const double direita = c.scaleLeft() + c.scaleWidth();
    c.setCurrentX(margem);
    double tintaAte = margem; // where the text drawn on the current row ends
    for (const ui::PrintItem& it : items) {
        switch (it.kind) {
        case ui::PrintItem::Kind::Column: {
            const double coluna = c.columnOrigin().value_or(c.scaleLeft()) + (it.count - 1) * c.columnWidth();
            if (c.currentX() > coluna + kFolga && tintaAte <= coluna + kFolga)
                c.setCurrentX(coluna);
            const double y = c.currentY();
            c.print({it}, true);
            if (c.currentY() != y)
                tintaAte = c.scaleLeft();
            break;
        }
        case ui::PrintItem::Kind::Text:
        case ui::PrintItem::Kind::Number: {
            const std::string_view ink = tinta(it.text);
            const double largura = c.textWidth(ink);
            const bool passa = c.currentX() + largura > direita + kFolga;
            const bool cabeNumaLinha = margem + largura <= direita + kFolga;
            if (!ink.empty() && c.currentX() > margem + kFolga && passa && cabeNumaLinha) {
                c.setCurrentY(c.currentY() + c.textHeight());
                c.setCurrentX(margem);
            }
            const double x = c.currentX();
            c.print({it}, true);
            if (!ink.empty())
                tintaAte = x + largura;
            break;
        }
        case ui::PrintItem::Kind::Blanks: c.print({it}, true); break;
        }
    }
    c.print(std::vector<ui::PrintItem>{}, false);
}

// The rows a line drawn with imprimeDentro takes on `c` (which it draws on).
int linhasOcupadas(ui::Canvas& c, double margem, const std::vector<ui::PrintItem>& items)
{
    const double y0 = c.currentY();
    imprimeDentro(c, margem, items);
    const double h = c.textHeight();
    return h > 0 ? static_cast<int>(std::max(1L, std::lround((c.currentY() - y0) / h))) : 1;
}

// Printed layout, in centimetres from the top-left corner of the sheet.
constexpr double kPrintMargin = 2.0;     // left edge of the header and of every report line
constexpr double kPageNumberX = 10.0;
constexpr double kPageNumberY = 1.0;
constexpr double kPrintTop = 2.0;        // first line of a printed page
constexpr double kPageNumberSize = 10;   // points
constexpr double kPrintSize = 12;        // points

} // namespace

FormImprimir::FormImprimir(ui::Application& app) : ui::Form(app)
{
    setCaption("  Imprimir");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(6930, 3375);

    Label3.move(360, 240, 3000, 255);
    Label3.setCaption("Título do exemplo");
    Text2.move(360, 510, 6210, 315);
    Text2.setMaxLength(50);

    Label2.move(3960, 1230, 1695, 255);
    Label2.setCaption("Número de cópias");
    Label2.setAlignment(ui::Alignment::Right);
    Text1.move(5775, 1200, 795, 315);
    Text1.setMaxLength(2);
    Text1.setText("1");

    // The four buttons in one row at the bottom.
    Command1.move(360, 2520, 1455, 495);
    Command1.setCaption("Visualizar");
    Command1.setToolTipText("Visualizar o relatório antes da impressão");
    Command2.move(1945, 2520, 1455, 495);
    Command2.setCaption("Im&primir");
    Command7.move(3530, 2520, 1455, 495);
    Command7.setCaption("&Salvar");
    Command7.setToolTipText("Salvar o relatório em arquivo PDF");
    Command3.move(5115, 2520, 1455, 495);
    Command3.setCaption("&Cancelar");
    setDefaultButton(&Command1);

    // Hidden boxes: the report key, the page on show and the page count.
    Text3.move(120, 1200, 615, 285);
    Text3.setVisible(false);
    Text11.move(120, 1560, 615, 285);
    Text11.setVisible(false);
    Text22.move(840, 1560, 615, 285);
    Text22.setVisible(false);

    // The preview page; placed and sized when the preview opens.
    Picture1.move(3720, 0, 2895, 2295);
    Picture1.setBackColor(ui::colors::white);
    Picture1.canvas().setBackColor(ui::colors::white);
    Picture1.setFont(ui::Font{"Arial", 8.25});

    // Preview buttons, in one column left of the page.
    Command4.move(1200, 240, 855, 495);
    Command4.setStyle(1);
    Command4.setPicture("voltar");
    Command4.setToolTipText("Voltar");
    Command5.move(1200, 960, 855, 495);
    Command5.setStyle(1);
    Command5.setPicture("avancar");
    Command5.setToolTipText("Avançar");
    Command6.move(1200, 1920, 855, 495);
    Command6.setCaption("Imprimir");

    // The setup: the title, the copies, then its buttons (the design's order; the preview's buttons
    // follow reading order).
    setDesignTabOrder({&Text2, &Text1, &Command1, &Command2, &Command3, &Command7});

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
}

void FormImprimir::Form_Load()
{
    centre();
    for (ui::CommandButton* b : {&Command4, &Command5, &Command6})
        b->setVisible(false);
    for (ui::CommandButton* b : {&Command4, &Command5, &Command6})
        b->setEnabled(false);
    Text11.setVisible(false);
    Text22.setVisible(false);
    Picture1.setVisible(false);
    PaginaAtual = 1;
    Text11.setText("1");
}

// ---------------------------------------------------------------------------------------------
// Modes

void FormImprimir::OcultaOpcoes()
{
    Label2.setVisible(false);
    Label3.setVisible(false);
    Text1.setVisible(false);
    Text2.setVisible(false);
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command7}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
}

void FormImprimir::MostraOpcoes()
{
    Label2.setVisible(true);
    Label3.setVisible(true);
    Text1.setVisible(true);
    Text2.setVisible(true);
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command7}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

void FormImprimir::MostraPagina()
{
    Command4.setVisible(true);
    Command5.setVisible(true);
    Command6.setVisible(true);
    Command6.setEnabled(true);
    Picture1.setVisible(true);

    // The page: 8400 twips high, 3720 twips from the left, scaled to 8340 units high; as wide
    // as the screen leaves beside the buttons, scaled to practically twips.
    ui::Canvas& page = Picture1.canvas();
    Picture1.setHeight(kPaginaAltura);
    Picture1.setLeft(kPaginaEsquerda);
    page.setScaleHeight(kPaginaEscalaAltura);
    Picture1.setTop(0);
    Picture1.setFont(kFontePagina);
    const double width = larguraDaPagina(app().screen().width);
    Picture1.setWidth(width);
    page.setScaleWidth(0.99 * width);
}

void FormImprimir::OcultaPagina()
{
    Command4.setVisible(false);
    Command5.setVisible(false);
    Command6.setVisible(false);
    Command6.setEnabled(false);
    Text11.setVisible(false);
    Text22.setVisible(false);
    Picture1.setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Dispatch and the preview page frame

void FormImprimir::GeraRelatorio()
{
    ChaveRelatorio = Text3.text();
    for (std::string_view key : reportKeys()) {
        if (ChaveRelatorio != key)
            continue;
        if (ReportRoutine routine = registeredReport(key))
            routine(*this);
    }
}

std::vector<std::vector<ui::PrintItem>> FormImprimir::linhasDoCabecalho() const
{
    return {{"RELATÓRIO DE CÁLCULO - ZIRTA"},
            {"Módulo:", ui::spc(1), TituloModulo},
            {"Denominação:", ui::spc(1), TituloExemplo},
            {},
            {}};
}

void FormImprimir::IniciaRelatorio(std::int16_t& linha, std::int16_t& pagina)
{
    // A preview page's header begins with a blank row of its own, after the page's opening one.
    std::vector<std::vector<ui::PrintItem>> header = linhasDoCabecalho();
    header.insert(header.begin(), std::vector<ui::PrintItem>{});
    // The blank row and the six of the header: seven rows, and one more for each row a long
    // title takes beyond its own, counted in every run (on paper too, whose pages follow the
    // preview's) so that every run breaks its pages alike.
    auto probe = previewProbe();
    probe->setFontBold(true);
    int rows = 1;
    for (const auto& items : header)
        rows += linhasOcupadas(*probe, kMargem, items);

    if (printing_) {
        // On paper the header is printed once, at the top of the first sheet; the routine's own
        // counters still follow the preview pages, which the print job walks one by one.
        if (!printing_->started) {
            printing_->started = true;
            IniciaRelatorioImpressora(printing_->linha, printing_->pagina);
        }
        pagina = 1;
        linha = static_cast<std::int16_t>(rows);
        return;
    }

    ui::Canvas& page = Picture1.canvas();
    page.cls();
    page.setFontBold(true);
    page.newLine(); // every preview page begins with a blank line
    pagina = 1;
    linha = 0;
    if (pagina == PaginaAtual)
        for (const auto& items : header)
            imprimeDentro(page, kMargem, items);
    linha = static_cast<std::int16_t>(rows);
    page.setFontBold(false);
}

void FormImprimir::QuebraPagina(std::int16_t& linha, std::int16_t& pagina)
{
    if (static_cast<double>(linha) / kLinhasPorPagina > static_cast<double>(pagina))
        pagina = static_cast<std::int16_t>(pagina + 1);
}

// ---------------------------------------------------------------------------------------------
// Printed layout: A4 portrait in centimetres, Arial 12, the page number at the top of each page.

void FormImprimir::printPageNumber(std::int16_t pagina)
{
    ui::Printer& p = app().printer();
    p.setCurrentX(kPageNumberX);
    p.setCurrentY(kPageNumberY);
    p.setFontSize(kPageNumberSize);
    p.print({numero(pagina)});
}

void FormImprimir::IniciaRelatorioImpressora(std::int16_t& linha, std::int16_t& pagina)
{
    ui::Printer& p = app().printer();
    p.setFontName("Arial");
    p.setFontBold(false);
    p.setPaperSize(9);
    p.setScaleMode(ui::scaleMode::Centimeters);
    p.setOrientation(1);
    linha = 0;
    pagina = 1;
    printPageNumber(pagina);
    p.setCurrentY(kPrintTop);
    p.setFontBold(true);
    p.setFontSize(kPrintSize);
    // Five counted lines, a long title counting the rows it takes.
    for (const std::vector<ui::PrintItem>& items : linhasDoCabecalho())
        linha = static_cast<std::int16_t>(linha + linhasOcupadas(p, kPrintMargin, items));
    p.setFontBold(false);
    p.setFontSize(kPrintSize);
    // A preview line starts kMargem in, that many preview columns from the page's edge; a printed
    // line starts kPrintMargin in, more columns of its larger face from the sheet's edge. Column 1
    // of the sheet is put as many printer columns left of kPrintMargin as the preview line's start
    // lies from the preview's column 1, so a text reaches the same fraction of the way to its next
    // column on paper as on screen, and a line that leaves a gap before a column on screen leaves
    // it on paper too.
    const double colunasDaMargem = kMargem / app().textMetrics().averageCharWidth(ui::Font{"Arial", 8});
    p.setColumnOrigin(kPrintMargin - colunasDaMargem * p.columnWidth());
}

void FormImprimir::QuebraPaginaImpressora(std::int16_t& linha, std::int16_t& pagina)
{
    if (linha != kLinhasPorPaginaImpressa)
        return;
    ui::Printer& p = app().printer();
    pagina = static_cast<std::int16_t>(pagina + 1);
    linha = 0;
    p.newPage();
    printPageNumber(pagina);
    p.setFontSize(kPrintSize);
    p.setCurrentY(kPrintTop);
}

void FormImprimir::countPrintedRows(double rows)
{
    // A line that took more rows than the sheet had left (a wrapped line) still counts the sheet
    // as full, so that the next line breaks.
    const long n = wholeRows(rows);
    printing_->linha = static_cast<std::int16_t>(std::min<long>(kLinhasPorPaginaImpressa, printing_->linha + n));
}

double FormImprimir::printedRows(const std::vector<ui::PrintItem>& items) const
{
    // Printed on a scratch surface set up as the sheet (scale, face, column origin), so that a
    // column jump past its column, or a text past the right edge, takes its second row here as it
    // will on the sheet.
    const ui::Printer& p = app().printer();
    ui::Canvas probe(&p.textMetrics());
    probe.setSurfaceSize(p.surfaceWidth(), p.surfaceHeight());
    probe.setScaleMode(p.scaleMode());
    probe.setColumnOrigin(p.columnOrigin());
    probe.setFont(p.font());
    probe.setCurrentY(0);
    return linhasOcupadas(probe, kPrintMargin, items);
}

std::unique_ptr<ui::Canvas> FormImprimir::previewProbe() const
{
    // The page as MostraPagina lays Picture1 out, whether or not the preview is on show (a report
    // printed straight from the setup counts its lines as the preview would).
    auto probe = std::make_unique<ui::Canvas>(&app().textMetrics());
    const double width = larguraDaPagina(app().screen().width);
    const double bx = 2 * app().screen().twipsPerPixelX; // the picture's border, 2 pixels a side
    const double by = 2 * app().screen().twipsPerPixelY;
    probe->setSurfaceSize(std::max(0.0, width - 2 * bx), std::max(0.0, kPaginaAltura - 2 * by));
    probe->setTwipsPerPixel(app().screen().twipsPerPixelX);
    probe->setScaleHeight(kPaginaEscalaAltura);
    probe->setScaleWidth(0.99 * width);
    probe->setFont(kFontePagina);
    return probe;
}

int FormImprimir::previewRows(const std::vector<ui::PrintItem>& items) const
{
    return linhasOcupadas(*previewProbe(), kMargem, items);
}

// ---------------------------------------------------------------------------------------------
// Drawing API of the report routines

void FormImprimir::printLine(const std::vector<ui::PrintItem>& items)
{
    if (!printing_) {
        imprimeDentro(Picture1.canvas(), kMargem, items);
        return;
    }
    printOnPaper(items, false);
}

void FormImprimir::printCaption(const std::vector<ui::PrintItem>& items)
{
    if (!printing_) {
        printLine(items);
        return;
    }
    printOnPaper(items, true);
}

void FormImprimir::printOnPaper(const std::vector<ui::PrintItem>& items, bool caption)
{
    const bool blank = std::all_of(items.begin(), items.end(), [](const ui::PrintItem& it) {
        return it.kind == ui::PrintItem::Kind::Blanks ||
               (it.kind != ui::PrintItem::Kind::Column && it.text.find_first_not_of(' ') == std::string::npos);
    });
    if (blank && printing_->blanksOverPicture > 0) {
        --printing_->blanksOverPicture;
        return;
    }
    printing_->blanksOverPicture = 0;
    if (caption) {
        printing_->caption.push_back(items);
        return;
    }
    printHeldCaption();
    printRow(items);
}

void FormImprimir::printRow(const std::vector<ui::PrintItem>& items)
{
    // On paper every line is counted as the rows it takes (a column jump past the column goes on
    // to the next row); a sheet that holds 53 counted lines is closed when the next line comes, so
    // a report that ends on a full sheet leaves no empty one behind.
    ui::Printer& p = app().printer();
    QuebraPaginaImpressora(printing_->linha, printing_->pagina);
    countPrintedRows(linhasOcupadas(p, kPrintMargin, items));
}

void FormImprimir::printHeldCaption()
{
    std::vector<std::vector<ui::PrintItem>> held;
    held.swap(printing_->caption);
    for (const auto& items : held)
        printRow(items);
}

void FormImprimir::printLine(std::int16_t& linha, std::int16_t& pagina, const std::vector<ui::PrintItem>& items)
{
    // Page p holds the counter values up to 38 p: a line of r rows at linha takes linha to
    // linha + r - 1. One that would run past its page begins the next one (a line of more rows
    // than a page holds stays where it begins: no page could hold it).
    const int rows = previewRows(items);
    if (rows > 1 && rows <= kLinhasPorPagina && linha + rows - 1 > kLinhasPorPagina * pagina) {
        linha = static_cast<std::int16_t>(kLinhasPorPagina * pagina + 1);
        pagina = static_cast<std::int16_t>(pagina + 1);
    }
    if (onPage(pagina))
        printLine(items);
    linha = static_cast<std::int16_t>(linha + rows - 1);
}

void FormImprimir::printOnPage(std::int16_t pagina, const std::vector<ui::PrintItem>& items)
{
    if (onPage(pagina))
        printLine(items);
}

void FormImprimir::countLine(std::int16_t& linha, std::int16_t& pagina)
{
    linha = static_cast<std::int16_t>(linha + 1);
    QuebraPagina(linha, pagina);
}

void FormImprimir::reportLine(std::int16_t& linha, std::int16_t& pagina, const std::vector<ui::PrintItem>& items)
{
    printLine(linha, pagina, items);
    countLine(linha, pagina);
}

void FormImprimir::paintPicture(const ui::Canvas& picture) { paintPicture(picture.image()); }

void FormImprimir::paintPicture(const std::shared_ptr<const ui::CanvasImage>& image)
{
    if (!image)
        return;
    if (!printing_) {
        ui::Canvas& page = Picture1.canvas();
        page.setCurrentX(kMargem);
        page.paintPicture(image, kMargem, page.currentY());
        return;
    }
    // On paper the drawing takes its place in the flow: it goes whole onto the next sheet when
    // the rows left on this one cannot hold it and its caption, the caption going with it, and
    // the lines after it start below it.
    ui::Printer& p = app().printer();
    const double lineTwips = p.heightToTwips(p.textHeight());
    const double rows = lineTwips > 0 ? std::ceil(image->height / lineTwips) : 1;
    long captionRows = 0;
    for (const auto& items : printing_->caption)
        captionRows += wholeRows(printedRows(items));
    if (printing_->linha > 0 && printing_->linha + captionRows + rows > kLinhasPorPaginaImpressa)
        printing_->linha = kLinhasPorPaginaImpressa;
    printHeldCaption();
    if (printing_->linha > 0 && printing_->linha + rows > kLinhasPorPaginaImpressa)
        printing_->linha = kLinhasPorPaginaImpressa;
    QuebraPaginaImpressora(printing_->linha, printing_->pagina);
    const double y = p.currentY();
    p.paintPicture(image, kPrintMargin, y);
    p.setCurrentX(p.scaleLeft());
    p.setCurrentY(y + rows * p.textHeight());
    countPrintedRows(rows);
    // The rows of Arial 8 the picture covers on the preview page, which blank lines step over.
    const double previewLine = app().textMetrics().lineHeight(ui::Font{"Arial", 8});
    printing_->blanksOverPicture = previewLine > 0 ? static_cast<int>(std::ceil(image->height / previewLine)) : 0;
}

void FormImprimir::printAt(double x, double y, const std::string& text)
{
    // A note placed on the preview page (such as "... Continua" at its foot). Printed sheets
    // break on their own, so the note has no place there.
    if (printing_)
        return;
    ui::Canvas& page = Picture1.canvas();
    page.setCurrentX(x);
    page.setCurrentY(y);
    page.print({text});
}

void FormImprimir::endReport(std::int16_t paginas)
{
    NumeroPaginas = paginas;
    Text22.setText(intText(NumeroPaginas));
    if (NumeroPaginas > 1)
        Command5.setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void FormImprimir::Command1_Click()
{
    Command4.setEnabled(false);
    Command5.setEnabled(false);
    OcultaOpcoes();
    LarguraJanela = toInt16(width());
    AlturaJanela = toInt16(height());
    setHeight(app().screen().height);
    setWidth(app().screen().width);
    centre();
    MostraPagina();
    GeraRelatorio();
    // The setup boxes and buttons that held the focus are hidden: the keys go on at the preview's
    // first Tab stop by the window's first-focus rule, asked again now that the report has enabled
    // what it enables ("Avançar" when it runs over two pages or more, else "Imprimir"; "Voltar"
    // waits for a page turned).
    if (ui::Control* first = firstTabStop())
        first->setFocus();
}

void FormImprimir::Command2_Click()
{
    const std::int16_t copies = intValue(Text1.text());
    if (copies < 1) {
        app().msgBox("O número de cópias é zero. Nada foi impresso.", ui::mb::Exclamation, "ZIRTA");
        return;
    }

    ui::Printer& printer = app().printer();
    printer.killDoc();
    printer.setCopies(copies);

    // The same routine drives the printer: it runs once for every preview page, each run adding
    // the lines of its page to the printed flow.
    struct Restore {
        FormImprimir& f;
        std::int16_t page;
        ~Restore()
        {
            f.PaginaAtual = page;
            if (f.printing_) {
                f.printing_.reset();
                f.app().printer().killDoc();
            }
        }
    } restore{*this, PaginaAtual};

    printing_.emplace();
    PaginaAtual = 1;
    GeraRelatorio();
    if (!printing_->started)
        return; // no report for this key: nothing to print
    for (std::int16_t page = 2; page >= 2 && page <= NumeroPaginas; page = static_cast<std::int16_t>(page + 1)) {
        PaginaAtual = page;
        GeraRelatorio();
    }
    printHeldCaption(); // a caption with no drawing after it prints where it stands
    printing_.reset();
    printer.endDoc();
}

void FormImprimir::Command3_Click()
{
    const std::string key = Text3.text();
    for (std::string_view k : reportKeys()) {
        if (key != k)
            continue;
        if (ui::Form* asking = app().find(k))
            asking->setEnabled(true);
    }
    unload();
}

void FormImprimir::Command4_Click()
{
    PaginaAtual = intValue(Text11.text());
    if (PaginaAtual - 1 >= 1) {
        PaginaAtual = static_cast<std::int16_t>(PaginaAtual - 1);
        Text11.setText(intText(PaginaAtual));
        GeraRelatorio();
    }
}

void FormImprimir::Command5_Click()
{
    PaginaAtual = intValue(Text11.text());
    NumeroPaginas = intValue(Text22.text());
    if (PaginaAtual + 1 <= NumeroPaginas) {
        PaginaAtual = static_cast<std::int16_t>(PaginaAtual + 1);
        Text11.setText(intText(PaginaAtual));
        GeraRelatorio();
        Command4.setEnabled(true);
    }
}

void FormImprimir::Command6_Click()
{
    MostraOpcoes();
    setWidth(LarguraJanela);
    setHeight(AlturaJanela);
    centre();
    OcultaPagina();
    PaginaAtual = 1;
    Text11.setText("1");
    Command2.setFocus();
}

void FormImprimir::Command7_Click()
{
    app().msgBox("Defina uma impressora virtual(Adobe PDF, PDFCreator) como impressora padrão e clique no botão "
                 "Imprimir para salvar o relatório em um arquivo PDF.",
                 ui::mb::Exclamation, "ZIRTA");
}

void FormImprimir::Text1_KeyPress(int& keyAscii)
{
    // The number of copies: digits only, any other key (Backspace too) refused with the beep.
    app::filterKey(app(), keyAscii, shared::FiltraInteiro);
}

} // namespace zirta::report

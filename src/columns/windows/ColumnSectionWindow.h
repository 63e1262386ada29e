#pragma once
// The eight module windows of column sections under normal compression-bending, as one family: the
// design and the check of the solid rectangle, the box, the solid circle and the annulus. Each window
// is built from its row of the field table (columns/core/CompressionBending.h): the same frames,
// labels, fields and buttons, named as the calculation, the drawing and the reports read them.
//
// "Ver seção" (Command5) draws the section in the drawing window Form12c; the check windows' "Ver
// diagrama de interação" (Command6) charts the interaction diagram in Form13c.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ModuleWindow.h"
#include "columns/core/CompressionBending.h"
#include "columns/core/InteractionDiagram.h"
#include "toolkit/Toolkit.h"

namespace zirta::columns {

class LayerGridWindow;

class ColumnSectionWindow : public app::ModuleWindow {
public:
    ColumnSectionWindow(ui::Application& app, ColumnWindow kind);
    // The controls made at construction go newest first: children before their frames.
    ~ColumnSectionWindow() override;

    ColumnWindow kind() const { return kind_; }
    const ColumnFields& fields() const { return columnFields(kind_); }

    // The window's controls by name ("Text4", "Command3"); nullptr when it has none of that name.
    ui::TextBox* box(std::string_view name) const;
    ui::CommandButton* button(std::string_view name) const;

    // The section state of the last calculation (material parameters, layers, ν, μ).
    const EstadoSecao& estado() const { return estado_; }
    EstadoSecao& estado() { return estado_; }
    // The points of the last diagram shown (check windows).
    const DiagramaInteracao& diagrama() const { return diagrama_; }

    // The numbers of the fields (and of the layer grid window) as the calculation reads them.
    CompressionBendingInput leEntrada() const;

    void Form_Load() override;

    // "Entrar com dados das camadas": checks the count and opens the layer grid window.
    void Command3_Click();
    // "Ver seção".
    void Command5_Click();
    // "&CALCULAR": design or check.
    void Calcular();
    // "Ver diagrama de interação" (check windows).
    void Diagrama_Click();

private:
    template <class T>
    T& add(ui::Container& parent, std::string name);
    ui::Label& label(ui::Container& parent, double left, double top, double width, const std::string& caption,
                     bool right = true);
    ui::TextBox& input(ui::Container& parent, const char* name, double left, double top, int maxLength,
                       const char* text, bool integer = false);
    void gamma(ui::Container& parent, double top, const char* letter, const char* name, const char* text);
    void sketch(ui::Frame& frame);
    LayerGridWindow* layerWindow() const;
    bool showStops(const ColumnCheckList& checks);
    void showMessages(const std::vector<ColumnMessage>& messages);
    void write(const char* name, const std::string& text);
    void moveGridCursor(const ColumnCheckList& checks, const CompressionBendingInput& in);

    ColumnWindow kind_;
    EstadoSecao estado_;
    DiagramaInteracao diagrama_;
    std::vector<std::unique_ptr<ui::Control>> owned_;
    std::map<std::string, ui::TextBox*, std::less<>> boxes_;
    std::map<std::string, ui::CommandButton*, std::less<>> buttons_;
    int labels_ = 0;
    int sketchItems_ = 0;
};

#define ZIRTA_COLUMN_WINDOW(Name)                                                                     \
    class Name : public ColumnSectionWindow {                                                         \
    public:                                                                                           \
        explicit Name(ui::Application& app) : ColumnSectionWindow(app, ColumnWindow::Name) {}         \
    };
ZIRTA_COLUMN_WINDOW(Form12)
ZIRTA_COLUMN_WINDOW(Form12d)
ZIRTA_COLUMN_WINDOW(Form14)
ZIRTA_COLUMN_WINDOW(Form14c)
ZIRTA_COLUMN_WINDOW(Form13)
ZIRTA_COLUMN_WINDOW(Form13e)
ZIRTA_COLUMN_WINDOW(Form15)
ZIRTA_COLUMN_WINDOW(Form25)
#undef ZIRTA_COLUMN_WINDOW

} // namespace zirta::columns

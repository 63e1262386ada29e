/*
 * Builds the frames of a result window and handles its loading, printing and box lookup. A frame
 * is laid out once, then gets one caption and one locked box per field.
 */
#include "slabs/windows/UniformSlabWindowParts.h"

#include "app/ModuleWindow.h"

namespace zirta::slabs::slabwindow {

void CaseFrame::layout(bool momentos, double left, double top, double height,
                       const std::function<void(ui::Canvas&, double, double)>& draw)
{
    frame.move(left, top, kWidth, height);
    frame.setCaption(momentos ? "Momentos fletores" : "Reações de apoio");
    picture_.move(120, 300, kWidth - 240, 1440);
    picture_.setBorderStyle(0);
    draw(picture_.canvas(), kWidth - 240, 1440);
    sketchLabel(nota_, 240, 1800, 2400, momentos ? "Valores em kNm/m:" : "Valores em kN/m:");
}

void CaseFrame::addField(const char* box, const char* caption, double y, int& nextLabel)
{
    // nextLabel is the caller's own counter, advanced here so that the next label gets a new name.
    labels_.push_back(std::make_unique<ui::Label>(frame, "Label" + std::to_string(nextLabel++)));
    fieldLabel(*labels_.back(), 240, y + 30, 900, caption);
    boxes_.push_back(std::make_unique<ui::TextBox>(frame, box));
    resultBox(*boxes_.back(), 1260, y, 1320);
    boxes_.back()->setLocked(true);
}

void loadResultWindow(ui::Form& w)
{
    app::mostraJanela(w.app(), "Form0b");
    w.app().hide("FormAjuda");
    w.centre();
}

void printResultWindow(ui::Form& w)
{
    app::pedeRelatorio(w.app(), w.name());
    w.setEnabled(false);
}

ui::TextBox& resultField(const ui::Form& w, const std::string& name)
{
    // No check is made: name must be an existing text box of w.
    return *w.control(name)->as<ui::TextBox>();
}

} // namespace zirta::slabs::slabwindow

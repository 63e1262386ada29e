#include "files/DataFileState.h"

#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <algorithm>

namespace zirta::files {

namespace {

// A text as a scenario file writes it: in double quotes, with \" \\ \t \n \r escaped.
std::string emAspas(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

// `soDados`: only the controls that hold the user's data (boxes, grids, lists, options, check
// boxes); labels and button captions are the program's own texts.
void acrescentaJanela(WindowTexts& out, ui::Form& f, const std::vector<std::string>& semArquivo, bool soDados)
{
    const std::string& name = f.name();
    if (!soDados)
        out[name] = f.caption();
    auto fora = [&](const std::string& path) {
        return std::find(semArquivo.begin(), semArquivo.end(), path) != semArquivo.end();
    };
    for (ui::Control* c : f.controls()) {
        if (dynamic_cast<ui::MenuItem*>(c) || fora(c->path()))
            continue;
        if (auto* g = dynamic_cast<ui::Grid*>(c)) {
            out[c->path()] = std::to_string(g->rows()) + " x " + std::to_string(g->cols());
            for (int r = 0; r < g->rows(); ++r)
                for (int k = 0; k < g->cols(); ++k)
                    out[c->path() + "[" + std::to_string(r) + "," + std::to_string(k) + "]"] = g->textMatrix(r, k);
        } else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
            out[c->path()] = o->value() ? "selected" : "";
        } else if (auto* l = dynamic_cast<ui::ListBox*>(c)) {
            out[c->path()] = std::to_string(l->listCount()) + " items, " + std::to_string(l->listIndex()) + " chosen";
        } else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) {
            out[c->path()] = std::to_string(k->value());
        } else if (!soDados || dynamic_cast<ui::TextBox*>(c)) {
            out[c->path()] = c->shownText();
        }
    }
}

// A hidden window that shows no data: no grid row below its captions, every box blank. Loaded or
// not, it shows the user nothing.
bool semDados(const ui::Form& f)
{
    if (f.visible())
        return false;
    for (ui::Control* c : f.controls()) {
        if (auto* g = dynamic_cast<ui::Grid*>(c)) {
            if (g->rows() > g->fixedRows())
                return false;
        } else if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
            if (t->text().find_first_not_of(' ') != std::string::npos)
                return false;
        }
    }
    return true;
}

} // namespace

WindowTexts windowTexts(ui::Application& app)
{
    WindowTexts out;
    for (ui::Form* f : app.forms()) {
        const std::string& name = f->name();
        // The scenario tool's test windows ("Teste...") show the dialogs' outcome by design.
        if (name == "FormAbrir" || name == "FormSalvar" || name == "FormSalvarPic" || name.starts_with("Teste"))
            continue;
        acrescentaJanela(out, *f, {}, false);
    }
    return out;
}

std::optional<std::string> firstDifference(const WindowTexts& before, const WindowTexts& after)
{
    for (const auto& [where, text] : before) {
        auto it = after.find(where);
        if (it == after.end())
            return where + " (" + emAspas(text) + ") went away";
        if (it->second != text)
            return where + " changed from " + emAspas(text) + " to " + emAspas(it->second);
    }
    for (const auto& [where, text] : after)
        if (!before.count(where))
            return where + " appeared (" + emAspas(text) + ")";
    return std::nullopt;
}

const std::vector<JanelasDoArquivo>& modulosComArquivo()
{
    // The result boxes and grids are written by a calculation and blanked by "Abrir": they are not
    // part of the file.
    static const std::vector<JanelasDoArquivo> kModulos{
        {"Form34", {"Form34", "Form34b", "Form34c", "Form34f"}, {}},
        {"Form16", {"Form16", "Form16b"}, {"Form16.Text9", "Form16.Text10", "Form16.Text11", "Form16.Text12", "Form16.Text19"}},
        {"Form30", {"Form30", "Form30b", "Form30c"}, {"Form30.Text11", "Form30.Text12"}},
        {"Form32",
         {"Form32", "Form32b", "Form32c"},
         {"Form32.Text5", "Form32.Grade1", "Form32.Text6", "Form32.Text7", "Form32.Text8", "Form32.Text9"}},
        {"Form33", {"Form33", "Form33b", "Form33c", "Form33d", "Form33i"}, {}},
        {"Form24f", {"Form24f", "Form24g"}, {"Form24f.Grade1", "Form24f.Grade2"}},
        {"Form40", {"Form40", "Form40b"}, {}},
    };
    return kModulos;
}

const JanelasDoArquivo* janelasDoArquivo(std::string_view chave)
{
    for (const JanelasDoArquivo& m : modulosComArquivo())
        if (m.chave == chave)
            return &m;
    return nullptr;
}

WindowTexts estadoDoArquivo(ui::Application& app, std::string_view chave)
{
    WindowTexts out;
    const JanelasDoArquivo* m = janelasDoArquivo(chave);
    if (!m)
        return out;
    for (const std::string& janela : m->janelas)
        if (ui::Form* f = app.find(janela); f && !semDados(*f))
            acrescentaJanela(out, *f, m->semArquivo, true);
    return out;
}

} // namespace zirta::files

#pragma once
// What a module data file holds, seen from the windows: a snapshot of every text, grid cell, list
// choice and option of the loaded windows, and the part of it that a module's "Salvar" writes and
// its "Abrir" must give back. Used by the round-trip tests and by the random user.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {
class Application;
}

namespace zirta::files {

// Control by control, what the windows show, keyed by "Window.Control" (cells as
// "Window.Grid[row,col]", a grid's size as "Window.Grid" = "rows x cols", a window's caption under
// its own name). Boxes and labels give their shown text, options "selected" or "", lists
// "N items, I chosen", check boxes their value.
using WindowTexts = std::map<std::string, std::string>;

// Every loaded window but the file dialogs and the scenario tool's test windows ("Teste...").
WindowTexts windowTexts(ui::Application& app);

// The first control whose text differs (or that appeared or went away), described; nothing when
// the two are the same.
std::optional<std::string> firstDifference(const WindowTexts& before, const WindowTexts& after);

// The windows whose data a module's data file holds: the module window and its data windows.
// `semArquivo` names the controls of those windows that the file does not hold (results of the last
// calculation, which "Abrir" blanks) as "Window.Control"; a grid named there is left out whole.
struct JanelasDoArquivo {
    std::string chave;                   // the key line of the module's files, "Form33"
    std::vector<std::string> janelas;    // "Form33", "Form33b", ...
    std::vector<std::string> semArquivo; // "Form30.Text11", ...
};

// Every module that has data files, in menu order.
const std::vector<JanelasDoArquivo>& modulosComArquivo();

// The module whose files carry this key; nothing for a key no module writes.
const JanelasDoArquivo* janelasDoArquivo(std::string_view chave);

// What the data file of the module with this key holds, as the windows show it: the boxes, grids,
// lists, options and check boxes of the module's loaded windows (as windowTexts gives them), less
// its `semArquivo` controls; no labels, captions or buttons. A hidden window without data (no grid
// row below its captions, every box blank) is left out: loaded or not, it shows the user nothing.
// Empty for an unknown key. Saving and then opening the file into a fresh copy of the module gives
// the same snapshot.
WindowTexts estadoDoArquivo(ui::Application& app, std::string_view chave);

} // namespace zirta::files

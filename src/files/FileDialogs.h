#pragma once
// How a module opens and saves its data files, and how the picture dialog is shown.
//
//     // The boxes the file holds, listed once for both ways.
//     std::array<ui::TextBox*, 2> Form9::caixasDoArquivo() { return {&Text1, &Text2}; }
//
//     // "Abrir" of a module window
//     files::abrirArquivo(app(), "Form9", [this](files::ModuleDataReader& in) -> files::MostraRegistros {
//         const auto caixas = caixasDoArquivo();
//         const std::vector<std::string> textos = in.caixas(caixas); // every record first, each box
//         return [caixas, textos] {                                   // by its own rules; shown once
//             files::mostraTextos(caixas, textos);                    // the file has ended
//         };
//     });
//
//     // "Salvar"
//     files::salvarArquivo(app(), "Form9", [this](files::ModuleDataWriter& out) {
//         out.registro(files::textosDe(caixasDoArquivo()));
//     });
//
// The dialog is shown and the call returns; the module's reader or writer runs later, when the
// user presses the dialog's button, and only for a file that holds the module's key (open) or
// for the file being written (save). A reader that runs out of records ends the reading (it
// throws ErroLeitura; a module may throw it too for a value it cannot use), and so does a field
// left after the reader's last one; the user is told, and the module gets the outcome `Ilegivel`.
// What the reader returns shows the records only once the whole file was read, so a module is never
// left half loaded. A module closes both dialogs with its own windows (list "FormAbrir" and
// "FormSalvar" among its sub-windows).

#include "files/ModuleDataFile.h"

#include <filesystem>
#include <functional>
#include <string>

namespace zirta::ui {
class Application;
}

namespace zirta::files {

// What became of a dialog.
enum class Desfecho {
    Escolhido,   // the file was read (open) or written (save)
    Cancelado,   // "Cancelar"
    OutroModulo, // open: the file holds another module's key
    Ilegivel,    // open: the file could not be opened, is empty or its records could not be read
    NaoGravado,  // save: the file could not be written (an existing file was left as it was)
};

struct ResultadoDialogo {
    Desfecho desfecho = Desfecho::Cancelado;
    std::filesystem::path caminho; // the file chosen; empty after "Cancelar"
};

using AoFechar = std::function<void(const ResultadoDialogo&)>;

// Messages of the dialogs (title "ZIRTA", exclamation, OK).
inline constexpr const char* msgOutroModulo =
    "O arquivo selecionado não corresponde ao módulo atual. Escolha outro arquivo.";
inline constexpr const char* msgArquivoVazio = "O arquivo selecionado está vazio. Escolha outro arquivo.";
inline constexpr const char* msgArquivoNaoAbre = "Não foi possível abrir o arquivo selecionado. Escolha outro arquivo.";
inline constexpr const char* msgArquivoDanificado =
    "O arquivo selecionado está incompleto ou danificado e não pôde ser lido. Escolha outro arquivo.";
inline constexpr const char* msgNaoGravou =
    "Não foi possível gravar o arquivo. Verifique se a pasta permite gravação e se há espaço no disco. "
    "Nenhum arquivo existente foi alterado.";
inline constexpr const char* msgDesenhoNaoGravou =
    "Não foi possível gravar o desenho. Verifique se a pasta permite gravação e se há espaço no disco.";

// Shows FormAbrir for a module data file of the module whose key is `chave`. When the user
// presses "&Abrir" on a file of that module, `le` reads its records after the key line; then
// (and after "Cancelar", another module's file, or a file that could not be read) `aoFechar`
// hears the outcome.
void abrirArquivo(ui::Application& app, const std::string& chave, LeRegistros le, AoFechar aoFechar = {});

// Shows FormSalvar. When the user presses "&Salvar", the file is written whole: the key line,
// then what `grava` writes; an existing file is replaced only once the new one is complete.
void salvarArquivo(ui::Application& app, const std::string& chave, GravaRegistros grava, AoFechar aoFechar = {});

// Shows FormSalvarPic for the drawing of the colour-map window Form40d (disabled while the
// dialog is open; the dialog enables it again).
void salvarDesenho(ui::Application& app, AoFechar aoFechar = {});

} // namespace zirta::files

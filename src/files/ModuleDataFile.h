#pragma once
// Module data files (".zrt"): sequential text files whose first record, the key line, is the
// module's key text in double quotes followed by CR LF. The records after it belong to the
// module, written as Write # writes them (fields separated by commas, texts in double quotes,
// numbers as plain decimal text, CR LF after each record) and read back field by field as
// Input # reads them.

#include "toolkit/SequentialFile.h"

#include <cstddef>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zirta::ui {
class ListBox;
class TextBox;
}

namespace zirta::files {

// A record that could not be read (the file ended before it) or written (the disk refused it).
// The module's reader or writer lets it through: the dialog tells the user.
class ErroLeitura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class ErroGravacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the records of a module after the key line.
class ModuleDataWriter {
public:
    explicit ModuleDataWriter(ui::SequentialWriter& arquivo) : arquivo_(arquivo) {}
    // One record (one Write # statement): `out.registro({Text1.text(), 12.5});`. Throws
    // ErroGravacao when the file refuses it.
    void registro(const std::vector<ui::WriteItem>& campos);

private:
    ui::SequentialWriter& arquivo_;
};

// The texts of `caixas`, in order, as the fields of a record: what ModuleDataReader::caixas reads back.
std::vector<ui::WriteItem> textosDe(std::span<ui::TextBox* const> caixas);
// Shows `textos`, read back by ModuleDataReader::caixas, in `caixas`, in order (as many as both hold).
void mostraTextos(std::span<ui::TextBox* const> caixas, const std::vector<std::string>& textos);

class ModuleDataReader;
struct LeituraArquivo;

// The data rows of a grid as read from its file, each with one text per column written.
using LinhasDeGrade = std::vector<std::vector<std::string>>;
// What the row count a grid's writer wrote counts: its data rows, or the grid's rows with its
// heading row (the oblique section's coordinates).
enum class LinhasContadas { Dados, ComTitulo };

// What a module's reader gives back once it has read every field it reads: the step that shows them in
// its windows (nothing to show: an empty function). The reading framework runs it only when the file
// holds no field after the module's last one, so a damaged file changes no window.
using MostraRegistros = std::function<void()>;
// A module's reader: reads its records field by field, changes no window, and returns what shows them.
using LeRegistros = std::function<MostraRegistros(ModuleDataReader&)>;
using GravaRegistros = std::function<void(ModuleDataWriter&)>;

// Reads the records of a module, field by field, after the key line.
class ModuleDataReader {
public:
    explicit ModuleDataReader(ui::SequentialReader& arquivo) : arquivo_(arquivo) {}
    // The next field as a text (Input # into a string), as it stands: a list item's text, a text
    // that is no number. Throws ErroLeitura past the end, and when the file was cut inside the field
    // (its opening quote never closed: the writer always closes its quotes).
    std::string texto();
    // The next field as the text of the box `caixa`, read by the box's own rules, as typing would have
    // left it there; throws ErroLeitura for a text the box cannot have held:
    // - a count box (ui::TextBox::digitsOnly: its key filter lets digits only through) holds digits
    //   only, or nothing. A decimal comma or point, a sign, a blank or an exponent can be neither typed
    //   into it nor saved from it, and read as typing would take the keys ("1,5" as "15") or as a
    //   decimal ("1.5") it would give another count or a text no user can give;
    // - any other box holds a typed number: the key filters put a point for a typed comma, so a
    //   decimal comma (a user in Brazil editing the file writes "1,5") is read as that point;
    // - no box keeps more than its MaxLength of a text the program writes: a longer one would show and
    //   compute another number. A box written in full (ui::TextBox::writtenInFull) keeps any text: its
    //   limit binds typing only.
    std::string caixa(const ui::TextBox& caixa);
    // The next fields as the texts of `caixas`, in order, each read by its box's rules (as caixa).
    std::vector<std::string> caixas(std::span<ui::TextBox* const> caixas);
    // The next field as the text of a grid cell that holds a typed number, its decimal comma read as a
    // point (as caixa). A text of more than `maximo` characters (0: any length) is one the window cannot
    // have held (its "&OK" cuts longer texts to that length, changing the number): throws ErroLeitura.
    std::string numeroDigitado(std::size_t maximo = 0);
    // The next fields as the data rows of a grid: the row count (as `contadas` says it was written),
    // then row by row one cell per entry of `caracteres`, each read as numeroDigitado reads it with
    // that length (what a cell of the column keeps at its window's "&OK"; 0: any length). A count
    // is read by its whole text, as a choice is (below): one that is not a whole number written as
    // the writer writes it (empty, a word, "2x", "1.5"), or gives fewer data rows than `minimo` or
    // more than `maximo` (the most the window lays out), is one no window wrote: throws ErroLeitura
    // before a cell is read (a count of 1E+308 would read the rest of the file as cells, and an empty
    // or "x" one, read by its leading number, a grid of no row).
    LinhasDeGrade grade(int minimo, int maximo, const std::vector<std::size_t>& caracteres,
                        LinhasContadas contadas = LinhasContadas::Dados);
    // A choice, read as its window wrote it; anything else (a number not whole or out of range, a text
    // that is no item) is one no window wrote and throws ErroLeitura, so that "Abrir" refuses the file
    // as damaged and changes nothing, where taken as it stands it would open with another choice, or
    // none, than the file names. A choice written as a number is read by its whole text: a minus sign
    // where it is negative and digits, nothing else (quoted or not); an empty field, a word ("Outra",
    // "sim") or digits followed by letters ("1x") are damage, where their leading number (0, 0, 1)
    // would open on a choice the file does not hold:
    // - the next field as the index of the item chosen in `lista` (written as a number): whole, from
    //   -1 (no item chosen, as the list stands before the user picks one) to the list's last item;
    int indiceDaLista(const ui::ListBox& lista);
    // - the next field as the text of one of `lista`'s items, exactly as the item stands (written as
    //   the chosen item's own text, "3,5 a 7,0"): that item's index; or empty, the text of the list
    //   with no item chosen (files saved before the list's window was first loaded hold it): -1;
    int itemDaLista(const ui::ListBox& lista);
    // - the next field as a pair of option buttons, written 1 (the first of the pair chosen) or 0 (the
    //   other): true for 1;
    bool opcao();
    // - the next field as a group of `botoes` option buttons, written as the number of the one chosen,
    //   1 to `botoes`: that number.
    int opcaoDoGrupo(int botoes);
    // The next field as a number (Input # into a number: the leading number of the field, 0 when
    // it holds none). Throws ErroLeitura past the end. A count or a choice is never read so: each is
    // read by its own step (grade, indiceDaLista, opcao, ...), which takes its whole text and refuses
    // what no window writes.
    double numero();
    // Whether every field has been read.
    bool fim() const { return arquivo_.eof(); }

private:
    // The next field as a whole number from `minimo` to `maximo`, its whole text a minus sign (where
    // negative) and digits, as the writer writes a whole number; throws ErroLeitura naming `oque` for
    // any other text.
    int inteiroEntre(int minimo, int maximo, const char* oque);

    friend LeituraArquivo leArquivoDados(const std::filesystem::path& caminho, const std::string& chave,
                                         const LeRegistros& le);
    // Called by the framework once the module's reader has returned, before anything is shown: throws
    // ErroLeitura when a field is left. The writer writes exactly the fields the reader reads, so a
    // field more is a file the module cannot have written, read one field off from where the extra
    // field begins: a count written without quotes and edited as "6,0" is two fields, 6 and 0, and
    // every value after it would land in the box or cell before its own. Blanks and line ends after
    // the last field are no field.
    void exigeFim();

    ui::SequentialReader& arquivo_;
};


// Writes a whole module data file: the key line, then what `grava` writes (nothing when empty).
// The file at `caminho` is replaced only once the new contents are completely written. Returns
// nothing on success, or the reason of the failure.
std::optional<std::string> gravaArquivoDados(const std::filesystem::path& caminho, const std::string& chave,
                                             const GravaRegistros& grava);

// The outcome of reading a module data file.
struct LeituraArquivo {
    enum class Situacao {
        Lido,        // the key matched and the module read its records
        OutroModulo, // the key line holds another text
        Vazio,       // the file holds nothing (no key line)
        NaoAbre,     // the file could not be opened
        Danificado,  // the module's records could not be read
    };
    Situacao situacao = Situacao::NaoAbre;
    std::string chaveLida; // the first field of the file, when there was one
    std::string detalhe;   // the reason of a failure
};

// Opens a module data file, reads its key line and compares it with `chave` (exactly, letter
// case included); when they match, `le` (when given) reads the records after it, the file must end
// after the last field `le` read, and then what `le` returned shows them. The file is closed before
// anything is shown.
LeituraArquivo leArquivoDados(const std::filesystem::path& caminho, const std::string& chave, const LeRegistros& le);

} // namespace zirta::files

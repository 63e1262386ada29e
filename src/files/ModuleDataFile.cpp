/*
 * Reads and writes module data files: a key line, then the module's records. The readers take
 * fields strictly in file order and throw ErroLeitura at the first one that does not fit its box,
 * cell or list. leArquivoDados checks the key, lets the module collect its values, requires the
 * end of the file and only then runs the function that shows them. gravaArquivoDados writes in the
 * same order to a temporary path given by gravaSubstituindo.
 */
#include "files/ModuleDataFile.h"

#include "files/SafeSave.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Controls.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include <exception>

namespace zirta::files {

// A failed write becomes an exception, so a module's writer needs no checks of its own and stops
// at the first failure.
void ModuleDataWriter::registro(const std::vector<ui::WriteItem>& campos)
{
    if (const ui::FileStatus s = arquivo_.write(campos); s != ui::FileStatus::Ok)
        throw ErroGravacao(std::string(ui::describe(s)));
}

std::string ModuleDataReader::texto()
{
    std::string campo;
    if (const ui::FileStatus s = arquivo_.input(campo); s != ui::FileStatus::Ok)
        throw ErroLeitura(std::string(ui::describe(s)));
    // A file cut inside a quoted field still yields text; this check keeps the shortened value
    // from passing as whole.
    if (arquivo_.lastFieldUnclosed())
        throw ErroLeitura("campo cortado: aspas não fechadas");
    return campo;
}

// Reads a number as text and turns a decimal comma into a point: "12,5" becomes "12.5". A limit of
// 4 accepts it, a limit of 3 refuses it, and 0 means no limit.
std::string ModuleDataReader::numeroDigitado(std::size_t maximo)
{
    std::string campo = texto();
    std::replace(campo.begin(), campo.end(), ',', '.');
    if (maximo > 0 && ui::charCount(campo) > maximo)
        throw ErroLeitura("texto mais longo que sua célula");
    return campo;
}

// Applies the box's own rules to the field without changing the box, so a later failure leaves the
// window as it was.
std::string ModuleDataReader::caixa(const ui::TextBox& caixa)
{
    std::string campo = texto();
    if (caixa.digitsOnly()) {
        // An empty text passes, since it holds no character that is not a digit; a sign, blank or
        // comma is refused.
        if (campo.find_first_not_of("0123456789") != std::string::npos)
            throw ErroLeitura("contagem com um caractere que não é algarismo");
    } else {
        std::replace(campo.begin(), campo.end(), ',', '.');
    }
    // A maxLength of 0 sets no limit, and a box marked writtenInFull may hold more than its limit
    // for typing.
    if (!caixa.writtenInFull() && caixa.maxLength() > 0 &&
        ui::charCount(campo) > static_cast<std::size_t>(caixa.maxLength()))
        throw ErroLeitura("texto mais longo que sua caixa");
    return campo;
}

// Reads the row count, then the cells row by row; `caracteres` gives one length limit per column,
// so its size is the number of columns.
LinhasDeGrade ModuleDataReader::grade(int minimo, int maximo, const std::vector<std::size_t>& caracteres,
                                     LinhasContadas contadas)
{
    // The heading row, where the writer counted it, is no data row.
    const int titulo = contadas == LinhasContadas::ComTitulo ? 1 : 0;
    // With 1 to 10 data rows and a counted heading, the file may say 2 to 11, and "4" gives 3
    // rows. Checking the range first also bounds the allocation below.
    const int linhas = inteiroEntre(minimo + titulo, maximo + titulo, "número de linhas de grade") - titulo;
    LinhasDeGrade celulas(static_cast<std::size_t>(linhas));
    for (std::vector<std::string>& linha : celulas)
        for (const std::size_t comprimento : caracteres)
            linha.push_back(numeroDigitado(comprimento));
    return celulas;
}

int ModuleDataReader::inteiroEntre(int minimo, int maximo, const char* oque)
{
    // The whole text, not its leading number: "", "x", "1x" or "2.0" read as Val reads them would be
    // 0, 0, 1 and 2, a choice or a count the file does not hold. Blanks around an unquoted field are
    // no part of it (Input # drops them); a quoted field keeps them, and is then no number.
    const std::string campo = texto();
    const char* const inicio = campo.data();
    const char* const fim = inicio + campo.size();
    long long valor = 0;
    // from_chars takes an optional minus sign and digits, nothing else (no plus, no blank), and
    // refuses a number beyond its type.
    const auto [parou, erro] = std::from_chars(inicio, fim, valor);
    if (campo.empty() || erro != std::errc() || parou != fim || valor < minimo || valor > maximo)
        throw ErroLeitura(std::string(oque) + " que não é um inteiro de " + std::to_string(minimo) + " a " +
                          std::to_string(maximo));
    // The cast loses nothing, because the value was just checked against two int bounds.
    return static_cast<int>(valor);
}

// Indexes count from 0 and -1 means no choice: a list of 5 items accepts -1 to 4, an empty one
// only -1.
int ModuleDataReader::indiceDaLista(const ui::ListBox& lista)
{
    return inteiroEntre(-1, lista.listCount() - 1, "índice de lista");
}

int ModuleDataReader::itemDaLista(const ui::ListBox& lista)
{
    const std::string campo = texto();
    // An empty field stands for no choice and must not reach the search, where a text that is not
    // found is an error.
    if (campo.empty())
        return -1;
    const int item = lista.findItem(campo);
    if (item < 0)
        throw ErroLeitura("texto que não é um item da lista");
    return item;
}

bool ModuleDataReader::opcao()
{
    return inteiroEntre(0, 1, "opção") == 1;
}

// Buttons count from 1, so a group of 3 accepts 1 to 3 and a file cannot leave the group without a
// choice.
int ModuleDataReader::opcaoDoGrupo(int botoes)
{
    return inteiroEntre(1, botoes, "opção");
}

// Fields left over mean that the file does not match what the module reads, even if every value so
// far was accepted.
void ModuleDataReader::exigeFim()
{
    if (!arquivo_.onlyBlanksLeft())
        throw ErroLeitura("campos além dos que o módulo grava");
}

// The order of `caixas` is the order of the fields, so it must match the one given to textosDe
// when saving.
std::vector<std::string> ModuleDataReader::caixas(std::span<ui::TextBox* const> caixas)
{
    std::vector<std::string> textos;
    for (const ui::TextBox* c : caixas)
        textos.push_back(caixa(*c));
    return textos;
}

std::vector<ui::WriteItem> textosDe(std::span<ui::TextBox* const> caixas)
{
    std::vector<ui::WriteItem> campos;
    for (const ui::TextBox* c : caixas)
        campos.emplace_back(c->text());
    return campos;
}

void mostraTextos(std::span<ui::TextBox* const> caixas, const std::vector<std::string>& textos)
{
    // Stops at the shorter of the two, so boxes without a text keep what they show.
    for (std::size_t k = 0; k < caixas.size() && k < textos.size(); ++k)
        caixas[k]->setText(textos[k]);
}

double ModuleDataReader::numero()
{
    double valor = 0;
    if (const ui::FileStatus s = arquivo_.input(valor); s != ui::FileStatus::Ok)
        throw ErroLeitura(std::string(ui::describe(s)));
    if (arquivo_.lastFieldUnclosed())
        throw ErroLeitura("campo cortado: aspas não fechadas");
    return valor;
}

// Returns nothing on success and otherwise a description of the failure.
std::optional<std::string> gravaArquivoDados(const std::filesystem::path& caminho, const std::string& chave,
                                             const GravaRegistros& grava)
{
    return gravaSubstituindo(caminho, [&](const std::filesystem::path& temporario) {
        ui::SequentialWriter arquivo;
        if (const ui::FileStatus s = arquivo.open(temporario); s != ui::FileStatus::Ok)
            throw ErroGravacao(std::string(ui::describe(s)));
        ModuleDataWriter out(arquivo);
        out.registro({chave}); // the key line
        // Without a writer the file holds the key line alone.
        if (grava)
            grava(out);
        // Closing can report a write that failed late, so it must succeed before the temporary
        // file counts as complete.
        if (const ui::FileStatus s = arquivo.close(); s != ui::FileStatus::Ok)
            throw ErroGravacao(std::string(ui::describe(s)));
    });
}

// The situation is set step by step: not opened, no key, another module's key, then read. Errors
// thrown while reading records turn it into Danificado.
LeituraArquivo leArquivoDados(const std::filesystem::path& caminho, const std::string& chave, const LeRegistros& le)
{
    LeituraArquivo r;
    ui::SequentialReader arquivo;
    if (const ui::FileStatus s = arquivo.open(caminho); s != ui::FileStatus::Ok) {
        r.situacao = LeituraArquivo::Situacao::NaoAbre;
        r.detalhe = std::string(ui::describe(s));
        return r;
    }
    std::string lida;
    if (arquivo.eof() || arquivo.input(lida) != ui::FileStatus::Ok) {
        r.situacao = LeituraArquivo::Situacao::Vazio;
        return r;
    }
    r.chaveLida = lida;
    // The comparison is exact, so case and blanks count; a mismatch returns before the module's
    // reader runs.
    if (lida != chave) {
        r.situacao = LeituraArquivo::Situacao::OutroModulo;
        return r;
    }
    r.situacao = LeituraArquivo::Situacao::Lido;
    // Without a reader only the key is checked, and whatever follows it is not looked at.
    if (!le) {
        arquivo.close();
        return r;
    }
    try {
        MostraRegistros mostra;
        {
            ModuleDataReader in(arquivo);
            // The module only collects values here; what it returns is run after the end check, so
            // a damaged file changes no window.
            mostra = le(in);
            in.exigeFim();
        }
        arquivo.close();
        // Still inside the try: an ErroLeitura thrown while showing is reported as a damaged file
        // too.
        if (mostra)
            mostra();
    } catch (const ErroLeitura& e) {
        arquivo.close();
        r.situacao = LeituraArquivo::Situacao::Danificado;
        r.detalhe = e.what();
    }
    return r;
}

} // namespace zirta::files

/*
 * Scans the text once, left to right, with one index that each field leaves just past its comma or
 * at the line end, so the next pass can start by skipping blanks and line breaks.
 */
#include "app/TipsFile.h"

namespace zirta::app {

namespace {

bool branco(char c) { return c == ' ' || c == '\t'; }
bool fimDeLinha(char c) { return c == '\r' || c == '\n'; }

} // namespace

std::vector<std::string> leCampos(std::string_view texto, std::size_t maximo)
{
    std::vector<std::string> campos;
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && campos.size() < maximo) {
        while (i < n && (branco(texto[i]) || fimDeLinha(texto[i])))
            ++i;
        if (i >= n)
            break;
        std::string campo;
        if (texto[i] == '"') {
            const std::size_t fim = texto.find('"', i + 1);
            // With no closing quote the field takes all the remaining text, line breaks included,
            // and the scan ends.
            const std::size_t ate = fim == std::string_view::npos ? n : fim;
            campo.assign(texto.substr(i + 1, ate - i - 1));
            i = fim == std::string_view::npos ? n : fim + 1;
            // Whatever follows the closing quote up to the separator is not part of the field.
            while (i < n && texto[i] != ',' && !fimDeLinha(texto[i]))
                ++i;
        } else {
            const std::size_t inicio = i;
            while (i < n && texto[i] != ',' && !fimDeLinha(texto[i]))
                ++i;
            std::size_t fim = i;
            while (fim > inicio && branco(texto[fim - 1]))
                --fim;
            campo.assign(texto.substr(inicio, fim - inicio));
        }
        // Two commas in a row give an empty field, so "a,,b" yields three, but a comma that ends
        // the text adds none: "a," yields one.
        if (i < n && texto[i] == ',')
            ++i;
        campos.push_back(std::move(campo));
    }
    return campos;
}

} // namespace zirta::app

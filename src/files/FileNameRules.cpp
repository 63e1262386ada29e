/*
 * Plain text rules with no state: one filters the keys of a name, the others build the name and
 * then the path to write.
 */
#include "files/FileNameRules.h"

namespace zirta::files {

int teclaNomeArquivo(int keyAscii)
{
    if (keyAscii >= 0 && keyAscii <= 31)
        return '_';
    switch (keyAscii) {
    case 127: // DEL
    case '+':
    case '*':
    case ',':
    case '/':
    case '.':
    case '\\':
    case '`':
    case '"':
    case '|':
        return '_';
    default:
        break;
    }
    if (keyAscii >= ':' && keyAscii <= '?') // : ; < = > ?
        return '_';
    return keyAscii;
}

std::string caminhoCompleto(std::string_view pasta, std::string_view nome)
{
    std::string caminho(pasta);
    // The empty test comes first because back() needs at least one character. "/dados" and
    // "/dados/" both give "/dados/a.zrt".
    if (caminho.empty() || caminho.back() != '/')
        caminho += '/';
    caminho += nome;
    return caminho;
}

std::string nomeParaGravar(bool nomeDigitado, std::string_view textoDigitado, std::string_view arquivoEscolhido,
                           std::string_view extensao)
{
    // Typed "caso1" with ".zrt" gives "caso1.zrt"; a name from the list is used as it stands, with
    // nothing appended.
    if (nomeDigitado)
        return std::string(textoDigitado) + std::string(extensao);
    return std::string(arquivoEscolhido);
}

} // namespace zirta::files

#pragma once
// Rules of the name box and of the paths built by the file dialogs. Pure text rules, no windows.

#include <string>
#include <string_view>

namespace zirta::files {

// Extension of module data files and of saved pictures, with the point.
inline constexpr std::string_view extensaoDados = ".zrt";
inline constexpr std::string_view extensaoDesenho = ".gif";

// Longest name the user may type into the name box, in characters.
inline constexpr int maxNomeDigitado = 15;

// The key a name box lets through, for a typed key (Windows-1252 code): control characters
// (0 to 31, Backspace and Enter included), DEL and the characters + * , / . \ ` " | : ; < = > ?
// become "_" so that a typed name holds no point, no path separator and nothing a file name
// cannot hold; every other key passes unchanged.
int teclaNomeArquivo(int keyAscii);

// The full path of a file of a file list: the list's folder, a separator when the folder does
// not already end in one, and the file's name.
std::string caminhoCompleto(std::string_view pasta, std::string_view nome);

// The name a save dialog saves under: the typed text with the extension appended when the name
// was typed, the name of the file chosen in the list otherwise.
std::string nomeParaGravar(bool nomeDigitado, std::string_view textoDigitado, std::string_view arquivoEscolhido,
                           std::string_view extensao);

} // namespace zirta::files

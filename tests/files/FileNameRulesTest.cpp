/*
 * Checks, with no window or disk, how typed keys become file name characters and how folders,
 * names and extensions are joined.
 */
#include "files/FileNameRules.h"

#include <gtest/gtest.h>

namespace zirta::files {
namespace {

TEST(FileNameRules, NameBoxKeys)
{
    struct Case {
        int key;
        int expected;
    };
    // Refused keys give '_' rather than nothing, control codes such as 8 and 13 included. Codes
    // above 127 are Windows-1252 bytes, where 0x80 is €.
    const Case cases[] = {
        {0, '_'},   {8, '_'},   {13, '_'},  {27, '_'},  {31, '_'},  {127, '_'}, {'+', '_'}, {'*', '_'},
        {',', '_'}, {'/', '_'}, {'.', '_'}, {'\\', '_'}, {'`', '_'}, {'"', '_'}, {'|', '_'}, {':', '_'},
        {';', '_'}, {'<', '_'}, {'=', '_'}, {'>', '_'}, {'?', '_'},
        // passed unchanged
        {' ', ' '}, {'!', '!'}, {'#', '#'}, {'\'', '\''}, {'-', '-'}, {'0', '0'}, {'9', '9'}, {'@', '@'},
        {'A', 'A'}, {'z', 'z'}, {'_', '_'}, {'[', '['}, {']', ']'}, {'~', '~'}, {0xE7, 0xE7} /* ç */,
        {0xC3, 0xC3} /* Ã */, {0x80, 0x80} /* € */,
    };
    for (const Case& c : cases)
        EXPECT_EQ(teclaNomeArquivo(c.key), c.expected) << "key " << c.key;
}

TEST(FileNameRules, FullPathAddsOneSeparator)
{
    EXPECT_EQ(caminhoCompleto("/home/ana/vigas", "v1.zrt"), "/home/ana/vigas/v1.zrt");
    EXPECT_EQ(caminhoCompleto("/", "v1.zrt"), "/v1.zrt");
    EXPECT_EQ(caminhoCompleto("/tmp/", "x.zrt"), "/tmp/x.zrt");
}

TEST(FileNameRules, SavedName)
{
    EXPECT_EQ(nomeParaGravar(true, "a_b", "", extensaoDados), "a_b.zrt");
    // A similar ending does not count as the extension: velho.zrtx still gains .zrt.
    EXPECT_EQ(nomeParaGravar(true, "velho.zrtx", "velho.zrt", extensaoDados), "velho.zrtx.zrt");
    // With false the second argument is ignored and the third comes back without another .zrt.
    EXPECT_EQ(nomeParaGravar(false, "ignored", "velho.zrt", extensaoDados), "velho.zrt");
    EXPECT_EQ(nomeParaGravar(true, "mapa", "", extensaoDesenho), "mapa.gif");
}

} // namespace
} // namespace zirta::files

#include "platform/Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, AcentosEEuroIdaEVolta)
{
    const std::string utf8 = "Nó Aço € çãõ ÿ";
    const std::string bytes = ParaWin1252(utf8);
    EXPECT_EQ(bytes, "N\xf3 A\xe7o \x80 \xe7\xe3\xf5 \xff");
    EXPECT_EQ(DeWin1252(bytes), utf8);
}

TEST(Win1252, TodosOsBytesVoltamIguais)
{
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(ParaWin1252(DeWin1252(todos)), todos);
}

TEST(Win1252, CaractereForaDaPaginaViraInterrogacao)
{
    EXPECT_EQ(ParaWin1252("a\xe4\xb8\xad" "b"), "a?b");   // CJK character
    EXPECT_EQ(ParaWin1252("a\xc3"), "a?");                  // truncated UTF-8
}

// Malformed UTF-8 reads as the library reads a drawing's text: no overlong
// form (C0 80 is no NUL, E0 80 AF no "/"), surrogate or value past U+10FFFF
// is a character; each is one "?", and what follows reads on.
TEST(Win1252, Utf8MalformadoComoNaBiblioteca)
{
    struct Caso { std::string utf8, bytes; };
    const Caso casos[] = {
        {std::string("a\xc0\x80" "b"), "a?b"},
        {"a\xe0\x80\xaf" "b", "a?b"},
        {"a\xc1\xbf" "b", "a?b"},
        {"a\xed\xa0\x80" "b", "a?b"},
        {"a\xf4\x90\x80\x80" "b", "a?b"},
        {"a\xc3" "b", "a?b"},
        {"a\x80" "b", "a?b"},
        {"\xc2\x81\xc3\xa9", "\x81\xe9"},  // an undefined byte keeps its C1 point
    };
    for (const Caso& c : casos) EXPECT_EQ(ParaWin1252(c.utf8), c.bytes) << c.utf8;
}

TEST(Win1252, TextoFixoCortaEPreenche)
{
    EXPECT_EQ(TextoFixo("N1", 6), "N1    ");
    EXPECT_EQ(TextoFixo("Nó123456", 6), "N\xf3" "1234");
    EXPECT_EQ(SemBrancosFinais(std::string("N1  \0\0", 6)), "N1");
    EXPECT_EQ(SemBrancos("  R2  "), "R2");
}

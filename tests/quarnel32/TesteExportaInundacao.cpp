// Flood export through the library's exports: the DXF and text files line by
// line, the "_INI"/"_MAX" names, failures that leave old files alone, and the
// DXF read back by ezdxf.

#include "tests/quarnel32/FuncoesQuarnel.h"
#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Opens the file in binary mode so the CRLF endings reach the comparison untouched. A file that
// cannot be opened yields an empty string.
std::string LeArquivo(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Ends every line with CRLF, the form the export writes.
std::string ComCRLF(const std::vector<std::string>& linhas)
{
    std::string t;
    for (const auto& l : linhas) t += l + "\r\n";
    return t;
}

// A grid of 1 m cells from (xmin, 0) with the caller's flood codes registered.
class ExportaInundacao : public ::testing::Test {
protected:
    // The codes are stored in members so the pointers given to Atribui_Inundacao stay valid for
    // the whole test. An empty vector is passed as nullptr instead.
    void Grade(int32_t colunas, int32_t linhas, std::vector<int32_t> inicial, std::vector<int32_t> maxima,
               int32_t xmin = 0, float zmax = 12.5f)
    {
        inicial_ = std::move(inicial);
        maxima_ = std::move(maxima);
        chao_.assign(static_cast<size_t>(colunas * linhas), 0);
        // The extent is in centimetres, 100 per cell, from xmin to xmin + colunas x 100 and from 0
        // to linhas x 100, with z from 0 to zmax and flat ground at 0.
        Q().Atribui_Campo(campo_, xmin, xmin + colunas * 100, 0, linhas * 100, 0, zmax, 1, 1, chao_.data());
        Q().Atribui_Inundacao(campo_, nullptr, nullptr, maxima_.empty() ? nullptr : maxima_.data(),
                              inicial_.empty() ? nullptr : inicial_.data());
    }
    std::string Caminho(const std::string& nome) const { return (pasta_.Caminho() / nome).string(); }
    std::string DXF(const std::string& nome = "i.dxf")
    {
        // Success is reported as -1, failure as 0.
        EXPECT_EQ(Q().ExportaInundacao(campo_, Caminho(nome).c_str()), -1);
        return LeArquivo(Caminho(nome));
    }
    void TearDown() override { Q().destroi_campo(campo_); }

    PastaTemporaria pasta_;
    // A new grid handle is created with each fixture instance and freed in TearDown.
    QuarnelCampo campo_ = Q().cria_campo();
    std::vector<float> chao_;
    std::vector<int32_t> inicial_, maxima_;
};

// The expected header, with extents written in metres in exponent form. ymin and both z values are
// fixed to match the default zmax of 12.5. The initial and maximum flood layers take colours 4 and
// 5.
std::vector<std::string> Cabecalho(const std::string& xmin, const std::string& xmax, const std::string& ymax)
{
    return {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9", "$EXTMIN",
            " 10", xmin, " 20", " 0.00000000000000E+0000", " 30", " 0.00000000000000E+0000",
            "  9", "$EXTMAX", " 10", xmax, " 20", ymax, " 30", " 1.25000000000000E+0001", "  0", "ENDSEC",
            "  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "    10",
            "  0", "LAYER", "  2", "0", " 70", "     0", " 62", "     7", "  6", "CONTINUOUS",
            "  0", "LAYER", "  2", "AREA_INUNDADA_INICIAL", " 70", "     0", " 62", "4", "  6", "CONTINUOUS",
            "  0", "LAYER", "  2", "AREA_INUNDADA_MAXIMA", " 70", "     0", " 62", "5", "  6", "CONTINUOUS",
            "  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"};
}

std::vector<std::string> Line(const std::string& layer, const char* x1, const char* y1, const char* x2, const char* y2)
{
    // One LINE entity with fixed two-decimal coordinates in metres and z 0.
    return {"  0", "LINE", "  8", layer, " 10", x1, " 20", y1, " 30", "  0.00", " 11", x2, " 21", y2, " 31", "  0.00"};
}

TEST_F(ExportaInundacao, CelulaDoMeioDaQuatroLadosNaOrdem)
{
    // Only cell 4, the middle of the 3 x 3 grid spanning 1..2 m, is flooded. Its sides come out as
    // bottom, top, left, right.
    Grade(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<std::string> e = Cabecalho(" 0.00000000000000E+0000", " 3.00000000000000E+0000",
                                           " 3.00000000000000E+0000");
    const char* ini = "AREA_INUNDADA_INICIAL";
    for (const auto& l : {Line(ini, "  1.00", "  1.00", "  2.00", "  1.00"), Line(ini, "  1.00", "  2.00", "  2.00", "  2.00"),
                          Line(ini, "  1.00", "  1.00", "  1.00", "  2.00"), Line(ini, "  2.00", "  1.00", "  2.00", "  2.00")})
        e.insert(e.end(), l.begin(), l.end());
    e.insert(e.end(), {"  0", "ENDSEC", "  0", "EOF"});
    EXPECT_EQ(DXF(), ComCRLF(e));
}

size_t Conta(const std::string& texto, const std::string& trecho)
{
    size_t n = 0;
    // The search restarts one character past each match, so overlapping occurrences are counted
    // too.
    for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
}

TEST_F(ExportaInundacao, LadosCompartilhadosBordaECamadas)
{
    struct Caso { const char* nome; std::vector<int32_t> ini, max; size_t linhasIni, linhasMax; };
    // Only sides between a cell with code 1 and a cell without it, or the grid edge, are written.
    // Two adjacent cells give 6 sides, not 8, and a fully flooded 3 x 3 grid gives only its
    // perimeter of 12. Codes -1 and 2 count as dry.
    const std::vector<Caso> casos = {
        {"duas lado a lado", {0, 0, 0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, 0},
        {"nenhuma inundada", {0, -1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"todas nas duas", std::vector<int32_t>(9, 1), std::vector<int32_t>(9, 1), 12, 12},
        {"so codigo 1 conta", {2, -1, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grade(3, 3, c.ini, c.max);
        const std::string t = DXF();
        EXPECT_EQ(Conta(t, "LINE\r\n  8\r\nAREA_INUNDADA_INICIAL\r\n"), c.linhasIni);
        EXPECT_EQ(Conta(t, "LINE\r\n  8\r\nAREA_INUNDADA_MAXIMA\r\n"), c.linhasMax);
        EXPECT_NE(t.find("ENTITIES\r\n"), std::string::npos);
        // 23 is the length of the closing "  0 ENDSEC  0 EOF" lines with their CRLFs.
        EXPECT_EQ(t.substr(t.size() - 23), "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    }
    // A cell in row 1 always gets its bottom side first.
    Grade(3, 3, {0, 1, 0, 0, 1, 0, 0, 0, 0}, {});
    const std::string t = DXF();
    const auto base = ComCRLF(Line("AREA_INUNDADA_INICIAL", "  1.00", "  0.00", "  2.00", "  0.00"));
    // The first LINE written is the bottom side, at y 0 m, of cell 1, the middle cell of the first
    // row.
    EXPECT_EQ(t.find(base), t.find("  0\r\nLINE\r\n"));
}

// The same under a host whose C-library locale writes "," (a host need not
// put LC_NUMERIC back to "C").
TEST_F(ExportaInundacao, FormasDosNumeros)
{
    for (const char* locale : {"C", "pt_BR.UTF-8"}) {
        SCOPED_TRACE(locale);
        LocaleDoProcesso l(locale);
        ASSERT_TRUE(l.Definido());
        // xmin 450 cm is 4.50 m, so the single cell's right side has x 5.50.
        Grade(1, 1, {1}, {}, 450, 12.5f);
        const std::string t = DXF();
        EXPECT_NE(t.find(" 10\r\n  5.50\r\n"), std::string::npos);
        EXPECT_NE(t.find("$EXTMIN\r\n 10\r\n 4.50000000000000E+0000\r\n"), std::string::npos);
        Grade(1, 1, {1}, {}, -150, 12.5f);
        // A negative value takes the minus sign in place of the leading space.
        EXPECT_NE(DXF().find("$EXTMIN\r\n 10\r\n-1.50000000000000E+0000\r\n"), std::string::npos);
        // The separator is library-wide state, so it is put back to ',' after each text export.
        Q().Define_Separador_Lista(';');
        EXPECT_EQ(Q().ExportaInundacaoTXT(campo_, Caminho("formas.txt").c_str()), -1);
        Q().Define_Separador_Lista(',');
        const std::string txt = LeArquivo(Caminho("formas_INI.txt"));
        EXPECT_NE(txt.find(".50;"), std::string::npos) << txt;
        // Even under a locale whose decimal mark is ',', the text file holds '.' decimals and the
        // chosen ';' separator only.
        EXPECT_EQ(txt.find(','), std::string::npos) << txt;
    }
}

TEST_F(ExportaInundacao, ArquivosTextoComLargurasESeparador)
{
    Grade(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, std::vector<int32_t>(9, 0));
    Q().Define_Separador_Lista(';');
    EXPECT_EQ(Q().ExportaInundacaoTXT(campo_, Caminho("saida.txt").c_str()), -1);
    Q().Define_Separador_Lista(',');
    // Each row is x1, y1, x2, y2 in fields of 10, 10, 8 and 10 characters. The maximum grid is all
    // zeros, so its file is created but left empty, and no file is written under the base name.
    EXPECT_EQ(LeArquivo(Caminho("saida_INI.txt")),
              ComCRLF({"      1.00;      1.00;    2.00;      1.00", "      1.00;      2.00;    2.00;      2.00",
                       "      1.00;      1.00;    1.00;      2.00", "      2.00;      1.00;    2.00;      2.00"}));
    EXPECT_EQ(LeArquivo(Caminho("saida_MAX.txt")), "");
    EXPECT_FALSE(fs::exists(Caminho("saida.txt")));
}

TEST_F(ExportaInundacao, SufixoSoNoUltimoComponente)
{
    Grade(1, 1, {1}, {1});
    fs::create_directories(pasta_.Caminho() / "proj.v2");
    struct Caso { std::string nome, ini, max; };
    // The suffix goes before the first dot of the last path component. A dot in a folder name is
    // ignored, and a name with no dot gets the suffix as a prefix.
    const std::vector<Caso> casos = {
        {"proj.v2/saida.txt", "proj.v2/saida_INI.txt", "proj.v2/saida_MAX.txt"},
        {"saida", "_INIsaida", "_MAXsaida"},
        {"a.b.c", "a_INI.b.c", "a_MAX.b.c"},
        {"proj.v2/sem_ponto", "proj.v2/_INIsem_ponto", "proj.v2/_MAXsem_ponto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Q().ExportaInundacaoTXT(campo_, Caminho(c.nome).c_str()), -1);
        EXPECT_TRUE(fs::exists(Caminho(c.ini)));
        EXPECT_TRUE(fs::exists(Caminho(c.max)));
    }
}

// Counts only the folder's direct entries, so a leftover temporary file next to the target would
// change the count.
size_t NumEntradas(const fs::path& pasta)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()));
}

TEST_F(ExportaInundacao, FalhaDeixaArquivosAntigos)
{
    Grade(1, 1, {1}, {1});
    // A folder that does not exist.
    EXPECT_EQ(Q().ExportaInundacao(campo_, Caminho("nao/existe.dxf").c_str()), 0);
    EXPECT_EQ(Q().ExportaInundacaoTXT(campo_, Caminho("nao/existe.txt").c_str()), 0);
    // A name taken by a folder: nothing replaced, no temporary file left.
    fs::create_directory(Caminho("pasta.dxf"));
    std::ofstream(Caminho("pasta.dxf/dentro")) << "x";
    const size_t antes = NumEntradas(pasta_.Caminho());
    EXPECT_EQ(Q().ExportaInundacao(campo_, Caminho("pasta.dxf").c_str()), 0);
    EXPECT_EQ(LeArquivo(Caminho("pasta.dxf/dentro")), "x");
    EXPECT_EQ(NumEntradas(pasta_.Caminho()), antes);
    // The maximum file is not replaced when the initial one cannot be.
    fs::create_directory(Caminho("r_INI.txt"));
    std::ofstream(Caminho("r_MAX.txt")) << "antigo";
    EXPECT_EQ(Q().ExportaInundacaoTXT(campo_, Caminho("r.txt").c_str()), 0);
    EXPECT_EQ(LeArquivo(Caminho("r_MAX.txt")), "antigo");
    // The two extra entries are the r_INI.txt folder and r_MAX.txt, both made by the test itself;
    // the failed export added nothing.
    EXPECT_EQ(NumEntradas(pasta_.Caminho()), antes + 2);
    // A folder without write permission (root writes anyway).
    if (geteuid() != 0) {
        fs::create_directory(Caminho("fechada"));
        std::ofstream(Caminho("fechada/f.dxf")) << "antigo";
        fs::permissions(Caminho("fechada"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(Q().ExportaInundacao(campo_, Caminho("fechada/f.dxf").c_str()), 0);
        EXPECT_EQ(LeArquivo(Caminho("fechada/f.dxf")), "antigo");
        // Write permission is restored so the temporary folder can be removed.
        fs::permissions(Caminho("fechada"), fs::perms::owner_all);
    }
    // Nothing registered, no grid handle, no name.
    QuarnelCampo vazio = Q().cria_campo();
    EXPECT_EQ(Q().ExportaInundacao(vazio, Caminho("v.dxf").c_str()), 0);
    EXPECT_EQ(Q().ExportaInundacaoTXT(vazio, Caminho("v.txt").c_str()), 0);
    Q().destroi_campo(vazio);
    EXPECT_EQ(Q().ExportaInundacao(nullptr, Caminho("v.dxf").c_str()), 0);
    EXPECT_EQ(Q().ExportaInundacao(campo_, nullptr), 0);
    EXPECT_EQ(Q().ExportaInundacao(campo_, ""), 0);
    EXPECT_FALSE(fs::exists(Caminho("v.dxf")));
}

TEST_F(ExportaInundacao, DXFDeUmaInundacaoLidoPeloEzdxfSemErros)
{
    // A real flood: a 20 x 15 grid with a ridge across it and a diagonal channel.
    const int32_t colunas = 20, linhas = 15;
    std::vector<float> chao(static_cast<size_t>(colunas * linhas));
    for (int32_t r = 1; r <= linhas; ++r)
        for (int32_t c = 1; c <= colunas; ++c) chao[static_cast<size_t>((r - 1) * colunas + c - 1)] = c == 12 ? 5.0f : 0.1f * r;
    Q().Atribui_Campo(campo_, 0, colunas * 100, 0, linhas * 100, 0, 5, 1, 1, chao.data());
    std::vector<float> maximos = {1.2f, 0.8f}, iniciais = {0.6f, 0.3f};
    std::vector<int32_t> xs = {150, 850}, ys = {150, 750}, contagem = {2};
    QuarnelRede rede = Q().cria_rede();
    // Two points at (1.5 m, 1.5 m) and (8.5 m, 7.5 m) carry the maximum and initial levels, with a
    // count of 2.
    Q().Atribui_Rede(rede, 1, maximos.data(), iniciais.data(), xs.data(), ys.data(), contagem.data());
    Q().CalculaInundacao(campo_, nullptr, &rede);
    std::vector<float> nMax(chao.size()), nIni(chao.size());
    std::vector<int32_t> cMax(chao.size()), cIni(chao.size());
    float aMax = 0, aIni = 0;
    Q().Le_Inundacao(campo_, nMax.data(), nIni.data(), cMax.data(), cIni.data(), &aMax, &aIni);
    Q().destroi_rede(rede);
    // Both layers must have area, and the maximum more than the initial, so the DXF holds lines on
    // both.
    ASSERT_GT(aMax, aIni);
    ASSERT_GT(aIni, 0);
    const std::string caminho = Caminho("inundacao.dxf");
    ASSERT_EQ(Q().ExportaInundacao(campo_, caminho.c_str()), -1);
    const std::string texto = LeArquivo(caminho);
    const size_t linhasDXF = Conta(texto, "\r\nLINE\r\n");

    // The script prints the audit's error and fix counts, the number of LINE entities, those on
    // the maximum layer, and the DXF version. 2>&1 sends any Python error into the output, where
    // it breaks the comparison.
    const std::string comando = "/usr/bin/python3 -c \"import ezdxf,sys; d = ezdxf.readfile(sys.argv[1]); "
                                "a = d.audit(); m = d.modelspace(); "
                                "print(len(a.errors), len(a.fixes), len(m.query('LINE')), "
                                "len(m.query('LINE[layer==\\\"AREA_INUNDADA_MAXIMA\\\"]')), d.dxfversion)\" " + caminho +
                                " 2>&1";
    std::FILE* p = popen(comando.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char saida[512] = {};
    // Reads at most 511 bytes, keeping a terminating zero in the buffer.
    const size_t n = std::fread(saida, 1, sizeof saida - 1, p);
    pclose(p);
    const std::string lido(saida, n);
    const size_t maximas = Conta(texto, "LINE\r\n  8\r\nAREA_INUNDADA_MAXIMA\r\n");
    EXPECT_EQ(lido, "0 0 " + std::to_string(linhasDXF) + " " + std::to_string(maximas) + " AC1009\n");
}

} // namespace

// The reader of old text network files: every version gate, the item rules,
// and the inputs it must refuse with the line at fault.

#include "FixturasTextoAntigo.h"
#include "model/LeRedeTextoAntiga.h"

#include <gtest/gtest.h>

namespace {

// Reads with commas turned into points first, records any error as a failed expectation, and
// returns whatever was read.
TipoRedeTextoAntiga Le(const std::string& texto)
{
    TipoRedeTextoAntiga rede;
    const auto erro = LeRedeTextoAntiga(TrocaVirgulaPorPonto(texto), rede);
    EXPECT_FALSE(erro) << (erro ? erro->Descricao : std::string());
    return rede;
}

// Expects an error; if none comes it returns a default error so the checks that follow fail
// instead of reading an empty optional.
TipoErroTextoAntigo Falha(const std::string& texto)
{
    TipoRedeTextoAntiga rede;
    const auto erro = LeRedeTextoAntiga(TrocaVirgulaPorPonto(texto), rede);
    EXPECT_TRUE(erro);
    return erro.value_or(TipoErroTextoAntigo{});
}

// Reads the full 3.12 fixture and checks values from each section.
TEST(LeRedeTextoAntiga, Versao312LeTodasAsSecoes)
{
    const TipoRedeTextoAntiga r = Le(ArquivoTextoAntigo("3.12", {}));
    EXPECT_EQ(r.Versao, "3.12");
    ASSERT_TRUE(r.AreaTrabalho);
    EXPECT_EQ(r.AreaTrabalho->OrigemE, 1234);  // already centimetres: rounded, never multiplied
    EXPECT_EQ(r.AreaTrabalho->OrigemN, 200000);
    EXPECT_EQ(r.AreaTrabalho->ComprimentoE, 600.0f);
    EXPECT_EQ(r.AreaTrabalho->ComprimentoN, 400.0f);
    EXPECT_EQ(r.IntervaloCalculo, 0.5f);
    EXPECT_EQ(r.PeriodoRetorno, int16_t{25});
    EXPECT_EQ(r.ModeloDesagregacao, int16_t{1});

    ASSERT_EQ(r.Nos.size(), 4u);
    EXPECT_EQ(r.Nos[0].CoordE, 10012);  // 100.125 m: 10012.5 cm to even
    EXPECT_EQ(r.Nos[1].CoordN, 20038);  // 200.375 m: 20037.5 cm to even
    EXPECT_EQ(r.Nos[2].CoordE, 50000);
    EXPECT_EQ(r.Nos[0].TipoDoNo, 0);
    EXPECT_EQ(r.Nos[1].TipoDoNo, 1);
    EXPECT_EQ(r.Nos[2].TipoDoNo, 2);
    EXPECT_EQ(r.Nos[0].CotaTerreno, 10.5f);
    EXPECT_EQ(r.Nos[3].CotaTerreno, 7.0f);
    EXPECT_EQ(r.ArquivoImagemFundo, "C:\\mapas\\fundo.v2.bmp");  // the comma reads as a point
    EXPECT_TRUE(r.TemDXFTopografia);
    EXPECT_EQ(r.ArqDXFTopografia, "topo.dxf");
    EXPECT_TRUE(r.TemDXFRuas);
    EXPECT_EQ(r.ArqDXFRuas, "ruas.dxf");  // quoted: the rest of the line is dropped

    ASSERT_EQ(r.Trechos.size(), 3u);
    const auto& t1 = r.Trechos[0];
    EXPECT_EQ(t1.NoInicial, 1);
    EXPECT_EQ(t1.NoFinal, 2);
    // Reach 2 is marked as having no contour.
    EXPECT_EQ(r.Trechos[1].SemContorno, 1);
    EXPECT_EQ(t1.AreaCalculo, 1500000.0f);
    EXPECT_EQ(t1.Aimp, 20.0f);
    EXPECT_EQ(t1.Adir, 10.0f);
    EXPECT_EQ(t1.Tc, 0.75f);
    EXPECT_EQ(t1.ComprimentoCalculo, 2250.0f);
    EXPECT_EQ(t1.Velocidade, 1.5f);
    EXPECT_EQ(t1.Amortece, 1);
    EXPECT_EQ(t1.XMuskingum, 0.2f);
    // Source 0 is the manual entry, with no IDF name; reach 3 names sp.idf and gets source 1.
    EXPECT_EQ(t1.FonteChuva, 0);
    EXPECT_EQ(t1.NomeArquivoIDF, "");
    EXPECT_EQ(t1.DuracaoChuva, 2.0f);
    EXPECT_EQ(t1.ValoresPtot, (std::vector<float>{1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(t1.CN, 75);
    const auto& t3 = r.Trechos[2];
    EXPECT_EQ(t3.FonteChuva, 1);
    EXPECT_EQ(t3.NomeArquivoIDF, "sp.idf");
    EXPECT_EQ(t3.CN, 80);
    EXPECT_TRUE(t3.ValoresPtot.empty());
    EXPECT_EQ(r.Trechos[1].CN, 0);  // no record names it

    ASSERT_EQ(r.Poligonos.size(), 1u);
    // Polygon 1 belongs to reach 3, and reach 3 points back to polygon 1 with its area.
    EXPECT_EQ(r.Poligonos[0].Trecho, 3);
    EXPECT_EQ(r.Poligonos[0].VerticesE, (std::vector<int32_t>{0, 1000, 1000}));
    EXPECT_EQ(r.Poligonos[0].VerticesN, (std::vector<int32_t>{0, 0, 1000}));
    EXPECT_EQ(t3.PoligonoBacia, 1);
    EXPECT_EQ(t3.AreaPoligono, 2500000.0f);

    const auto& in = r.Nos[1];
    EXPECT_EQ(in.NivelInicialInLine, 1.5f);
    EXPECT_EQ(in.Tabelas.XRiCV, (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(in.Tabelas.YRiCV, (std::vector<float>{0, 100, 300}));
    // A pair after the first counts only with a level above 0: the 6th pair is stored 5th.
    EXPECT_EQ(in.Tabelas.XRiCD, (std::vector<float>{0, 1, 2, 3, 12.5f}));
    EXPECT_EQ(in.Tabelas.YRiCD, (std::vector<float>{0, 5, 15, 30, 40}));
    const auto& off = r.Nos[2];
    EXPECT_EQ(off.NivelInicialOffLine, 2.25f);
    // The off-line node keeps its stage-volume table and both discharge tables apart.
    EXPECT_EQ(off.Tabelas.XRoCV, (std::vector<float>{1, 2}));
    EXPECT_EQ(off.Tabelas.YRoCD1, (std::vector<float>{0, 7}));
    EXPECT_EQ(off.Tabelas.XRoCD2, (std::vector<float>{1, 3}));
    EXPECT_EQ(r.Nos[3].Tabelas.VazoesQimp, (std::vector<float>{4, 5.5f}));
    // A node without imported flows gets an empty list.
    EXPECT_TRUE(r.Nos[0].Tabelas.VazoesQimp.empty());
}

// Each version reads only the items it has; a wrong gate shifts the stream
// and the file no longer reads to the expected values.
struct CasoVersao {
    const char* versao;
    TipoPartesArquivo partes;
};

class PortoesDeVersao : public ::testing::TestWithParam<CasoVersao> {};

TEST_P(PortoesDeVersao, LeOQueAVersaoTem)
{
    const CasoVersao& c = GetParam();
    const TipoRedeTextoAntiga r = Le(ArquivoTextoAntigo(c.versao, c.partes));
    // Each item behind a gate is present only when its flag is set for this version.
    EXPECT_EQ(r.AreaTrabalho.has_value(), c.partes.areaTrabalho);
    EXPECT_EQ(r.ModeloDesagregacao.has_value(), c.partes.desagregacao);
    EXPECT_EQ(r.ArquivoImagemFundo.empty(), !c.partes.imagem);
    // Terrain levels come through when the version always stores them or the file has topography;
    // otherwise they stay 0.
    EXPECT_EQ(r.Nos[0].CotaTerreno, c.partes.cotasSempre || c.partes.topografia ? 10.5f : 0.0f);
    EXPECT_EQ(r.Nos[2].Tabelas.XRoCV.empty(), !c.partes.offLine);
    EXPECT_EQ(r.Nos[3].Tabelas.VazoesQimp.empty(), !c.partes.importados);
    // Items after every gate still land where they belong.
    EXPECT_EQ(r.Trechos[0].CN, 75);
    EXPECT_EQ(r.Trechos[2].NomeArquivoIDF, "sp.idf");
    EXPECT_EQ(r.Nos[1].Tabelas.XRiCD.back(), 12.5f);
}

// Opens the first gates in order, so Ate(3) sets the work area, elevations and picture and leaves
// f3 onwards off; topography is set apart.
TipoPartesArquivo Ate(int gates, bool topografia = true)
{
    TipoPartesArquivo p;
    p.areaTrabalho = gates >= 1;
    p.cotasSempre = gates >= 2;
    p.imagem = gates >= 3;
    p.f3 = gates >= 4;
    p.importados = gates >= 5;
    p.f11 = gates >= 6;
    p.desagregacao = gates >= 7;
    p.offLine = gates >= 8;
    p.topografia = topografia;
    return p;
}

// Versions 0.90 and 1.01 are also tried without topography, showing that elevations then follow
// the cotasSempre gate alone; 3.12 opens all eight gates.
INSTANTIATE_TEST_SUITE_P(Versoes, PortoesDeVersao,
                         ::testing::Values(CasoVersao{"1.00", Ate(0)}, CasoVersao{"0.90", Ate(0, false)},
                                           CasoVersao{"1.01", Ate(1)}, CasoVersao{"1.01", Ate(1, false)},
                                           CasoVersao{"1.02", Ate(2, false)}, CasoVersao{"1.03", Ate(3)},
                                           CasoVersao{"1.04", Ate(4)}, CasoVersao{"3.00", Ate(5)},
                                           CasoVersao{"3.10", Ate(6)}, CasoVersao{"3.11", Ate(7)},
                                           CasoVersao{"3.12", Ate(8, false)}));

TEST(LeRedeTextoAntiga, IntervaloZeroNaoTemDadosGerais)
{
    TipoPartesArquivo p;
    p.intervalo = "0";
    // A zero interval leaves return period and disaggregation model unset, yet the records after
    // them still read.
    const TipoRedeTextoAntiga r = Le(ArquivoTextoAntigo("3.12", p));
    EXPECT_EQ(r.IntervaloCalculo, 0.0f);
    EXPECT_FALSE(r.PeriodoRetorno);
    EXPECT_FALSE(r.ModeloDesagregacao);
    EXPECT_EQ(r.Trechos[0].CN, 75);
}

TEST(LeRedeTextoAntiga, ItensDoFormato)
{
    std::string texto = ArquivoTextoAntigo("3.12", {});
    // Another letter case is an IDF file name; node kind 0 is stored as -1.
    texto.replace(texto.find("Entrada manual"), 14, "entrada manual");
    texto.replace(texto.find("4 700 100 1"), 11, "4 700 100 0");
    const TipoRedeTextoAntiga r = Le(texto);
    // The lower-case text is taken as an IDF file name, so the source becomes 1.
    EXPECT_EQ(r.Trechos[0].FonteChuva, 1);
    EXPECT_EQ(r.Trechos[0].NomeArquivoIDF, "entrada manual");
    EXPECT_EQ(r.Nos[3].TipoDoNo, -1);
}

TEST(LeRedeTextoAntiga, SemPoligonosESemRegistros)
{
    std::string texto = ArquivoTextoAntigo("3.12", {});
    const std::size_t inicio = texto.find("CONTORNOS");
    const std::size_t fim = texto.find("REGISTROS");
    // A contour count of -1 is accepted and gives no polygons.
    texto.replace(inicio, fim - inicio, "CONTORNOS\r\n-1\r\n");
    // No record ends the reading: sections G to I are not there.
    texto = texto.substr(0, texto.find("REGISTROS")) + "REGISTROS\r\n0\r\n";
    const TipoRedeTextoAntiga r = Le(texto);
    EXPECT_TRUE(r.Poligonos.empty());
    // With no polygons reach 3 links none, and without records no CN or reservoir table is read.
    EXPECT_EQ(r.Trechos[2].PoligonoBacia, 0);
    EXPECT_EQ(r.Trechos[0].CN, 0);
    EXPECT_TRUE(r.Nos[1].Tabelas.XRiCV.empty());
}

TEST(LeRedeTextoAntiga, ArquivoTruncadoEmQualquerLinhaFalha)
{
    const std::vector<std::string> linhas = Linhas(ArquivoTextoAntigo("3.12", {}));
    for (std::size_t n = 1; n < linhas.size(); ++n) {
        const std::vector<std::string> parte(linhas.begin(), linhas.begin() + static_cast<long>(n));
        const TipoErroTextoAntigo erro = Falha(JuntaLinhas(parte));
        EXPECT_EQ(erro.Numero, 62) << "cortado após a linha " << n;
        EXPECT_EQ(erro.Linha, static_cast<int>(n));
        EXPECT_NE(erro.Descricao.find("linha " + std::to_string(n)), std::string::npos) << erro.Descricao;
    }
}

// numero and linha are the error number and the line the reader must report for that change.
struct CasoRuim {
    const char* nome;
    const char* procura;
    const char* troca;
    int numero;
    int linha;
};

class EntradaRuim : public ::testing::TestWithParam<CasoRuim> {};

TEST_P(EntradaRuim, FalhaNomeandoALinha)
{
    const CasoRuim& c = GetParam();
    std::string texto = ArquivoTextoAntigo("3.12", {});
    const std::size_t pos = texto.find(c.procura);
    // Asserting the match stops the case plainly if the fixture no longer has the text, before
    // replace is given npos.
    ASSERT_NE(pos, std::string::npos);
    texto.replace(pos, std::string(c.procura).size(), c.troca);
    const TipoErroTextoAntigo erro = Falha(texto);
    EXPECT_EQ(erro.Numero, c.numero) << erro.Descricao;
    EXPECT_EQ(erro.Linha, c.linha) << erro.Descricao;
    EXPECT_NE(erro.Descricao.find("linha " + std::to_string(c.linha)), std::string::npos) << erro.Descricao;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaRuim,
    ::testing::Values(
        CasoRuim{"VersaoNova", "arquivo 3.12", "arquivo 3.13", 13, 1},
        CasoRuim{"VersaoSemNumero", "arquivo 3.12", "arquivo x.yz", 13, 1},
        CasoRuim{"NaoComecaComVers", "Versao do", "Rede do", 13, 1},
        CasoRuim{"ComprimentoNulo", "ComprN=400", "ComprN=", 11, 5},
        CasoRuim{"ComprimentoNegativo", "ComprE=600", "ComprE=-600", 11, 4},
        CasoRuim{"NumeroInvalido", "2 300 200,375 2", "2 300 2OO 2", 13, 20},
        CasoRuim{"IntervaloInvalido", "DADOS GERAIS\r\n0,5", "DADOS GERAIS\r\n0,5h", 13, 7},
        CasoRuim{"InteiroForaDosLimites", "Periodo de retorno\r\n25", "Periodo de retorno\r\n40000", 6, 9},
        CasoRuim{"NenhumNo", "NOS\r\n4", "NOS\r\n0", 9, 17},
        CasoRuim{"TipoDeNoDesconhecido", "3 500 200 3", "3 500 200 4", 9, 21},
        CasoRuim{"NenhumTrecho", "TRECHOS\r\n3", "TRECHOS\r\n-2", 9, 38},
        CasoRuim{"MenosTrechosQueOsDeclarados", "TRECHOS\r\n3", "TRECHOS\r\n4", 9, 42},
        CasoRuim{"EntradaDoisAlemDaContagem", "TRECHOS\r\n3", "TRECHOS\r\n1", 9, 40},
        CasoRuim{"PoligonoSemTrecho", "4 3 2,5", "3 3 2,5", 9, 46},
        CasoRuim{"RegistroSemTrecho", "Trecho\r\n1 2", "Trecho\r\n2 1", 9, 53},
        CasoRuim{"ContagemDeChuvaNegativa", "Chuva\r\n3", "Chuva\r\n-3", 9, 93}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

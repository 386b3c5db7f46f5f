// Completion of an old text network into model records and named series.

#include "FixturasTextoAntigo.h"
#include "model/CompletaRedeTextoAntiga.h"
#include "model/LeRedeTextoAntiga.h"
#include "base/TextosRede.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Reads the text after turning decimal commas into points and fails the test on a read error. It
// then completes the network against an area whose origin 77 and lengths 300 show which fields the
// file overrides; 9000 and 6000 become the drawing size.
TipoRedeImportada Completa(const std::string& texto)
{
    TipoRedeTextoAntiga lida;
    const auto erro = LeRedeTextoAntiga(TrocaVirgulaPorPonto(texto), lida);
    EXPECT_FALSE(erro) << (erro ? erro->Descricao : std::string());
    TipoAreaTrabalho area;
    area.OrigemE = 77;
    area.ComprimentoE = 300;
    area.ComprimentoN = 300;
    return CompletaRedeTextoAntiga(lida, TipoDadosGerais{}, area, 9000, 6000);
}

// Expected identifiers and names are padded with blanks to their field width, so comparisons use
// the same padding as the records.
std::string Campo(const char* texto, int largura) { return TextoCampo(texto, static_cast<std::size_t>(largura)); }

// The series as "table name kind count" lines, in the order they are stored.
std::string Resumo(const std::vector<TipoSerieImportada>& series)
{
    std::string r;
    for (const auto& s : series)
        r += s.Tabela + " " + s.Nome + " " + std::to_string(s.Tipo) + " " + std::to_string(s.Y.size()) + "\n";
    return r;
}

TEST(CompletaRedeTextoAntiga, RegistrosDoModelo)
{
    // Version 3.12 with every optional part in its default form.
    const TipoRedeImportada r = Completa(ArquivoTextoAntigo("3.12", {}));
    const TipoConteudoRede& rede = r.Rede;
    EXPECT_EQ(rede.DadosGerais.IntervaloCalculo, 0.5f);
    EXPECT_EQ(rede.DadosGerais.PeriodoRetorno, 25);
    EXPECT_EQ(rede.DadosGerais.ModeloDesagregacao, 1);
    EXPECT_EQ(rede.DadosGerais.CNPadrao, TipoDadosGerais{}.CNPadrao);
    // The file's own origin replaces the 77 given to Completa.
    EXPECT_EQ(rede.AreaTrabalho.OrigemE, 1234);
    EXPECT_EQ(rede.AreaTrabalho.ComprimentoE, 600.0f);
    ASSERT_TRUE(r.Desenho);
    // The drawing size is the one passed to Completa.
    EXPECT_EQ(r.Desenho->largura, 9000.0f);
    EXPECT_EQ(r.Desenho->altura, 6000.0f);
    EXPECT_EQ(rede.TracadoGeorreferenciado, 0);
    EXPECT_EQ(rede.ImagemFundo, "C:\\mapas\\fundo.v2.bmp");
    EXPECT_EQ(rede.DXF[IndiceDXFTopografia].Caminho, "topo.dxf");
    EXPECT_EQ(rede.DXF[IndiceDXFRuas].Caminho, "ruas.dxf");
    EXPECT_EQ(rede.DXF[IndiceDXFPontosCotados].Caminho, "");

    ASSERT_EQ(rede.Nos.size(), 4u);
    EXPECT_EQ(rede.Nos[0].IdNo, Campo("N1", LarguraId));
    EXPECT_EQ(rede.Nos[0].NomeNo, Campo("N1", LarguraNomeNo));
    EXPECT_EQ(rede.Nos[0].CotaConfirmada, -1);
    EXPECT_EQ(rede.Nos[1].TipoDoNo, NoReservatorioInLine);
    EXPECT_EQ(rede.Nos[1].NivelInicialInLine, 1.5f);
    EXPECT_EQ(rede.Nos[2].NivelInicialOffLine, 2.25f);

    ASSERT_EQ(rede.Bacias.size(), 3u);
    const TipoBacia& b1 = rede.Bacias[0];
    EXPECT_EQ(b1.IdBacia, Campo("R1", LarguraId));
    EXPECT_EQ(b1.IdNoInicial, Campo("N1", LarguraId));
    EXPECT_EQ(b1.IdNoFinal, Campo("N2", LarguraId));
    EXPECT_EQ(b1.MeioE, 20006);  // (10012 + 30000) / 2
    EXPECT_EQ(b1.MeioN, 20019);  // (20000 + 20038) / 2 = 20019
    EXPECT_EQ(b1.PorcentagemChuva, 100.0f);
    EXPECT_EQ(b1.CotaNoInicial, 10.5f);
    EXPECT_EQ(b1.CotaNoFinal, 9.0f);
    EXPECT_EQ(b1.AreaCalculo, 1500000.0f);
    EXPECT_EQ(b1.TabPrecip, Campo("1Ptot", LarguraNomeTabela));
    const TipoBacia& b3 = rede.Bacias[2];
    EXPECT_NEAR(b3.ComprimentoPlanta, 223.6068f, 1e-4f);  // (200 m, 100 m)
    EXPECT_EQ(b3.FonteChuva, 1);
    EXPECT_EQ(b3.NomeArquivoIDF, Campo("sp.idf", LarguraArquivoIDF));
    EXPECT_EQ(b3.TabPrecip, Campo("", LarguraNomeTabela));
    EXPECT_EQ(b3.PoligonoBacia, 1);
    EXPECT_EQ(b3.AreaPoligono, 2500000.0f);

    // Each name is the node's position followed by a kind suffix, padded to 8 characters; the
    // number after it is the series kind, 0 to 6.
    EXPECT_EQ(Resumo(r.Series), "Precip 1Ptot    0 3\n"
                                "CotaVol 2RiCV    1 3\n"
                                "CotaDesc 2RiCD    2 5\n"
                                "CotaVol 3RoCV    3 2\n"
                                "CotaDesc 3RoCD1   4 2\n"
                                "CotaDesc 3RoCD2   5 2\n"
                                "Qimport 4Qimp    6 2\n");
    // The stage-discharge series keeps its own X values.
    EXPECT_EQ(r.Series[2].X, (std::vector<float>{0, 1, 2, 3, 12.5f}));
    // The precipitation series holds Y only.
    EXPECT_TRUE(r.Series[0].X.empty());
    EXPECT_EQ(rede.Nos[1].TabCotaVolInLine, Campo("2RiCV", LarguraNomeTabela));
    EXPECT_EQ(rede.Nos[2].TabCotaDescSoleira, Campo("3RoCD2", LarguraNomeTabela));
    EXPECT_EQ(rede.Nos[3].TabQimport, Campo("4Qimp", LarguraNomeTabela));
}

TEST(CompletaRedeTextoAntiga, ContornosComVerticesEArestas)
{
    const TipoConteudoRede rede = Completa(ArquivoTextoAntigo("3.12", {})).Rede;
    // Three vertices, three edges and one polygon come from the single contour.
    ASSERT_EQ(rede.VerticesArea.size(), 3u);
    ASSERT_EQ(rede.ArestasArea.size(), 3u);
    ASSERT_EQ(rede.PoligonosArea.size(), 1u);
    const TipoRio& p = rede.PoligonosArea[0];
    EXPECT_EQ(p.NumNosRio, 3);
    // Vertices are numbered from 1.
    EXPECT_EQ(p.IndicesNosRio, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(p.RioAtivo, -1);
    // The first vertex closes the polygon: its edges are the first and the last.
    EXPECT_EQ(rede.VerticesArea[0].ClasseNo, 1);
    EXPECT_EQ(rede.VerticesArea[0].NumTrechosNo, 1);
    EXPECT_EQ(rede.VerticesArea[0].TrechosNo[1], 1);
    EXPECT_EQ(rede.VerticesArea[0].TrechosNo[2], 3);
    EXPECT_EQ(rede.VerticesArea[2].ClasseNo, 2);
    EXPECT_EQ(rede.VerticesArea[2].TrechosNo[1], 2);
    EXPECT_EQ(rede.VerticesArea[2].TrechosNo[2], 3);
    EXPECT_EQ(rede.VerticesArea[2].IdNo, Campo("N3", LarguraId));
    const TipoBacia& e3 = rede.ArestasArea[2];
    // The third edge runs from vertex 3 back to vertex 1.
    EXPECT_EQ(e3.NoInicial, 3);
    EXPECT_EQ(e3.NoFinal, 1);
    EXPECT_EQ(e3.IdBacia, Campo("R3", LarguraId));
    EXPECT_EQ(e3.IdNoFinal, Campo("N1", LarguraId));
    EXPECT_EQ(rede.ArestasArea[0].MeioE, 500);
    EXPECT_EQ(rede.ArestasArea[0].ComprimentoPlanta, 10.0f);
}

TEST(CompletaRedeTextoAntiga, SemAreaDeTrabalhoEIntervaloZero)
{
    // Every optional part is switched off except topography, and the calculation interval is
    // written as "0".
    const TipoPartesArquivo p{.areaTrabalho = false, .cotasSempre = false, .imagem = false, .f3 = false,
                              .importados = false, .f11 = false, .desagregacao = false, .offLine = false,
                              .topografia = true, .intervalo = "0"};
    const TipoRedeImportada r = Completa(ArquivoTextoAntigo("1.00", p));
    // Without a work area there is no drawing.
    EXPECT_FALSE(r.Desenho);
    EXPECT_EQ(r.Rede.AreaTrabalho.OrigemE, 77);  // kept
    // A zero interval is read as 1.0.
    EXPECT_EQ(r.Rede.DadosGerais.IntervaloCalculo, 1.0f);
    // Fields the file lacks keep the defaults of TipoDadosGerais.
    EXPECT_EQ(r.Rede.DadosGerais.PeriodoRetorno, TipoDadosGerais{}.PeriodoRetorno);
}

TEST(CompletaRedeTextoAntiga, TabelasSeguemOsPropriosNos)
{
    // Node 3 is dropped: node 4 takes position 3 and its series carry that number.
    TipoRedeImportada r = Completa(ArquivoComNoSolto(false));
    EXPECT_EQ(Resumo(r.Series), "Precip 1Ptot    0 2\n"
                                "CotaVol 3RiCV    1 2\n"
                                "CotaDesc 3RiCD    2 2\n"
                                "Qimport 3Qimp    6 1\n");
    // The discharge series of the moved node keeps its single value.
    EXPECT_EQ(r.Series[3].Y, std::vector<float>{4});
    EXPECT_EQ(r.Rede.Nos[3].TabQimport, Campo("3Qimp", LarguraNomeTabela));
    EXPECT_EQ(r.Rede.Nos[2].TabQimport, Campo("", LarguraNomeTabela));

    // Kind 0 on a reach: that node becomes a passage without tables, and no
    // other node's tables move onto it.
    r = Completa(ArquivoComNoSolto(true));
    EXPECT_EQ(r.Rede.Nos[1].TipoDoNo, NoPassagem);
    EXPECT_EQ(Resumo(r.Series), "Precip 1Ptot    0 2\n"
                                "CotaVol 3RiCV    1 2\n"
                                "CotaDesc 3RiCD    2 2\n"
                                "Qimport 3Qimp    6 1\n");
    EXPECT_EQ(r.Series[3].Y, std::vector<float>{4});
}

TEST(CompletaRedeTextoAntiga, NomesDeSeriesNaoColidem)
{
    struct Caso { int numero; TipoSerieAntiga tipo; const char* nome; };
    // Names must fit in 8 characters. 999RoCD1 just fits, while 1000 plus RoCD1 would take 9, so
    // the suffix shortens to O1; 1000RiCD and 1000RoCV fit and keep theirs. At 32767, RiCV becomes
    // IV, RoCV becomes OV and Qimp becomes Q. Shorter names are padded with blanks.
    const Caso casos[] = {
        {1, SeriePtot, "1Ptot   "},    {999, SerieRoCD1, "999RoCD1"}, {999, SerieRoCD2, "999RoCD2"},
        {1000, SerieRiCD, "1000RiCD"}, {1000, SerieRoCD1, "1000O1  "}, {1000, SerieRoCD2, "1000O2  "},
        {1000, SerieRoCV, "1000RoCV"}, {32767, SerieRiCV, "32767IV "}, {32767, SerieRoCV, "32767OV "},
        {32767, SerieQimp, "32767Q  "},
    };
    for (const Caso& c : casos) EXPECT_EQ(NomeSerieImportada(c.numero, c.tipo), c.nome) << c.numero;
}

} // namespace

// Georeferencing of the background image, the work-area dialog's values, the
// search for a stored picture, the fit of a printed picture and the preview's
// page state: the arithmetic and the state machines, without windows.

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Mensagens.h"
#include "mainwindow/AjustePagina.h"
#include "mainwindow/Georreferencia.h"
#include "mainwindow/ImagemFundo.h"
#include "mainwindow/ValoresAreaTrab.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>

namespace {

// Builds a marked-point pair in slots 1 and 2, keeping the clicks as given and turning metres into
// whole centimetres, so 7400000 m is stored as 740000000.
TipoPontosMarcados Pontos(float x1, float y1, double e1, double n1, float x2, float y2, double e2, double n2)
{
    TipoPontosMarcados p;
    p.X[1] = x1, p.Y[1] = y1, p.X[2] = x2, p.Y[2] = y2;
    // std::lround rounds halves away from zero, so 2234.6 m becomes 223460 cm exactly, with no
    // float drift into the expected origins.
    p.E[1] = static_cast<int32_t>(std::lround(e1 * 100)), p.N[1] = static_cast<int32_t>(std::lround(n1 * 100));
    p.E[2] = static_cast<int32_t>(std::lround(e2 * 100)), p.N[2] = static_cast<int32_t>(std::lround(n2 * 100));
    return p;
}

// In the UTM case one drawing unit is 1 m both ways. East at x = 0 is 500000 - 1000 = 499000 m,
// which is 49900000 cm. North is taken at the bottom edge y = h: 7400000 - (6000 - 3000) = 7397000
// m. The lengths are w and h times 1 m. In the negative case one unit is 0.001 m, so east at x = 0
// is -0.5 m and north at y = 3000 is 99 m.
TEST(CalculaGeorreferencia, TabelaDosDoisPontos)
{
    struct Caso {
        const char* nome;
        TipoPontosMarcados p;
        float w, h;
        bool aceito;
        int32_t oe, on;
        float ce, cn;
    };
    const Caso casos[] = {
        {"exemplo UTM", Pontos(1000, 3000, 500000, 7400000, 5000, 1000, 504000, 7402000), 8000, 6000, true,
         49900000, 739700000, 8000, 6000},
        // 1234.6 m at x = 0 is cut down to whole metres.
        {"origem cortada", Pontos(1000, 2000, 2234.6, 2000, 2000, 1000, 3234.6, 3000), 4000, 3000, true, 123400,
         100000, 4000, 3000},
        // An origin below zero is floored, not truncated: -0.5 m gives -1 m.
        {"origem negativa", Pontos(1000, 2000, 0.5, 100, 2000, 1000, 1.5, 101), 4000, 3000, true, -100, 9900, 4, 3},
        // East decreasing to the right, north decreasing upwards: a mirrored plan.
        {"leste invertido", Pontos(1000, 3000, 504000, 7400000, 5000, 1000, 500000, 7402000), 8000, 6000, false, 0, 0, 0, 0},
        {"norte invertido", Pontos(1000, 3000, 500000, 7402000, 5000, 1000, 504000, 7400000), 8000, 6000, false, 0, 0, 0, 0},
        // Points 0.02 twips apart in y: the north origin runs past 32 bits.
        {"origem estoura", Pontos(1000, 1000.02f, 500000, 7400000, 5000, 1000, 504000, 7402000), 8000, 6000, false, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = CalculaGeorreferencia(c.p, c.w, c.h);
        // A fatal assertion, so a wrong acceptance ends the test before the empty result is
        // dereferenced below.
        ASSERT_EQ(r.has_value(), c.aceito);
        if (!c.aceito) continue;
        EXPECT_EQ(r->OrigemE, c.oe);
        EXPECT_EQ(r->OrigemN, c.on);
        EXPECT_FLOAT_EQ(r->ComprimentoE, c.ce);
        EXPECT_FLOAT_EQ(r->ComprimentoN, c.cn);
    }
}

// Both ',' and '.' are read as the decimal point here. 21474837 m is 2147483700 cm, just above the
// int32 maximum of 2147483647.
TEST(CentimetrosDigitados, MetrosEmCentimetrosInteiros)
{
    // SeparadorDecimal is global and outlives the test; the EXPECTs are non-fatal, so the reset to
    // "." at the end always runs.
    SeparadorDecimal = ",";
    EXPECT_EQ(CentimetrosDigitados("7400000"), 740000000);
    EXPECT_EQ(CentimetrosDigitados("12,125"), 1212);   // 1212.5 cm, halves to even
    EXPECT_EQ(CentimetrosDigitados("12.375"), 1238);   // 1237.5 -> 1238
    EXPECT_FALSE(CentimetrosDigitados("abc"));
    EXPECT_FALSE(CentimetrosDigitados(""));
    EXPECT_FALSE(CentimetrosDigitados("21474837"));    // beyond 32-bit centimetres
    SeparadorDecimal = ".";
}

// The reference-point dialog, answering from a list.
class PerguntaRoteiro final : public PerguntaCoordenadas {
public:
    // Records every point number asked for, then answers with the next queued reply; a queued
    // nullopt, or an empty queue, stands for the user cancelling.
    std::optional<CoordenadaDigitada> Pergunta(int16_t ponto) override
    {
        pontos.push_back(ponto);
        if (respostas.empty()) return std::nullopt;
        auto r = respostas.front();
        respostas.pop_front();
        return r;
    }
    std::deque<std::optional<CoordenadaDigitada>> respostas;
    std::vector<int16_t> pontos;
};

// The georeferencing routine works on globals, so each test starts from a known state.
// MarcandoPontos = -1 is the marking mode these tests expect, and TearDown puts the zoom and the
// mode back for the tests that follow.
class Georreferenciando : public ::testing::Test {
protected:
    void SetUp() override
    {
        AreaTrabalho = {};
        AreaTrabalho.EspacamentoGrid = 100;
        VistaPlanta = {};
        VistaPlanta.LarguraDesenho = 8000;
        VistaPlanta.AlturaDesenho = 6000;
        // With a zoom of 2, the clicks (2000, 6000) and (10000, 2000) land on drawing points
        // (1000, 3000) and (5000, 1000). These are the UTM case of the table above, hence the same
        // origins.
        FatorZoom = 2;  // the clicks come at twice the drawing's size
        NumPontosMarcados = 0;
        MarcandoPontos = -1;
        TimerP1P2 = 0;
    }
    void TearDown() override { FatorZoom = 1; MarcandoPontos = 0; }
    // The braces give north before east, the reverse of this helper's parameter order.
    static CoordenadaDigitada Coord(double e, double n)
    {
        return {static_cast<int32_t>(std::lround(n * 100)), static_cast<int32_t>(std::lround(e * 100))};
    }
    DesfechoPonto Clica(float x, float y) { return GeorreferenciaPonto(x, y, pergunta); }
    // Message ids of the dialogs shown, in the order they appeared.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& r : dialogos.roteiro.Registros()) ids.push_back(r.id);
        return ids;
    }
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    PerguntaRoteiro pergunta;
};

// After the second point is accepted, the count and the marking mode both return to 0, the timer
// flag set by the first point stays -1, and no dialog is shown.
TEST_F(Georreferenciando, DoisPontosDefinemAAreaEEncerramAMarcacao)
{
    pergunta.respostas = {Coord(500000, 7400000), Coord(504000, 7402000)};
    EXPECT_EQ(Clica(2000, 6000), DesfechoPonto::PrimeiroPonto);
    EXPECT_EQ(TimerP1P2, -1);
    EXPECT_EQ(Clica(10000, 2000), DesfechoPonto::Concluido);
    EXPECT_EQ(pergunta.pontos, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(AreaTrabalho.OrigemE, 49900000);
    EXPECT_EQ(AreaTrabalho.OrigemN, 739700000);
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 8000.0f);
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 6000.0f);
    EXPECT_EQ(AreaTrabalho.PassoGrid, 100.0f);  // 8000 tw x 100 m / 8000 m
    EXPECT_EQ(NumPontosMarcados, 0);
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

// A refusal shows one warning and resets the count to 0. MarcandoPontos stays -1 and the work area
// is left untouched. The segment cases are refused from the clicks alone, 0.005 drawing units
// apart, before point 2 is asked for. Same east or same north is refused after point 2 is typed,
// and east falling to the right is refused as a wrong georeference.
TEST_F(Georreferenciando, PontosRecusadosVoltamAZeroSemMudarAArea)
{
    const TipoAreaTrabalho antes = AreaTrabalho;
    struct Caso {
        const char* nome;
        float x2, y2;                       // second click
        std::optional<CoordenadaDigitada> p2;
        Msg mensagem;
        std::vector<int16_t> perguntados;   // points asked for
    };
    const Caso casos[] = {
        {"segmento vertical", 2000.01f, 2000, std::nullopt, Msg::SegmentoHorizontalOuVertical, {1}},
        {"segmento horizontal", 10000, 6000.015f, std::nullopt, Msg::SegmentoHorizontalOuVertical, {1}},
        {"mesmo leste", 10000, 2000, Coord(500000, 7402000), Msg::CoordenadasIguais, {1, 2}},
        {"mesmo norte", 10000, 2000, Coord(504000, 7400000), Msg::CoordenadasIguais, {1, 2}},
        {"espelhado", 10000, 2000, Coord(496000, 7402000), Msg::GeorreferenciaErrada, {1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture is shared by every case of the loop, so the dialog log and the asked-point
        // list are emptied before each one.
        dialogos.roteiro.Limpa();
        pergunta.pontos.clear();
        pergunta.respostas = {Coord(500000, 7400000), c.p2};
        ASSERT_EQ(Clica(2000, 6000), DesfechoPonto::PrimeiroPonto);
        EXPECT_EQ(Clica(c.x2, c.y2), DesfechoPonto::Recusado);
        EXPECT_EQ(Ids(), std::vector<int>{static_cast<int>(c.mensagem)});
        EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Aviso");
        EXPECT_EQ(pergunta.pontos, c.perguntados);
        EXPECT_EQ(NumPontosMarcados, 0);
        EXPECT_EQ(MarcandoPontos, -1);
        EXPECT_EQ(AreaTrabalho.OrigemE, antes.OrigemE);
        EXPECT_EQ(AreaTrabalho.ComprimentoE, antes.ComprimentoE);
        EXPECT_EQ(AreaTrabalho.PassoGrid, antes.PassoGrid);
        pergunta.respostas.clear();
    }
}

// x = 0 is on the window's edge.
TEST_F(Georreferenciando, CliqueNaBordaECancelamento)
{
    // A click on the window's edge is refused and counts no point.
    EXPECT_EQ(Clica(0, 500), DesfechoPonto::Recusado);
    EXPECT_EQ(Ids(), std::vector<int>{static_cast<int>(Msg::PontoForaDaJanela)});
    EXPECT_EQ(NumPontosMarcados, 0);
    EXPECT_TRUE(pergunta.pontos.empty());
    // Cancelling point 2 keeps point 1: the next click is point 2 again.
    pergunta.respostas = {Coord(500000, 7400000), std::nullopt, Coord(504000, 7402000)};
    EXPECT_EQ(Clica(2000, 6000), DesfechoPonto::PrimeiroPonto);
    // The queued nullopt cancels point 2 while point 1 is kept, so the count stays 1 and the next
    // click asks for point 2 again.
    EXPECT_EQ(Clica(4000, 4000), DesfechoPonto::Cancelado);
    EXPECT_EQ(NumPontosMarcados, 1);
    EXPECT_EQ(Clica(10000, 2000), DesfechoPonto::Concluido);
    EXPECT_EQ(pergunta.pontos, (std::vector<int16_t>{1, 2, 2}));
    EXPECT_EQ(AreaTrabalho.OrigemE, 49900000);
    // Cancelling point 1 leaves no point.
    MarcandoPontos = -1;
    pergunta.respostas = {std::nullopt};
    EXPECT_EQ(Clica(2000, 6000), DesfechoPonto::Cancelado);
    EXPECT_EQ(NumPontosMarcados, 0);
}

// OrigemN is 7397000.5 m, which puts a half-metre into the loaded text. The largest viewport is
// 9000 x 5000 units.
class DialogoAreaTrab : public ::testing::Test {
protected:
    void SetUp() override
    {
        AreaTrabalho = {};
        AreaTrabalho.OrigemE = 49900000;
        AreaTrabalho.OrigemN = 739700050;
        AreaTrabalho.ComprimentoE = 8000;
        AreaTrabalho.ComprimentoN = 6000;
        AreaTrabalho.EspacamentoGrid = 500;
        VistaPlanta = {};
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 5000;
    }
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

// CarregaTextosAreaTrab shows the stored centimetres as whole metres.
TEST_F(DialogoAreaTrab, CarregaEAplica)
{
    const TextosAreaTrab t = CarregaTextosAreaTrab();
    EXPECT_EQ(t.CoordE, "499000");
    EXPECT_EQ(t.CoordN, "7397001");  // 7397000.5 m, rounded half away from zero
    EXPECT_EQ(t.DirE, "8000");
    EXPECT_EQ(t.DirN, "6000");
    EXPECT_EQ(t.Grid, "500");
    // The expectations below show the braces fill DirN, DirE, Grid, CoordN and CoordE, in that
    // order.
    TextosAreaTrab novo{"400", "600", "50", "7400000.5", "12.345"};
    ASSERT_TRUE(AplicaTextosAreaTrab(novo));
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 600.0f);
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 400.0f);
    EXPECT_EQ(AreaTrabalho.OrigemE, 1234);  // 1234.5 cm, halves to even
    EXPECT_EQ(AreaTrabalho.OrigemN, 740000050);
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 50);
    // The 600 x 400 m area has a ratio of 1.5. In the 9000 x 5000 viewport the height limits it:
    // 5000 x 1.5 = 7500. The grid step then follows as 7500 x 50 / 600 = 625.
    EXPECT_EQ(VistaPlanta.LarguraDesenho, 7500.0f);  // fitted to the largest viewport
    EXPECT_EQ(AreaTrabalho.PassoGrid, 625.0f);
}

// A zero or negative length gets its own message. Unreadable, empty or out-of-range text gets
// another: 21474837 m exceeds int32 centimetres, and 3000000000 exceeds int32. Each refusal shows
// exactly one exclamation dialog and changes none of the checked fields.
TEST_F(DialogoAreaTrab, ValoresRecusadosMantemAArea)
{
    struct Caso {
        TextosAreaTrab t;
        Msg mensagem;
    };
    const Caso casos[] = {
        {{"400", "0", "50", "0", "0"}, Msg::AreaComprimentosInvalidos},
        {{"-5", "600", "50", "0", "0"}, Msg::AreaComprimentosInvalidos},
        {{"400", "abc", "50", "0", "0"}, Msg::AreaDadosErrados},
        {{"400", "600", "", "0", "0"}, Msg::AreaDadosErrados},
        {{"400", "600", "50", "21474837", "0"}, Msg::AreaDadosErrados},  // north beyond 32-bit cm
        {{"400", "3000000000", "50", "0", "0"}, Msg::AreaDadosErrados},
    };
    const TipoAreaTrabalho antes = AreaTrabalho;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.t.DirE + " " + c.t.CoordN);
        dialogos.roteiro.Limpa();
        EXPECT_FALSE(AplicaTextosAreaTrab(c.t));
        ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
        EXPECT_EQ(dialogos.roteiro.Registros()[0].id, static_cast<int>(c.mensagem));
        EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Exclamacao);
        EXPECT_EQ(AreaTrabalho.OrigemN, antes.OrigemN);
        EXPECT_EQ(AreaTrabalho.ComprimentoE, antes.ComprimentoE);
        EXPECT_EQ(AreaTrabalho.EspacamentoGrid, antes.EspacamentoGrid);
    }
}

// A spacing is proposed only while it is 0. The proposal is one tenth of the east length, whole,
// so 805 gives 80. It is both returned and written into the spacing. A set spacing or unreadable
// text gives nullopt and changes nothing, while an empty east box is rewritten to "0" and proposes
// "0".
TEST(PropoeEspacamento, UmDecimoDoLesteSoComEspacamentoZero)
{
    struct Caso {
        const char* dirE;
        int32_t espacamento;
        std::optional<std::string> proposta;
        int32_t depois;
        const char* caixa;
    };
    const Caso casos[] = {
        {"800", 0, "80", 80, "800"},
        {"805", 0, "80", 80, "805"},
        {"800", 50, std::nullopt, 50, "800"},
        {"abc", 0, std::nullopt, 0, "abc"},
        {"", 0, "0", 0, "0"},  // an empty box becomes "0"
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dirE);
        std::string dirE = c.dirE;
        int32_t esp = c.espacamento;
        EXPECT_EQ(PropoeEspacamento(dirE, esp), c.proposta);
        EXPECT_EQ(esp, c.depois);
        EXPECT_EQ(dirE, c.caixa);
    }
}

// A picture reader that loads what the test says.
class LeitorDeTeste final : public LeitorImagemFundo {
public:
    LeitorDeTeste() { InstalaLeitorImagemFundo(this); }
    ~LeitorDeTeste() override { InstalaLeitorImagemFundo(nullptr); }
    bool Carrega(const std::string& caminho, std::string& erro) override
    {
        pedidos.push_back(caminho);
        // A refused read leaves atual as it was, which is how the test sees the previous picture
        // stay loaded.
        if (!aceita) {
            erro = "não é uma imagem";
            return false;
        }
        atual = caminho;
        return true;
    }
    void Esvazia() override { atual.clear(); }
    // Any loaded picture reports 300 x 200; with none loaded it reports an empty size.
    TamanhoImagem Tamanho() const override { return atual.empty() ? TamanhoImagem{} : TamanhoImagem{300, 200}; }
    bool aceita = true;
    std::string atual;
    std::vector<std::string> pedidos;
};

class CarregandoImagem : public ::testing::Test {
protected:
    // The data folder holds mapa.bmp in lower case and the network folder holds Foto.JPG in mixed
    // case, so the search's case handling can be checked. DiretorioDados ends with a slash.
    void SetUp() override
    {
        DiretorioDados = pasta.Caminho().string() + "/dados/";
        std::filesystem::create_directories(DiretorioDados);
        std::filesystem::create_directories(pasta.Caminho().string() + "/rede");
        Grava(DiretorioDados + "mapa.bmp");
        Grava(pasta.Caminho().string() + "/rede/Foto.JPG");
        RedeAlterada = 0;
    }
    // One byte is enough for the file to exist; the temporary stream closes it at the end of the
    // statement.
    static void Grava(const std::string& caminho) { std::ofstream(caminho) << "x"; }
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    LeitorDeTeste leitor;
};

// Names are matched regardless of case, and the result is spelled as the file is on disk. A
// Windows path with backslashes is reduced to its file name. When that name is not in the data
// folder, the folder given as the third argument is searched. Nothing found gives an empty string.
TEST_F(CarregandoImagem, ProcuraONomeGuardado)
{
    const std::string rede = pasta.Caminho().string() + "/rede";
    EXPECT_EQ(ProcuraArquivoImagem("mapa.bmp", DiretorioDados, rede), DiretorioDados + "mapa.bmp");
    EXPECT_EQ(ProcuraArquivoImagem("MAPA.BMP", DiretorioDados, rede), DiretorioDados + "mapa.bmp");
    EXPECT_EQ(ProcuraArquivoImagem("C:\\dados\\foto.jpg", DiretorioDados, rede), rede + "/Foto.JPG");
    EXPECT_EQ(ProcuraArquivoImagem(rede + "/foto.jpg", DiretorioDados, rede), rede + "/Foto.JPG");
    EXPECT_EQ(ProcuraArquivoImagem("C:\\dados\\falta.jpg", DiretorioDados, rede), "");
    EXPECT_EQ(ProcuraArquivoImagem("falta.bmp", DiretorioDados, rede), "");
}

// A successful load rewrites the name as the full path found. A failed load leaves the caller's
// text exactly as passed, surrounding spaces included. The reader's error follows a '\r' in a
// single dialog, and the network is not marked changed.
TEST_F(CarregandoImagem, FalhaDeLeituraMantemNomeEImagemAnterior)
{
    std::string nome = "mapa.bmp";
    ASSERT_TRUE(CarregaImagemDeFundo(nome, ""));
    EXPECT_EQ(nome, DiretorioDados + "mapa.bmp");
    leitor.aceita = false;
    std::string outro = "  C:\\dados\\foto.jpg ";
    EXPECT_FALSE(CarregaImagemDeFundo(outro, pasta.Caminho().string() + "/rede"));
    EXPECT_EQ(outro, "  C:\\dados\\foto.jpg ");
    EXPECT_EQ(leitor.atual, DiretorioDados + "mapa.bmp");
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto, "Erro na leitura da imagem de fundo: \rnão é uma imagem");
    EXPECT_EQ(RedeAlterada, 0);
}

// The missing file's message names the full path in the data folder.
TEST_F(CarregandoImagem, ArquivoQueFaltaPodeSerEscolhido)
{
    // No: the name becomes empty and nothing is read.
    std::string nome = "falta.bmp";
    dialogos.roteiro.Responde(Resposta::Nao);
    EXPECT_FALSE(CarregaImagemDeFundo(nome, ""));
    EXPECT_EQ(nome, "");
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto, "Arquivo de Imagem de Fundo não encontrado: " + DiretorioDados
                                                         + "falta.bmp\nDeseja selecionar um arquivo agora?");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Drox 2002");
    EXPECT_TRUE(leitor.pedidos.empty());
    // Yes, and a file chosen: it is read and the network counts as changed.
    dialogos.roteiro.Limpa();
    nome = "falta.bmp";
    // Two scripted replies: Yes to the question, then the file picked in the open dialog.
    dialogos.roteiro.Responde(Resposta::Sim);
    dialogos.roteiro.Responde(ArquivoEscolhido{DiretorioDados + "mapa.bmp", 1});
    EXPECT_TRUE(CarregaImagemDeFundo(nome, ""));
    EXPECT_EQ(nome, DiretorioDados + "mapa.bmp");
    EXPECT_EQ(dialogos.roteiro.Registros()[1].titulo, "Abrir Arquivo de Imagem de Fundo");
    // The open dialog starts in the data folder without its trailing slash and filters on BMP.
    EXPECT_EQ(dialogos.roteiro.Registros()[1].pasta, SemBarraFinal(DiretorioDados));
    EXPECT_EQ(dialogos.roteiro.Registros()[1].extensao, "BMP");
    // Choosing a new file marks the network as changed, while a failed read does not.
    EXPECT_EQ(RedeAlterada, -1);
}

// A figure wider than tall is landscape, and a square one is portrait. Every case fits the figure
// by the smaller of page/figure ratios. For 3000 x 2000 on 27700 x 19000, 27700/3000 is less than
// 19000/2000, so the width fills the page and the height is 27700/1.5. A zero width gives 0 x 0.
TEST(AjustaFiguraNaPagina, OrientacaoETamanhoImpresso)
{
    struct Caso {
        double w, h, pw, ph;
        OrientacaoPagina orientacao;
        double largura, altura;
    };
    const Caso casos[] = {
        {3000, 2000, 27700, 19000, OrientacaoPagina::Paisagem, 27700, 27700 / 1.5},
        {1000, 1000, 19000, 27700, OrientacaoPagina::Retrato, 19000, 19000},
        {1000, 2000, 19000, 27700, OrientacaoPagina::Retrato, 13850, 27700},
        {4000, 1000, 27700, 19000, OrientacaoPagina::Paisagem, 27700, 6925},
        {0, 1000, 19000, 27700, OrientacaoPagina::Retrato, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(OrientacaoDaFigura(c.w, c.h), c.orientacao);
        const TamanhoImpresso t = AjustaFiguraNaPagina(c.w, c.h, c.pw, c.ph);
        EXPECT_DOUBLE_EQ(t.largura, c.largura);
        EXPECT_DOUBLE_EQ(t.altura, c.altura);
    }
}

// Back is enabled past page 1 and forward before the last page. Only when the title flag is set
// does the caption carry the program title before " - Página p de n".
TEST(CalculaEstadoPreview, BotoesETitulo)
{
    const std::string titulo = "Drox - Software para simulação hidrológica de bacias complexas";
    struct Caso {
        int p, n;
        bool comTitulo, volta, avanca;
        std::string legenda;
    };
    const Caso casos[] = {
        {1, 1, true, false, false, titulo + " - Página 1 de 1"},
        {1, 3, true, false, true, titulo + " - Página 1 de 3"},
        {2, 3, false, true, true, "Página 2 de 3"},
        {3, 3, false, true, false, "Página 3 de 3"},
    };
    for (const Caso& c : casos) {
        const EstadoPreview e = CalculaEstadoPreview(c.p, c.n, c.comTitulo);
        EXPECT_EQ(e.volta, c.volta);
        EXPECT_EQ(e.avanca, c.avanca);
        EXPECT_EQ(e.titulo, c.legenda);
    }
}

} // namespace

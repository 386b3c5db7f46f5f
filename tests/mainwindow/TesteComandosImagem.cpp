// The image commands from the menu to the end of the georeferencing, with a
// recording main window and scripted dialogs. Network A is open from a.PRJ
// with a picture and a DXF drawing: a picture that is not chosen or cannot be
// read changes nothing of A; a new network on a picture replaces A at once,
// so that nothing of it is ever written into a.PRJ; a picture under the
// present network, and its picking abandoned through "Novo" → "Cancela";
// saves and other commands during the picking, which never write the picture
// still waiting for its points.

#include "app/ComandosDocumento.h"
#include "app/Documento.h"
#include "app/gui/ComandosImagem.h"
#include "base/AreaDeTrabalho.h"
#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/ImagemDoDocumento.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "mainwindow/MarcasReferencia.h"
#include "mainwindow/PlantaAntesDaImagem.h"
#include "mainwindow/gui/ImagemFundoQt.h"
#include "mainwindow/gui/formcoord.h"
#include "mainwindow/gui/frtracado.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "model/FormatoRede.h"
#include "model/LeitorBinario.h"
#include "tests/dxf/SuperficieGravadora.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// What an image command could change of the open network and its plan.
struct EstadoRede {
    std::string Arquivo, Imagem, ImagemProjeto, DXFRuas;
    int ImagemLargura;
    int32_t ImagemBase;
    float LarguraDesenho, AlturaDesenho, PassoGrid, ComprimentoE;
    int32_t OrigemE;
    int16_t TemRuas, Alterada, Marcando;
    bool operator==(const EstadoRede&) const = default;
};

// The world position under two fixed points of the viewport, and what sets it.
struct PosicoesNaPlanta {
    int32_t E1, N1, E2, N2;
    float LarguraDesenho, AlturaDesenho, Zoom;
    std::string Imagem;
    int ImagemLargura;
    bool operator==(const PosicoesNaPlanta&) const = default;
};

// The picture name and work area a network file holds.
struct ImagemNoArquivo {
    std::string Imagem;
    int32_t OrigemE, OrigemN;
    float ComprimentoE, ComprimentoN, PassoGrid;
    int32_t EspacamentoGrid;
    bool operator==(const ImagemNoArquivo&) const = default;
};

void PrintTo(const ImagemNoArquivo& i, std::ostream* os)
{
    *os << "{" << i.Imagem << ", " << i.OrigemE << ", " << i.OrigemN << ", " << i.ComprimentoE << " x "
        << i.ComprimentoN << ", grid " << i.PassoGrid << " tw / " << i.EspacamentoGrid << " m}";
}

ImagemNoArquivo ImagemGravada(const std::string& arquivo)
{
    const std::string dados = LeArquivoInteiro(arquivo);
    TipoConteudoRede rede;
    try {
        LeitorBinario leitor(dados);
        LeBlocoRede(leitor, rede, DadosGerais.FormulaTempoPico);
    } catch (const ErroLeituraBinaria& e) {
        return {std::string("(ilegível: ") + e.what() + ")", 0, 0, 0, 0, 0, 0};
    }
    const TipoAreaTrabalho& area = rede.AreaTrabalho;
    return {rede.ImagemFundo,       area.OrigemE,   area.OrigemN, area.ComprimentoE,
            area.ComprimentoN, area.PassoGrid, area.EspacamentoGrid};
}

// The same of the network in memory, the picture as the file would name it.
ImagemNoArquivo ImagemNaMemoria(const std::string& nomeNoArquivo)
{
    return {nomeNoArquivo,          AreaTrabalho.OrigemE,   AreaTrabalho.OrigemN,        AreaTrabalho.ComprimentoE,
            AreaTrabalho.ComprimentoN, AreaTrabalho.PassoGrid, AreaTrabalho.EspacamentoGrid};
}

class ComandosImagem_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        ASSERT_TRUE(ControlaBancoSeries(0));
        InstalaImagemFundoDaPlanta(&fundo);
        QImage velha(300, 200, QImage::Format_RGB32);
        velha.fill(Qt::gray);
        ASSERT_TRUE(velha.save(QString::fromStdString(pasta.Arquivo("velha.png"))));
        QImage foto(400, 300, QImage::Format_RGB32);
        foto.fill(Qt::green);
        ASSERT_TRUE(foto.save(QString::fromStdString(pasta.Arquivo("foto.png"))));
        GravaArquivoInteiro(pasta.Arquivo("ruim.jpg"), "não é uma imagem");
        AbreA();
    }
    void TearDown() override
    {
        EsquecePlantaAntesDaImagem();
        ImagemDoDocumento.reset();
        InstalaImagemFundoDaPlanta(nullptr);
        ControlaBancoSeries(2);
        ArquivoImagemFundo.clear();
        ImagemFundoProjeto.clear();
        ArquivoRede.clear();
        ArqDXFRuas.clear();
        MarcandoPontos = 0;
        SoImagemDeFundo = 0;
        TemDXFRuas = 0;
    }
    // A: a picture 300 x 200 px on a 4500 x 3000 tw drawing, a streets
    // drawing, a grid; saved in a.PRJ and open from it.
    void AbreA()
    {
        std::string erro;
        ASSERT_TRUE(fundo.Carrega(pasta.Arquivo("velha.png"), erro));
        ArquivoImagemFundo = ImagemFundoProjeto = pasta.Arquivo("velha.png");
        VistaPlanta = {};
        VistaPlanta.LarguraImagemBase = 4500;
        VistaPlanta.AlturaImagemBase = 3000;
        VistaPlanta.LarguraImagemFundo = 4500;
        VistaPlanta.AlturaImagemFundo = 3000;
        VistaPlanta.LarguraDesenho = 4500;
        VistaPlanta.AlturaDesenho = 3000;
        AreaTrabalho = {};
        AreaTrabalho.OrigemE = 33000000;
        AreaTrabalho.OrigemN = 739200000;
        AreaTrabalho.PassoGrid = 375;
        AreaTrabalho.EspacamentoGrid = 100;
        TemDXFRuas = -1;
        ArqDXFRuas = pasta.Arquivo("ruas.dxf");
        MarcandoPontos = 0;
        NumPontosMarcados = 0;
        SoImagemDeFundo = 0;
        FatorZoom = 1;
        OpcoesTracado = {};
        a = pasta.Arquivo("a.PRJ");
        int16_t status = 0;
        GravaArquivoRede(a, status);
        ASSERT_EQ(status, 6);
        bytesA = LeArquivoInteiro(a);
        ArquivoRede = a;
        RedeAlterada = 0;
        dialogos.roteiro.Limpa();
    }
    EstadoRede Estado() const
    {
        return {ArquivoRede, ArquivoImagemFundo, ImagemFundoProjeto, ArqDXFRuas, fundo.Tamanho().Largura,
                VistaPlanta.LarguraImagemBase, VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho,
                AreaTrabalho.PassoGrid, AreaTrabalho.ComprimentoE, AreaTrabalho.OrigemE, TemDXFRuas, RedeAlterada,
                MarcandoPontos};
    }
    // a.PRJ byte for byte as A saved it (compared whole, reported short).
    bool AIntacto() const { return LeArquivoInteiro(a) == bytesA; }
    // "Salva como…" b.PRJ, and the picture and work area that file holds.
    ImagemNoArquivo SalvaComoB()
    {
        const std::string b = pasta.Arquivo("b.PRJ");
        std::filesystem::remove(b);
        dialogos.roteiro.Responde(ArquivoEscolhido{b, 1});
        int16_t status = 0;
        SalvaRedeComo(status);
        EXPECT_EQ(status, 6);
        return ImagemGravada(b);
    }
    PosicoesNaPlanta Posicoes() const
    {
        return {ConverteTelaParaX(1200 / FatorZoom), ConverteTelaParaY(900 / FatorZoom),
                ConverteTelaParaX(3900 / FatorZoom), ConverteTelaParaY(2400 / FatorZoom),
                VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho, FatorZoom, ImagemFundoProjeto,
                fundo.Tamanho().Largura};
    }
    // The reference-point dialog answers north and east when it shows.
    static void Digita(const char* norte, const char* leste)
    {
        QTimer::singleShot(0, [norte, leste] {
            auto* f = qobject_cast<formcoord*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            f->TextN()->setText(QString::fromUtf8(norte));
            f->TextE()->setText(QString::fromUtf8(leste));
            f->Botcancok(0)->click();
        });
    }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& r : dialogos.roteiro.Registros()) ids.push_back(r.id);
        return ids;
    }
    std::vector<std::string> Tipos() const
    {
        std::vector<std::string> tipos;
        for (const auto& r : dialogos.roteiro.Registros()) tipos.push_back(r.tipo);
        return tipos;
    }
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    ImagemFundoQt fundo;
    std::string a, bytesA;
};

TEST_F(ComandosImagem_, SemImagemLidaARedeFicaInteira)
{
    struct Caso {
        const char* nome;
        bool soImagem;
        const char* escolhido;  // nullptr: the chooser is cancelled
    };
    const Caso casos[] = {
        {"Novo com imagem, escolha cancelada", false, nullptr},
        {"Novo com imagem, imagem ilegível", false, "ruim.jpg"},
        {"Imagem de fundo, escolha cancelada", true, nullptr},
        {"Imagem de fundo, imagem ilegível", true, "ruim.jpg"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreA();
        RedeAlterada = -1;
        const EstadoRede inicial = Estado();
        dialogos.roteiro.Responde(Resposta::Nao);  // not saved
        if (c.escolhido) dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo(c.escolhido), 1});
        c.soImagem ? ComandoImagemDeFundo() : ComandoNovoComImagem();
        std::vector<int> ids{static_cast<int>(Msg::SalvaRedeAtual), 0};
        if (c.escolhido) ids.push_back(static_cast<int>(Msg::ErroLeituraImagem));
        EXPECT_EQ(Ids(), ids);
        EXPECT_EQ(Estado(), inicial);
        EXPECT_FALSE(TemPlantaAntesDaImagem());
        EXPECT_TRUE(AIntacto());
        // A's own save still goes to a.PRJ, with what A held (past the header's path and time).
        dialogos.roteiro.Limpa();
        ComandoSalva();
        EXPECT_TRUE(Tipos().empty());
        EXPECT_EQ(RedeAlterada, 0);
        EXPECT_TRUE(LeArquivoInteiro(a).substr(128) == bytesA.substr(128));
    }
}

TEST_F(ComandosImagem_, NovoComImagemNuncaGravaNoArquivoDaRedeAberta)
{
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoNovoComImagem();
    EXPECT_EQ(Ids(), (std::vector<int>{static_cast<int>(Msg::SalvaRedeAtual), 0,
                                       static_cast<int>(Msg::MarqueDoisPontos)}));
    // The new network is in place before the first point.
    EXPECT_EQ(ArquivoRede, "");
    EXPECT_EQ(janela.titulo, TituloJanelaRede);
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
    EXPECT_EQ(fundo.Tamanho().Largura, 400);
    EXPECT_EQ(VistaPlanta.LarguraImagemBase, 6000);  // 400 px
    EXPECT_EQ(VistaPlanta.AlturaDesenho, 4500.0f);
    EXPECT_EQ(AreaTrabalho.PassoGrid, 0.0f);
    EXPECT_EQ(TemDXFRuas, 0);
    EXPECT_EQ(ArqDXFRuas, "");
    EXPECT_EQ(MarcandoPontos, -1);
    EXPECT_FALSE(janela.menus["mnzoomjan"]);
    EXPECT_TRUE(janela.menus["mnarqImpimir"]);

    // "Salva" while the points are picked asks for a name.
    dialogos.roteiro.Limpa();
    ComandoSalva();
    EXPECT_EQ(Tipos(), (std::vector<std::string>{"ArquivoParaSalvar"}));
    EXPECT_TRUE(AIntacto());

    Digita("7400000", "500000");
    GeorreferenciaImagem(1500, 3000);
    RedeAlterada = -1;  // an edit between the two points
    Digita("7401000", "501000");
    GeorreferenciaImagem(4500, 1500);
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(AreaTrabalho.OrigemE, 49950000);      // 1000 m over 3000 tw: x = 0 lies 500 m west
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 2000.0f);  // 6000 tw
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 3000.0f);  // 1000 m over 1500 tw, 4500 tw high
    EXPECT_EQ(AreaTrabalho.OrigemN, 739900000);     // the bottom edge 1500 tw (1000 m) below P1
    EXPECT_EQ(AreaTrabalho.PassoGrid, 300.0f);      // 6000 tw x 100 m / 2000 m
    EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_TRUE(janela.menus["mnzoomjan"]);
    EXPECT_TRUE(janela.menus["mnarqdxf"]);

    // "Sim" to "Salva rede atual?" after the picking asks for a name too.
    dialogos.roteiro.Limpa();
    dialogos.roteiro.Responde(Resposta::Sim);
    EXPECT_EQ(PerguntaSalvaRede(), 2);
    EXPECT_EQ(Tipos(), (std::vector<std::string>{"Mensagem", "ArquivoParaSalvar"}));
    EXPECT_TRUE(AIntacto());
}

TEST_F(ComandosImagem_, ImagemDeFundoMantemARedeEMarcaAlterada)
{
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoImagemDeFundo();
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ArquivoRede, a);
    EXPECT_EQ(TemDXFRuas, -1);                  // the drawings stay with the network
    EXPECT_EQ(AreaTrabalho.PassoGrid, 375.0f);
    Digita("7400000", "500000");
    GeorreferenciaImagem(1500, 3000);
    // Cancelled second point: the next click is point 2 again.
    QTimer::singleShot(0, [] {
        if (auto* f = qobject_cast<formcoord*>(QApplication::activeModalWidget())) f->Botcancok(1)->click();
    });
    GeorreferenciaImagem(3000, 2000);
    EXPECT_EQ(NumPontosMarcados, 1);
    Digita("7401000", "501000");
    GeorreferenciaImagem(4500, 1500);
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(SoImagemDeFundo, 0);
    EXPECT_EQ(AreaTrabalho.OrigemE, 49950000);
    EXPECT_EQ(RedeAlterada, -1);  // the network now lies on another work area
    // A later "Novo" cancelled keeps the georeferenced picture.
    dialogos.roteiro.Responde(Resposta::Cancela);
    ComandoNovo();
    EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
    EXPECT_EQ(VistaPlanta.LarguraDesenho, 6000.0f);
}

TEST_F(ComandosImagem_, PontosAbandonadosPeloNovoDevolvemAPlanta)
{
    for (const int pontos : {0, 1}) {
        SCOPED_TRACE(pontos);
        AbreA();
        FatorZoom = 2;  // zoomed in before the command
        VistaPlanta.LarguraImagemFundo = 9000;
        VistaPlanta.AlturaImagemFundo = 6000;
        RedeAlterada = -1;
        const PosicoesNaPlanta antes = Posicoes();
        dialogos.roteiro.Responde(Resposta::Nao);
        dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
        ComandoImagemDeFundo();
        ASSERT_EQ(MarcandoPontos, -1);
        if (pontos == 1) {
            Digita("7400000", "500000");
            GeorreferenciaImagem(1500, 3000);
            ASSERT_EQ(NumPontosMarcados, 1);
        }
        ASSERT_NE(Posicoes(), antes);
        dialogos.roteiro.Responde(Resposta::Cancela);  // "Salva rede atual?" of "Novo"
        ComandoNovo();
        EXPECT_EQ(Posicoes(), antes);
        EXPECT_EQ(ArquivoImagemFundo, pasta.Arquivo("velha.png"));
        EXPECT_EQ(VistaPlanta.LarguraImagemFundo, 9000);
        EXPECT_EQ(MarcandoPontos, 0);
        EXPECT_EQ(SoImagemDeFundo, 0);
        EXPECT_EQ(ArquivoRede, a);
        EXPECT_EQ(RedeAlterada, -1);
        EXPECT_TRUE(AIntacto());
    }
}

// A new network's picking abandoned ("Novo", Cancela) leaves it with no
// picture at all: none shown, none named, and the plan printable only for
// what it holds. "Imagem de fundo" turned down at its file dialog abandons
// nothing: the picking goes on over its picture.
TEST_F(ComandosImagem_, NovoComImagemAbandonadoFicaSemImagem)
{
    AbreA();
    RedeAlterada = 0;
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoNovoComImagem();
    ASSERT_EQ(MarcandoPontos, -1);
    EXPECT_TRUE(janela.menus["mnarqImpimir"]);
    ComandoImagemDeFundo();  // no file chosen
    EXPECT_EQ(MarcandoPontos, -1);
    EXPECT_EQ(ArquivoImagemFundo, pasta.Arquivo("foto.png"));
    EXPECT_EQ(fundo.Tamanho().Largura, 400);
    EXPECT_TRUE(janela.menus["mnarqImpimir"]);
    dialogos.roteiro.Responde(Resposta::Cancela);
    ComandoNovo();
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(ArquivoImagemFundo, "");
    EXPECT_EQ(ImagemFundoProjeto, "");
    EXPECT_FALSE(janela.menus["mnarqImpimir"]);
}

// A network read while the reference points are picked: the point taken was
// the old document's, so the redraw pass after the read draws no "P1" over
// the network read.
TEST_F(ComandosImagem_, LeituraDuranteAMarcacaoNaoDeixaAMarcaP1)
{
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoImagemDeFundo();
    ASSERT_EQ(MarcandoPontos, -1);
    Digita("7400000", "500000");
    GeorreferenciaImagem(1500, 3000);
    ASSERT_EQ(NumPontosMarcados, 1);
    dialogos.roteiro.Responde(Resposta::Nao);  // a's streets drawing is not there: not looked for
    ASSERT_TRUE(LeDocumento(a));
    // The picture that waited was the old document's: nothing of it is held for the network read.
    EXPECT_FALSE(ImagemDoDocumento.has_value());
    SuperficieGravadora superficie;
    RegistraCamadaPontosReferencia();
    RedesenhaPlanta();
    RegistraCamadaPontosReferencia(false);
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(NumPontosMarcados, 0);
    EXPECT_TRUE(superficie.textos.empty());
    EXPECT_TRUE(superficie.circulos.empty());
}

TEST_F(ComandosImagem_, EscolhaDaImagemComecaNaUltimaImagem)
{
    std::filesystem::create_directories(pasta.Arquivo("mapas"));
    struct Caso {
        std::string ultima, pasta;
    };
    const Caso casos[] = {
        {pasta.Arquivo("mapas") + "/velha.png", pasta.Arquivo("mapas")},
        {"", SemBarraFinal(DiretorioDados)},
    };
    for (const Caso& c : casos)
        for (const bool soImagem : {false, true}) {
            SCOPED_TRACE(c.ultima + (soImagem ? " (Imagem de fundo)" : " (Novo com imagem)"));
            dialogos.roteiro.Limpa();
            ArquivoImagemFundo = c.ultima;
            soImagem ? ComandoImagemDeFundo() : ComandoNovoComImagem();
            ASSERT_EQ(Tipos(), (std::vector<std::string>{"ArquivoParaAbrir"}));
            const RegistroDialogo& r = dialogos.roteiro.Registros()[0];
            EXPECT_EQ(r.titulo, "Lê Imagem de Fundo");
            EXPECT_EQ(r.pasta, c.pasta);
            EXPECT_EQ(r.nome, c.ultima);
            EXPECT_EQ(r.extensao, "BMP");
        }
}

} // namespace

TEST_F(ComandosImagem_, ImagemRetiradaPelaAreaDeTrabalhoFicaRetiradaEMarcada)
{
    // "Sim" to the picture's removal, then the work-area dialog cancelled:
    // the picture is gone from what the file would hold, so the network is changed.
    dialogos.roteiro.Responde(Resposta::Sim);
    QTimer::singleShot(0, [] {
        if (auto* d = QApplication::activeModalWidget()) d->close();
    });
    ComandoAreaDeTrabalho();
    EXPECT_TRUE(ImagemFundoProjeto.empty());
    EXPECT_TRUE(ArquivoImagemFundo.empty());
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_TRUE(AIntacto());
}

// "Imagem de fundo" on A, then a save before the second point, whichever
// way it is made: the file holds A's picture and work area, never the new
// picture on A's work area; with both points set, the new ones.
TEST_F(ComandosImagem_, SalvarDuranteAMarcacaoGravaImagemEAreaDaRede)
{
    struct Caso {
        const char* nome;
        std::function<std::string()> salva;  // the file written
    };
    const Caso casos[] = {
        {"Salva", [this] {
             ComandoSalva();
             return a;
         }},
        {"Salva como", [this] {
             dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("b.PRJ"), 1});
             int16_t status = 0;
             SalvaRedeComo(status);
             EXPECT_EQ(status, 6);
             return pasta.Arquivo("b.PRJ");
         }},
        {"Salva rede atual? Sim", [this] {
             dialogos.roteiro.Responde(Resposta::Sim);
             EXPECT_EQ(PerguntaSalvaRede(), 6);
             return a;
         }},
    };
    for (const Caso& c : casos)
        for (const int pontos : {0, 1}) {
            SCOPED_TRACE(std::string(c.nome) + ", pontos: " + std::to_string(pontos));
            AbreA();
            std::filesystem::remove(pasta.Arquivo("b.PRJ"));
            const ImagemNoArquivo deA = ImagemGravada(a);
            ASSERT_EQ(deA, ImagemNaMemoria(pasta.Arquivo("velha.png")));
            dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
            ComandoImagemDeFundo();
            ASSERT_EQ(MarcandoPontos, -1);
            ASSERT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
            if (pontos == 1) {
                Digita("7400000", "500000");
                GeorreferenciaImagem(1500, 3000);
                ASSERT_EQ(NumPontosMarcados, 1);
            }
            RedeAlterada = -1;
            const std::string salvo = c.salva();
            EXPECT_EQ(ImagemGravada(salvo), deA);
            // The picking goes on, on the new picture.
            EXPECT_EQ(MarcandoPontos, -1);
            EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
            EXPECT_EQ(fundo.Tamanho().Largura, 400);

            if (pontos == 0) {
                Digita("7400000", "500000");
                GeorreferenciaImagem(1500, 3000);
            }
            Digita("7401000", "501000");
            GeorreferenciaImagem(4500, 1500);
            ASSERT_EQ(MarcandoPontos, 0);
            EXPECT_EQ(RedeAlterada, -1);
            EXPECT_FALSE(ImagemDoDocumento.has_value());
            ArquivoRede = salvo;
            ComandoSalva();
            const ImagemNoArquivo nova = ImagemGravada(salvo);
            EXPECT_EQ(nova, ImagemNaMemoria(pasta.Arquivo("foto.png")));
            EXPECT_EQ(nova.OrigemE, 49950000);
            TearDown();
            SetUp();
        }
}

// A picking abandoned ("Novo" then "Cancela") puts the network's own
// picture and work area back: in memory, and so in what a save writes.
TEST_F(ComandosImagem_, MarcacaoAbandonadaDevolveImagemEAreaDaRede)
{
    const ImagemNoArquivo deA = ImagemGravada(a);
    const TipoAreaTrabalho areaA = AreaTrabalho;
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoImagemDeFundo();
    Digita("7400000", "500000");
    GeorreferenciaImagem(1500, 3000);
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Cancela);  // "Salva rede atual?" of "Novo"
    ComandoNovo();
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_FALSE(ImagemDoDocumento.has_value());
    EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("velha.png"));
    EXPECT_EQ(fundo.Tamanho().Largura, 300);
    EXPECT_EQ(AreaTrabalho.OrigemE, areaA.OrigemE);
    EXPECT_EQ(AreaTrabalho.PassoGrid, areaA.PassoGrid);
    ComandoSalva();
    EXPECT_EQ(ImagemGravada(a), deA);
}

// Commands that can run while the points are picked and touch the picture
// or the work area: each acts on the document's own, never writes the
// waiting picture, and leaves no picking half-ended.
TEST_F(ComandosImagem_, ComandosDuranteAMarcacaoNaoGravamAImagemPendente)
{
    struct Caso {
        const char* nome;
        bool soImagem;                  // the picking under way: "Imagem de fundo" or "Novo com imagem"
        std::function<void()> comando;
        bool marcando;                  // the picking still under way after the command
        bool comImagemDeA;              // the document keeps A's picture
        int16_t alterada;
    };
    const Caso casos[] = {
        {"Imagem de fundo, Área de trabalho cancelada", true,
         [this] {
             dialogos.roteiro.Responde(Resposta::Sim);
             QTimer::singleShot(0, [] {
                 if (auto* d = QApplication::activeModalWidget()) d->close();
             });
             ComandoAreaDeTrabalho();
         },
         false, false, -1},
        {"Imagem de fundo, Área de trabalho: Não", true,
         [this] {
             dialogos.roteiro.Responde(Resposta::Nao);
             ComandoAreaDeTrabalho();
         },
         true, true, 0},
        {"Novo com imagem, Área de trabalho cancelada", false,
         [this] {
             dialogos.roteiro.Responde(Resposta::Sim);
             QTimer::singleShot(0, [] {
                 if (auto* d = QApplication::activeModalWidget()) d->close();
             });
             ComandoAreaDeTrabalho();
         },
         false, false, 0},
        {"Novo com imagem, Novo cancelado", false,
         [this] {
             RedeAlterada = -1;
             dialogos.roteiro.Responde(Resposta::Cancela);
             ComandoNovo();
         },
         false, false, -1},
        {"Novo com imagem, Imagem de fundo cancelada", false,
         [] { ComandoImagemDeFundo(); },
         true, false, 0},
        {"Imagem de fundo, outra Imagem de fundo", true,
         [this] {
             dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("velha.png"), 1});
             ComandoImagemDeFundo();
         },
         true, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreA();
        const ImagemNoArquivo deA = ImagemGravada(a);
        dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
        c.soImagem ? ComandoImagemDeFundo() : ComandoNovoComImagem();
        ASSERT_EQ(MarcandoPontos, -1);
        c.comando();
        EXPECT_EQ(MarcandoPontos != 0, c.marcando);
        EXPECT_EQ(RedeAlterada, c.alterada);
        if (!c.marcando) {
            EXPECT_FALSE(ImagemDoDocumento.has_value());
            EXPECT_FALSE(TemPlantaAntesDaImagem());
            EXPECT_EQ(ImagemFundoProjeto.empty(), !c.comImagemDeA);
        }
        // Whatever is shown now, a save writes the document's own picture and work area.
        const ImagemNoArquivo gravada = SalvaComoB();
        if (c.comImagemDeA) {
            EXPECT_EQ(gravada, deA);
        } else if (c.soImagem) {
            EXPECT_EQ(gravada.Imagem, "");
            EXPECT_EQ(gravada.OrigemE, deA.OrigemE);
        } else {
            // The new network as "Novo" made it: no picture, a grid on its work area.
            EXPECT_EQ(gravada.Imagem, "");
            EXPECT_NE(gravada.PassoGrid, 0.0f);
            // The picture under the plan is the one still waiting for its points, or none.
            EXPECT_EQ(fundo.Tamanho().Largura, c.marcando ? 400 : 0);
        }
        TearDown();
        SetUp();
    }
}

// Another network read while the points are picked: what is saved then is
// that network's own picture and work area, nothing held for the one before.
TEST_F(ComandosImagem_, RedeLidaDuranteAMarcacaoGravaAsSuas)
{
    // C: A without its picture, on another work area.
    ImagemFundoProjeto.clear();
    AreaTrabalho.OrigemE = 12300000;
    const std::string c = pasta.Arquivo("c.PRJ");
    int16_t status = 0;
    GravaArquivoRede(c, status);
    ASSERT_EQ(status, 6);
    const ImagemNoArquivo deC = ImagemGravada(c);
    ASSERT_EQ(deC.Imagem, "");
    AbreA();

    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoImagemDeFundo();
    ASSERT_EQ(MarcandoPontos, -1);
    dialogos.roteiro.Responde(Resposta::Nao);  // C's streets drawing is not there: not looked for
    // Read on a plan as large as A's drawing, C takes the grid step of that
    // drawing, not the one its file holds.
    VistaPlanta.LarguraMaxJanela = 4500;
    VistaPlanta.AlturaMaxJanela = 3000;
    ASSERT_TRUE(LeDocumento(c));
    const std::string d = pasta.Arquivo("d.PRJ");
    dialogos.roteiro.Responde(ArquivoEscolhido{d, 1});
    SalvaRedeComo(status);
    ASSERT_EQ(status, 6);
    ImagemNoArquivo esperada = deC;
    esperada.PassoGrid = 750;  // 4500 tw x 100 m / 600 m
    EXPECT_EQ(ImagemGravada(d), esperada);
}

// "Traçado da rede" while the points are picked: what the user sets there
// stays, whether the network is then saved, the picking abandoned ("Novo"
// then "Cancela") or completed; the picture and the work area's place,
// extents and grid step the picking would change are held as they are.
TEST_F(ComandosImagem_, TracadoMudadoDuranteAMarcacaoFica)
{
    struct Mudanca {
        const char* nome;
        std::function<void(frtracado&)> faz;
        int32_t espacamento;
        float passoEmA;  // the grid step on A's drawing, 4500 tw over 600 m
        int16_t gridVisivel, camadaImagem;
    };
    const Mudanca mudancas[] = {
        {"espaçamento 100 -> 250", [](frtracado& d) { d.Textgrid()->setText(QStringLiteral("250")); }, 250, 1875,
         -1, -1},
        {"Sem Grid",
         [](frtracado& d) {
             for (auto* r : d.findChildren<QRadioButton*>())
                 if (r->text() == QStringLiteral("&Sem Grid")) r->setChecked(true);
         },
         100, 375, 0, -1},
        {"camada da imagem desligada", [](frtracado& d) { d.ChkLayer(0)->setChecked(false); }, 100, 375, -1, 0},
    };
    enum class Fim { Salva, Abandona, Conclui };
    const std::pair<Fim, const char*> fins[] = {
        {Fim::Salva, "salva"}, {Fim::Abandona, "abandonada"}, {Fim::Conclui, "concluída"}};
    for (const bool soImagem : {true, false})
        for (const Mudanca& m : mudancas)
            for (const auto& [fim, nomeFim] : fins) {
                SCOPED_TRACE(std::string(soImagem ? "Imagem de fundo, " : "Novo com imagem, ") + m.nome + ", " +
                             nomeFim);
                AbreA();
                const ImagemNoArquivo deA = ImagemGravada(a);
                dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
                soImagem ? ComandoImagemDeFundo() : ComandoNovoComImagem();
                ASSERT_EQ(MarcandoPontos, -1);
                {
                    frtracado d;
                    d.show();
                    m.faz(d);
                    QTest::mouseClick(d.Ok(), Qt::LeftButton);
                    ASSERT_EQ(d.result(), QDialog::Accepted);
                }
                ASSERT_EQ(AreaTrabalho.EspacamentoGrid, m.espacamento);
                ImagemNoArquivo esperada = deA;
                esperada.Imagem = soImagem ? deA.Imagem : "";
                esperada.PassoGrid = m.passoEmA;
                esperada.EspacamentoGrid = m.espacamento;
                if (fim == Fim::Abandona) {
                    RedeAlterada = -1;
                    dialogos.roteiro.Responde(Resposta::Cancela);  // "Salva rede atual?" of "Novo"
                    ComandoNovo();
                    ASSERT_EQ(MarcandoPontos, 0);
                    // The new network takes the drawing of its own work area again.
                    if (!soImagem)
                        esperada.PassoGrid =
                            CalculaPassoGrid(VistaPlanta.LarguraDesenho, m.espacamento, deA.ComprimentoE);
                } else if (fim == Fim::Conclui) {
                    Digita("7400000", "500000");
                    GeorreferenciaImagem(1500, 3000);
                    Digita("7401000", "501000");
                    GeorreferenciaImagem(4500, 1500);
                    ASSERT_EQ(MarcandoPontos, 0);
                    esperada = {pasta.Arquivo("foto.png"), 49950000, 739900000, 2000, 3000,
                                6000.0f * m.espacamento / 2000, m.espacamento};
                }
                EXPECT_EQ(SalvaComoB(), esperada);
                EXPECT_EQ(AreaTrabalho.EspacamentoGrid, m.espacamento);
                EXPECT_EQ(AreaTrabalho.GridVisivel, m.gridVisivel);
                EXPECT_EQ(OpcoesTracado.CamadaImagemFundo, m.camadaImagem);
                if (!m.camadaImagem) {
                    EXPECT_EQ(ArquivoImagemFundo, "");
                }
                if (fim == Fim::Salva) {
                    // The picking goes on, on the new picture.
                    EXPECT_EQ(MarcandoPontos, -1);
                    EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
                } else {
                    EXPECT_FALSE(ImagemDoDocumento.has_value());
                    EXPECT_EQ(ImagemFundoProjeto, esperada.Imagem);
                    EXPECT_EQ(ImagemNaMemoria(esperada.Imagem), esperada);
                }
                TearDown();
                SetUp();
            }
}

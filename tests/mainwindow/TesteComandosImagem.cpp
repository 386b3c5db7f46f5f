// The image commands from the menu to the end of the georeferencing, with a
// recording main window and scripted dialogs: a picture that cannot be read
// changes nothing; a new network on a picture and a picture under the
// present network, through both reference points.

#include "app/gui/ComandosImagem.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "mainwindow/gui/ImagemFundoQt.h"
#include "mainwindow/gui/formcoord.h"
#include "model/ControleBancoSeries.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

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
        std::string erro;
        ASSERT_TRUE(fundo.Carrega(pasta.Arquivo("velha.png"), erro));
        ArquivoImagemFundo = ImagemFundoProjeto = pasta.Arquivo("velha.png");
        VistaPlanta = {};
        VistaPlanta.LarguraImagemBase = 4500;
        VistaPlanta.AlturaImagemBase = 3000;
        VistaPlanta.LarguraDesenho = 4500;
        VistaPlanta.AlturaDesenho = 3000;
        AreaTrabalho = {};
        AreaTrabalho.PassoGrid = 375;
        AreaTrabalho.EspacamentoGrid = 100;
        TemDXFRuas = -1;
        RedeAlterada = 0;
        MarcandoPontos = 0;
        NumPontosMarcados = 0;
        FatorZoom = 1;
    }
    void TearDown() override
    {
        InstalaImagemFundoDaPlanta(nullptr);
        ControlaBancoSeries(2);
        ArquivoImagemFundo.clear();
        ImagemFundoProjeto.clear();
        MarcandoPontos = 0;
        TemDXFRuas = 0;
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
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    ImagemFundoQt fundo;
};

TEST_F(ComandosImagem_, ImagemIlegivelNaoMudaNada)
{
    for (const bool soImagem : {false, true}) {
        SCOPED_TRACE(soImagem ? "Imagem de fundo" : "Novo com imagem");
        dialogos.roteiro.Limpa();
        RedeAlterada = -1;
        dialogos.roteiro.Responde(Resposta::Nao);  // not saved
        dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("ruim.jpg"), 1});
        soImagem ? ComandoImagemDeFundo() : ComandoNovoComImagem();
        EXPECT_EQ(Ids(), (std::vector<int>{static_cast<int>(Msg::SalvaRedeAtual), 0,
                                           static_cast<int>(Msg::ErroLeituraImagem)}));
        EXPECT_EQ(dialogos.roteiro.Registros()[1].titulo, "Lê Imagem de Fundo");
        EXPECT_EQ(RedeAlterada, -1);  // the edits are still unsaved
        EXPECT_EQ(ArquivoImagemFundo, pasta.Arquivo("velha.png"));
        EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("velha.png"));
        EXPECT_EQ(fundo.Tamanho().Largura, 300);
        EXPECT_EQ(VistaPlanta.LarguraImagemBase, 4500);
        EXPECT_EQ(AreaTrabalho.PassoGrid, 375.0f);
        EXPECT_EQ(TemDXFRuas, -1);
        EXPECT_EQ(MarcandoPontos, 0);
    }
}

TEST_F(ComandosImagem_, NovoComImagemAteOsDoisPontos)
{
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoNovoComImagem();
    EXPECT_EQ(Ids(), (std::vector<int>{0, static_cast<int>(Msg::MarqueDoisPontos)}));
    EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
    EXPECT_EQ(VistaPlanta.LarguraImagemBase, 6000);  // 400 px
    EXPECT_EQ(VistaPlanta.AlturaDesenho, 4500.0f);
    EXPECT_EQ(AreaTrabalho.PassoGrid, 0.0f);
    EXPECT_EQ(TemDXFRuas, 0);
    EXPECT_EQ(MarcandoPontos, -1);
    EXPECT_FALSE(janela.menus["mnzoomjan"]);
    EXPECT_TRUE(janela.menus["mnarqImpimir"]);

    Digita("7400000", "500000");
    GeorreferenciaImagem(1500, 3000);
    Digita("7401000", "501000");
    GeorreferenciaImagem(4500, 1500);
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(AreaTrabalho.OrigemE, 49950000);      // 1000 m over 3000 tw: x = 0 lies 500 m west
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 2000.0f);  // 6000 tw
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 3000.0f);  // 1000 m over 1500 tw, 4500 tw high
    EXPECT_EQ(AreaTrabalho.OrigemN, 739900000);     // the bottom edge 1500 tw (1000 m) below P1
    EXPECT_EQ(AreaTrabalho.PassoGrid, 300.0f);      // 6000 tw x 100 m / 2000 m
    // The new network keeps the picture.
    EXPECT_EQ(ImagemFundoProjeto, pasta.Arquivo("foto.png"));
    EXPECT_EQ(fundo.Tamanho().Largura, 400);
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_TRUE(janela.menus["mnzoomjan"]);
    EXPECT_TRUE(janela.menus["mnarqdxf"]);
}

TEST_F(ComandosImagem_, ImagemDeFundoMantemARedeEMarcaAlterada)
{
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("foto.png"), 1});
    ComandoImagemDeFundo();
    EXPECT_EQ(RedeAlterada, -1);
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
}

} // namespace

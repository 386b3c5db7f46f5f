// A dialog handler that throws: the node dialog's Ok with an allocation
// failing at each power-of-two step. The event loop's guard interrupts it;
// the node is either as it was or wholly as typed, never half-written, and
// the message claims no restore.

#include "app/gui/AplicacaoDrox.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "dialogs/gui/PropNosSarj.h"
#include "model/ControleBancoSeries.h"
#include "platform/Win1252.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/FalhaDeAlocacao.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

TEST(GuardaDialogo, OkQueFalhaNaoDeixaONoPelaMetade)
{
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    dialogos.roteiro.esperaErroInesperado = true;
    JanelaGravadora janela;
    DiretorioDados = pasta.ComBarra();
    SeparadorDecimal = ".";
    ASSERT_TRUE(ControlaBancoSeries(0));
    AreaTrabalho = {};
    AreaTrabalho.ComprimentoE = 1000;
    AreaTrabalho.ComprimentoN = 1000;
    VistaPlanta.LarguraDesenho = 9000;
    VistaPlanta.AlturaDesenho = 9000;
    int falhas = 0;
    for (long n = 1;; n *= 2) {
        SCOPED_TRACE("alocação " + std::to_string(n));
        CriaRede(3, {{1, 2}, {2, 3}});
        Nos[2].CotaTerreno = 100;
        const TipoNo antes = Nos[2];
        RedeAlterada = 0;
        RedeIncerta = false;
        dialogos.roteiro.Limpa();
        PropNosSarj d(2);
        d.show();
        d.TextDad(0)->setText(QStringLiteral("NOVO"));
        d.TextDad(3)->setText(QStringLiteral("5"));
        QPushButton* ok = d.BtnOkCanc(0);
        AlocacoesAteFalhar = n;
        EntregaProtegida(ok, [&] {
            ok->click();
            return true;
        });
        const bool falhou = AlocacoesAteFalhar == 0;
        AlocacoesAteFalhar = 0;
        const TipoNo& depois = Nos[2];
        const bool comoAntes = depois.CotaTerreno == antes.CotaTerreno && depois.NomeNo == antes.NomeNo;
        const bool comoDigitado = depois.CotaTerreno == 5.0f && SemBrancos(depois.NomeNo.str()) == "NOVO";
        EXPECT_TRUE(comoAntes || comoDigitado) << depois.CotaTerreno << " " << depois.NomeNo.str();
        if (!falhou) {
            EXPECT_TRUE(comoDigitado);
            EXPECT_TRUE(dialogos.roteiro.Textos().empty());
            break;
        }
        ++falhas;
        for (const std::string& texto : dialogos.roteiro.Textos()) {
            EXPECT_EQ(texto.find("ficou como estava"), std::string::npos) << texto;
            EXPECT_NE(texto.find("O comando foi interrompido"), std::string::npos) << texto;
        }
        EXPECT_TRUE(RedeIncerta);
    }
    EXPECT_GT(falhas, 3);
    RedeIncerta = false;
    ControlaBancoSeries(2);
}

} // namespace

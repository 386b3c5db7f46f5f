// A paste into the point-table editor's sheet under the real C-library
// locales the program runs in, with the symbols it takes from them at
// start-up ("," decimal and "." grouping under pt_BR; "." and "," under C):
// a number pasted in the locale's grouped form is kept as the locale reads
// it, a grouping gone wrong is refused by the save, and what was typed reads
// as before.

#include "base/Mensagens.h"
#include "tests/dialogs/EditorDeTeste.h"

#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/NumerosDoLocale.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

const std::optional<float> Recusado;

SelecaoPlanilha NaCelula(int linha, int coluna) { return {linha, coluna, std::nullopt}; }
SelecaoPlanilha NoBloco(int l1, int c1, int l2, int c2) { return {l1, c1, BlocoPlanilha{l1, c1, l2, c2}}; }

// The save's refusal of a cell that holds no number.
std::string RecusaDaCelula(int linha, int coluna)
{
    return "Erro: Tipos incompatíveis na linha " + std::to_string(linha) + ", coluna " + std::to_string(coluna) +
           "\nBanco de dados em uso";
}

class ColagemNosLocales : public EditorParesTeste, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        EditorParesTeste::SetUp();
        locale_ = std::make_unique<LocaleDoProcesso>(GetParam());
        ASSERT_TRUE(locale_->Definido());
        SeparadorDecimal = Brasil() ? "," : ".";
        SeparadorLista = Brasil() ? ";" : ",";
        SeparadorMilhar = Brasil() ? "." : ",";
        Serie("T", {1, 2}, {10, 20});
    }
    void TearDown() override
    {
        EditorParesTeste::TearDown();
        SeparadorDecimal = ".";
        SeparadorLista = ",";
        SeparadorMilhar = ",";
        locale_.reset();
    }
    bool Brasil() const { return std::strcmp(GetParam(), "C") != 0; }

    // OK over the table "T": the question to write over it answered Sim
    // when the sheet reads. True when saved.
    bool Grava(bool esperaGravar)
    {
        if (esperaGravar) dialogos.roteiro.Responde(Resposta::Sim);
        return editor->Ok();
    }

    std::unique_ptr<LocaleDoProcesso> locale_;
};

} // namespace

// One text pasted into row 2's y: what the cell keeps, what the chart and
// the save read from it. Nothing pasted is ever read a thousand times too
// small, and a text no reading of the locale takes is refused by the save.
TEST_P(ColagemNosLocales, NumeroColadoNumaCelula)
{
    struct Caso {
        const char* colado;
        const char* brasil;  // what the cell keeps under pt_BR
        std::optional<float> valorBrasil;
        const char* c;  // and under C
        std::optional<float> valorC;
    };
    const Caso casos[] = {
        {"5.000", "5000", 5000.0f, "5.000", 5.0f},
        {"5.000,5", "5000,5", 5000.5f, "5.000,5", Recusado},
        {"1.234.567", "1234567", 1234567.0f, "1.234.567", Recusado},
        {"-5.000", "-5000", -5000.0f, "-5.000", -5.0f},
        {"1.234.5", "1.234.5", Recusado, "1.234.5", Recusado},
        {"5.000.", "5.000.", Recusado, "5.000.", Recusado},
        {"5.000e3", "5.000e3", Recusado, "5.000e3", 5000.0f},
        {"0.500", "0.500", 0.5f, "0.500", 0.5f},
        {"12.5", "12.5", 12.5f, "12.5", 12.5f},
        {" 2,5 ", " 2,5 ", 2.5f, " 2,5 ", 2.5f},
        {"5,000", "5,000", 5.0f, "5000", 5000.0f},
        {"5,000.5", "5,000.5", Recusado, "5000.5", 5000.5f},
        {"abc", "abc", Recusado, "abc", Recusado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.colado + "\"");
        dialogos.roteiro.Limpa();
        const std::vector<float> antes = Le("T").Y;
        ASSERT_TRUE(Abre("T"));
        area.texto = std::string(c.colado) + "\r\n";
        editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, NaCelula(2, 2));
        EXPECT_EQ(Texto(2, 2), Brasil() ? c.brasil : c.c);
        const std::optional<float> esperado = Brasil() ? c.valorBrasil : c.valorC;
        ASSERT_EQ(editor->PontosGrafico().size(), 2u);
        EXPECT_EQ(editor->PontosGrafico()[1].second, esperado.value_or(0.0f));
        EXPECT_EQ(Grava(esperado.has_value()), esperado.has_value());
        if (esperado) {
            EXPECT_EQ(Le("T").Y, (std::vector<float>{10, *esperado}));
        } else {
            EXPECT_EQ(Mensagens(), std::vector<std::string>{RecusaDaCelula(2, 2)});
            EXPECT_EQ(Le("T").Y, antes);
        }
    }
}

// Pasted rows of a spreadsheet that groups thousands, by each way a paste
// goes: into a selected block, laid out from a cell, and written into every
// cell of a block that was not selected as one.
TEST_P(ColagemNosLocales, BlocoColadoComMilhares)
{
    ASSERT_TRUE(Abre("T"));
    area.texto = Brasil() ? "3.000" : "3,000";
    editor->Cola(NoBloco(5, 1, 6, 2));
    EXPECT_EQ(Texto(6, 2), "3000");
    area.texto = Brasil() ? "1.000\t5.000\r\n2.000\t12.000,5\r\n" : "1,000\t5,000\r\n2,000\t12,000.5\r\n";
    editor->SelecionaBloco();
    editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, NoBloco(1, 1, 2, 2));
    editor->TeclaNaPlanilha(TeclaEditor::Ins, ComShift, NaCelula(3, 1));
    const std::string meio = Brasil() ? "12000,5" : "12000.5";
    EXPECT_EQ((std::vector<std::string>{Texto(1, 1), Texto(1, 2), Texto(2, 2), Texto(4, 1), Texto(4, 2)}),
              (std::vector<std::string>{"1000", "5000", meio, "2000", meio}));
    ASSERT_EQ(editor->PontosGrafico().size(), 6u);
    EXPECT_EQ(editor->PontosGrafico()[3], (std::pair<float, float>{2000.0f, 12000.5f}));
    ASSERT_TRUE(Grava(true));
    const TipoSerieBanco s = Le("T");
    EXPECT_EQ(s.X, (std::vector<float>{1000, 2000, 1000, 2000, 3000, 3000}));
    EXPECT_EQ(s.Y, (std::vector<float>{5000, 12000.5f, 5000, 12000.5f, 3000, 3000}));

    // A grouping gone wrong inside a block: the save names its cell.
    ASSERT_TRUE(Abre("T"));
    dialogos.roteiro.Limpa();
    area.texto = Brasil() ? "3\t3.000\r\n4\t4.000.5\r\n" : "3\t3,000\r\n4\t4,000,5\r\n";
    editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, NaCelula(3, 1));
    EXPECT_EQ(Texto(4, 2), Brasil() ? "4.000.5" : "4,000,5");
    EXPECT_FALSE(editor->Ok());
    EXPECT_EQ(Mensagens(), std::vector<std::string>{RecusaDaCelula(4, 2)});
}

// Typed text reads as it always has ("5.000" typed is five: the key filter
// never types a grouping symbol, so only a paste brings one); a cell whose
// paste was refused reads what is typed over it.
TEST_P(ColagemNosLocales, DigitadoLidoComoAntes)
{
    ASSERT_TRUE(Abre("T"));
    Celula(1, 2, "5.000");
    area.texto = Brasil() ? "5.000e3" : "1.234.5";
    editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, NaCelula(2, 2));
    EXPECT_EQ(editor->PontosGrafico()[0], (std::pair<float, float>{1.0f, 5.0f}));
    EXPECT_EQ(editor->PontosGrafico()[1], (std::pair<float, float>{2.0f, 0.0f}));
    EXPECT_FALSE(editor->Ok());
    EXPECT_EQ(Mensagens(), std::vector<std::string>{RecusaDaCelula(2, 2)});
    Celula(2, 2, Brasil() ? "5000,5" : "5000.5");
    ASSERT_TRUE(Grava(true));
    EXPECT_EQ(Le("T").Y, (std::vector<float>{5, 5000.5f}));
}

// The new maximum typed or pasted into "Opções"' input box, read as the
// locale reads a number: "5.000" under pt_BR makes room for 5000 rows, never
// cuts the sheet to 5; a text that is no number is refused by name and asked
// again, a number that is not whole asked again.
TEST_P(ColagemNosLocales, MaximoDeDadosLidoComoOLocaleLe)
{
    for (const TextoDeNumero& t : TextosDeNumero) {
        SCOPED_TRACE(t.texto);
        ASSERT_TRUE(Abre("T"));
        const int antes = editor->Planilha().MaximoLinhas();
        const std::optional<double> lido = Brasil() ? t.brasil : t.c;
        dialogos.roteiro.Limpa();
        dialogos.roteiro.Responde(std::string(t.texto));
        if (!lido) dialogos.roteiro.Responde(Resposta::Ok);
        dialogos.roteiro.Responde(std::monostate{});
        editor->MaximoDados();
        const bool inteiro = lido && *lido == std::floor(*lido);
        EXPECT_EQ(editor->Planilha().MaximoLinhas(), inteiro ? static_cast<int>(*lido) : antes);
        const auto& r = dialogos.roteiro.Registros();
        EXPECT_EQ(r.size(), inteiro ? 1u : lido ? 2u : 3u);
        if (!lido && r.size() == 3u) EXPECT_EQ(r[1].id, static_cast<int>(Msg::NumeroNaoReconhecido));
        editor.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ColagemNosLocales, ::testing::Values("C", "pt_BR.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::strcmp(i.param, "C") == 0 ? std::string("C") : std::string("ptBR");
                         });

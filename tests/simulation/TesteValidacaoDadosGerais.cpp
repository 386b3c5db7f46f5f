/*
 * Tests the checks on the general-data dialog's texts. A table of cases each changes one or two
 * fields of an accepted set, then expects the outcome, the field blamed and, when one is given,
 * the exact message. The first failing field in the dialog's order decides. Further tests check
 * that answering yes to the short-interval question stores the parsed fields, with the rest taken
 * from the current data, and that checks on stored values follow the same order.
 */
#include "simulation/ValidacaoDadosGerais.h"

#include <gtest/gtest.h>

namespace {

// Texts every check accepts, with commas as decimal marks; each case changes one or two fields
// from here.
TextosDadosGerais Validos()
{
    TextosDadosGerais t;
    t.Intervalo = "1,000";
    t.Periodo = "100";
    t.CN = "65";
    t.Tc = "1,000";
    t.Velocidade = "1,00";
    t.Duracao = "1,0";
    return t;
}

// One case: the change made to the valid texts, the outcome and field expected, and the message,
// which an empty string leaves unchecked.
struct CasoDadosGerais {
    const char* descricao;
    void (*muda)(TextosDadosGerais&);
    AvaliacaoDadosGerais avaliacao;
    CampoDadosGerais campo;
    std::string mensagem;
};

// Ending of every conversion-error message, after the error's own name.
const std::string Sufixo = ". Verifique erros de digitação e valores fora dos limites.";

} // namespace

class ChecagensDadosGerais : public testing::TestWithParam<CasoDadosGerais> {};

TEST_P(ChecagensDadosGerais, NaOrdemDoDialogoComAMensagemExata)
{
    const CasoDadosGerais& c = GetParam();
    TextosDadosGerais t = Validos();
    c.muda(t);
    // Stored data at defaults, a comma as separator, and false as the last argument, so a short
    // interval stops at the question instead of being accepted.
    const ValidacaoDadosGerais v = ValidaDadosGerais(t, TipoDadosGerais{}, ",", false);
    EXPECT_EQ(v.avaliacao, c.avaliacao) << c.descricao;
    EXPECT_EQ(v.campo, c.campo) << c.descricao;
    if (!c.mensagem.empty()) {
        EXPECT_EQ(v.mensagem.Texto(), c.mensagem) << c.descricao;
    }
}

using A = AvaliacaoDadosGerais;
using C = CampoDadosGerais;

// Limits traced: an interval of 0,16 h is under 10 minutes (0,167 h) and asks, while 0.17 passes;
// the return period must reach 2, where 1,5 passes and 1 is refused; CN must lie from 1 to 99 and
// duration above 0 up to 48; 40000 overflows a 16-bit field; letters or an empty text fail
// conversion. With CN 0 and Tc "x" the CN refusal wins, so conversion and range are judged
// together, field by field.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagensDadosGerais,
    testing::Values(
        CasoDadosGerais{"validos", [](TextosDadosGerais&) {}, A::Aceita, C::Nenhum, ""},
        CasoDadosGerais{"dt 0", [](TextosDadosGerais& t) { t.Intervalo = "0"; }, A::Recusada, C::Intervalo,
                        "O intervalo de discretização dos cálculos deve ser maior do que zero."},
        CasoDadosGerais{"dt 0.17 sem pergunta", [](TextosDadosGerais& t) { t.Intervalo = "0.17"; }, A::Aceita,
                        C::Nenhum, ""},
        CasoDadosGerais{"dt 0,16 pergunta", [](TextosDadosGerais& t) { t.Intervalo = "0,16"; }, A::Pergunta,
                        C::Intervalo,
                        "O intervalo de discretização dos cálculos não deve ser menor do que 10 minutos "
                        "(0,167 h), porque a maioria das Equações IDF foram desenvolvidas para durações "
                        "superiores a esta. Se continuar, os valores de chuva estarão fora do intervalo de "
                        "validade das Equações IDF. Deseja continuar?"},
        CasoDadosGerais{"TR 1", [](TextosDadosGerais& t) { t.Periodo = "1"; }, A::Recusada, C::Periodo,
                        "O período de retorno da precipitação deve ser maior ou igual a dois anos."},
        CasoDadosGerais{"TR 2", [](TextosDadosGerais& t) { t.Periodo = "2"; }, A::Aceita, C::Nenhum, ""},
        CasoDadosGerais{"TR 1,5 arredonda a 2", [](TextosDadosGerais& t) { t.Periodo = "1,5"; }, A::Aceita,
                        C::Nenhum, ""},
        CasoDadosGerais{"CN 0", [](TextosDadosGerais& t) { t.CN = "0"; }, A::Recusada, C::CN,
                        "O CN deve ser maior do que zero e menor ou igual a 99."},
        CasoDadosGerais{"CN 100", [](TextosDadosGerais& t) { t.CN = "100"; }, A::Recusada, C::CN, ""},
        CasoDadosGerais{"CN 1", [](TextosDadosGerais& t) { t.CN = "1"; }, A::Aceita, C::Nenhum, ""},
        CasoDadosGerais{"CN 99", [](TextosDadosGerais& t) { t.CN = "99"; }, A::Aceita, C::Nenhum, ""},
        CasoDadosGerais{"Tc 0", [](TextosDadosGerais& t) { t.Tc = "0"; }, A::Recusada, C::Tc,
                        "O tempo de concentraçao deve ser maior do que zero."},
        CasoDadosGerais{"V -1", [](TextosDadosGerais& t) { t.Velocidade = "-1"; }, A::Recusada, C::Velocidade,
                        "A velocidade deve ser maior do que zero."},
        CasoDadosGerais{"D 48", [](TextosDadosGerais& t) { t.Duracao = "48"; }, A::Aceita, C::Nenhum, ""},
        CasoDadosGerais{"D 48,5", [](TextosDadosGerais& t) { t.Duracao = "48,5"; }, A::Recusada, C::Duracao,
                        "A duração da chuva deve ser maior do que zero e menor que 48horas."},
        CasoDadosGerais{"D 0", [](TextosDadosGerais& t) { t.Duracao = "0"; }, A::Recusada, C::Duracao, ""},
        CasoDadosGerais{"CN letras", [](TextosDadosGerais& t) { t.CN = "abc"; }, A::ErroConversao, C::CN,
                        "Tipos incompatíveis" + Sufixo},
        CasoDadosGerais{"TR fora de 16 bits", [](TextosDadosGerais& t) { t.Periodo = "40000"; },
                        A::ErroConversao, C::Periodo, "Estouro" + Sufixo},
        CasoDadosGerais{"vazio", [](TextosDadosGerais& t) { t.Tc = ""; }, A::ErroConversao, C::Tc,
                        "Tipos incompatíveis" + Sufixo},
        CasoDadosGerais{"primeira falha vence", [](TextosDadosGerais& t) { t.CN = "0"; t.Tc = "x"; },
                        A::Recusada, C::CN, ""}));

TEST(ValidaDadosGerais, SimNaPerguntaGuardaOIntervaloCurtoEOsCampos)
{
    TextosDadosGerais t = Validos();
    t.Intervalo = "0,16";
    t.Periodo = "25";
    t.ModeloDesagregacao = 1;
    t.FormulaTempoPico = 1;
    t.AplicaDuracao = 1;
    t.Duracao = "2,5";
    TipoDadosGerais atuais;
    atuais.MetodoHidrograma = 3;
    // True answers yes to the question: the 0,16 interval is kept, the chosen fields are copied,
    // and the hydrograph method, which is not among the texts, comes from the current data.
    const ValidacaoDadosGerais v = ValidaDadosGerais(t, atuais, ",", true);
    ASSERT_EQ(v.avaliacao, AvaliacaoDadosGerais::Aceita);
    EXPECT_EQ(v.dados.IntervaloCalculo, 0.16f);
    EXPECT_EQ(v.dados.PeriodoRetorno, 25);
    EXPECT_EQ(v.dados.ModeloDesagregacao, 1);
    EXPECT_EQ(v.dados.FormulaTempoPico, 1);
    EXPECT_EQ(v.dados.AplicaDuracao, 1);
    EXPECT_EQ(v.dados.DuracaoChuvaGeral, 2.5f);
    EXPECT_EQ(v.dados.MetodoHidrograma, 3);
}

TEST(VerificaDadosGerais, ValoresGuardadosNaMesmaOrdem)
{
    TipoDadosGerais d;
    EXPECT_EQ(VerificaDadosGerais(d).avaliacao, AvaliacaoDadosGerais::Aceita);
    d.IntervaloCalculo = 0;
    d.CNPadrao = 0;
    // With both interval and CN at 0, the interval is reported, being first in order.
    EXPECT_EQ(VerificaDadosGerais(d).campo, CampoDadosGerais::Intervalo);
    d.IntervaloCalculo = 0.05f;  // short steps are no fault once stored
    EXPECT_EQ(VerificaDadosGerais(d).campo, CampoDadosGerais::CN);
}

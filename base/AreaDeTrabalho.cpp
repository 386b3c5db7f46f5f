#include "base/AreaDeTrabalho.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"
#include "base/GlobaisPlanta.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "platform/Conversoes.h"
#include "platform/Dialogos.h"
#include "platform/NumeroEstrito.h"

#include <string>

namespace {

template <typename T>
T OuErro(const std::optional<T>& valor)
{
    if (!valor) throw ErroTransformacao();
    return *valor;
}

void OfereceEspacamentoRecomendado(TipoAreaTrabalho& area)
{
    const auto r = EspacamentoRecomendado(area.ComprimentoE, area.ComprimentoN);
    if (!r || area.EspacamentoGrid >= *r) return;
    const std::string crlf = RetornoCarro + QuebraLinha;
    const std::string pergunta = "O valor definido para espaçamento do grid ("
        + std::to_string(area.EspacamentoGrid)
        + " metros) é menor do que o valor mínimo recomendado para esta área de trabalho." + crlf + crlf
        + "Usar valor recomendado (" + std::to_string(*r) + " metros)?";
    // The answer is read as the locale reads a number ("5.000" is 5000 where
    // "." groups); a text that is no number, a grouping gone wrong among
    // them, is refused by name and the question asked again. Cancel or an
    // emptied box keeps the old spacing, and so does a number beyond 32 bits.
    for (;;) {
        const auto resposta = Dialogo().EntradaTexto(pergunta, "Espaçamento do Grid", std::to_string(*r));
        if (!resposta || resposta->empty()) return;
        const auto numero = LeNumeroAgrupado(*resposta, SeparadorDecimal, SeparadorMilhar);
        if (!numero) {
            Mostra(Msg::NumeroNaoReconhecido, {*resposta});
            continue;
        }
        if (const auto novo = ArredondaInt32(*numero)) area.EspacamentoGrid = *novo;
        return;
    }
}

} // namespace

float ConverteXParaTela(int32_t x_cm)
{
    return OuErro(CalculaXParaTela(x_cm, AreaTrabalho.OrigemE, AreaTrabalho.ComprimentoE, VistaPlanta.LarguraDesenho));
}

float ConverteYParaTela(int32_t y_cm)
{
    return OuErro(CalculaYParaTela(y_cm, AreaTrabalho.OrigemN, AreaTrabalho.ComprimentoN, VistaPlanta.AlturaDesenho));
}

int32_t ConverteTelaParaX(float sx_tw)
{
    return OuErro(CalculaTelaParaX(sx_tw, AreaTrabalho.OrigemE, AreaTrabalho.ComprimentoE, VistaPlanta.LarguraDesenho));
}

int32_t ConverteTelaParaY(float sy_tw)
{
    return OuErro(CalculaTelaParaY(sy_tw, AreaTrabalho.OrigemN, AreaTrabalho.ComprimentoN, VistaPlanta.AlturaDesenho));
}

TipoAreaTrabalho AreaDeTrabalhoAjustada(TipoAreaTrabalho area, TamanhoDesenho& desenho)
{
    area.ComprimentoE = ComprimentoEValido(area.ComprimentoE);
    area.ComprimentoN = ComprimentoNValido(area.ComprimentoN);
    desenho = CalculaTamanhoDesenho(area.ComprimentoE, area.ComprimentoN, VistaPlanta.LarguraMaxJanela,
                                    VistaPlanta.AlturaMaxJanela);
    OfereceEspacamentoRecomendado(area);
    area.PassoGrid = CalculaPassoGrid(desenho.largura, area.EspacamentoGrid, area.ComprimentoE);
    return area;
}

void AjustaAreaDeTrabalho()
{
    TamanhoDesenho desenho;
    AreaTrabalho = AreaDeTrabalhoAjustada(AreaTrabalho, desenho);
    VistaPlanta.LarguraDesenho = desenho.largura;
    VistaPlanta.AlturaDesenho = desenho.altura;
}

namespace {
void (*aoAbandonarPontos)() = nullptr;
} // namespace

void DefineAoAbandonarPontos(void (*acao)()) { aoAbandonarPontos = acao; }

void AbandonaPontosMarcados()
{
    if (MarcandoPontos && aoAbandonarPontos) aoAbandonarPontos();
    MarcandoPontos = 0;
    NumPontosMarcados = 0;
    // The plan of before may come back at another zoom, and the entries the picking held are free.
    AtualizaMenus();
}

void LimpaEstadoDaPlanta()
{
    AbandonaPontosMarcados();
    DevolvePainel4();
    VoltaNivelRedesenhoNormal();
}

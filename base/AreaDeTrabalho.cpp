#include "base/AreaDeTrabalho.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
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

void OfereceEspacamentoRecomendado()
{
    const auto r = EspacamentoRecomendado(AreaTrabalho.ComprimentoE, AreaTrabalho.ComprimentoN);
    if (!r || AreaTrabalho.EspacamentoGrid >= *r) return;
    const std::string crlf = RetornoCarro + QuebraLinha;
    const std::string pergunta = "O valor definido para espaçamento do grid ("
        + std::to_string(AreaTrabalho.EspacamentoGrid)
        + " metros) é menor do que o valor mínimo recomendado para esta área de trabalho." + crlf + crlf
        + "Usar valor recomendado (" + std::to_string(*r) + " metros)?";
    const auto resposta = Dialogo().EntradaTexto(pergunta, "Espaçamento do Grid", std::to_string(*r));
    if (!resposta || resposta->empty()) return;
    // An answer that is no whole number within 32 bits keeps the old spacing.
    const auto numero = LeNumeroEstrito(*resposta, SeparadorDecimal);
    if (!numero) return;
    if (const auto novo = ArredondaInt32(*numero)) AreaTrabalho.EspacamentoGrid = *novo;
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

void AjustaAreaDeTrabalho()
{
    AreaTrabalho.ComprimentoE = ComprimentoEValido(AreaTrabalho.ComprimentoE);
    AreaTrabalho.ComprimentoN = ComprimentoNValido(AreaTrabalho.ComprimentoN);
    const TamanhoDesenho t = CalculaTamanhoDesenho(AreaTrabalho.ComprimentoE, AreaTrabalho.ComprimentoN,
                                                   VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    VistaPlanta.LarguraDesenho = t.largura;
    VistaPlanta.AlturaDesenho = t.altura;
    OfereceEspacamentoRecomendado();
    AreaTrabalho.PassoGrid = CalculaPassoGrid(VistaPlanta.LarguraDesenho, AreaTrabalho.EspacamentoGrid,
                                              AreaTrabalho.ComprimentoE);
}

namespace {
void (*aoAbandonarPontos)() = nullptr;
} // namespace

void DefineAoAbandonarPontos(void (*acao)()) { aoAbandonarPontos = acao; }

void LimpaEstadoDaPlanta()
{
    if (MarcandoPontos && aoAbandonarPontos) aoAbandonarPontos();
    MarcandoPontos = 0;
    NumPontosMarcados = 0;
    Janela().DefineTextoStatus(4, "");
    HabilitaMenu(Menu::mnarqImpimir, false);
    HabilitaMenu(Menu::mnarqVisualizar, false);
    VoltaNivelRedesenhoNormal();
}

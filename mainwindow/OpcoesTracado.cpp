/*
 * Moves the drawing options between the globals and the dialog's state. CarregaEstadoTracado fills
 * the state from AreaTrabalho and OpcoesTracado. EscolheEsquemaTracado asks for confirmation when
 * the layout scheme changes while reaches exist. AplicaEstadoTracado checks the grid text before
 * it changes anything, then writes every option back and asks for a full redraw. The changes it
 * writes mark the network changed, recompute the grid step and, when switching to the
 * georeferenced layout, drop results.
 */
#include "mainwindow/OpcoesTracado.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "base/TransicoesMenus.h"
#include "mainwindow/AreaTrabalhoAlterada.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"

#include <algorithm>

TipoEstadoTracado CarregaEstadoTracado()
{
    TipoEstadoTracado e;
    const TipoOpcoesTracado& o = OpcoesTracado;
    e.TextoGrid = std::to_string(AreaTrabalho.EspacamentoGrid);
    e.ComGrid = AreaTrabalho.GridVisivel == -1;
    // Lines-only wins over the names setting.
    e.Nomes = o.SoLinhas ? OpcaoNomes::SoLinhas : o.NomesVisiveis ? OpcaoNomes::ComNomes : OpcaoNomes::SemNomes;
    e.CamadaImagemFundo = o.CamadaImagemFundo != 0;
    e.CamadaHidrografia = o.CamadaHidrografia != 0;
    e.CamadaBacias = o.CamadaBacias != 0;
    e.Grosso = o.LarguraTraco == 2;
    const auto h = std::find(std::begin(CodigosHachura), std::end(CodigosHachura), o.Hachura);
    // A hatch code missing from the table shows as the first choice.
    e.Hachura = h == std::end(CodigosHachura) ? 0 : static_cast<int>(h - std::begin(CodigosHachura));
    e.Esquema = o.TracadoGeorreferenciado ? EsquemaGeorreferenciado : EsquemaEsquematico;
    return e;
}

int EscolheEsquemaTracado(int escolhido)
{
    // Without reaches nothing depends on the scheme, so no question is asked.
    if (NumBacias <= 0) return escolhido;
    const bool georreferenciado = OpcoesTracado.TracadoGeorreferenciado != 0;
    if (escolhido == EsquemaEsquematico && georreferenciado)
        return Mostra(Msg::MudaParaEsquematico) == Resposta::Sim ? escolhido : EsquemaGeorreferenciado;
    if (escolhido == EsquemaGeorreferenciado && !georreferenciado)
        return Mostra(Msg::MudaParaGeorreferenciado) == Resposta::Sim ? escolhido : EsquemaEsquematico;
    return escolhido;
}

bool AplicaEstadoTracado(const TipoEstadoTracado& e)
{
    // The box as it opened keeps the spacing held, also one past 16 bits
    // that "Área de trabalho..." gave.
    const bool intocado = e.TextoGrid == std::to_string(AreaTrabalho.EspacamentoGrid);
    const auto numero = LeNumeroEstrito(e.TextoGrid, SeparadorDecimal);
    const auto espacamento = numero ? ArredondaInt16(*numero) : std::nullopt;
    // Failing here returns before any global has changed.
    if (!intocado && !espacamento) {
        Mostra(Msg::EspacamentoGridInvalido);
        return false;
    }
    TipoOpcoesTracado& o = OpcoesTracado;
    // The snapshot lets MarcaRedeSeAreaMudou see whether spacing or step changed.
    const TipoAreaTrabalho antes = AreaTrabalho;
    // A negative spacing becomes 0, and DesenhaGrade then draws no grid.
    if (!intocado) AreaTrabalho.EspacamentoGrid = std::max<int16_t>(0, *espacamento);
    AreaTrabalho.PassoGrid =
        CalculaPassoGrid(VistaPlanta.LarguraDesenho, AreaTrabalho.EspacamentoGrid, AreaTrabalho.ComprimentoE);
    MarcaRedeSeAreaMudou(antes);
    // Lines-only leaves NomesVisiveis as it was.
    if (e.Nomes == OpcaoNomes::SoLinhas) {
        o.SoLinhas = -1;
    } else {
        o.NomesVisiveis = e.Nomes == OpcaoNomes::ComNomes ? -1 : 0;
        o.SoLinhas = 0;
    }
    o.LarguraTraco = e.Grosso ? 2 : 1;
    const int16_t novoEsquema = e.Esquema == EsquemaGeorreferenciado ? -1 : 0;
    // Only a switch to the georeferenced layout copies each reach's plan length into its
    // calculation length.
    if (novoEsquema && !o.TracadoGeorreferenciado && NumBacias > 0) {
        for (int i = 1; i <= NumBacias && i <= Bacias.Tamanho(); ++i)
            Bacias[i].ComprimentoCalculo = Bacias[i].ComprimentoPlanta;
        // The run's results were computed on the old lengths.
        ResultadosCarregados = 0;
        ExistemObservacoes = 0;
        InvalidaResultados();
    }
    // The layout is kept in the network file.
    if (novoEsquema != o.TracadoGeorreferenciado) RedeAlterada = -1;
    o.TracadoGeorreferenciado = novoEsquema;
    o.CamadaImagemFundo = e.CamadaImagemFundo ? -1 : 0;
    if (e.CamadaImagemFundo) {
        // The project picture comes back only when one was adopted.
        if (!ImagemFundoProjeto.empty()) ArquivoImagemFundo = ImagemFundoProjeto;
    } else {
        // The picture goes, the network keeps its name; the zoom stays.
        ArquivoImagemFundo.clear();
    }
    o.CamadaHidrografia = e.CamadaHidrografia ? -1 : 0;
    o.CamadaBacias = e.CamadaBacias ? -1 : 0;
    AreaTrabalho.GridVisivel = e.ComGrid ? -1 : 0;
    // A choice outside 0..3 takes the nearest end of the table.
    o.Hachura = CodigosHachura[std::clamp(e.Hachura, 0, 3)];
    // Level 2 clears the plan before drawing every layer.
    SolicitaRedesenho(2);
    return true;
}

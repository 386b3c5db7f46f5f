#include "editor/DivideTrecho.h"
#include "model/GeometriaTrecho.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "editor/AlteracaoRede.h"
#include "editor/ApagaTrechos.h"
#include "editor/ControlePlanta.h"
#include "editor/MarcasTrechos.h"
#include "model/ApagaTrechosDasTabelas.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"
#include "platform/Conversoes.h"

#include <cmath>
#include <exception>
#include <new>

namespace {

int16_t PrimeiroMarcado()
{
    for (int i = 1; i <= NumBacias; ++i)
        if (Bacias[i].Marcado) return static_cast<int16_t>(i);
    return 0;
}

// Midpoint and label point of reach t from its nodes.
void PosicionaRotulo(TipoBacia& t)
{
    t.MeioE = MeioCentimetros(Nos[t.NoInicial].CoordE, Nos[t.NoFinal].CoordE);
    t.MeioN = MeioCentimetros(Nos[t.NoInicial].CoordN, Nos[t.NoFinal].CoordN);
    t.XRotulo = ConverteXParaTela(t.MeioE);
    t.YRotulo = ConverteYParaTela(t.MeioN);
}

void Divide(int16_t i)
{
    const int16_t inicio = Bacias[i].NoInicial;
    const int16_t fim = Bacias[i].NoFinal;
    // Every value that can fail is worked out before a table changes.
    TipoNo no;
    no.CoordE = MeioCentimetros(Nos[inicio].CoordE, Nos[fim].CoordE);
    no.CoordN = MeioCentimetros(Nos[inicio].CoordN, Nos[fim].CoordN);
    no.XPlanta = ConverteXParaTela(no.CoordE);
    no.YPlanta = ConverteYParaTela(no.CoordN);
    no.ClasseNo = 1;
    no.NumTrechosNo = 1;
    no.CodigoNo = TextoCampo("TL", LarguraCodigoNo);
    // The two halves' label points lie between points already converted.
    ConverteXParaTela(MeioCentimetros(Nos[inicio].CoordE, no.CoordE));
    ConverteYParaTela(MeioCentimetros(Nos[inicio].CoordN, no.CoordN));
    ConverteXParaTela(MeioCentimetros(no.CoordE, Nos[fim].CoordE));
    ConverteYParaTela(MeioCentimetros(no.CoordN, Nos[fim].CoordN));

    AbreEspacoNaTabela(Nos, NumNos);
    ++NumNos;
    Nos[NumNos] = std::move(no);
    Nos[NumNos].IdNo = GeraNomeUnico(ElementoNo);
    Nos[NumNos].NomeNo = TextoCampo(Nos[NumNos].IdNo.str(), LarguraNomeNo);
    const int16_t novoNo = NumNos;

    AbreEspacoNaTabela(Bacias, NumBacias);
    ++NumBacias;
    LimpaBacia(NumBacias);
    TipoBacia& montante = Bacias[NumBacias];
    montante.NoInicial = inicio;
    montante.NoFinal = novoNo;
    montante.IdNoInicial = Nos[inicio].IdNo.str();
    montante.IdNoFinal = Nos[novoNo].IdNo.str();
    PosicionaRotulo(montante);
    montante.IdBacia = GeraNomeUnico(ElementoTrecho);

    TipoBacia& jusante = Bacias[i];
    jusante.NoInicial = novoNo;
    jusante.IdNoInicial = Nos[novoNo].IdNo.str();
    PosicionaRotulo(jusante);

    Bacias[NumBacias].ComprimentoPlanta = ComprimentoEntreNos(Nos[inicio], Nos[novoNo]);
    jusante.ComprimentoPlanta = ComprimentoEntreNos(Nos[novoNo], Nos[fim]);
    if (OpcoesTracado.TracadoGeorreferenciado) {
        Bacias[NumBacias].ComprimentoCalculo = Bacias[NumBacias].ComprimentoPlanta;
        jusante.ComprimentoCalculo = jusante.ComprimentoPlanta;
    } else {
        jusante.ComprimentoCalculo /= 2;
        Bacias[NumBacias].ComprimentoCalculo = jusante.ComprimentoCalculo;
    }
    const int16_t p = jusante.PoligonoBacia;
    if (p > 0 && p <= NumPoligonosArea && p <= PoligonosArea.Tamanho()) PoligonosArea[p].RioAtivo = 0;
    jusante.PoligonoBacia = 0;
    jusante.AreaPoligono = 0;
    jusante.AreaCalculo = 0;
    RegistraAlteracaoRede();
    // Nothing is marked: the erase only drops unused nodes and rebuilds the
    // rivers and classes (built once, by the clean-up, when the ids resolve).
    if (ResolveNosDosTrechos())
        LimpaNosSemTrechos();
    else
        MontaRios();
}

} // namespace

void DivideTrechoMarcado()
{
    TerminaRioEmTracado();
    const int16_t i = PrimeiroMarcado();
    if (i == 0) return;
    if (NumNos >= INT16_MAX || NumBacias >= INT16_MAX) return;
    const MenusSeguemMarcas menus;
    Bacias[i].Marcado = 0;
    --NumTrechosMarcados;
    if (Bacias[i].AreaCalculo > 0 || Bacias[i].PoligonoBacia != 0) {
        if (Mostra(Msg::ZeraBaciaDividida) != Resposta::Sim) {
            Bacias[i].Marcado = -1;
            ++NumTrechosMarcados;
            LimpaMarcasDosTrechos();
            return;
        }
    }
    try {
        Divide(i);
    } catch (const std::bad_alloc&) {
        // The tables may be half-changed: the command guard tells it and marks the network.
        throw;
    } catch (const std::exception& erro) {
        // A midpoint beyond the work area's range: nothing was changed yet.
        Mostra(Msg::ErroNaPlanta, {erro.what()});
    }
    SolicitaRedesenho(2);
}

/*
 * Turns two plan clicks and their typed world coordinates into the work area's origin and extents.
 * GeorreferenciaPonto stores each click, divided by the zoom, in the next slot of PontosMarcados
 * and asks for its coordinates through PerguntaCoordenadas. On the second point it calls
 * CalculaGeorreferencia and writes the result into AreaTrabalho. NumPontosMarcados is the shared
 * count: it is 0 before P1 and 1 after it, steps back by one on a cancel, and returns to 0 on a
 * refusal or on success.
 */
#include "mainwindow/Georreferencia.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"

#include <cmath>

// The east scale is linear in x and the north scale falls as y grows down the picture. Example:
// w=6000, x1=1000, x2=4000, east 1100 and 1400 m gives ComprimentoE=6000/3000*300=600 and
// OrigemE=(4000*1100-1000*1400)/3000=1000 m. Likewise h=4000, y1=1000, y2=3000, north 800 and 600
// m gives ComprimentoN=400 and OrigemN=600-1000/2000*200=500 m.
std::optional<TipoAreaGeorreferenciada> CalculaGeorreferencia(const TipoPontosMarcados& p, float largura,
                                                             float altura)
{
    // Metres as singles; the arithmetic in double (UTM metres times twips
    // run past a single's digits).
    const double e1 = static_cast<float>(p.E[1] / 100.0), e2 = static_cast<float>(p.E[2] / 100.0);
    const double n1 = static_cast<float>(p.N[1] / 100.0), n2 = static_cast<float>(p.N[2] / 100.0);
    const double x1 = p.X[1], x2 = p.X[2], y1 = p.Y[1], y2 = p.Y[2];
    const double w = largura, h = altura;
    // Equal x or y would divide by zero in every formula below.
    if (x2 == x1 || y2 == y1) return std::nullopt;
    const auto ce = ParaSingle(w / (x2 - x1) * (e2 - e1));
    const auto cn = ParaSingle(h / (y2 - y1) * (n1 - n2));
    const auto oe = PisoInt32((x2 * e1 - x1 * e2) / (x2 - x1));
    const auto on = PisoInt32(n2 - (h - y2) / (y2 - y1) * (n1 - n2));
    // Any conversion that gives nothing refuses the solve. The negated comparisons also refuse a
    // NaN extent.
    if (!ce || !cn || !oe || !on || !(*ce > 0) || !(*cn > 0)) return std::nullopt;
    const auto oeCm = ArredondaInt32(*oe * 100.0);
    const auto onCm = ArredondaInt32(*on * 100.0);
    if (!oeCm || !onCm) return std::nullopt;
    return TipoAreaGeorreferenciada{*oeCm, *onCm, *ce, *cn};
}

std::optional<int32_t> CentimetrosDigitados(const std::string& texto)
{
    const auto metros = LeNumeroEstrito(texto, SeparadorDecimal);
    if (!metros) return std::nullopt;
    return ArredondaInt32(*metros * 100.0);
}

namespace {

// Resetting the count to 0 makes the next click P1 again, and the redraw wipes the marks already
// shown.
DesfechoPonto Recusa(Msg mensagem)
{
    Mostra(mensagem);
    NumPontosMarcados = 0;
    SolicitaRedesenho(1);
    return DesfechoPonto::Recusado;
}

// Two clicks closer than this in x or in y make a segment the solve cannot use.
constexpr double DistanciaMinima = 0.01;

} // namespace

DesfechoPonto GeorreferenciaPonto(float x, float y, PerguntaCoordenadas& pergunta)
{
    // A zero coordinate counts as a click outside the window; the count is left as it was.
    if (x == 0 || y == 0) {
        Mostra(Msg::PontoForaDaJanela);
        SolicitaRedesenho(1);
        return DesfechoPonto::Recusado;
    }
    // A count left outside 0..1 cannot take another point.
    if (NumPontosMarcados < 0 || NumPontosMarcados > 1 || !(FatorZoom > 0))
        return Recusa(Msg::GeorreferenciaErrada);
    // Slots 1 and 2 hold the points, and slot 0 is unused.
    const int16_t n = static_cast<int16_t>(NumPontosMarcados + 1);
    NumPontosMarcados = n;
    // Stored at zoom 1, so a later zoom change does not move the marks, which are multiplied back
    // by FatorZoom when drawn.
    PontosMarcados.X[n] = x / FatorZoom;
    PontosMarcados.Y[n] = y / FatorZoom;
    if (n == 2
        && (std::fabs(PontosMarcados.X[1] - PontosMarcados.X[2]) < DistanciaMinima
            || std::fabs(PontosMarcados.Y[1] - PontosMarcados.Y[2]) < DistanciaMinima))
        return Recusa(Msg::SegmentoHorizontalOuVertical);
    // The new mark shows while its coordinates are asked.
    TimerP1P2 = -1;
    SolicitaRedesenho(1);
    const auto digitada = pergunta.Pergunta(n);
    if (!digitada) {
        // Stepping back lets the next click take the same slot again.
        NumPontosMarcados = static_cast<int16_t>(n - 1);
        return DesfechoPonto::Cancelado;
    }
    PontosMarcados.N[n] = digitada->N;
    PontosMarcados.E[n] = digitada->E;
    if (n == 1) return DesfechoPonto::PrimeiroPonto;
    // Equal east or north values would give a zero extent, so they get their own message before
    // the solve.
    if (PontosMarcados.E[1] == PontosMarcados.E[2] || PontosMarcados.N[1] == PontosMarcados.N[2])
        return Recusa(Msg::CoordenadasIguais);
    const auto area = CalculaGeorreferencia(PontosMarcados, VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho);
    if (!area) return Recusa(Msg::GeorreferenciaErrada);
    AreaTrabalho.OrigemE = area->OrigemE;
    AreaTrabalho.OrigemN = area->OrigemN;
    AreaTrabalho.ComprimentoE = area->ComprimentoE;
    AreaTrabalho.ComprimentoN = area->ComprimentoN;
    // Clearing both the count and MarcandoPontos ends the picking. The grid step follows from the
    // new east extent.
    NumPontosMarcados = 0;
    AreaTrabalho.PassoGrid =
        CalculaPassoGrid(VistaPlanta.LarguraDesenho, AreaTrabalho.EspacamentoGrid, area->ComprimentoE);
    MarcandoPontos = 0;
    return DesfechoPonto::Concluido;
}

#include "editor/DeslocaTrecho.h"

#include "base/AreaDeTrabalho.h"
#include "base/Espera.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"
#include "base/Redesenho.h"
#include "base/VistaJanela.h"
#include "editor/AlteracaoRede.h"
#include "editor/ControlePlanta.h"
#include "editor/GlobaisEditor.h"
#include "editor/MarcasTrechos.h"
#include "mainwindow/MarcasReferencia.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"

#include <array>
#include <cmath>
#include <exception>
#include <new>
#include <optional>

namespace {


struct Ponto {
    double x = 0, y = 0;
};

double Sinal(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The clicked points' marks on the plan, kept by every pass until the command ends.
void MarcaPontoClicado(float x, float y)
{
    NumPontosMarcados = NumPontosDesloca;
    PontosMarcados.X[NumPontosMarcados] = x;
    PontosMarcados.Y[NumPontosMarcados] = y;
    MarcasDeComando = -1;
    DesenhaPontosDeReferencia();
    Janela().AtualizaPlanta();
}

void EncerraComando(int16_t nivel)
{
    NumPontosDesloca = 0;
    NumPontosMarcados = 0;
    MarcasDeComando = 0;
    TimerP1P2 = 0;
    DesmarcaTrechos();
    SolicitaRedesenho(nivel);
    MostraVista(VistaJanela::Planta);
    // Last: an end interrupted before here is done again by the command guard.
    ModoDeslocaTrecho = 0;
    // The menus come back by what holds now, never by what held at the
    // start: the offset itself may have discarded the results.
    AtualizaMenus();
}

// The distance typed or pasted, read as the locale reads a number ("5.000"
// is 5000 where "." groups); nothing when the box was emptied or cancelled.
// A negative distance asks again; a text that is no number, a grouping gone
// wrong among them, throws.
std::optional<float> PedeDistancia()
{
    for (;;) {
        const auto resposta =
            Dialogo().EntradaTexto(TextoMensagem(Msg::DistanciaDeslocamento), NomeProduto, "0");
        if (!resposta || resposta->empty()) return std::nullopt;
        const auto d = LeNumeroAgrupado(*resposta, SeparadorDecimal, SeparadorMilhar);
        if (!d || !std::isfinite(*d) || std::fabs(*d) > 1e9) throw std::invalid_argument("distância");
        if (*d >= 0) return static_cast<float>(*d);
    }
}

Ponto Mundo(float xPlanta, float yPlanta)
{
    return {ConverteTelaParaX(xPlanta) / 100.0, ConverteTelaParaY(yPlanta) / 100.0};
}

int32_t Centimetros(double metros)
{
    const auto v = ArredondaInt32(metros * 100.0);
    if (!v) throw ErroTransformacao();
    return *v;
}

} // namespace

void IniciaDeslocaTrecho()
{
    // The command takes the plan's clicks: the zoom window or pan waiting
    // for them ends first, as a river being drawn does.
    EncerraModosVista();
    TerminaRioEmTracado();
    Janela().LimpaDistancia();
    ModoDeslocaTrecho = -1;
    NumPontosDesloca = 0;
    AtualizaMenus();
    MsgBox("Clique no ponto de referência.", Botoes::Ok, Icone::Nenhum, TituloAplicacao);
}

void ComandoDeslocaTrecho(float x, float y)
{
    try {
        if (x == 0 || y == 0) {
            Mostra(Msg::PontoInvalido);
            SolicitaRedesenho(1);
            return;
        }
        if (NumPontosDesloca >= 2) NumPontosDesloca = 0;
        PontosDeslocaX[NumPontosDesloca] = x / FatorZoom;
        PontosDeslocaY[NumPontosDesloca] = y / FatorZoom;
        ++NumPontosDesloca;
        if (NumPontosDesloca == 2) MarcandoPontos = 0;
        MarcaPontoClicado(PontosDeslocaX[NumPontosDesloca - 1], PontosDeslocaY[NumPontosDesloca - 1]);
        // The mark is painted before the box opens over the plan; clicks wait.
        AguardaSegundos(PausaAposMarca, false);
        if (NumPontosDesloca == 1) {
            Mostra(Msg::LadoDoDeslocamento);
            return;
        }
        if (const auto d = PedeDistancia()) {
            if (!DeslocaTrechoParalelo(*d)) throw std::invalid_argument("trecho");
            RegistraAlteracaoRede();
        }
        EncerraComando(2);
    } catch (const std::bad_alloc&) {
        // No data error: the command guard tells it and ends the command.
        throw;
    } catch (const std::exception&) {
        Mostra(Msg::ErroDadosDeslocamento);
        // The plan is cleared of the two points' marks, as at every end.
        EncerraComando(2);
    }
}

void AbandonaDeslocaTrecho()
{
    if (ModoDeslocaTrecho) EncerraComando(2);
}

void EncerraDeslocaTrechoAposFalha() noexcept
{
    if (!ModoDeslocaTrecho) return;
    try {
        EncerraComando(2);
    } catch (...) {
        // The menus could not all come back; the command's state ends all the same.
        ModoDeslocaTrecho = 0;
        NumPontosDesloca = 0;
        NumPontosMarcados = 0;
        MarcasDeComando = 0;
    }
}

bool DeslocaTrechoParalelo(float d)
{
    int16_t r = 0;
    for (int i = 1; i <= NumBacias && !r; ++i)
        if (Bacias[i].Marcado) r = static_cast<int16_t>(i);
    if (r == 0) return false;
    const std::array<int16_t, 2> nos = {Bacias[r].NoInicial, Bacias[r].NoFinal};
    for (const int16_t n : nos)
        if (n < 1 || n > NumNos) return false;
    const Ponto p1{Nos[nos[0]].CoordE / 100.0, Nos[nos[0]].CoordN / 100.0};
    const Ponto p2{Nos[nos[1]].CoordE / 100.0, Nos[nos[1]].CoordN / 100.0};
    if (p1.x == p2.x && p1.y == p2.y) return false;
    const Ponto b = Mundo(PontosDeslocaX[0], PontosDeslocaY[0]);
    const Ponto s = Mundo(PontosDeslocaX[1], PontosDeslocaY[1]);
    const bool vertical = p1.x == p2.x;
    const bool horizontal = !vertical && p1.y == p2.y;
    const double m = vertical ? Sinal(p1.y - p2.y) * 1e12 : horizontal ? 0.0 : (p1.y - p2.y) / (p1.x - p2.x);
    const double p = vertical || horizontal ? 0.0 : -1.0 / m;
    const double lado = Sinal(m * (s.x - b.x) - (s.y - b.y));
    const auto ladoDe = [&](const Ponto& q) { return Sinal(m * (q.x - b.x) - (q.y - b.y)); };

    std::array<TipoNo, 2> novos = {Nos[nos[0]], Nos[nos[1]]};
    for (std::size_t i = 0; i < 2; ++i) {
        const Ponto q = i == 0 ? p1 : p2;
        Ponto a, bb;
        if (vertical) {
            a = {b.x - d, q.y};
            bb = {b.x + d, q.y};
        } else if (horizontal) {
            a = {q.x, b.y + d};
            bb = {q.x, b.y - d};
        } else {
            const double X = (q.y - b.y + m * b.x - p * q.x) / (m - p);
            const double Y = m * (X - b.x) + b.y;
            const double c = std::sqrt(1.0 / (p * p + 1.0));
            a = {X - d * c, Y - p * d * c};
            bb = {X + d * c, Y + p * d * c};
        }
        const Ponto destino = ladoDe(a) == lado ? a : bb;
        novos[i].CoordE = Centimetros(destino.x);
        novos[i].CoordN = Centimetros(destino.y);
        novos[i].XPlanta = ConverteXParaTela(novos[i].CoordE);
        novos[i].YPlanta = ConverteYParaTela(novos[i].CoordN);
    }
    // Every value is known before the tables change.
    const auto no = [&](int16_t n) -> const TipoNo& { return n == nos[0] ? novos[0] : n == nos[1] ? novos[1] : Nos[n]; };
    std::vector<std::pair<int, TipoBacia>> trechos;
    for (int i = 1; i <= NumBacias; ++i) {
        TipoBacia t = Bacias[i];
        if (t.NoInicial != nos[0] && t.NoInicial != nos[1] && t.NoFinal != nos[0] && t.NoFinal != nos[1]) continue;
        if (t.NoInicial < 1 || t.NoInicial > NumNos || t.NoFinal < 1 || t.NoFinal > NumNos) continue;
        const TipoNo& a = no(t.NoInicial);
        const TipoNo& f = no(t.NoFinal);
        t.XRotulo = (a.XPlanta + f.XPlanta) / 2;
        t.YRotulo = (a.YPlanta + f.YPlanta) / 2;
        t.MeioE = Centimetros((a.CoordE + static_cast<double>(f.CoordE)) / 200.0);
        t.MeioN = Centimetros((a.CoordN + static_cast<double>(f.CoordN)) / 200.0);
        trechos.emplace_back(i, std::move(t));
    }
    Nos[nos[0]] = novos[0];
    Nos[nos[1]] = novos[1];
    for (auto& [i, t] : trechos) Bacias[i] = std::move(t);
    return true;
}

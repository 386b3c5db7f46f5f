/*
 * Draws the network layer on the plan surface, with model coordinates scaled by FatorZoom and text
 * and sprites placed at converted pixel positions. DesenhaRede uses NivelRedesenho to choose what
 * a pass draws, then resets it. Every element's index is checked against both its count and its
 * table size, and elements wholly outside the visible area plus a margin are skipped.
 * PreparaCanetaTrechos or PreparaCanetaNos sets the shared pen before each group.
 * RegistraCamadaRede attaches one static layer object to the plan's network position.
 */
#include "mainwindow/DesenhoRede.h"

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"
#include "mainwindow/IndicePlanta.h"
#include "mainwindow/SpritesPlanta.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace {

// How far a label reaches from its anchor, twips: a 40-character name to the
// right, a few pixels elsewhere. Elements wholly outside the viewport by more
// are not drawn: they would draw nothing.
constexpr float MargemDireita = 40 * 12 * 15;
// At 15 twips per pixel, this is 20 pixels; MargemDireita is 40 characters of 12 pixels each.
constexpr float Margem = 20 * 15;

std::string_view Aparado(const std::string& s)
{
    // An empty or all-blank string gives an empty view; otherwise leading and trailing spaces are
    // cut, so "  N1 " gives "N1".
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return std::string_view(s).substr(a, s.find_last_not_of(' ') - a + 1);
}

// Both the declared count and the table size bound the index, so a count larger than the table
// never reads past it.
bool NoValido(int i) { return i >= 1 && i <= NumNos && i <= Nos.Tamanho(); }
bool TrechoValido(int i)
{
    // A reach is valid only when both of its node indexes are.
    if (i < 1 || i > NumBacias || i > Bacias.Tamanho()) return false;
    return NoValido(Bacias[i].NoInicial) && NoValido(Bacias[i].NoFinal);
}

bool ForaDaVista(float xMin, float yMin, float xMax, float yMax)
{
    const SuperficiePlanta::Retangulo v = Superficie().AreaVisivel();
    // The wide margin lies on the view's left side: text runs rightwards from its anchor, so an
    // element left of the view can still reach into it.
    return xMax < v.Esquerda - MargemDireita || xMin > v.Direita + Margem || yMax < v.Topo - Margem
        || yMin > v.Baixo + Margem;
}

void IdDoTrecho(const TipoBacia& b)
{
    const float mx = b.XRotulo * FatorZoom, my = b.YRotulo * FatorZoom;
    // The offsets are added after zooming, so the id keeps the same distance from its label point
    // at every zoom.
    Superficie().Texto(PixelTexto(mx - 120), PixelTexto(my - 250), Aparado(b.IdBacia));
}

// Sector bounds are multiples of pi/8, computed in double and rounded to float so that they
// compare with the float angle.
float AnguloFloat(int k) { return static_cast<float>(k * std::numbers::pi / 8); }

} // namespace

// This is a bitwise test: it is true when a bit set in NomesVisiveis is clear in SoLinhas. For
// example, 0 and 1 give true, while 1 and 1 give false.
bool NomesDesenhados() { return (~OpcoesTracado.SoLinhas & OpcoesTracado.NomesVisiveis) != 0; }

void PreparaCanetaTrechos()
{
    TipoCaneta& c = Superficie().Caneta;
    c.Largura = OpcoesTracado.LarguraTraco;
    c.CorFrente = CorBasica(8);
    c.ModoDesenho = ModoCopiaCaneta;
}

void PreparaCanetaNos()
{
    // Nodes reuse the reach pen and add solid fill, so this call must come first.
    PreparaCanetaTrechos();
    Superficie().Caneta.EstiloPreenchimento = PreenchimentoSolido;
}

void DesenhaTrecho(int i, int c)
{
    if (!TrechoValido(i)) return;
    const TipoBacia& b = Bacias[i];
    const float f = FatorZoom;
    const float x1 = Nos[b.NoInicial].XPlanta * f, y1 = Nos[b.NoInicial].YPlanta * f;
    const float x2 = Nos[b.NoFinal].XPlanta * f, y2 = Nos[b.NoFinal].YPlanta * f;
    const float mx = b.XRotulo * f, my = b.YRotulo * f;
    // The culling box spans both nodes and the label point, plus 250 above the label for the id
    // text.
    if (ForaDaVista(std::min({x1, x2, mx}), std::min({y1, y2, my - 250}), std::max({x1, x2, mx}),
                    std::max({y1, y2, my})))
        return;
    const CorRGB cor = c == -1 ? (b.Marcado == 0 ? static_cast<CorRGB>(OpcoesTracado.CorRede) : CorBasica(11))
                               : CorBasica(c);
    SuperficiePlanta& s = Superficie();
    s.Linha(x1, y1, mx, my, cor);
    s.Linha(mx, my, x2, y2, cor);
    if (NomesDesenhados()) IdDoTrecho(b);
}

void CobreNoArrastado(int i)
{
    // With lines only, there are no rings or names to cover.
    if (!NoValido(i) || OpcoesTracado.SoLinhas) return;
    SuperficiePlanta& s = Superficie();
    const CorRGB branco = CorBasica(15);
    const bool nomes = OpcoesTracado.NomesVisiveis != 0;
    const TipoNo& no = Nos[i];
    const float x = no.XPlanta * FatorZoom, y = no.YPlanta * FatorZoom;
    // The ring and the unconfirmed-elevation cross; then the name.
    s.Caixa(x - 75, y - 75, x + 75, y + 75, branco, true);
    // The cover starts 90 right of the node and is as wide as the measured name.
    if (nomes) s.Caixa(x + 90, y + 45, x + 90 + s.LarguraTexto(Aparado(no.NomeNo)), y - 90, branco, true);
    // Every reach with this node at either end has its id and arrow area covered too.
    for (int t = 1; t <= NumBacias; ++t) {
        if (!TrechoValido(t) || (Bacias[t].NoInicial != i && Bacias[t].NoFinal != i)) continue;
        const TipoBacia& b = Bacias[t];
        const float lx = b.XRotulo * FatorZoom, ly = b.YRotulo * FatorZoom;
        if (nomes) s.Caixa(lx - 120, ly - 250, lx - 120 + s.LarguraTexto(Aparado(b.IdBacia)), ly - 120, branco, true);
        s.Caixa(lx - 120, ly - 90, lx + 90, ly + 75, branco, true);  // the flow arrow
    }
}

void DesenhaNo(int i)
{
    if (!NoValido(i)) return;
    const TipoNo& no = Nos[i];
    const float px = no.XPlanta * FatorZoom, py = no.YPlanta * FatorZoom;
    if (ForaDaVista(px - 150, py - 150, px + 150, py + 150)) return;
    SuperficiePlanta& s = Superficie();
    if (OpcoesTracado.SoLinhas == 0) {
        // Node types outside 0..2 use the cell of type 0.
        const int tipo = no.TipoDoNo >= 0 && no.TipoDoNo <= 2 ? no.TipoDoNo : 0;
        s.CopiaBloco(PicSarj(), CelulaNoX[tipo], CelulaNoY, LadoCelulaNo, LadoCelulaNo, PixelSprite(px) - 4,
                     PixelSprite(py) - 4);
    }
    if (NomesDesenhados()) s.Texto(PixelTexto(px + 90), PixelTexto(py - 90), Aparado(no.NomeNo));
    // The cross is drawn whenever CotaConfirmada is not -1, at pen width 2; the pen width is
    // restored afterwards.
    if (no.CotaConfirmada != -1) {
        const int16_t largura = s.Caneta.Largura;
        s.Caneta.Largura = 2;
        s.Linha(px - 75, py - 75, px + 75, py + 75, CorBasica(12));
        s.Linha(px - 75, py + 75, px + 75, py - 75, CorBasica(12));
        s.Caneta.Largura = largura;
    }
}

float AnguloDaSeta(float dx, float dy)
{
    const float pi = std::numbers::pi_v<float>;
    // A near-vertical direction (|dx| < 1 twip) avoids dividing by a tiny dx: pi/2 when dy ≥ 0,
    // 3pi/2 otherwise.
    if (std::fabs(dx) < 1) return dy >= 0 ? pi / 2 : 3 * pi / 2;
    const float a = std::atan(dy / dx);
    // When dx < 0, atan gives a value in (-pi/2, pi/2), and adding pi moves it to (pi/2, 3pi/2).
    if (dx < 0) return a + pi;
    // When dx > 0, a positive angle stays, while zero or a negative angle gains 2pi; so dy = 0
    // gives 2pi, not 0.
    return a > 0 ? a : a + 2 * pi;
}

TipoCelula CelulaDoAngulo(float a)
{
    // The first sector [0, pi/8] and the last [15pi/8, 2pi] share cell {26, 9}; the seven between
    // are pi/4 wide. For example, a = pi/4 falls in [pi/8, 3pi/8] and gives {26, 0}.
    static const TipoCelula celulas[9] = {{26, 9}, {26, 0}, {13, 0}, {0, 0}, {0, 9}, {0, 18}, {13, 18}, {26, 18}, {26, 9}};
    static const int limites[10] = {0, 1, 3, 5, 7, 9, 11, 13, 15, 16};
    for (int k = 0; k < 9; ++k)
        if (a >= AnguloFloat(limites[k]) && a <= AnguloFloat(limites[k + 1])) return celulas[k];
    // This is reached only for an angle outside [0, 2pi], such as NaN.
    return celulas[0];
}

void DesenhaSetasDeFluxo(int i)
{
    if (OpcoesTracado.SoLinhas != 0) return;
    SuperficiePlanta& s = Superficie();
    const CorRGB frente = s.Caneta.CorFrente;
    s.Caneta.CorFrente = CorBasica(0);
    // i = 0 walks every reach; any other value walks that reach only.
    const int primeiro = i == 0 ? 1 : i, ultimo = i == 0 ? NumBacias : i;
    for (int k = primeiro; k <= ultimo; ++k) {
        // A broken reach ends the arrows, as any failure of this pass does.
        if (k < 1 || k > NumBacias || k > Bacias.Tamanho() || !NoValido(Bacias[k].NoFinal)) break;
        const TipoBacia& b = Bacias[k];
        const float mx = b.XRotulo * FatorZoom, my = b.YRotulo * FatorZoom;
        if (ForaDaVista(mx - 150, my - 150, mx + 150, my + 150)) continue;
        const float ex = Nos[b.NoFinal].XPlanta * FatorZoom, ey = Nos[b.NoFinal].YPlanta * FatorZoom;
        // The y difference is label minus end node, the reverse of x, giving the y-up angle that
        // AnguloDaSeta expects.
        TipoCelula c = CelulaDoAngulo(AnguloDaSeta(ex - mx, my - ey));
        // A marked reach takes the arrow of the same direction from the marked set,
        // DeslocamentoSetasMarcadas further along the sheet.
        if (b.Marcado != 0) c.x += DeslocamentoSetasMarcadas;
        s.CopiaBloco(SetasSarj(), c.x, c.y, LarguraCelulaSeta, AlturaCelulaSeta, PixelSprite(mx) - 7,
                     PixelSprite(my) - 5);
    }
    // The foreground colour saved above is restored for the next drawing.
    s.Caneta.CorFrente = frente;
}

int16_t TrechoDosNos(int a, int b)
{
    // A linear scan; the lowest-numbered reach joining the two nodes wins.
    for (int i = 1; i <= NumBacias && i <= Bacias.Tamanho(); ++i) {
        const TipoBacia& t = Bacias[i];
        if ((t.NoInicial == a && t.NoFinal == b) || (t.NoInicial == b && t.NoFinal == a))
            return static_cast<int16_t>(i);
    }
    // The returned 0 makes DesenhaTrechosDoRio skip that pair.
    Mostra(Msg::ErroTrechoDosNos);
    return 0;
}

void DesenhaTrechosDoRio(int r, int c)
{
    if (r < 1 || r > NumRios || r > RiosDaRede.Tamanho()) return;
    const std::vector<int16_t>& nos = RiosDaRede[r].IndicesNosRio;
    // Consecutive node pairs of the river; a river with fewer than two nodes draws nothing.
    for (std::size_t k = 1; k < nos.size(); ++k) {
        const int16_t t = TrechoDosNos(nos[k - 1], nos[k]);
        if (t == 0) continue;
        DesenhaTrecho(t, c);
        DesenhaSetasDeFluxo(t);
    }
}

void DesenhaRede()
{
    JanelaPrincipal& janela = Janela();
    // The draw timer stops even when the plan is hidden; in that case the pass returns before
    // NivelRedesenho is reset.
    janela.ParaTimer(TimerJanela::DrawTimer);
    if (!janela.PlantaVisivel()) return;
    ReconstroiIndicePlanta();
    // Levels 1, 2 and 4 draw everything. Level 3 redraws nodes, arrows and ids over the existing
    // reach lines. Any other level draws nothing but is still reset.
    switch (NivelRedesenho) {
    case 1:
    case 2:
    case 4:
        PreparaCanetaTrechos();
        for (int i = 1; i <= NumBacias; ++i) DesenhaTrecho(i, -1);
        PreparaCanetaNos();
        for (int i = 1; i <= NumNos; ++i) DesenhaNo(i);
        DesenhaSetasDeFluxo(0);
        break;
    case 3:
        // With lines only, level 3 has nothing to redraw.
        if (OpcoesTracado.SoLinhas != 0) break;
        PreparaCanetaNos();
        for (int i = 1; i <= NumNos; ++i) DesenhaNo(i);
        DesenhaSetasDeFluxo(0);
        if (NomesDesenhados())
            for (int i = 1; i <= NumBacias; ++i)
                if (TrechoValido(i)) IdDoTrecho(Bacias[i]);
        break;
    default:
        break;
    }
    // A raised level therefore lasts for one visible pass only.
    NivelRedesenho = 1;
}

namespace {

class CamadaRede final : public CamadaPlanta {
public:
    void Desenha() override { DesenhaRede(); }
};

} // namespace

void RegistraCamadaRede(bool registra)
{
    // A single layer object serves the process; unregistering passes null for that position.
    static CamadaRede camada;
    RegistraCamadaPlanta(PosicaoCamada::Rede, registra ? &camada : nullptr);
}

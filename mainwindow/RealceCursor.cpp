/*
 * Highlights the node and reach under the pointer by redrawing their labels in place.
 * RealcaElementoSobCursor finds both through the plan indexes and runs one Passo for each. Passo
 * greys the label highlighted before, reddens the new one and sets the pointer shape. NoRealcado
 * and TrechoRealcado carry the highlight from one pointer move to the next.
 */
#include "mainwindow/RealceCursor.h"

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/SuperficiePlanta.h"
#include "mainwindow/DesenhoRede.h"
#include "mainwindow/IndicePlanta.h"

#include <string>
#include <string_view>

namespace {

// Returns a view into s without its leading and trailing spaces, so s must outlive it; an empty or
// all-blank string gives an empty view. E.g. "  N12 " gives a = 2, last = 4, so a length of 3,
// "N12".
std::string_view Aparado(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return std::string_view(s).substr(a, s.find_last_not_of(' ') - a + 1);
}

// The pen's foreground is put back afterwards, so drawing that follows keeps its own colour.
void Rotulo(int px, int py, const std::string& texto, int cor)
{
    SuperficiePlanta& s = Superficie();
    const CorRGB frente = s.Caneta.CorFrente;
    s.Caneta.CorFrente = CorBasica(cor);
    s.Texto(px, py, Aparado(texto));
    s.Caneta.CorFrente = frente;
}

void RotuloNo(int i, int cor)
{
    // Indices are 1-based and checked against both the count and the table's size, so a stale
    // highlight beyond either draws nothing.
    if (i < 1 || i > NumNos || i > Nos.Tamanho()) return;
    const TipoNo& no = Nos[i];
    Rotulo(PixelTexto(no.XPlanta * FatorZoom + 90), PixelTexto(no.YPlanta * FatorZoom - 90), no.NomeNo, cor);
}

void RotuloTrecho(int i, int cor)
{
    if (i < 1 || i > NumBacias || i > Bacias.Tamanho()) return;
    const TipoBacia& b = Bacias[i];
    Rotulo(PixelTexto(b.XRotulo * FatorZoom - 120), PixelTexto(b.YRotulo * FatorZoom - 250), b.IdBacia, cor);
}

// One of the two steps: `achado` under the pointer, `realcado` the one shown.
void Passo(int16_t achado, int16_t& realcado, void (*rotulo)(int, int), CursorPlanta cursor)
{
    JanelaPrincipal& janela = Janela();
    const bool nomes = NomesDesenhados();
    // Another element, or none (achado 0), under the pointer ends the old highlight: its label
    // goes back to grey and the pointer to the arrow.
    if (realcado > 0 && realcado != achado) {
        // With names not drawn there is no grey label to put back.
        if (nomes) rotulo(realcado, 8);
        janela.DefineCursorPlanta(CursorPlanta::Seta);
        realcado = 0;
    }
    // With achado equal to realcado, only this branch runs: the red label and the cursor are set
    // again.
    if (achado > 0 && nomes) {
        realcado = achado;
        rotulo(achado, 12);
        janela.DefineCursorPlanta(cursor);
    }
}

} // namespace

void RealcaElementoSobCursor(float x, float y)
{
    // Both searches run on every move, so a node and a reach can be highlighted together; one
    // refresh of the plan shows both steps.
    const int16_t n = ProcuraNoIndexado(x, y, FatorZoom);
    const int16_t t = ProcuraBaciaIndexada(x, y, FatorZoom);
    Passo(n, NoRealcado, RotuloNo, CursorPlanta::SetaNo);
    Passo(t, TrechoRealcado, RotuloTrecho, CursorPlanta::SetaRio);
    Janela().AtualizaPlanta();
}

void EsqueceRealce()
{
    NoRealcado = 0;
    TrechoRealcado = 0;
}

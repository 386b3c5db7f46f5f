/*
 * Picks the list a cell gets from ComandoPlanta and the column, places the list's form, decides
 * which keys open it, searches it by what was typed, and writes the pick. Each picked row goes
 * through ConfirmaTextoDaCelula, so it passes the same confirmation as a typed text.
 */
#include "sheets/ListasOpcoes.h"

#include "base/FiltrosTecla.h"
#include "base/GlobaisApp.h"
#include "base/TextosRede.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"

#include <algorithm>

namespace {

// Heights in twips: one item, the ceiling (ten items reach it, 10 × 225 = 2,250), and the fixed
// height of the three node kinds (3 × 225).
constexpr int AlturaItemTwips = 225;
constexpr int AlturaMaximaTwips = 2250;
constexpr int AlturaTiposTwips = 675;

TipoListaOpcoes ListaDaTabela(const char* tabela, const char* titulo)
{
    // Example: 4 names give 900 twips and 15 names give the ceiling of 2,250; a table without
    // names gives 0.
    TipoListaOpcoes l{titulo, NomesDaTabelaSeries(tabela), 0};
    l.AlturaTwips = std::min(AlturaMaximaTwips, AlturaItemTwips * static_cast<int>(l.Itens.size()));
    return l;
}

} // namespace

std::optional<TipoListaOpcoes> ListaDaCelula(int coluna, int linha)
{
    // The header row, and any row index at or below 0, has no list.
    if (linha <= 0) return std::nullopt;
    if (ComandoPlanta == "BP" && coluna == 5) return ListaDaTabela("Precip", "Precipitação");
    if (ComandoPlanta == "BP" && coluna == 6) {
        // The IDF column lists files rather than table rows, but it takes the same height rule.
        TipoListaOpcoes l{"Equações IDF", ArquivosIDFDaPasta(), 0};
        l.AlturaTwips = std::min(AlturaMaximaTwips, AlturaItemTwips * static_cast<int>(l.Itens.size()));
        return l;
    }
    if (ComandoPlanta == "NC" && coluna == 5) return ListaDaTabela("Qimport", "Vazão importada");
    if (ComandoPlanta == "NR" && coluna == 2)
        return TipoListaOpcoes{"Tipo do nó", {NomesTiposNo.begin(), NomesTiposNo.end()}, AlturaTiposTwips};
    if (ComandoPlanta == "NR" && (coluna == 4 || coluna == 7)) return ListaDaTabela("CotaVol", "Cota x Volume");
    if (ComandoPlanta == "NR" && (coluna == 5 || coluna == 8 || coluna == 9))
        return ListaDaTabela("CotaDesc", "Cota x Descarga");
    return std::nullopt;
}

PosicaoListaOpcoes PosicionaListaOpcoes(int x, int y, int alturaListaTwips, int alturaPainelTwips)
{
    // Example: with x = 5000 and y = 1000, the form opens at left 1235 and top 1800. With a
    // 900-twip list the form is 1230 high, so in a 2,800-twip panel it would end at 3030 and is
    // moved up to 1800 − 1230 + 450 = 1020.
    PosicaoListaOpcoes p{x - 240 - LarguraListaOpcoesTwips, y + 800};
    const int alturaForm = alturaListaTwips + MolduraListaOpcoesTwips;
    if (p.Topo + alturaForm > alturaPainelTwips) p.Topo = p.Topo - alturaForm + 450;
    if (p.Esquerda < 0) p.Esquerda = 0;
    return p;
}

bool TeclaAbreLista(int codigoTecla, int shift)
{
    if (codigoTecla < 0 || codigoTecla > 255) return false;
    // Ctrl+C and Ctrl+V are left to the clipboard only when Ctrl is the sole modifier (`shift`
    // exactly 2), and Shift+Insert only with Shift alone.
    if ((shift == 2 && (codigoTecla == 67 || codigoTecla == 86)) || (shift == 1 && codigoTecla == 45)) return false;
    return FiltraTeclaTexto(static_cast<int16_t>(codigoTecla));
}

bool ItemComecaCom(const std::string& item, std::string_view digitado)
{
    // Both sides are upper-cased as Win-1252 bytes, so the prefix test is a byte comparison; an
    // empty typed text matches every item.
    const std::string chave = MaiusculasWin1252(ParaWin1252(digitado));
    return MaiusculasWin1252(ParaWin1252(item)).compare(0, chave.size(), chave) == 0;
}

std::optional<std::size_t> ItemProcurado(const std::vector<std::string>& itens, std::string_view digitado)
{
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (ItemComecaCom(itens[i], digitado)) return i;
    return std::nullopt;
}

void GravaOpcaoDaLista(const std::string& item, int coluna, const TipoBloco& selecao)
{
    const std::string texto = SemBrancos(item);
    if (texto.empty()) return;
    // A selection whose last row is 0 covers its first row alone. The loop stops at the grid's
    // last row and skips cells the grid does not hold.
    const int ultima = selecao.linha2 > 0 ? selecao.linha2 : selecao.linha1;
    for (int l = selecao.linha1; l <= ultima && l <= PlanTrechoNo.Linhas(); ++l) {
        if (!PlanTrechoNo.Contem(coluna, l)) continue;
        // The text colour is set black before the confirmation, which may still refuse the text.
        PlanTrechoNo.Celula(coluna, l).Cor = CorPreta;
        ConfirmaTextoDaCelula(coluna, l, texto);
    }
}

TipoBloco AlvoDaLista(const TipoBloco& selecao, int coluna, int linha)
{
    const int ultima = selecao.linha2 > 0 ? selecao.linha2 : selecao.linha1;
    // The target is kept as the whole selection only when the clicked cell lies inside it;
    // otherwise it is a one-cell block.
    if (coluna >= selecao.coluna1 && coluna <= selecao.coluna2 && linha >= selecao.linha1 && linha <= ultima)
        return selecao;
    return {coluna, linha, coluna, linha};
}

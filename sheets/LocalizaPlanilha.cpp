/*
 * Finds text in the cells of the sheet on show, row by row and left to right, with case ignored
 * through Win-1252 upper-casing. LocalizaNaPlanilha stores the upper-cased key and the first hit
 * in LinhaLocalizada and ColunaLocalizada. LocalizaProximaNaPlanilha continues from that place and
 * wraps past the end.
 */
#include "sheets/LocalizaPlanilha.h"

#include "base/GlobaisApp.h"
#include "base/RegraMenus.h"
#include "base/Mensagens.h"
#include "base/TextosRede.h"
#include "platform/Win1252.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/VisaoPlanilhas.h"

namespace {

bool Contem(int coluna, int linha)
{
    // A substring test, so an empty key matches every cell.
    return MaiusculasWin1252(ParaWin1252(PlanTrechoNo.Celula(coluna, linha).Texto)).find(TextoLocalizado) != std::string::npos;
}

void Acerta(int coluna, int linha)
{
    LinhaLocalizada = linha;
    ColunaLocalizada = coluna;
    VisaoDasPlanilhas().AtivaCelula(coluna, linha);
}

} // namespace

bool LocalizaNaPlanilha(const std::string& texto)
{
    // Reset first, so a search without a hit leaves row 0 for find-next to start over from.
    LinhaLocalizada = 0;
    ColunaLocalizada = 0;
    TextoLocalizado = MaiusculasWin1252(ParaWin1252(texto));
    for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l) {
        for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c) {
            if (!Contem(c, l)) continue;
            Acerta(c, l);
            LocalizarProximaPossivel = true;
            AtualizaMenus();
            return true;
        }
    }
    LocalizarProximaPossivel = false;
    AtualizaMenus();
    Mostra(Msg::PlanilhaNaoEncontrado);
    return false;
}

bool LocalizaProximaNaPlanilha()
{
    // With no sheet code on show there is nothing to scan and nothing is shown.
    if (SemBrancos(ComandoPlanta).empty()) return false;
    const int linhas = PlanTrechoNo.Linhas();
    const int colunas = PlanTrechoNo.Colunas();
    const long long celulas = static_cast<long long>(linhas) * colunas;
    int l = LinhaLocalizada;
    int c = ColunaLocalizada;
    // Every cell once at most: a start outside the sheet cannot keep the scan going.
    for (long long passo = 0; passo < celulas; ++passo) {
        // Past the last column the scan goes to column 1 of the next row, and past the last row
        // (or from row 0) it goes to row 1. After rows × columns steps it lands on the start cell,
        // so the current hit is found again only when no other cell holds the text.
        if (++c > colunas) {
            c = 1;
            l = l >= linhas || l < 1 ? 1 : l + 1;
        }
        if (l < 1 || l > linhas) l = 1;
        if (Contem(c, l)) {
            Acerta(c, l);
            return true;
        }
    }
    Mostra(Msg::PlanilhaProximaNaoEncontrada);
    return false;
}

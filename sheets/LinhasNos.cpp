#include "sheets/LinhasNos.h"

#include "base/GlobaisRede.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/Planilha.h"

#include <algorithm>
#include <vector>

namespace {

int16_t NoValido(int16_t no) { return no >= 1 && no <= NumNos ? no : int16_t{0}; }

// What a fill of the row map also records, so that an edited cell finds the
// node's other rows and its reaches without scanning the sheet: the rows of
// each node in ascending order, and the reach of each row.
struct TipoIndiceLinhas {
    std::vector<std::vector<int>> linhasDoNo;  // [no]: rows that show it
    std::vector<int16_t> trechoDaLinha;        // [linha - 1]: reach of the row
};
TipoIndiceLinhas Indice;

} // namespace

const std::vector<int>& LinhasDoNo(int16_t no)
{
    static const std::vector<int> nenhuma;
    if (no < 1 || static_cast<std::size_t>(no) >= Indice.linhasDoNo.size()) return nenhuma;
    return Indice.linhasDoNo[static_cast<std::size_t>(no)];
}

void MontaLinhasNos()
{
    const int linhas = 2 * static_cast<int>(NumBacias);
    LinhasNos.Redimensiona(linhas);
    const std::vector<int16_t> trechos = TrechosEmOrdem();
    Indice.linhasDoNo.assign(static_cast<std::size_t>(std::max<int>(NumNos, 0)) + 1, {});
    Indice.trechoDaLinha.assign(static_cast<std::size_t>(linhas), 0);
    for (int k = 1; k <= NumBacias; ++k) {
        const int16_t t = trechos[static_cast<std::size_t>(k - 1)];
        const TipoBacia& b = Bacias[t];
        for (const int linha : {2 * k - 1, 2 * k}) {
            const int16_t no = NoValido(linha % 2 ? b.NoInicial : b.NoFinal);
            LinhasNos[linha] = no;
            Indice.trechoDaLinha[static_cast<std::size_t>(linha - 1)] = t;
            if (no != 0) Indice.linhasDoNo[static_cast<std::size_t>(no)].push_back(linha);
        }
        if (2 * k < linhas) PlanTrechoNo.DefineBordaInferior(2 * k, true);
    }
}

void RepeteNasLinhasDoNo(int16_t no, int coluna, int linhaEditada, const std::string& texto)
{
    const int n = std::min(LinhasNos.Tamanho(), PlanTrechoNo.Linhas());
    for (const int i : LinhasDoNo(no))
        if (i <= n && LinhasNos[i] == no && i != linhaEditada) EscreveCelulaCentrada(PlanTrechoNo, coluna, i, texto);
}

std::vector<int16_t> TrechosDoNo(int16_t no)
{
    std::vector<int16_t> trechos;
    for (const int i : LinhasDoNo(no))
        if (static_cast<std::size_t>(i) <= Indice.trechoDaLinha.size())
            trechos.push_back(Indice.trechoDaLinha[static_cast<std::size_t>(i - 1)]);
    std::sort(trechos.begin(), trechos.end());
    trechos.erase(std::unique(trechos.begin(), trechos.end()), trechos.end());
    return trechos;
}

int16_t NoDaLinha(int linha)
{
    return linha >= 1 && linha <= LinhasNos.Tamanho() ? LinhasNos[linha] : int16_t{0};
}

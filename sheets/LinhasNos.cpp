#include "sheets/LinhasNos.h"

#include "base/GlobaisRede.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/Planilha.h"

#include <algorithm>
#include <vector>

namespace {

int16_t NoValido(int16_t no) { return no >= 1 && no <= NumNos ? no : int16_t{0}; }

} // namespace

void MontaLinhasNos()
{
    const int linhas = 2 * static_cast<int>(NumBacias);
    LinhasNos.Redimensiona(linhas);
    const std::vector<int16_t> trechos = TrechosEmOrdem();
    for (int k = 1; k <= NumBacias; ++k) {
        const TipoBacia& b = Bacias[trechos[static_cast<std::size_t>(k - 1)]];
        LinhasNos[2 * k - 1] = NoValido(b.NoInicial);
        LinhasNos[2 * k] = NoValido(b.NoFinal);
        if (2 * k < linhas) PlanTrechoNo.DefineBordaInferior(2 * k, true);
    }
}

void RepeteNasLinhasDoNo(int16_t no, int coluna, int linhaEditada, const std::string& texto)
{
    const int n = std::min(LinhasNos.Tamanho(), PlanTrechoNo.Linhas());
    for (int i = 1; i <= n; ++i)
        if (LinhasNos[i] == no && i != linhaEditada) EscreveCelulaCentrada(PlanTrechoNo, coluna, i, texto);
}

int16_t NoDaLinha(int linha)
{
    return linha >= 1 && linha <= LinhasNos.Tamanho() ? LinhasNos[linha] : int16_t{0};
}

#include "simulation/ExcessoEHidrograma.h"

#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "simulation/AndamentoCalculo.h"
#include "simulation/ChuvaExcedenteSCS.h"
#include "base/GlobaisCalculo.h"
#include "simulation/HidrogramaUnitarioSCS.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/MensagensCalculo.h"

#include <algorithm>
#include <span>

namespace {

std::span<const float> Serie(const TabelaUm<float>& t, int n)
{
    return {t.Dados(), static_cast<std::size_t>(std::clamp(n, 0, t.Tamanho()))};
}

float CNDaBacia(const TipoBacia& bacia) { return bacia.CN != 0 ? bacia.CN : DadosGerais.CNPadrao; }

} // namespace

DesfechoCalculo CalculaChuvaExcedente()
{
    if (DadosGerais.MetodoChuvaExcedente != 0) return DesfechoCalculo::Concluido;
    for (int16_t i = 1; i <= NumBacias; ++i) {
        if (!ProssegueCalculo()) return DesfechoCalculo::Cancelado;
        const int16_t b = OrdemCalculo[i];
        if (b < 1) continue;
        TipoResultadoBacia& r = ResultadosBacias[b];
        if (r.NumPassosChuva <= 0) continue;
        const TipoBacia& bacia = Bacias[b];
        const auto chuva = Serie(r.ChuvaTotal, r.NumPassosChuva);
        const std::vector<float> excesso = CalculaExcessoSCS(chuva, CNDaBacia(bacia), bacia.Aimp, bacia.Adir);
        r.ChuvaExcedente.Redimensiona(static_cast<int>(excesso.size()));
        std::copy(excesso.begin(), excesso.end(), r.ChuvaExcedente.Dados());
        r.CNEquivalente = CNEquivalenteDaBacia(chuva, excesso, CNDaBacia(bacia), bacia.Aimp);
    }
    return DesfechoCalculo::Concluido;
}

DesfechoCalculo CalculaHidrogramaSCS()
{
    if (DadosGerais.MetodoHidrograma != 0) return DesfechoCalculo::Concluido;
    const float dt = DadosGerais.IntervaloCalculo;
    for (int16_t i = 1; i <= NumBacias; ++i) {
        if (!ProssegueCalculo()) return DesfechoCalculo::Cancelado;
        const int16_t b = OrdemCalculo[i];
        if (b < 1) continue;
        TipoResultadoBacia& r = ResultadosBacias[b];
        if (r.NumPassosChuva <= 0) continue;
        const TipoBacia& bacia = Bacias[b];
        const float tc = bacia.Tc > 0.0f ? bacia.Tc : DadosGerais.TcPadrao;
        const float tp = CalculaTempoPico(tc, dt, DadosGerais.FormulaTempoPico);
        const int32_t L = ComprimentoHU(tp, dt, DadosGerais.FormulaTempoPico);
        if (L > MaximoPassos || r.NumPassosChuva + L - 1 > MaximoPassos)
            return FalhaCalculo(MensagemSerieLongaBacia(SemBrancos(bacia.IdBacia)));
        const std::vector<float> U = CalculaOrdenadasHU(bacia.AreaCalculo, tp, dt, DadosGerais.FormulaTempoPico);
        const std::vector<float> h = ConvoluiHidrograma(Serie(r.ChuvaExcedente, r.NumPassosChuva), U);
        r.NumPassosBacia = static_cast<int16_t>(h.size());
        r.HidrogramaBacia.Redimensiona(static_cast<int>(h.size()));
        std::copy(h.begin(), h.end(), r.HidrogramaBacia.Dados());
    }
    return DesfechoCalculo::Concluido;
}

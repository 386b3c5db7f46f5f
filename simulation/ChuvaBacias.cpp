#include "simulation/ChuvaBacias.h"

#include "base/Formatacao.h"
#include "base/GlobaisRede.h"
#include "simulation/HietogramasIDF.h"
#include "platform/Win1252.h"
#include "simulation/AndamentoCalculo.h"
#include "simulation/LeiturasDaRodada.h"
#include "simulation/ArquivoIDF.h"
#include "model/ControleBancoSeries.h"
#include "base/GlobaisCalculo.h"
#include "simulation/MensagensCalculo.h"
#include "simulation/TabelasPontos.h"

#include <algorithm>

DesfechoCalculo MontaHietogramaDaBacia(const TipoBacia& bacia, const std::string& arquivo)
{
    const TipoEquacaoIDF eq = EquacaoIDFAtual();
    const std::string id = SemBrancos(bacia.IdBacia);
    if (!TipoIDFSuportado(eq))
        return FalhaCalculo({Msg::IDFNaoSuportada, {id, arquivo}});
    const bool huff = DadosGerais.ModeloDesagregacao != 0;
    const TipoChaveTormenta chave{arquivo, bacia.DuracaoChuva, huff};
    if (const std::vector<float>* guardada = TormentaGuardada(chave, eq)) {
        HietogramaIDF = *guardada;
        NumPassosIDF = static_cast<int16_t>(HietogramaIDF.size());
        return DesfechoCalculo::Concluido;
    }
    // Past the duration where the equation's depth peaks (or where a second
    // coefficient set starts lower) a block storm would rain negative blocks
    // and a Huff storm less rain than a shorter one.
    if (ChuvaIDFDentroDosLimites(eq, bacia.DuracaoChuva, DadosGerais.IntervaloCalculo, huff))
        if (const auto crescente = DuracaoDeAlturaCrescente(eq, bacia.DuracaoChuva, DadosGerais.IntervaloCalculo,
                                                            DadosGerais.PeriodoRetorno, huff))
            return FalhaCalculo({Msg::IDFAlturaDecrescente, {id, arquivo, FormataComPreenchimento(*crescente, "0.00")}});
    if (!(huff ? MontaHietogramaHuff(bacia.DuracaoChuva) : MontaHietogramaBlocos(bacia.DuracaoChuva)))
        return FalhaCalculo({Msg::IDFForaDosLimites, {id, arquivo}});
    GuardaTormenta(chave, eq, HietogramaIDF);
    return DesfechoCalculo::Concluido;
}

namespace {

DesfechoCalculo ChuvaIDF(int16_t b)
{
    const TipoBacia& bacia = Bacias[b];
    const std::string arquivo = SemBrancos(bacia.NomeArquivoIDF);
    if (arquivo.empty()) return DesfechoCalculo::Concluido;
    // A file that cannot be read fails the run after the reader's message:
    // no basin takes another's storm.
    if (!LeArquivoIDF(arquivo, ModoIDFCompleto)) return DesfechoCalculo::Falhou;
    if (const DesfechoCalculo d = MontaHietogramaDaBacia(bacia, arquivo); d != DesfechoCalculo::Concluido) return d;
    TipoResultadoBacia& r = ResultadosBacias[b];
    r.NumPassosChuva = NumPassosIDF;
    r.ChuvaTotal.Redimensiona(NumPassosIDF);
    std::copy(HietogramaIDF.begin(), HietogramaIDF.end(), r.ChuvaTotal.Dados());
    return DesfechoCalculo::Concluido;
}

} // namespace

void AplicaDuracaoGeral()
{
    if (DadosGerais.AplicaDuracao != 1) return;
    // The network is not marked changed: the switch lives in the general data
    // and is applied again at every run, so nothing unsaved is at stake.
    for (int16_t i = 1; i <= NumBacias; ++i) Bacias[i].DuracaoChuva = DadosGerais.DuracaoChuvaGeral;
}

DesfechoCalculo MontaChuvaBacias()
{
    GaranteTabelaSeries("Precip");
    for (int16_t i = 1; i <= NumBacias; ++i) {
        if (!ProssegueCalculo()) return DesfechoCalculo::Cancelado;
        const int16_t b = OrdemCalculo[i];
        if (b < 1) continue;
        const DesfechoCalculo d =
            Bacias[b].FonteChuva == 0
                ? CarregaTabelaPontos("Precip", SemBrancos(Bacias[b].TabPrecip), TabelaChuva, b)
                : ChuvaIDF(b);
        if (d != DesfechoCalculo::Concluido) return d;
    }
    return DesfechoCalculo::Concluido;
}

DesfechoCalculo AplicaPorcentagemChuva()
{
    for (int16_t i = 1; i <= NumBacias; ++i) {
        if (!ProssegueCalculo()) return DesfechoCalculo::Cancelado;
        const int16_t b = OrdemCalculo[i];
        if (b < 1) continue;
        TipoResultadoBacia& r = ResultadosBacias[b];
        const float porcentagem = Bacias[b].PorcentagemChuva;
        float* chuva = r.ChuvaTotal.Dados();
        for (int j = 0; j < std::min<int>(r.NumPassosChuva, r.ChuvaTotal.Tamanho()); ++j)
            chuva[j] = chuva[j] * porcentagem / 100.0f;
    }
    return DesfechoCalculo::Concluido;
}

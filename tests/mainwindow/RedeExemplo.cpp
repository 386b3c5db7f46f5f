#include "tests/mainwindow/RedeExemplo.h"

#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"
#include "base/GlobaisRede.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"
#include "base/TextosRede.h"
#include "base/GlobaisCalculo.h"

#include <string>

namespace {

void No(int i, int32_t e_cm, int32_t n_cm, float cota_m)
{
    TipoNo& no = Nos[i];
    no.IdNo = TextoCampo("N" + std::to_string(i), LarguraId);
    no.NomeNo = TextoCampo("N" + std::to_string(i), LarguraNomeNo);
    no.CoordE = e_cm;
    no.CoordN = n_cm;
    no.CotaTerreno = cota_m;
    no.CotaConfirmada = -1;
    no.CodigoNo = TextoCampo("NN", LarguraCodigoNo);
}

void Trecho(int k, int16_t de, int16_t para, float area_km2, int16_t cn, float tc_h, float comprimento_km)
{
    TipoBacia& b = Bacias[k];
    b.IdBacia = TextoCampo("R" + std::to_string(k), LarguraId);
    b.NoInicial = de;
    b.NoFinal = para;
    b.IdNoInicial = static_cast<const std::string&>(Nos[de].IdNo);
    b.IdNoFinal = static_cast<const std::string&>(Nos[para].IdNo);
    b.MeioE = (Nos[de].CoordE + Nos[para].CoordE) / 2;
    b.MeioN = (Nos[de].CoordN + Nos[para].CoordN) / 2;
    b.AreaCalculo = area_km2 * 1e6f;
    b.CN = cn;
    b.Tc = tc_h;
    b.Aimp = 20;
    b.Adir = 10;
    b.ComprimentoCalculo = comprimento_km * 1000;
    b.ComprimentoPlanta = comprimento_km * 1000;
    b.CotaNoInicial = Nos[de].CotaTerreno;
    b.CotaNoFinal = Nos[para].CotaTerreno;
    b.Velocidade = 1.0f;
    b.Amortece = -1;
    b.XMuskingum = 0.2f;
    b.FonteChuva = 1;
    b.DuracaoChuva = 2;
    b.NomeArquivoIDF = TextoCampo("sp_sao_paulo.idf", LarguraArquivoIDF);
}

} // namespace

void MontaRedeExemplo()
{
    ZeraRede();
    AreaTrabalho.OrigemE = 33000000;
    AreaTrabalho.OrigemN = 739000000;
    AreaTrabalho.ComprimentoE = 2000;
    AreaTrabalho.ComprimentoN = 1500;
    AreaTrabalho.EspacamentoGrid = 200;
    // The grid step as a full-screen window keeps it.
    const TamanhoDesenho desenho = CalculaTamanhoDesenho(2000, 1500, 18000, 12000);
    AreaTrabalho.PassoGrid = CalculaPassoGrid(desenho.largura, 200, 2000);
    DadosGerais.IntervaloCalculo = 0.1f;
    DadosGerais.PeriodoRetorno = 25;
    Nos.Redimensiona(20);
    NumNos = 4;
    No(1, 33030000, 739120000, 812);
    No(2, 33170000, 739125000, 808);
    No(3, 33100000, 739070000, 795);
    No(4, 33105000, 739020000, 781);
    Bacias.Redimensiona(20);
    NumBacias = 3;
    Trecho(1, 1, 3, 1.8f, 72, 0.6f, 0.9f);
    Trecho(2, 2, 3, 1.2f, 78, 0.5f, 0.8f);
    Trecho(3, 3, 4, 0.9f, 80, 0.4f, 0.5f);
    MontaRios();
}

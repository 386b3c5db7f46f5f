#pragma once
// For the plan export tests: small networks with results built straight into
// the tables, and the exported text read back into entities.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"
#include "base/ResultadosBacias.h"
#include "dxf/ExportaPlantaDXF.h"
#include "dxf/RotulosNosDXF.h"
#include "model/Rios.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/RealEmC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// One entity of the ENTITIES section (or a "999" comment, as kind "999"),
// its groups with the codes trimmed.
struct EntidadeLida {
    std::string tipo;
    std::vector<std::pair<std::string, std::string>> grupos;

    const std::string& Valor(const std::string& codigo) const
    {
        for (const auto& [c, v] : grupos)
            if (c == codigo) return v;
        static const std::string nenhum = "<ausente>";
        return nenhum;
    }
    // 0 when the group is missing or holds no number.
    double Real(const std::string& codigo) const { return LeRealEmC(Valor(codigo)).value_or(0.0); }
    std::string Layer() const { return Valor("8"); }
    // Where a TEXT is anchored: group 10 when left-aligned, else group 11.
    double XTexto() const { return Valor("72") == "0" ? Real("10") : Real("11"); }
    double YTexto() const { return Valor("72") == "0" ? Real("20") : Real("21"); }
};

inline std::string SemBrancosDXF(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The entities between "ENTITIES" and its "ENDSEC", in file order.
inline std::vector<EntidadeLida> EntidadesLidas(const std::string& texto)
{
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t fim = texto.find("\r\n", i);
        if (fim == std::string::npos) {
            ADD_FAILURE() << "linha sem CR LF no fim";
            break;
        }
        linhas.push_back(texto.substr(i, fim - i));
        i = fim + 2;
    }
    std::vector<EntidadeLida> entidades;
    bool dentro = false;
    for (std::size_t i = 0; i + 1 < linhas.size(); i += 2) {
        const std::string codigo = SemBrancosDXF(linhas[i]);
        const std::string& valor = linhas[i + 1];
        if (!dentro) {
            dentro = codigo == "2" && valor == "ENTITIES";
            continue;
        }
        if (codigo == "0" && valor == "ENDSEC") break;
        if (codigo == "0" || codigo == "999") {
            entidades.push_back({codigo == "0" ? valor : "999", {}});
            if (codigo == "999") entidades.back().grupos.push_back({"999", valor});
        } else if (!entidades.empty()) {
            entidades.back().grupos.push_back({codigo, valor});
        }
    }
    return entidades;
}

inline std::vector<EntidadeLida> Filtra(const std::vector<EntidadeLida>& es, const std::string& tipo,
                                        const std::string& layer = "")
{
    std::vector<EntidadeLida> r;
    for (const EntidadeLida& e : es)
        if (e.tipo == tipo && (layer.empty() || e.Layer() == layer)) r.push_back(e);
    return r;
}

// A node of a test network: position in metres, kind, ground elevation.
struct NoTeste {
    double e, n;
    int16_t tipo = NoPassagem;
    float cota = 0;
};

// Puts the program back as started: empty network, default export options
// with the backgrounds, frame, grid and spot heights off, "." as decimal symbol.
inline void ZeraPlantaExportada()
{
    ZeraRede();
    ResultadosBacias.Limpa();
    ResultadosCarregados = 0;
    PadraoOpcoesExportaDXF();
    for (int i = 2; i <= 6; ++i) OpcoesExportaDXF[i] = 0;
    SeparadorDecimal = ".";
    QuadranteRotuloNo.clear();
}

// The nodes, reaches (start, end) with plan and calculation length equal to
// their plan distance and an area of 1.25 km², the rivers built and fresh
// results, loaded.
inline void MontaRedeExportada(const std::vector<NoTeste>& nos, const std::vector<std::pair<int16_t, int16_t>>& trechos)
{
    CriaRede(static_cast<int>(nos.size()), trechos);
    for (std::size_t i = 0; i < nos.size(); ++i) {
        TipoNo& no = Nos[static_cast<int>(i + 1)];
        no.CoordE = static_cast<int32_t>(std::lround(nos[i].e * 100));
        no.CoordN = static_cast<int32_t>(std::lround(nos[i].n * 100));
        no.TipoDoNo = nos[i].tipo;
        no.CotaTerreno = nos[i].cota;
    }
    for (int16_t j = 1; j <= NumBacias; ++j) {
        TipoBacia& b = Bacias[j];
        const TipoNo &a = Nos[b.NoInicial], &c = Nos[b.NoFinal];
        b.ComprimentoPlanta = static_cast<float>(std::hypot(c.CoordE - a.CoordE, c.CoordN - a.CoordN) / 100.0);
        b.ComprimentoCalculo = b.ComprimentoPlanta;
        b.AreaCalculo = 1.25e6f;
    }
    MontaRios();
    RedimensionaResultadosBacias(NumBacias);
    ResultadosCarregados = -1;
}

inline std::string PlantaEscrita()
{
    std::ostringstream s(std::ios::binary);
    EscrevePlantaDXF(s);
    return s.str();
}

/*
 * Converts between centimetre coordinates and 1-based cell numbers, and keeps a regular elevation
 * grid with its flood results. Define sets the extent and cell counts and drops whatever belonged
 * to the old grid. Atribui then adopts a caller's elevation array and range. Calcula instead fills
 * the owned grid by sampling the point data at each cell centre, while tracking the value range,
 * progress and cancellation. LeCampo copies the owned grid out into a caller array.
 */
#include "quarnel32/CampoTerreno.h"

#include "quarnel32/Mensagens.h"
#include "quarnel32/PontosTerreno.h"

#include <cmath>
#include <limits>
#include <new>

namespace {

// A rounded value inside the 32-bit range, or nothing.
std::optional<int32_t> Arredonda32(double v)
{
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    // Checked after rounding, so a value like 2147483647.4 still fits, while NaN and infinities
    // were already refused.
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

} // namespace

int32_t NumCelulas(int32_t minimo, int32_t maximo, float tamanho)
{
    if (!(tamanho > 0) || !std::isfinite(tamanho)) return 0;
    // The extent is in cm and the size in m: 0 to 100000 cm with 10 m cells gives 100000 / 10 /
    // 100 = 100 cells. A half, as in 2.5, rounds to 2 under nearbyint's default mode.
    const double n = static_cast<double>(int64_t{maximo} - minimo) / double{tamanho} / 100.0;
    const auto r = Arredonda32(n);
    return r && *r > 0 ? *r : 0;
}

std::optional<int64_t> CentroCelula(double celula, double minimoMetros, float tamanho)
{
    // Cell 1 with a minimum of 0 m and 10 m cells is centred at (0 + 0 + 5) * 100 = 500 cm. The
    // 9e18 bound keeps the cast inside int64.
    const double v = ((celula - 1) * double{tamanho} + minimoMetros + double{tamanho} / 2) * 100.0;
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18) return std::nullopt;
    return static_cast<int64_t>(std::nearbyint(v));
}

int32_t CelulaDaCoordenada(int32_t coordenada, int32_t minimo, int32_t maximo, float tamanho)
{
    if (!(tamanho > 0) || !std::isfinite(tamanho)) return -1;
    // The cell size in whole cm. With min 0, max 1000 and size 2.5, the step is 250: coordinate
    // 250 gives 250 / 250 + 1 = 2, and coordinate 1000, the far edge, gives 1000 / 250 = 4, the
    // last of NumCelulas' 4 cells.
    const double passo = std::nearbyint(double{tamanho} * 100.0);
    if (!(passo >= 1) || passo > 4.0e9) return -1;
    const int64_t s = static_cast<int64_t>(passo);
    const int64_t desde = int64_t{coordenada} - minimo;
    int64_t celula;
    if (minimo <= coordenada && coordenada < maximo) celula = desde / s + 1;
    else if (coordenada == maximo) celula = desde / s;
    else return -1;
    // Only the grid's own cells: an extent that is not a whole number of cells
    // would otherwise give a cell past the last.
    return celula >= 1 && celula <= NumCelulas(minimo, maximo, tamanho) ? static_cast<int32_t>(celula) : -1;
}

void TCampo::SemCelulas()
{
    descricao.TamanhoCelulaX = descricao.TamanhoCelulaY = 0;
    descricao.Colunas = descricao.Linhas = 0;
    cotas.Libera();
}

void TCampo::Define(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float celulaX, float celulaY)
{
    descricao.Xmin = xmin;
    descricao.Xmax = xmax;
    descricao.Ymin = ymin;
    descricao.Ymax = ymax;
    descricao.TamanhoCelulaX = celulaX;
    descricao.TamanhoCelulaY = celulaY;
    descricao.Colunas = NumCelulas(xmin, xmax, celulaX);
    descricao.Linhas = NumCelulas(ymin, ymax, celulaY);
    // Caller arrays are numbered with 32-bit cell indexes.
    if (int64_t{descricao.Colunas} * descricao.Linhas > std::numeric_limits<int32_t>::max() ||
        descricao.Colunas == 0 || descricao.Linhas == 0)
        SemCelulas();
    // What was kept belonged to another grid.
    cotas.Libera();
    // Flood grids and caller pointers were sized for the previous grid; callers must pass them
    // again after every redefinition.
    LimpaInundacao();
    cotasChamador = nullptr;
    nivelMaximoChamador = nivelInicialChamador = nullptr;
    codigoMaximoChamador = codigoInicialChamador = nullptr;
}

void TCampo::Atribui(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float zmin, float zmax, float celulaX,
                     float celulaY, const float* cotasDoChamador)
{
    cancelar = false;
    descricao.Cancelado = 0;
    Define(xmin, xmax, ymin, ymax, celulaX, celulaY);
    descricao.Zmin = zmin;
    descricao.Zmax = zmax;
    // Must follow Define, which clears cotasChamador.
    cotasChamador = cotasDoChamador;
}

void TCampo::Calcula(const TDXF* primeiro, const TDXF* segundo, float* progresso, int32_t xmin, int32_t xmax,
                     int32_t ymin, int32_t ymax, float celulaX, float celulaY)
{
    if (progresso) *progresso = 0;
    cancelar = false;
    descricao.Cancelado = 0;
    // The range starts inverted, so the first value found replaces both bounds.
    descricao.Zmin = 2147483648.0f;
    descricao.Zmax = -2147483648.0f;
    Define(xmin, xmax, ymin, ymax, celulaX, celulaY);
    const int32_t colunas = Colunas(), linhas = Linhas();
    try {
        cotas.Dimensiona(colunas, linhas, kSemCota);
    } catch (const std::bad_alloc&) {
        // A grid too large to allocate leaves no cells, so both loops below do nothing.
        SemCelulas();
    }

    // Without cells the data points are not even gathered.
    const EntidadesExternasDXF e1 = primeiro ? primeiro->EntidadesExternas() : EntidadesExternasDXF{};
    const EntidadesExternasDXF e2 = segundo ? segundo->EntidadesExternas() : EntidadesExternasDXF{};
    const bool temCelulas = TemCelulas();
    const PontosTerreno pontos(temCelulas && primeiro ? &e1 : nullptr, temCelulas && segundo ? &e2 : nullptr);
    PontosTerreno::Rascunho rascunho;

    // Row centres are the same for every column, so they are computed once.
    std::vector<int64_t> centrosY(static_cast<size_t>(Linhas()));
    for (int32_t r = 1; r <= Linhas(); ++r)
        centrosY[static_cast<size_t>(r - 1)] = CentroCelula(r, ymin / 100.0, celulaY).value_or(0);
    bool algumValor = false;
    const double total = static_cast<double>(Colunas()) * Linhas();
    for (int32_t c = 1; c <= Colunas() && !cancelar; ++c) {
        const int64_t cx = CentroCelula(c, xmin / 100.0, celulaX).value_or(0);
        for (int32_t r = 1; r <= Linhas(); ++r) {
            // Runs for every cell; the cancelar flag is checked after each one.
            ProcessaMensagens();
            const float valor = pontos.ValorCelula(cx, centrosY[static_cast<size_t>(r - 1)], rascunho);
            cotas(c, r) = valor;
            // Cells without a value do not widen the range.
            if (valor != kSemCota) {
                algumValor = true;
                descricao.Zmin = std::min(descricao.Zmin, valor);
                descricao.Zmax = std::max(descricao.Zmax, valor);
            }
            // With 10 columns and 4 rows, cell (3, 2) reports (2 * 4 + 2) / 40 = 0.25.
            if (progresso) *progresso = static_cast<float>(((c - 1) * static_cast<double>(Linhas()) + r) / total);
            if (cancelar) break;
        }
    }
    // A grid with no value at all reports kSemCota as both bounds instead of the inverted start.
    if (!algumValor) descricao.Zmin = descricao.Zmax = kSemCota;
    if (cancelar) {
        descricao.Cancelado = 1;
        // A cancelled computation keeps no partial grid.
        SemCelulas();
    } else if (progresso) {
        *progresso = 1.0f;
    }
}

void TCampo::LeCampo(float* destino)
{
    // The pointer is kept even when nothing is copied; copying needs an owned grid of the current
    // dimensions.
    cotasChamador = destino;
    if (destino && cotas.Existe() && cotas.colunas == Colunas() && cotas.linhas == Linhas()) cotas.CopiaPara(destino);
}

int32_t TCampo::Cor(float valor) const
{
    // A flat range returns a fixed value rather than dividing by zero. With Zmin 10 and Zmax 20, a
    // value of 15 gives 127.5, rounded to 128, then shifted to 32768. Values outside the range are
    // not clamped.
    if (descricao.Zmin == descricao.Zmax) return 32768;
    const double q = (double{valor} - descricao.Zmin) / (double{descricao.Zmax} - descricao.Zmin) * 255.0;
    const auto verde = Arredonda32(q);
    if (!verde) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(*verde) << 8);
}

void TCampo::LimpaInundacao()
{
    nivelMaximo.Libera();
    nivelInicial.Libera();
    codigoMaximo.Libera();
    codigoInicial.Libera();
}

EntidadesExternasDXF TDXF::EntidadesExternas() const
{
    return {polilinhasExt_, linhasExt_, verticesExt_, pontosExt_, contagem_};
}

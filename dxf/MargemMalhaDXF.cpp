#include "dxf/MargemMalhaDXF.h"

#include "base/Formatacao.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "dxf/EscritorDXF.h"
#include "platform/Conversoes.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kLarguraFolha = 0.84;   // m
constexpr double kAlturaFolha = 0.594;   // m

// The grid spacing as a divisor; a spacing that is not positive fails the export.
double Espacamento()
{
    const int32_t g = AreaTrabalho.EspacamentoGrid;
    if (g <= 0) throw std::runtime_error("Espaçamento do grid inválido para a exportação DXF: " + std::to_string(g));
    return static_cast<double>(g);
}

int32_t ParaInt32(double valor)
{
    const auto r = ArredondaInt32(valor);
    if (!r) throw std::runtime_error("Desenho largo demais para a margem da folha na exportação DXF");
    return *r;
}

double EscalaPapel(const ExtensaoArredondadaDXF& r)
{
    // Whole numbers, halves to the even one.
    const double a = std::nearbyint((r.X1 - r.X0) / kLarguraFolha);
    const double b = std::nearbyint((r.Y1 - r.Y0) / kAlturaFolha);
    EscalaPapelDXF = ValorRedondo(std::max(a, b));
    return EscalaPapelDXF;
}

// The border's distance from the frame at the top, the right and the bottom,
// as a fraction of the paper scale; the left keeps a wider one for binding.
float FatorMargem(const std::string& papel)
{
    if (papel == "A3" || papel == "A2" || papel == "A1" || papel == "A0") return 0.01f;
    if (papel == "2A0") return 0.015f;
    if (papel == "4A0") return 0.02f;
    return 0.005f;  // A5, A4 and no paper
}

// Four sides from the lower left corner, counter-clockwise.
void Retangulo(std::ostream& arquivo, int32_t cor, double x0, double y0, double x1, double y1)
{
    EscreveLinhaDXF(arquivo, "MARGEM", cor, x0, y0, 0, x1, y0, 0);
    EscreveLinhaDXF(arquivo, "MARGEM", cor, x1, y0, 0, x1, y1, 0);
    EscreveLinhaDXF(arquivo, "MARGEM", cor, x1, y1, 0, x0, y1, 0);
    EscreveLinhaDXF(arquivo, "MARGEM", cor, x0, y1, 0, x0, y0, 0);
}

std::string TextoInteiro(double valor) { return SemBrancos(FormataComPreenchimento(valor, "0")); }

void ConfereGravacao(std::ostream& arquivo)
{
    if (arquivo.fail()) throw std::runtime_error("Falha na gravação do arquivo DXF");
}

}  // namespace

ExtensaoArredondadaDXF ArredondaExtensaoDXF(double g)
{
    return {(std::trunc(XminExportaDXF / g) - 1) * g, (std::trunc(YminExportaDXF / g) - 1) * g,
            (std::trunc(XmaxExportaDXF / g) + 1) * g, (std::trunc(YmaxExportaDXF / g) + 1) * g};
}

bool ExtensaoVaziaDXF()
{
    return !(XminExportaDXF <= XmaxExportaDXF && YminExportaDXF <= YmaxExportaDXF);
}

double ValorRedondo(double valor)
{
    // The series goes on past 5 × 10^4, so that a drawing of any width gets a scale.
    for (double p = 1; std::isfinite(p); p *= 10)
        for (const double v : {p, 2 * p, 5 * p})
            if (!(v < valor)) return v;
    return 0;
}

std::string FormatoPapel(int32_t a, int32_t b)
{
    const int32_t n = std::max(a, b);
    if (n % 297 == 0) {
        switch (n / 297) {
        case 1: return "A4";
        case 2: return "A2";
        case 4: return "A0";
        case 8: return "4A0";
        default: return "";
        }
    }
    switch (n / 210) {
    case 1: return "A5";
    case 2: return "A3";
    case 4: return "A1";
    case 8: return "2A0";
    default: return "";
    }
}

void EscreveMargemDXF(std::ostream& arquivo)
{
    const double g = Espacamento();
    if (ExtensaoVaziaDXF()) return;
    const ExtensaoArredondadaDXF r = ArredondaExtensaoDXF(g);
    const double escala = EscalaPapel(r);
    const double xc = (r.X0 + r.X1) / 2, yc = (r.Y0 + r.Y1) / 2;
    const int32_t w = ParaInt32(escala * kLarguraFolha), h = ParaInt32(escala * kAlturaFolha);
    double fx0 = xc - w / 2.0, fy0 = yc - h / 2.0;
    double fx1 = fx0 + w, fy1 = fy0 + h;
    EscreveComentarioDXF(arquivo, "MARGEM");
    Retangulo(arquivo, 1, fx0, fy0, fx1, fy1);

    // The title block just right of the lower right corner: the scale the
    // user chose, and one text height above it the paper.
    const double e = EscalaExportaDXF / 1000.0;
    const std::string papel = FormatoPapel(w, h);
    EscreveTextoSimplesDXF(arquivo, fx1 + e, fy0, "MARGEM", 1, static_cast<float>(e),
                           "Escala: 1:" + std::to_string(EscalaExportaDXF), 0);
    EscreveTextoSimplesDXF(arquivo, fx1 + e, fy0 + e, "MARGEM", 1, static_cast<float>(e), "Papel: " + papel, 0);

    const double m = FatorMargem(papel);
    fx0 += 0.025 * escala;
    fx1 -= m * escala;
    fy0 += m * escala;
    fy1 -= m * escala;
    Retangulo(arquivo, 3, fx0, fy0, fx1, fy1);
    ConfereGravacao(arquivo);
}

void EscreveMalhaDXF(std::ostream& arquivo)
{
    const double g = Espacamento();
    if (ExtensaoVaziaDXF()) return;
    const ExtensaoArredondadaDXF r = ArredondaExtensaoDXF(g);
    const float altura = static_cast<float>(EscalaPapel(r) * 0.002);
    EscreveComentarioDXF(arquivo, "Malha");
    // Counted from the first line, so that every step moves on whatever the magnitudes.
    for (int64_t i = 0; r.X0 + static_cast<double>(i) * g <= r.X1 && !arquivo.fail(); ++i) {
        const double x = r.X0 + static_cast<double>(i) * g;
        EscreveLinhaDXF(arquivo, "MALHA", 1, x, r.Y0, 0, x, r.Y1, 0);
        EscreveTextoSimplesDXF(arquivo, x - 1, r.Y0 + 1, "MALHA", 1, altura, TextoInteiro(x), 90);
    }
    for (int64_t i = 0; r.Y0 + static_cast<double>(i) * g <= r.Y1 && !arquivo.fail(); ++i) {
        const double y = r.Y0 + static_cast<double>(i) * g;
        EscreveLinhaDXF(arquivo, "MALHA", 1, r.X0, y, 0, r.X1, y, 0);
        EscreveTextoSimplesDXF(arquivo, r.X0 + 1, y + 1, "MALHA", 1, altura, TextoInteiro(y), 0);
    }
    ConfereGravacao(arquivo);
}

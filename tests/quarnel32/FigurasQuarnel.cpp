// Pictures for review, drawn by the library itself through its C interface:
//   fonte-vetorial.png  every character of the stroke font (codes 19..255),
//                       labelled with its code in the same font;
//   grade-terreno.png   a terrain grid coloured by cor_campo over a contour
//                       drawing, the contours drawn on top by Desenha2.
//
//   figuras_quarnel [output folder]   (default: the current folder)

#include "tests/quarnel32/FuncoesQuarnel.h"
#include "dxf/BibliotecaQuarnel.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

QuarnelCanvas CanvasDe(QPainter& pintor, int largura, int altura)
{
    QuarnelCanvas c{};
    c.ctx = &pintor;
    c.largura = largura;
    c.altura = altura;
    c.linha = [](void* ctx, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        static_cast<QPainter*>(ctx)->drawLine(x1, y1, x2, y2);
    };
    return c;
}

void Escreve(const QuarnelCanvas& c, const std::string& texto, int x, int yDeBaixo, double altura)
{
    std::vector<uint8_t> t(1, static_cast<uint8_t>(texto.size()));
    t.insert(t.end(), texto.begin(), texto.end());
    Q().Escreve2(nullptr, &c, t.data(), x, yDeBaixo, altura, 0, 1);
}

void FonteVetorial(const std::string& saida)
{
    const int porLinha = 16, celula = 90, altura = 48;
    const int linhas = (256 - 19 + porLinha - 1) / porLinha;
    QImage imagem(porLinha * celula, linhas * celula, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QuarnelCanvas canvas = CanvasDe(pintor, imagem.width(), imagem.height());
    const double u = altura / 6.0;
    for (int codigo = 19; codigo < 256; ++codigo) {
        const int k = codigo - 19, x = (k % porLinha) * celula + 20, yTopo = (k / porLinha) * celula;
        const int base = imagem.height() - (yTopo + 14 + altura);  // from the bottom edge
        TipoLetraVetorial l{};
        Q().Letra_Coord(&l, codigo);
        // The glyph's box on the grid: width by six units.
        pintor.setPen(QPen(QColor(200, 220, 255), 1));
        pintor.drawRect(QRectF(x, yTopo + 14, l.Largura * u, altura));
        pintor.setPen(QPen(Qt::black, 2.5));
        Escreve(canvas, std::string(1, static_cast<char>(codigo)), x, base, altura);
        pintor.setPen(QPen(QColor(180, 60, 60), 1));
        Escreve(canvas, std::to_string(codigo), x - 14, imagem.height() - (yTopo + 12), 9);
    }
    pintor.end();
    imagem.save(QString::fromStdString(saida));
}

std::string G(int codigo, const std::string& valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }
std::string G(int codigo, double valor)
{
    std::ostringstream s;
    s.precision(10);
    s << valor;
    return G(codigo, s.str());
}

// An elongated hill: closed elliptic contours every 2 m from 10 m to 48 m,
// turned 30 degrees, as LWPOLYLINEs in metres.
std::string Contornos()
{
    std::string g = G(0, "SECTION") + G(2, "ENTITIES");
    const double giro = std::numbers::pi / 6;
    for (double nivel = 10; nivel <= 48; nivel += 2) {
        const double s = std::sqrt((50 - nivel) / 40);  // 1 at 10 m, small near the top
        g += G(0, "LWPOLYLINE") + G(8, "CURVAS") + G(90, "90") + G(70, "1") + G(38, nivel);
        for (int k = 0; k < 90; ++k) {
            const double a = k * 2 * std::numbers::pi / 90;
            // A little wobble so that no two contours are alike.
            const double ex = 170 * s * std::cos(a) * (1 + 0.01 * std::sin(3 * a + nivel));
            const double ey = 90 * s * std::sin(a);
            g += G(10, 210 + ex * std::cos(giro) - ey * std::sin(giro)) + G(20, 170 + ex * std::sin(giro) + ey * std::cos(giro));
        }
    }
    return g + G(0, "ENDSEC") + G(0, "EOF");
}

void GradeTerreno(const std::string& pasta)
{
    const std::string caminho = pasta + "/contornos-figura.dxf";
    std::ofstream(caminho) << Contornos();
    InterfaceQuarnel& q = Quarnel();
    QuarnelDXF h = q.cria(caminho);
    TipoContagemDXF c{};
    int32_t xmin, xmax, ymin, ymax;
    float zmin, zmax;
    q.Conta_Layers(h);
    q.Le_DXF3(&c, h, nullptr, &xmin, &xmax, &ymin, &ymax, &zmin, &zmax);
    std::vector<TipoPolilinhaDXF> p(static_cast<size_t>(c.NumPolilinhas) + 1);
    std::vector<TipoVerticeDXF> v(static_cast<size_t>(c.NumVertices) + 1);
    TipoArcoDXF a;
    TipoLinhaDXF l;
    TipoCirculoDXF ci;
    TipoTextoDXF t;
    TipoPontoDXF pt;
    q.Le_Entidades(h, p.data(), &a, &l, &ci, &t, v.data(), &pt);

    // The grid over the window 0..420 m by 0..340 m at 4 m cells.
    const int32_t jx0 = 0, jx1 = 42000, jy0 = 0, jy1 = 34000;
    QuarnelCampo campo = Q().cria_campo();
    TipoDescricaoCampo d{};
    QuarnelDXF nenhum = nullptr;
    Q().CalculaGrid2(&d, &h, &nenhum, campo, nullptr, jx0, jx1, jy0, jy1, 4, 4);
    std::vector<float> cotas(static_cast<size_t>(d.Colunas) * static_cast<size_t>(d.Linhas));
    Q().Le_Campo(campo, cotas.data());
    std::printf("grade %d x %d, Z %.2f..%.2f, %d curvas\n", d.Colunas, d.Linhas, d.Zmin, d.Zmax, c.NumPolilinhas);

    const int escala = 2;  // pixels per metre
    QImage imagem(420 * escala, 340 * escala, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    for (int32_t r = 1; r <= d.Linhas; ++r)
        for (int32_t col = 1; col <= d.Colunas; ++col) {
            const float z = cotas[static_cast<size_t>((r - 1) * d.Colunas + col - 1)];
            // A Windows colour: red in the low byte, then green, then blue.
            const uint32_t cor = static_cast<uint32_t>(Q().cor_campo(campo, z));
            const QColor qc = z == -999 ? QColor(255, 0, 255) : QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
            pintor.fillRect(QRect((col - 1) * 4 * escala, imagem.height() - r * 4 * escala, 4 * escala, 4 * escala), qc);
        }
    // The contours on top, through the library's own drawing on the same window.
    q.Destroi(h);
    h = q.cria(caminho);
    q.Conta_Layers(h);
    q.Le_DXF3(&c, h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    pintor.setPen(QPen(QColor(255, 255, 255), 1));
    pintor.setRenderHint(QPainter::Antialiasing);
    const QuarnelCanvas canvas = CanvasDe(pintor, imagem.width(), imagem.height());
    Q().Desenha2(h, &canvas, jx0, jx1, jy0, jy1);
    pintor.end();
    imagem.save(QString::fromStdString(pasta + "/grade-terreno.png"));
    Q().destroi_campo(campo);
    q.Destroi(h);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string pasta = argc > 1 ? argv[1] : ".";
    FonteVetorial(pasta + "/fonte-vetorial.png");
    GradeTerreno(pasta);
    std::printf("figuras em %s\n", pasta.c_str());
    return 0;
}

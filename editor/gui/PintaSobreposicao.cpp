/*
 * Paints the overlay items onto a plan painter and maps the editor's pointer choice to a Qt
 * cursor. Each item's twips are turned into viewport pixels through the viewer, and the vertex
 * marker is copied once from the node sprite sheet and reused.
 */
#include "editor/gui/PintaSobreposicao.h"

#include "base/TransformacoesPlanta.h"
#include "editor/Sobreposicao.h"
#include "mainwindow/SpritesPlanta.h"
#include "mainwindow/gui/SuperficieImagem.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"

#include <QPainter>
#include <QPen>

namespace {

QColor Cor(CorRGB cor) { return QColor(Vermelho(cor), Verde(cor), Azul(cor)); }

// The outline-vertex cell of the node sprites, as a picture.
const QImage& CelulaVertice()
{
    // The cell is built on first use and kept for the program's life, so the sheet's pixels at
    // that moment are the ones shown from then on.
    static const QImage celula = [] {
        const TipoFolhaSprites& folha = PicSarj();
        QImage img(LadoCelulaNo, LadoCelulaNo, QImage::Format_RGB32);
        for (int y = 0; y < LadoCelulaNo; ++y)
            for (int x = 0; x < LadoCelulaNo; ++x)
                img.setPixel(x, y, PixelDaCor(folha.Pixel(CelulaVerticeX + x, CelulaNoY + y)));
        return img;
    }();
    return celula;
}

} // namespace

void PintaSobreposicao(QPainter& p, const VisorPlanta& visor)
{
    // Saving and restoring leaves the painter's pen, brush and hints as the caller had them.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    for (const ItemSobreposicao& item : ItensSobreposicao()) {
        QPen caneta(Cor(item.cor), item.largura);
        // Flat caps end each line at its endpoints instead of extending it by half the pen width.
        caneta.setCapStyle(Qt::FlatCap);
        p.setPen(caneta);
        const QPointF a = visor.PixelDoPonto(item.x1, item.y1);
        switch (item.forma) {
        case FormaSobreposicao::Linha: p.drawLine(a, visor.PixelDoPonto(item.x2, item.y2)); break;
        // Normalizing makes a rectangle dragged up or left draw the same as one dragged down and
        // right.
        case FormaSobreposicao::Retangulo: p.drawRect(QRectF(a, visor.PixelDoPonto(item.x2, item.y2)).normalized()); break;
        case FormaSobreposicao::Vertice: {
            // As a sprite: the twips rounded, then whole pixels, the cell centred.
            const QPointF origem = visor.PixelDoPonto(0, 0);
            const int meio = LadoCelulaNo / 2;
            // The origin is truncated to whole pixels so the cell lands on the same grid as the
            // sprites, and subtracting half the cell's side centres it.
            p.drawImage(PixelSprite(item.x1) - meio + static_cast<int>(origem.x()),
                        PixelSprite(item.y1) - meio + static_cast<int>(origem.y()), CelulaVertice());
            break;
        }
        case FormaSobreposicao::Circulo: {
            // A circle keeps its radius in twips in x2, which this turns into pixels around the
            // centre a.
            const double r = item.x2 / TwipsPorPixel;
            p.drawEllipse(a, r, r);
            break;
        }
        }
    }
    p.restore();
}

QCursor FormaDoPonteiro(PonteiroPlanta ponteiro)
{
    switch (ponteiro) {
    case PonteiroPlanta::Cruz: return Qt::CrossCursor;
    case PonteiroPlanta::Ampulheta: return Qt::WaitCursor;
    case PonteiroPlanta::Proibido: return Qt::ForbiddenCursor;
    case PonteiroPlanta::Seta: break;
    }
    // The arrow lets the main form's own plan cursor show when the form exists, and gives the
    // plain arrow otherwise.
    return FormPrincipal ? CursorDe(FormPrincipal->CursorDaPlanta()) : QCursor(Qt::ArrowCursor);
}

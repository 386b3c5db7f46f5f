#include "editor/gui/PintaSobreposicao.h"

#include "base/TransformacoesPlanta.h"
#include "editor/Sobreposicao.h"
#include "mainwindow/gui/VisorPlanta.h"

#include <QPainter>
#include <QPen>

namespace {

QColor Cor(CorRGB cor) { return QColor(Vermelho(cor), Verde(cor), Azul(cor)); }

} // namespace

void PintaSobreposicao(QPainter& p, const VisorPlanta& visor)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    for (const ItemSobreposicao& item : ItensSobreposicao()) {
        QPen caneta(Cor(item.cor), item.largura);
        caneta.setCapStyle(Qt::FlatCap);
        p.setPen(caneta);
        const QPointF a = visor.PixelDoPonto(item.x1, item.y1);
        switch (item.forma) {
        case FormaSobreposicao::Linha: p.drawLine(a, visor.PixelDoPonto(item.x2, item.y2)); break;
        case FormaSobreposicao::Retangulo: p.drawRect(QRectF(a, visor.PixelDoPonto(item.x2, item.y2)).normalized()); break;
        case FormaSobreposicao::Circulo: {
            const double r = item.x2 / TwipsPorPixel;
            p.drawEllipse(a, r, r);
            break;
        }
        }
    }
    p.restore();
}

Qt::CursorShape FormaDoPonteiro(PonteiroPlanta ponteiro)
{
    switch (ponteiro) {
    case PonteiroPlanta::Cruz: return Qt::CrossCursor;
    case PonteiroPlanta::Ampulheta: return Qt::WaitCursor;
    case PonteiroPlanta::Proibido: return Qt::ForbiddenCursor;
    case PonteiroPlanta::Seta: break;
    }
    return Qt::ArrowCursor;
}

#include "mainwindow/gui/VisorPlanta.h"

#include "base/TransformacoesPlanta.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

int PixelDeTwips(double tw) { return static_cast<int>(std::lround(tw / TwipsPorPixel)); }

int MascaraShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int CodigoBotao(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

VisorPlanta::VisorPlanta(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("janela"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    imagem_ = QImage(1, 1, QImage::Format_RGB32);
    imagem_.fill(Qt::white);
}

void VisorPlanta::DefinePicBase(double esquerda, double topo, double largura, double altura)
{
    if (largura != largura_ || altura != altura_) baseDesatualizada_ = true;
    largura_ = largura;
    altura_ = altura;
    MovePicBase(esquerda, topo);
}

void VisorPlanta::MovePicBase(double esquerda, double topo)
{
    if (esquerda != esquerda_ || topo != topo_) baseDesatualizada_ = true;
    esquerda_ = esquerda;
    topo_ = topo;
}

void VisorPlanta::DefineTamanhoTwips(double largura, double altura)
{
    resize(std::max(1, PixelDeTwips(largura)), std::max(1, PixelDeTwips(altura)));
}

QPointF VisorPlanta::PixelDoPonto(double x_tw, double y_tw) const
{
    return {std::round(x_tw / TwipsPorPixel) + PixelDeTwips(esquerda_),
            std::round(y_tw / TwipsPorPixel) + PixelDeTwips(topo_)};
}

void VisorPlanta::Limpa()
{
    imagem_.fill(Qt::white);
    baseDesatualizada_ = false;
}

void VisorPlanta::Linha(double x1, double y1, double x2, double y2, QColor cor, int largura_px)
{
    QPainter p(&imagem_);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen caneta(cor, largura_px);
    caneta.setCapStyle(Qt::FlatCap);
    p.setPen(caneta);
    p.drawLine(PixelDoPonto(x1, y1), PixelDoPonto(x2, y2));
}

void VisorPlanta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, imagem_);
}

void VisorPlanta::resizeEvent(QResizeEvent*)
{
    if (imagem_.size() == size()) return;
    QImage nova(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    nova.fill(Qt::white);
    imagem_ = std::move(nova);
    baseDesatualizada_ = true;
    if (AoPrecisarRedesenho) AoPrecisarRedesenho();
}

void VisorPlanta::showEvent(QShowEvent*)
{
    if (AoPrecisarRedesenho) AoPrecisarRedesenho();
}

void VisorPlanta::Repassa(const EventoMouse& destino, QMouseEvent* evento, Qt::MouseButton botao)
{
    if (!destino) return;
    // Whole pixels of the picture, as twips.
    const double x = std::floor(evento->position().x()) - PixelDeTwips(esquerda_);
    const double y = std::floor(evento->position().y()) - PixelDeTwips(topo_);
    destino(CodigoBotao(botao), MascaraShift(evento->modifiers()), static_cast<float>(x * TwipsPorPixel),
            static_cast<float>(y * TwipsPorPixel));
}

void VisorPlanta::mousePressEvent(QMouseEvent* evento) { Repassa(AoPressionar, evento, evento->button()); }
void VisorPlanta::mouseReleaseEvent(QMouseEvent* evento) { Repassa(AoSoltar, evento, evento->button()); }

void VisorPlanta::mouseMoveEvent(QMouseEvent* evento)
{
    const auto b = evento->buttons();
    Repassa(AoMover, evento, b & Qt::LeftButton ? Qt::LeftButton : b & Qt::RightButton ? Qt::RightButton : Qt::NoButton);
}

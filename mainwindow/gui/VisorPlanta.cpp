#include "mainwindow/gui/VisorPlanta.h"

#include "mainwindow/gui/ImagemFundoQt.h"

#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"
#include "editor/Sobreposicao.h"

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
}

void VisorPlanta::DefinePicBase(double esquerda, double topo, double largura, double altura)
{
    // A picture given its size anew starts blank, even at the size it had:
    // what the old one held (another network, another grid) must not stay.
    baseDesatualizada_ = true;
    largura_ = largura;
    altura_ = altura;
    MovePicBase(esquerda, topo);
}

void VisorPlanta::MovePicBase(double esquerda, double topo)
{
    if (esquerda != esquerda_ || topo != topo_) baseDesatualizada_ = true;
    esquerda_ = esquerda;
    topo_ = topo;
    superficie_.DefinePicture(esquerda_, topo_, largura_, altura_);
}

void VisorPlanta::DefineTamanhoTwips(double largura, double altura)
{
    resize(std::max(1, PixelDeTwips(largura)), std::max(1, PixelDeTwips(altura)));
}

QPointF VisorPlanta::PixelDoPonto(double x_tw, double y_tw) const
{
    return {std::nearbyint(x_tw / TwipsPorPixel) + superficie_.DeslocamentoX(),
            std::nearbyint(y_tw / TwipsPorPixel) + superficie_.DeslocamentoY()};
}

void VisorPlanta::Limpa()
{
    superficie_.Limpa();
    // The figures that last until the plan is cleared go with it.
    EsqueceCirculos();
    // The background picture is what the clear leaves under the layers,
    // unless the drawing options switched it off (no file name in use).
    const ImagemFundoQt* fundo = ImagemFundoDaPlanta();
    if (fundo && !ArquivoImagemFundo.empty())
        DesenhaParteVisivel(superficie_.Imagem(), fundo->Imagem(),
                            RetanguloImagemFundo(fundo->Imagem(), esquerda_, topo_));
    baseDesatualizada_ = false;
}

void VisorPlanta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, superficie_.Imagem());
    if (AoPintarSobreposicao) AoPintarSobreposicao(p);
}

void VisorPlanta::resizeEvent(QResizeEvent*)
{
    if (superficie_.Imagem().size() == size()) return;
    superficie_.DefineTamanhoJanela(width(), height());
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
    const double x = std::floor(evento->position().x()) - superficie_.DeslocamentoX();
    const double y = std::floor(evento->position().y()) - superficie_.DeslocamentoY();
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

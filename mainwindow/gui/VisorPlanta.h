#pragma once
// The plan viewport `janela` and the plan picture `PicBase` it clips. The
// picture is a rectangle in twips (left and top 0 or negative when
// scrolled) that can be far larger than the screen; what is drawn on it
// lands in a backing image the size of the viewport, which paint events
// only copy to the screen. Redraws are requested elsewhere, never here.

#include "mainwindow/gui/SuperficieImagem.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

class VisorPlanta final : public QWidget {
    Q_OBJECT
public:
    explicit VisorPlanta(QWidget* pai = nullptr);

    // Picture rectangle, twips relative to the viewport's client area.
    double EsquerdaPicBase() const { return esquerda_; }
    double TopoPicBase() const { return topo_; }
    double LarguraPicBase() const { return largura_; }
    double AlturaPicBase() const { return altura_; }
    void DefinePicBase(double esquerda, double topo, double largura, double altura);
    void MovePicBase(double esquerda, double topo);
    // Viewport client size in twips.
    void DefineTamanhoTwips(double largura, double altura);

    // The plan surface the layers draw on, its backing image (viewport
    // pixels) and the pixel of a picture point in twips.
    SuperficieImagem& Superficie() { return superficie_; }
    QImage& Imagem() { return superficie_.Imagem(); }
    const QImage& Imagem() const { return superficie_.Imagem(); }
    QPointF PixelDoPonto(double x_tw, double y_tw) const;

    // Clears the whole picture to white with the background picture, if one
    // is in use, on it; the overlay's circles go too.
    void Limpa();
    // The picture was sized or moved, or the viewport resized, since the last clear:
    // what the backing image holds no longer matches the picture.
    bool BaseDesatualizada() const { return baseDesatualizada_; }
    // Shows what was drawn since the last call.
    void Atualiza() { update(); }

    // Mouse events of the picture: button (1 left, 2 right, 4 middle),
    // shift mask (1 Shift, 2 Ctrl, 4 Alt), x and y in picture twips.
    using EventoMouse = std::function<void(int botao, int shift, float x, float y)>;
    EventoMouse AoPressionar;
    EventoMouse AoMover;
    EventoMouse AoSoltar;
    // Called when the viewport was uncovered or resized and its picture must
    // be drawn again.
    std::function<void()> AoPrecisarRedesenho;
    // Paints the figures that lie over the picture (rubber lines, marks)
    // after the backing image, in viewport pixels.
    std::function<void(QPainter&)> AoPintarSobreposicao;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void Repassa(const EventoMouse& destino, QMouseEvent* evento, Qt::MouseButton botao);
    SuperficieImagem superficie_;
    double esquerda_ = 0, topo_ = 0, largura_ = 0, altura_ = 0;
    bool baseDesatualizada_ = true;
};

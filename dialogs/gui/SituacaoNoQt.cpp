// The node dialog's location picture: the square of the plan around the
// node, and the names of the reaches that touch it in the margins, each on
// the side where its reach leaves.

#include "dialogs/gui/PropNosSarj.h"

#include "base/GlobaisPlanta.h"
#include "base/SuperficiePlanta.h"
#include "base/TransformacoesPlanta.h"
#include "dialogs/SituacaoNo.h"
#include "mainwindow/gui/SuperficieImagem.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

int32_t Inteiro(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The plan's pixels around the node, from the viewport image the plan
// draws on (never from the screen, where windows may cover it).
void CopiaDaPlanta(QPainter& pintor, const QRect& quadrado)
{
    const auto* planta = dynamic_cast<const SuperficieImagem*>(&Superficie());
    if (!planta || planta->Imagem().isNull()) return;
    const QImage& imagem = planta->Imagem();
    EntradaCopiaSituacao e;
    e.xPlanta = NoAtual.XPlanta;
    e.yPlanta = NoAtual.YPlanta;
    e.fatorZoom = FatorZoom;
    e.largura = static_cast<int16_t>(quadrado.width() * TwipsPorPixel);
    e.altura = static_cast<int16_t>(quadrado.height() * TwipsPorPixel);
    e.larguraJanela = static_cast<double>(imagem.width()) * TwipsPorPixel;
    e.alturaJanela = static_cast<double>(imagem.height()) * TwipsPorPixel;
    e.esquerdaPlanta = planta->EsquerdaPicture();
    e.topoPlanta = planta->TopoPicture();
    const CopiaSituacao c = CalculaCopiaSituacao(e);
    if (c.largura <= 0 || c.altura <= 0) return;
    pintor.drawImage(QPoint(quadrado.x() + c.destinoX, quadrado.y() + c.destinoY), imagem,
                     QRect(c.origemX, c.origemY, c.largura, c.altura));
}

} // namespace

void PropNosSarj::DesenhaSituacaoNo()
{
    const MolduraSituacao m;
    QPixmap figura(m.W / TwipsPorPixel, m.H / TwipsPorPixel);
    figura.fill(Qt::white);
    QPainter pintor(&figura);
    QFont fonte(QStringLiteral("Sans Serif"));
    fonte.setPointSizeF(6.75);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    const QFontMetrics medida(fonte);
    // The square: the plan around the node, which lands in its middle.
    const QRect quadrado(m.l / TwipsPorPixel, m.t / TwipsPorPixel, m.w / TwipsPorPixel, m.h / TwipsPorPixel);
    CopiaDaPlanta(pintor, quadrado);
    pintor.setPen(Qt::lightGray);
    pintor.drawRect(quadrado.adjusted(-1, -1, 0, 0));
    pintor.setPen(Qt::black);
    for (int k = 1; k <= 4; ++k) {
        const int16_t trecho = NoAtual.TrechosNo[k];
        if (trecho < 1 || trecho > NumBacias) continue;
        const TipoBacia& b = Bacias[trecho];
        const int16_t outro = b.NoInicial == IndiceNoAtual ? b.NoFinal : b.NoInicial;
        if (outro < 1 || outro > NumNos) continue;
        const QString rotulo = QString::fromStdString(RotuloSituacao(b.IdBacia));
        const int tw = medida.horizontalAdvance(rotulo) * TwipsPorPixel;
        const int th = medida.height() * TwipsPorPixel;
        const PontoSituacao p = PosicaoRotuloSituacao(m, tw, th, Inteiro(NoAtual.XPlanta), Inteiro(NoAtual.YPlanta),
                                                      Inteiro(Nos[outro].XPlanta), Inteiro(Nos[outro].YPlanta));
        pintor.drawText(QRect(p.x / TwipsPorPixel, p.y / TwipsPorPixel, medida.horizontalAdvance(rotulo), medida.height()),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, rotulo);
    }
    pintor.end();
    picSit_->setPixmap(figura);
}

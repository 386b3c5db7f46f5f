#include "mainwindow/gui/ImagemFundoQt.h"

#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

ImagemFundoQt* imagemDaPlanta = nullptr;

// The hourglass while a picture is decoded, back however the reading ends.
class CursorEspera {
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

std::string Tamanho(const QSize& s)
{
    return std::to_string(s.width()) + " x " + std::to_string(s.height()) + " pixels";
}

} // namespace

bool LeImagemFundo(const QString& caminho, QImage& imagem, std::string& erro)
{
    QImageReader leitor(caminho);
    leitor.setDecideFormatFromContent(true);
    leitor.setAllocationLimit(LimiteAlocacaoImagemMB);
    const QSize tamanho = leitor.size();
    if (tamanho.width() > LadoMaximoImagem || tamanho.height() > LadoMaximoImagem) {
        erro = "Imagem grande demais (" + Tamanho(tamanho) + "); o maior lado aceito é de "
               + std::to_string(LadoMaximoImagem) + " pixels.";
        return false;
    }
    if (tamanho.isValid() && double(tamanho.width()) * tamanho.height() * 4 > LimiteAlocacaoImagemMB * 1048576.0) {
        erro = "Imagem grande demais (" + Tamanho(tamanho) + ") para o limite de memória de "
               + std::to_string(LimiteAlocacaoImagemMB) + " MB.";
        return false;
    }
    QImage lida = leitor.read();
    if (lida.isNull()) {
        erro = leitor.errorString().toStdString();
        return false;
    }
    if (lida.width() > LadoMaximoImagem || lida.height() > LadoMaximoImagem) {
        erro = "Imagem grande demais (" + Tamanho(lida.size()) + ").";
        return false;
    }
    if (lida.hasAlphaChannel()) {
        QImage opaca(lida.size(), QImage::Format_RGB32);
        opaca.fill(Qt::white);
        QPainter p(&opaca);
        p.drawImage(0, 0, lida);
        p.end();
        lida = std::move(opaca);
    } else if (lida.format() != QImage::Format_RGB32) {
        lida.convertTo(QImage::Format_RGB32);
    }
    imagem = std::move(lida);
    return true;
}

bool ImagemFundoQt::Carrega(const std::string& caminho, std::string& erro)
{
    CursorEspera espera;
    return LeImagemFundo(QString::fromStdString(caminho), imagem_, erro);
}

void DesenhaParteVisivel(QPainter& pintor, const QImage& imagem, const QRectF& destino, const QRectF& visivel)
{
    if (imagem.isNull() || destino.isEmpty()) return;
    const QRectF alvo = destino.intersected(visivel);
    if (alvo.isEmpty()) return;
    const double sx = imagem.width() / destino.width();
    const double sy = imagem.height() / destino.height();
    const QRectF origem((alvo.left() - destino.left()) * sx, (alvo.top() - destino.top()) * sy, alvo.width() * sx,
                        alvo.height() * sy);
    pintor.save();
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    pintor.drawImage(alvo, imagem, origem);
    pintor.restore();
}

QRectF RetanguloImagemFundo(const QImage& imagem, double esquerda_tw, double topo_tw)
{
    const double x = std::lround(esquerda_tw / TwipsPorPixel);
    const double y = std::lround(topo_tw / TwipsPorPixel);
    if (VistaPlanta.ImagemEsticada)
        return {x, y, VistaPlanta.LarguraImagemFundo / TwipsPorPixel, VistaPlanta.AlturaImagemFundo / TwipsPorPixel};
    return {x, y, double(imagem.width()), double(imagem.height())};
}

ImagemFundoQt* ImagemFundoDaPlanta() { return imagemDaPlanta; }
void InstalaImagemFundoDaPlanta(ImagemFundoQt* imagem)
{
    imagemDaPlanta = imagem;
    InstalaLeitorImagemFundo(imagem);
}

/*
 * Loads, keeps and draws the plan's background picture. LeImagemFundo refuses an oversized picture
 * by its header size before decoding and again by its decoded size, then flattens it to opaque
 * RGB32. Carrega reads into the shown picture, and Prepara reads into a spare one that
 * AdotaPreparada later swaps in. DesenhaParteVisivel samples only the visible part, nearest pixel.
 * RetanguloImagemFundo gives where the picture lands. The installed instance is kept in a
 * file-wide pointer and also handed to InstalaLeitorImagemFundo.
 */
#include "mainwindow/gui/ImagemFundoQt.h"

#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
    // The size comes from the file's header without decoding. A format that does not report it
    // gives an invalid size, which passes both checks below and is caught after decoding.
    const QSize tamanho = leitor.size();
    if (tamanho.width() > LadoMaximoFiguraPx || tamanho.height() > LadoMaximoFiguraPx) {
        erro = "Imagem grande demais (" + Tamanho(tamanho) + "); o maior lado aceito é de "
               + std::to_string(LadoMaximoFiguraPx) + " pixels.";
        return false;
    }
    // The estimate is four bytes per pixel: 20000 x 20000 needs 1.6e9 bytes, which is above 1024
    // MB = 1073741824 bytes, so it is refused.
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
    if (lida.width() > LadoMaximoFiguraPx || lida.height() > LadoMaximoFiguraPx) {
        erro = "Imagem grande demais (" + Tamanho(lida.size()) + ").";
        return false;
    }
    // Transparent parts are drawn over a white RGB32 canvas, so they come out white.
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

bool ImagemFundoQt::Prepara(const std::string& caminho, std::string& erro)
{
    CursorEspera espera;
    // Emptied first, so a failed read leaves no earlier prepared picture behind. Carrega instead
    // keeps the shown picture when it fails.
    preparada_ = QImage();
    return LeImagemFundo(QString::fromStdString(caminho), preparada_, erro);
}

void DesenhaParteVisivel(QImage& alvo, const QImage& imagem, const QRectF& destino)
{
    if (imagem.isNull() || destino.isEmpty() || alvo.isNull()) return;
    // The destination is rounded outward to whole pixels and clipped to the target; only these
    // pixels are written.
    const QRect parte = destino.toAlignedRect().intersected(alvo.rect());
    if (parte.isEmpty()) return;
    // Other depths go through QPainter for the whole picture, since the row copies below take
    // pixels as 32-bit words.
    if (alvo.depth() != 32 || imagem.depth() != 32) {
        QPainter p(&alvo);
        p.drawImage(destino, imagem);
        return;
    }
    // Source pixels per target pixel. A 1000-pixel-wide picture over 2000 pixels gives 0.5, so the
    // column 10 pixels into the destination reads source (10 + 0.5) * 0.5 = 5.25, floor 5.
    const double ex = imagem.width() / destino.width();
    const double ey = imagem.height() / destino.height();
    // The source column of every target column, from the pixel's centre.
    std::vector<int> colunas(static_cast<std::size_t>(parte.width()));
    for (int i = 0; i < parte.width(); ++i) {
        const double sx = std::floor((parte.left() + i + 0.5 - destino.left()) * ex);
        colunas[static_cast<std::size_t>(i)] = std::clamp(static_cast<int>(sx), 0, imagem.width() - 1);
    }
    // At scale 1 with contiguous columns, each new row is a single memcpy starting at the first
    // source column.
    const bool copiaDireta = ex == 1.0 && colunas.back() - colunas.front() == parte.width() - 1;
    int linhaAnterior = -1;
    const QRgb* feita = nullptr;
    for (int y = parte.top(); y <= parte.bottom(); ++y) {
        const double sy = std::floor((y + 0.5 - destino.top()) * ey);
        const int linha = std::clamp(static_cast<int>(sy), 0, imagem.height() - 1);
        auto* dst = reinterpret_cast<QRgb*>(alvo.scanLine(y)) + parte.left();
        if (linha == linhaAnterior && feita) {
            // Zoomed in, neighbouring rows repeat one source row.
            std::memcpy(dst, feita, sizeof(QRgb) * static_cast<std::size_t>(parte.width()));
            continue;
        }
        const auto* src = reinterpret_cast<const QRgb*>(imagem.constScanLine(linha));
        if (copiaDireta) {
            std::memcpy(dst, src + colunas.front(), sizeof(QRgb) * static_cast<std::size_t>(parte.width()));
        } else {
            for (int i = 0; i < parte.width(); ++i) dst[i] = src[colunas[static_cast<std::size_t>(i)]];
        }
        linhaAnterior = linha;
        feita = dst;
    }
}

QRectF RetanguloImagemFundo(const QImage& imagem, double esquerda_tw, double topo_tw)
{
    // The corner is rounded to whole pixels; the stretched size is left unrounded.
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

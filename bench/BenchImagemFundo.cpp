// The background picture under the plan: a 10,000 x 8,000-pixel picture
// decoded from JPEG, then drawn into a viewport of 1,400 x 850 pixels as a
// redraw pass clears the plan (white, then the picture's visible part), at
// zoom 1, zoomed in 8 times and fitted whole into the viewport. The pass
// must cost the viewport, not the picture: zoom 8 no slower than zoom 1.

#include "mainwindow/gui/ImagemFundoQt.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

// A picture with detail everywhere, so that no part compresses to nothing.
QImage Fotografia(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) linha[x] = qRgb((x * 7 + y) & 255, (y * 5 + x / 3) & 255, ((x ^ y) * 3) & 255);
    }
    return img;
}

// Milliseconds per pass: the viewport cleared to white and the picture drawn
// over `destino` (viewport pixels).
double Passo(const QImage& imagem, QImage& janela, const QRectF& destino, int vezes)
{
    const auto inicio = Relogio::now();
    for (int i = 0; i < vezes; ++i) {
        janela.fill(Qt::white);
        DesenhaParteVisivel(janela, imagem, destino);
    }
    return Segundos(inicio) * 1000.0 / vezes;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const int w = 10000, h = 8000;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("foto.jpg"));
    {
        const QImage foto = Fotografia(w, h);
        if (!foto.save(arquivo, "JPG", 85)) {
            std::fprintf(stderr, "could not write the JPEG\n");
            return 1;
        }
    }
    QImage imagem;
    std::string erro;
    auto inicio = Relogio::now();
    if (!LeImagemFundo(arquivo, imagem, erro)) {
        std::fprintf(stderr, "read failed: %s\n", erro.c_str());
        return 1;
    }
    std::printf("decode %d x %d JPEG: %.0f ms, %.0f MB in memory\n", w, h, Segundos(inicio) * 1000.0,
                imagem.sizeInBytes() / 1048576.0);

    QImage janela(1400, 850, QImage::Format_RGB32);
    const int vezes = 200;
    // Scrolled to the middle of the picture.
    const double x0 = (w - janela.width()) / 2.0, y0 = (h - janela.height()) / 2.0;
    const double z1 = Passo(imagem, janela, QRectF(-x0, -y0, w, h), vezes);
    const double z8 = Passo(imagem, janela, QRectF(-x0 * 8, -y0 * 8, w * 8.0, h * 8.0), vezes);
    const double f = std::min(janela.width() / double(w), janela.height() / double(h));
    const double inteira = Passo(imagem, janela, QRectF(0, 0, w * f, h * f), vezes);
    const double soBranco = Passo(QImage(), janela, QRectF(), vezes);
    std::printf("pass on a 1400 x 850 viewport, ms: clear only %.2f; zoom 1 %.2f; zoom 8 %.2f; whole picture fitted "
                "(zoom %.3f) %.2f\n", soBranco, z1, z8, f, inteira);
    std::printf("zoom 8 / zoom 1 = %.2f (goal: no more than 1): %s\n", z8 / z1, z8 <= z1 * 1.05 ? "met" : "MISSED");
    return 0;
}

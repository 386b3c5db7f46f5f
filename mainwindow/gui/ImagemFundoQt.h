#pragma once
// The background picture of the plan, decoded with QImageReader and drawn
// under the network: only the part the viewport shows is read and scaled,
// so a redraw costs the viewport, not the picture.

#include "mainwindow/ImagemFundo.h"

#include <QImage>
#include <QRectF>

// Pictures wider or taller than this do not fit the plan's picture in twips.
inline constexpr int LadoMaximoFiguraPx = 32764;
// Memory a decoded picture may take, MB (QImageReader's allocation limit).
inline constexpr int LimiteAlocacaoImagemMB = 1024;

class ImagemFundoQt final : public LeitorImagemFundo {
public:
    bool Carrega(const std::string& caminho, std::string& erro) override;
    void Esvazia() override { imagem_ = QImage(); }
    TamanhoImagem Tamanho() const override { return {imagem_.width(), imagem_.height()}; }
    bool Prepara(const std::string& caminho, std::string& erro) override;
    TamanhoImagem TamanhoPreparada() const override { return {preparada_.width(), preparada_.height()}; }
    void AdotaPreparada() noexcept override
    {
        imagem_.swap(preparada_);
        preparada_ = QImage();
    }
    void DescartaPreparada() noexcept override { preparada_ = QImage(); }
    void GuardaAtual() noexcept override { guardada_ = imagem_; }
    void RestauraGuardada() noexcept override
    {
        imagem_.swap(guardada_);
        guardada_ = QImage();
    }
    void EsqueceGuardada() noexcept override { guardada_ = QImage(); }
    const QImage& Imagem() const { return imagem_; }

private:
    QImage imagem_;
    QImage preparada_;  // decoded for a document not yet in place
    QImage guardada_;   // the plan's picture before a command replaced it
};

// Reads `caminho` into `imagem` (RGB32, transparent parts on white). False,
// with `erro` and `imagem` untouched, for a file that is no readable picture
// or a picture too large for the plan or for the allocation limit.
bool LeImagemFundo(const QString& caminho, QImage& imagem, std::string& erro);

// Draws `imagem` stretched over `destino` (pixels of the viewport image
// `alvo`, possibly far beyond it), nearest pixel, no smoothing: only the
// source pixels that land in `alvo` are read, and a zoomed-in row is copied
// down rather than sampled again, so the cost follows the viewport.
void DesenhaParteVisivel(QImage& alvo, const QImage& imagem, const QRectF& destino);

// The picture's rectangle in viewport pixels for a plan picture whose top
// left corner lies at (`esquerda_tw`, `topo_tw`): the image control's size
// when stretched, the picture's own size otherwise.
QRectF RetanguloImagemFundo(const QImage& imagem, double esquerda_tw, double topo_tw);

// The background picture the program shows (nullptr before the window installs it).
ImagemFundoQt* ImagemFundoDaPlanta();
void InstalaImagemFundoDaPlanta(ImagemFundoQt* imagem);

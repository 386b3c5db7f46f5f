#pragma once
// The plan surface over an RGB32 image the size of the viewport. The picture
// is a rectangle in twips whose left and top are 0 or negative when scrolled;
// every primitive lands at its pixel minus the picture's offset, and what
// falls outside the image is not drawn. Lines are drawn pixel by pixel (no
// antialiasing, end point left out), so the XOR pen undoes itself; texts come
// from a glyph cache of an 8-pixel narrow font drawn without antialiasing, bold
// or not as the pen says, placed as the font lays the text out.

#include "base/SuperficiePlanta.h"

#include <QFont>
#include <QImage>

#include <memory>

class FonteBitmap;

class SuperficieImagem final : public SuperficiePlanta {
public:
    SuperficieImagem();
    ~SuperficieImagem() override;

    // The viewport in pixels; a new size gives a white image.
    void DefineTamanhoJanela(int largura_px, int altura_px);
    // The picture under the viewport, twips.
    void DefinePicture(double esquerda, double topo, double largura, double altura);
    double EsquerdaPicture() const { return esquerda_; }
    double TopoPicture() const { return topo_; }

    QImage& Imagem() { return imagem_; }
    const QImage& Imagem() const { return imagem_; }
    // The picture's pixel offset in the image: rnd(left / 15), rnd(top / 15).
    int DeslocamentoX() const { return dx_; }
    int DeslocamentoY() const { return dy_; }

    // SuperficiePlanta
    double LarguraPicture() const override { return largura_; }
    double AlturaPicture() const override { return altura_; }
    Retangulo AreaVisivel() const override;
    void Limpa() override;
    void Linha(float x1, float y1, float x2, float y2, CorRGB cor) override;
    void Caixa(float x1, float y1, float x2, float y2, CorRGB cor, bool cheia) override;
    void Circulo(float x, float y, float raio, CorRGB cor) override;
    void Texto(int px, int py, std::string_view texto) override;
    float LarguraTexto(std::string_view texto) const override;
    void CopiaBloco(const TipoFolhaSprites& folha, int sx, int sy, int largura, int altura, int dx, int dy) override;

    // The font of the picture's texts, bold (the usual face) or not.
    static QFont FontePlanta(bool negrito = true);

private:
    void Ponto(int x, int y, uint32_t cor);
    void LinhaPixels(int x0, int y0, int x1, int y1, uint32_t cor);
    void PreencheCaixa(int x0, int y0, int x1, int y1, uint32_t cor, int16_t estilo);
    int PixelX(float tw) const;
    int PixelY(float tw) const;
    // The glyphs of the face the pen asks for.
    FonteBitmap& Fonte() const { return Caneta.FonteNegrito ? *fonte_ : *fonteNormal_; }

    QImage imagem_;
    double esquerda_ = 0, topo_ = 0, largura_ = 0, altura_ = 0;
    int dx_ = 0, dy_ = 0;
    std::unique_ptr<FonteBitmap> fonte_;
    std::unique_ptr<FonteBitmap> fonteNormal_;
};

// QImage pixel (0xAARRGGBB) of a colour 0x00BBGGRR, opaque.
inline uint32_t PixelDaCor(CorRGB c)
{
    return 0xFF000000u | static_cast<uint32_t>(Vermelho(c)) << 16 | static_cast<uint32_t>(Verde(c)) << 8
        | static_cast<uint32_t>(Azul(c));
}

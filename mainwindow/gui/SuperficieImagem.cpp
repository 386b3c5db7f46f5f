#include "mainwindow/gui/SuperficieImagem.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>
#include <array>
#include <unordered_map>

// Glyphs of the picture's font as lists of set pixels, drawn once each: the
// font is drawn without antialiasing, so a glyph is on or off per pixel, and
// its shape does not depend on where the pen stands. Glyphs stand where the
// font's own layout puts them: at whole pixels below the pen, which moves by
// fractional advances with the kerning of each pair.
class FonteBitmap {
public:
    explicit FonteBitmap(const QFont& fonte) : fonte_(fonte), metricas_(fonte), metricasF_(fonte) {}

    struct Glifo {
        double avanco = 0;                              // pixels, alone
        std::vector<std::pair<int8_t, int8_t>> pontos;  // relative to the pen's top-left
    };

    const Glifo& Do(char32_t c)
    {
        // ASCII, nearly every label, straight from an array.
        if (c < 128) {
            if (!ascii_[c]) ascii_[c] = &DoMapa(c);
            return *ascii_[c];
        }
        return DoMapa(c);
    }

    // How far the pen moves over `c` when `seguinte` follows.
    double Avanco(char32_t c, char32_t seguinte)
    {
        // ASCII pairs, nearly every label, from a table filled as they come.
        if (c < 128 && seguinte < 128) {
            float& v = paresAscii_[c * 128 + seguinte];
            if (std::isnan(v)) v = static_cast<float>(MedeAvanco(c, seguinte));
            return v;
        }
        const uint64_t chave = uint64_t(c) << 32 | seguinte;
        auto it = pares_.find(chave);
        if (it == pares_.end()) it = pares_.emplace(chave, MedeAvanco(c, seguinte)).first;
        return it->second;
    }

private:
    double MedeAvanco(char32_t c, char32_t seguinte) const
    {
        const char32_t par[2] = {c, seguinte};
        return metricasF_.horizontalAdvance(QString::fromUcs4(par, 2))
            - metricasF_.horizontalAdvance(QString::fromUcs4(&seguinte, 1));
    }

    const Glifo& DoMapa(char32_t c)
    {
        auto it = glifos_.find(c);
        if (it != glifos_.end()) return it->second;
        return glifos_.emplace(c, Desenha(c)).first->second;
    }

    Glifo Desenha(char32_t c) const
    {
        const QString s = QString::fromUcs4(&c, 1);
        Glifo g;
        g.avanco = metricasF_.horizontalAdvance(s);
        constexpr int margem = 4;
        const int w = static_cast<int>(std::ceil(g.avanco)) + 2 * margem + 4, h = metricas_.height() + 2;
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setFont(fonte_);
            p.setPen(Qt::black);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.drawText(margem, metricas_.ascent(), s);
        }
        for (int y = 0; y < h; ++y) {
            const auto* linha = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if ((linha[x] & 0xFFFFFF) != 0xFFFFFF)
                    g.pontos.emplace_back(static_cast<int8_t>(x - margem), static_cast<int8_t>(y));
        }
        return g;
    }

    QFont fonte_;
    QFontMetrics metricas_;
    QFontMetricsF metricasF_;
    std::unordered_map<char32_t, Glifo> glifos_;  // node-based: references stay valid
    std::array<const Glifo*, 128> ascii_{};
    std::unordered_map<uint64_t, double> pares_;
    std::vector<float> paresAscii_ = std::vector<float>(128 * 128, std::numeric_limits<float>::quiet_NaN());
};

namespace {

constexpr double LimitePixel = 1'000'000;

// nearbyint in the default rounding mode, without the library call: adding
// and taking away 1.5 * 2^52 rounds half to even any value below 2^51.
double ArredondaPar(double v)
{
    constexpr double kMagico = 6755399441055744.0;
    if (!(std::fabs(v) < 2251799813685248.0)) return std::nearbyint(v);
    return (v + kMagico) - kMagico;  // no fast-math here: the sum is rounded, not folded away
}

int ParaPixel(double tw)
{
    const double v = ArredondaPar(tw / 15.0);
    if (!(v > -LimitePixel)) return static_cast<int>(-LimitePixel);
    return v > LimitePixel ? static_cast<int>(LimitePixel) : static_cast<int>(v);
}

// The code point at t[i] (UTF-8), moving i past it; a broken sequence gives
// U+FFFD and one byte.
char32_t ProximoCodigo(std::string_view t, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(t[i]);
    const int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + static_cast<std::size_t>(n) >= t.size()) {
        ++i;
        return n == 0 ? b : U'\uFFFD';
    }
    char32_t c = n == 0 ? b : b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) c = c << 6 | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    i += static_cast<std::size_t>(n) + 1;
    return c;
}

bool PontoDoPadrao(int16_t estilo, int x, int y)
{
    switch (estilo) {
    case PreenchimentoSolido: return true;
    case PreenchimentoCruzado: return (x & 7) == 0 || (y & 7) == 0;
    case PreenchimentoDiagonalCruzado: return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    default: return false;
    }
}

} // namespace

SuperficieImagem::SuperficieImagem()
    : imagem_(1, 1, QImage::Format_RGB32), fonte_(std::make_unique<FonteBitmap>(FontePlanta(true))),
      fonteNormal_(std::make_unique<FonteBitmap>(FontePlanta(false)))
{
    imagem_.fill(Qt::white);
}

SuperficieImagem::~SuperficieImagem() = default;

QFont SuperficieImagem::FontePlanta(bool negrito)
{
    // A narrow face, as the plan's small labels need: at 8 pixels the wide
    // face draws "M10" as "M1 0" (its digits share one wide advance) and
    // blots the "2". The wide face stands in when the narrow one is missing.
    static const QString familia = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"));
        for (const QString& f : id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList())
            if (f.contains(QLatin1String("Condensed"))) return f;
        const int larga = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        const QStringList familias = larga >= 0 ? QFontDatabase::applicationFontFamilies(larga) : QStringList();
        return familias.isEmpty() ? QStringLiteral("DejaVu Sans") : familias.first();
    }();
    QFont f(familia);
    f.setPixelSize(8);
    f.setBold(negrito);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void SuperficieImagem::DefineTamanhoJanela(int largura_px, int altura_px)
{
    const QSize tamanho(std::max(1, largura_px), std::max(1, altura_px));
    if (imagem_.size() == tamanho) return;
    imagem_ = QImage(tamanho, QImage::Format_RGB32);
    imagem_.fill(Qt::white);
}

void SuperficieImagem::DefinePicture(double esquerda, double topo, double largura, double altura)
{
    esquerda_ = esquerda;
    topo_ = topo;
    largura_ = largura;
    altura_ = altura;
    dx_ = ParaPixel(esquerda);
    dy_ = ParaPixel(topo);
}

SuperficiePlanta::Retangulo SuperficieImagem::AreaVisivel() const
{
    const double e = -dx_ * 15.0, t = -dy_ * 15.0;
    return {e, t, e + imagem_.width() * 15.0, t + imagem_.height() * 15.0};
}

int SuperficieImagem::PixelX(float tw) const { return ParaPixel(tw) + dx_; }
int SuperficieImagem::PixelY(float tw) const { return ParaPixel(tw) + dy_; }

void SuperficieImagem::Limpa() { imagem_.fill(Qt::white); }

void SuperficieImagem::Ponto(int x, int y, uint32_t cor)
{
    if (x < 0 || y < 0 || x >= imagem_.width() || y >= imagem_.height()) return;
    auto* p = reinterpret_cast<uint32_t*>(imagem_.scanLine(y)) + x;
    *p = Caneta.ModoDesenho == ModoXorCaneta ? (*p ^ (cor & 0xFFFFFF)) : cor;
}

void SuperficieImagem::LinhaPixels(int x0, int y0, int x1, int y1, uint32_t cor)
{
    // One pixel per step of the longer axis, the end point left out; the
    // other axis by exact rounding from the start, so that clipping to the
    // image never moves a pixel.
    const int64_t ddx = int64_t(x1) - x0, ddy = int64_t(y1) - y0;
    const bool eixoX = std::llabs(ddx) >= std::llabs(ddy);
    const int64_t n = eixoX ? std::llabs(ddx) : std::llabs(ddy);
    if (n == 0) return;
    const int64_t passoMaior = (eixoX ? ddx : ddy) > 0 ? 1 : -1;
    const int64_t menor = eixoX ? ddy : ddx;
    const int64_t inicioMaior = eixoX ? x0 : y0, inicioMenor = eixoX ? y0 : x0;
    const int64_t limiteMaior = eixoX ? imagem_.width() : imagem_.height();
    int64_t iMin = 0, iMax = n - 1;
    // Steps whose major coordinate lies inside the image.
    if (passoMaior > 0) {
        iMin = std::max<int64_t>(iMin, -inicioMaior);
        iMax = std::min<int64_t>(iMax, limiteMaior - 1 - inicioMaior);
    } else {
        iMin = std::max<int64_t>(iMin, inicioMaior - (limiteMaior - 1));
        iMax = std::min<int64_t>(iMax, inicioMaior);
    }
    if (iMin > iMax) return;
    const int largura = Caneta.Largura > 1 ? 2 : 1;
    const int64_t dois_n = 2 * n;
    int64_t num = 2 * iMin * menor + n;
    int64_t q = num >= 0 ? num / dois_n : -((-num + dois_n - 1) / dois_n);
    int64_t r = num - q * dois_n;
    // The pixels written as Ponto writes them, the image's memory looked up once per line.
    uchar* const bits = imagem_.bits();
    const qsizetype passoLinha = imagem_.bytesPerLine();
    const int64_t limiteMenor = eixoX ? imagem_.height() : imagem_.width();
    const bool ouExclusivo = Caneta.ModoDesenho == ModoXorCaneta;
    const uint32_t mascara = cor & 0xFFFFFF;
    for (int64_t i = iMin; i <= iMax; ++i) {
        const int64_t a = inicioMaior + i * passoMaior, b = inicioMenor + q;
        for (int k = 0; k < largura; ++k) {
            if (b + k < 0 || b + k >= limiteMenor) continue;
            const int64_t x = eixoX ? a : b + k, y = eixoX ? b + k : a;
            auto* p = reinterpret_cast<uint32_t*>(bits + y * passoLinha) + x;
            *p = ouExclusivo ? (*p ^ mascara) : cor;
        }
        r += 2 * menor;
        if (r >= dois_n) { r -= dois_n; ++q; }
        else if (r < 0) { r += dois_n; --q; }
    }
}

void SuperficieImagem::Linha(float x1, float y1, float x2, float y2, CorRGB cor)
{
    LinhaPixels(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), PixelDaCor(cor));
}

void SuperficieImagem::PreencheCaixa(int x0, int y0, int x1, int y1, uint32_t cor, int16_t estilo)
{
    if (estilo == PreenchimentoTransparente) return;
    const int xa = std::max(0, std::min(x0, x1)), xb = std::min(imagem_.width() - 1, std::max(x0, x1));
    const int ya = std::max(0, std::min(y0, y1)), yb = std::min(imagem_.height() - 1, std::max(y0, y1));
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x)
            if (PontoDoPadrao(estilo, x - dx_, y - dy_)) Ponto(x, y, cor);
}

void SuperficieImagem::Caixa(float x1, float y1, float x2, float y2, CorRGB cor, bool cheia)
{
    const int a = PixelX(x1), b = PixelY(y1), c = PixelX(x2), d = PixelY(y2);
    if (cheia) {
        PreencheCaixa(a, b, c, d, PixelDaCor(cor), PreenchimentoSolido);
        return;
    }
    PreencheCaixa(a, b, c, d, PixelDaCor(Caneta.CorPreenchimento), Caneta.EstiloPreenchimento);
    const uint32_t p = PixelDaCor(cor);
    LinhaPixels(a, b, c, b, p);
    LinhaPixels(c, b, c, d, p);
    LinhaPixels(c, d, a, d, p);
    LinhaPixels(a, d, a, b, p);
}

void SuperficieImagem::Circulo(float x, float y, float raio, CorRGB cor)
{
    const int cx = PixelX(x), cy = PixelY(y);
    const int r = std::min(ParaPixel(raio), 100000);
    if (r < 0) return;
    if (Caneta.EstiloPreenchimento != PreenchimentoTransparente) {
        const uint32_t f = PixelDaCor(Caneta.CorPreenchimento);
        const int ya = std::max(cy - r, 0), yb = std::min(cy + r, imagem_.height() - 1);
        for (int py = ya; py <= yb; ++py) {
            const int meia = static_cast<int>(std::sqrt(double(r) * r - double(py - cy) * (py - cy)));
            for (int px = std::max(cx - meia, 0); px <= std::min(cx + meia, imagem_.width() - 1); ++px)
                if (PontoDoPadrao(Caneta.EstiloPreenchimento, px - dx_, py - dy_)) Ponto(px, py, f);
        }
    }
    // Midpoint circle, each pixel of the outline once.
    const uint32_t p = PixelDaCor(cor);
    std::vector<std::pair<int, int>> pontos;
    for (int px = 0, py = r, e = 1 - r; px <= py; ++px) {
        const std::initializer_list<std::pair<int, int>> oito = {{px, py},  {py, px},  {-px, py},  {-py, px},
                                                                 {px, -py}, {py, -px}, {-px, -py}, {-py, -px}};
        for (auto [u, v] : oito)
            pontos.emplace_back(cx + u, cy + v);
        if (e < 0) e += 2 * px + 3;
        else { e += 2 * (px - py) + 5; --py; }
    }
    std::sort(pontos.begin(), pontos.end());
    pontos.erase(std::unique(pontos.begin(), pontos.end()), pontos.end());
    for (auto [u, v] : pontos) Ponto(u, v, p);
}

void SuperficieImagem::Texto(int px, int py, std::string_view texto)
{
    const uint32_t cor = PixelDaCor(Caneta.CorFrente);
    const int x0 = px + dx_;
    const int y = py + dy_;
    const int largura = imagem_.width(), altura = imagem_.height();
    if (y > altura || y < -40) return;
    // The image's pixels and stride once per text: asking the image for a
    // line per pixel costs a detach check each time.
    uchar* const bits = imagem_.bits();
    const qsizetype passo = imagem_.bytesPerLine();
    FonteBitmap& fonte = Fonte();
    double caneta = 0;
    std::size_t i = 0;
    char32_t c = texto.empty() ? 0 : ProximoCodigo(texto, i);
    while (c) {
        const char32_t seguinte = i < texto.size() ? ProximoCodigo(texto, i) : 0;
        const FonteBitmap::Glifo& g = fonte.Do(c);
        const int x = x0 + static_cast<int>(std::floor(caneta + 1e-6));
        if (x > largura) break;
        for (auto [u, v] : g.pontos) {
            const int qx = x + u, qy = y + v;
            if (qx >= 0 && qy >= 0 && qx < largura && qy < altura)
                reinterpret_cast<uint32_t*>(bits + qy * passo)[qx] = cor;
        }
        caneta += seguinte ? fonte.Avanco(c, seguinte) : g.avanco;
        c = seguinte;
    }
}

float SuperficieImagem::LarguraTexto(std::string_view texto) const
{
    double largura = 0;
    std::size_t i = 0;
    char32_t c = texto.empty() ? 0 : ProximoCodigo(texto, i);
    while (c) {
        const char32_t seguinte = i < texto.size() ? ProximoCodigo(texto, i) : 0;
        largura += seguinte ? Fonte().Avanco(c, seguinte) : Fonte().Do(c).avanco;
        c = seguinte;
    }
    return static_cast<float>(std::ceil(largura - 1e-6) * 15);
}

void SuperficieImagem::CopiaBloco(const TipoFolhaSprites& folha, int sx, int sy, int largura, int altura, int dx,
                                  int dy)
{
    for (int j = 0; j < altura; ++j) {
        const int fy = sy + j, qy = dy + dy_ + j;
        if (fy < 0 || fy >= folha.Altura || qy < 0 || qy >= imagem_.height()) continue;
        auto* linha = reinterpret_cast<uint32_t*>(imagem_.scanLine(qy));
        for (int i = 0; i < largura; ++i) {
            const int fx = sx + i, qx = dx + dx_ + i;
            if (fx < 0 || fx >= folha.Largura || qx < 0 || qx >= imagem_.width()) continue;
            linha[qx] = PixelDaCor(folha.Pixel(fx, fy));
        }
    }
}

// The example network's results sheet printed to PDF and read back by
// poppler's pdftotext: every header and value whole, inside its own cell; the
// preview's printer lays out the same pages as the print job's.

#include "tests/sheets/RedePlanilhas.h"
#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/PastaTemporaria.h"

#include "app/ComandosDocumento.h"
#include "base/PrefixoResultados.h"
#include "mainwindow/gui/frmPreview.h"
#include "model/ControleBancoSeries.h"
#include "sheets/PlanilhaResultados.h"
#include "sheets/gui/PintorPlanilha.h"
#include "simulation/RodadaCalculo.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct PalavraPdf {
    double x0, y0, x1, y1;
    QString texto;
};
using PaginaPdf = std::vector<PalavraPdf>;

// The words of each page with their boxes in points from the page's top left.
std::vector<PaginaPdf> PalavrasDoPdf(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext: " << p.readAllStandardError().toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PaginaPdf> paginas;
    const QRegularExpression marca(QStringLiteral(
        R"re(<page [^>]*>|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = marca.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            paginas.emplace_back();
            continue;
        }
        if (paginas.empty()) continue;
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        paginas.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                  m.captured(4).toDouble(), t});
    }
    return paginas;
}

// The words whose middle falls in the box, line by line and left to right,
// joined by blanks, in the compatibility form (the ligature "ﬂ" as "fl").
std::string TextoNaCaixa(const PaginaPdf& pagina, const QRectF& caixa)
{
    std::vector<PalavraPdf> dentro;
    for (const PalavraPdf& w : pagina)
        if (caixa.contains(QPointF((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2))) dentro.push_back(w);
    std::sort(dentro.begin(), dentro.end(), [](const PalavraPdf& a, const PalavraPdf& b) { return a.y0 < b.y0; });
    std::vector<std::vector<PalavraPdf>> linhas;
    for (const PalavraPdf& w : dentro) {
        if (linhas.empty() || w.y0 - linhas.back().front().y0 > 2) linhas.emplace_back();
        linhas.back().push_back(w);
    }
    QStringList partes;
    for (auto& linha : linhas) {
        std::sort(linha.begin(), linha.end(), [](const PalavraPdf& a, const PalavraPdf& b) { return a.x0 < b.x0; });
        for (const PalavraPdf& w : linha) partes << w.texto;
    }
    return partes.join(QLatin1Char(' ')).normalized(QString::NormalizationForm_KC).toStdString();
}

// A cell's text as pdftotext gives it back: words joined by single blanks,
// in the same compatibility form ("m³" and "m3" alike).
std::string Palavras(const std::string& texto)
{
    return QString::fromStdString(texto).simplified().normalized(QString::NormalizationForm_KC).toStdString();
}

int PaginasDoPdf(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    if (!p.waitForFinished(30000)) return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A printer writing `pdf`, A4, set up for the sheet.
void PreparaPdf(QPrinter& impressora, const std::string& pdf)
{
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString(pdf));
    impressora.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(ConfiguraImpressaoPlanilha(impressora, PlanTrechoNo));
}

// The example network opened, run under pt_BR and its results sheet filled.
class ResultadosImpressos : public TestePlanilhas {
protected:
    void SetUp() override
    {
        TestePlanilhas::SetUp();
        ASSERT_TRUE(locale_.Definido());
        SeparadorDecimal = ",";
        SeparadorLista = ";";
        SeparadorMilhar = ".";
        const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
        DiretorioDados = pasta.ComBarra();
        DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
        ASSERT_TRUE(ControlaBancoSeries(0));
        PrefixoResultados = AlinhaPrefixo("SIM");
        ASSERT_TRUE(LeDocumento(rede));
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(true).Desfecho, DesfechoCalculo::Concluido);
        MontaPlanResultados();
        ASSERT_GT(PlanTrechoNo.Linhas(), 20);
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        DiretorioDados.clear();
        DiretorioIDF.clear();
        SeparadorLista = ",";
        SeparadorMilhar = ",";
        TestePlanilhas::TearDown();
    }
    LocaleDoProcesso locale_{"pt_BR.UTF-8"};
    PastaTemporaria pasta;
};

TEST_F(ResultadosImpressos, CadaTextoInteiroNaSuaCelula)
{
    const std::string pdf = pasta.Arquivo("resultados.pdf");
    QPrinter impressora(QPrinter::HighResolution);
    PreparaPdf(impressora, pdf);
    PintorPlanilha pintor(PlanTrechoNo, "Drox 2002 - rede-exemplo.PRJ");
    ASSERT_TRUE(pintor.Pinta(impressora));
    const LeiauteImpresso l = LeiauteDaPlanilha(impressora, PlanTrechoNo);
    // Fifteen columns of 8-point text pass an A4 page's width: printed smaller, whole.
    EXPECT_LT(l.escala, 1.0);
    EXPECT_GT(l.escala, 0.7);
    const std::vector<PaginaPdf> paginas = PalavrasDoPdf(pdf);
    ASSERT_EQ(static_cast<int>(paginas.size()), l.paginas);
    const QPointF origem = impressora.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const auto caixa = [&](int c, double topo, double altura) {
        return QRectF(origem.x() + l.bordas[static_cast<std::size_t>(c - 1)], origem.y() + topo,
                      l.bordas[static_cast<std::size_t>(c)] - l.bordas[static_cast<std::size_t>(c - 1)], altura);
    };
    for (int p = 1; p <= l.paginas; ++p) {
        const PaginaPdf& pagina = paginas[static_cast<std::size_t>(p - 1)];
        for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c)
            EXPECT_EQ(TextoNaCaixa(pagina, caixa(c, l.topoGrade, l.topoDados - l.topoGrade)), Palavras(PlanTrechoNo.Texto(c, 0)))
                << "página " << p << ", cabeçalho da coluna " << c;
        const int primeira = (p - 1) * l.linhasPorPagina + 1;
        const int ultima = std::min(PlanTrechoNo.Linhas(), p * l.linhasPorPagina);
        for (int k = primeira; k <= ultima; ++k)
            for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c)
                EXPECT_EQ(TextoNaCaixa(pagina, caixa(c, l.topoDados + (k - primeira) * l.alturaLinha, l.alturaLinha)),
                          Palavras(PlanTrechoNo.Texto(c, k)))
                    << "página " << p << ", linha " << k << ", coluna " << c;
    }
}

// The preview's printer and the print job's differ in resolution; the pages
// they get are the same: the same layout, the same words at the same places,
// and the preview pages through as many pages as the PDF has.
TEST_F(ResultadosImpressos, PreviewMostraAMesmaPaginaQueAImpressora)
{
    PintorPlanilha pintor(PlanTrechoNo, "Drox 2002 - rede-exemplo.PRJ");
    const std::string pdf = pasta.Arquivo("impressa.pdf");
    QPrinter impressora(QPrinter::HighResolution);
    PreparaPdf(impressora, pdf);
    ASSERT_TRUE(pintor.Pinta(impressora));

    // The preview's own printer, and a printer at the screen's resolution.
    frmPreview preview(pintor, {});
    preview.Impressora().setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(ConfiguraImpressaoPlanilha(preview.Impressora(), PlanTrechoNo));
    const std::string tela = pasta.Arquivo("tela.pdf");
    QPrinter deTela(QPrinter::ScreenResolution);
    PreparaPdf(deTela, tela);
    ASSERT_TRUE(pintor.Pinta(deTela));

    const LeiauteImpresso impresso = LeiauteDaPlanilha(impressora, PlanTrechoNo);
    for (QPrinter* outra : {&preview.Impressora(), &deTela}) {
        const LeiauteImpresso l = LeiauteDaPlanilha(*outra, PlanTrechoNo);
        EXPECT_EQ(l.paginas, impresso.paginas);
        EXPECT_EQ(l.linhasPorPagina, impresso.linhasPorPagina);
        EXPECT_DOUBLE_EQ(l.escala, impresso.escala);
        ASSERT_EQ(l.bordas.size(), impresso.bordas.size());
        for (std::size_t i = 0; i < l.bordas.size(); ++i) EXPECT_NEAR(l.bordas[i], impresso.bordas[i], 1e-6) << i;
    }

    const std::vector<PaginaPdf> a = PalavrasDoPdf(pdf), b = PalavrasDoPdf(tela);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t p = 0; p < a.size(); ++p) {
        ASSERT_EQ(a[p].size(), b[p].size()) << "página " << p + 1;
        for (std::size_t i = 0; i < a[p].size(); ++i) {
            EXPECT_EQ(a[p][i].texto, b[p][i].texto) << "página " << p + 1;
            EXPECT_NEAR(a[p][i].x0, b[p][i].x0, 0.5) << a[p][i].texto.toStdString();
            EXPECT_NEAR(a[p][i].y0, b[p][i].y0, 0.5) << a[p][i].texto.toStdString();
        }
    }

    preview.show();
    EXPECT_EQ(preview.NumPaginas(), PaginasDoPdf(pdf));
    EXPECT_EQ(preview.NumPaginas(), impresso.paginas);
}

} // namespace

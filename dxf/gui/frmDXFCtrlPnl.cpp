/*
 * Builds and runs the DXF display and export panel. The constructor assembles four tabs from
 * helpers that store their widgets in the public arrays. It then loads the saved state into
 * painel_ and copies it onto the widgets in MostraEstado. Only after that does Conecta wire the
 * signals, so the tab change made while filling reaches no handler. Legend, interval and colour
 * clicks change painel_ at once; Lido reads the other widgets into a copy for ConfirmaPainelDXF
 * when OK is pressed. ComandoExportaDXF opens the panel on the export tab and exports afterwards
 * unless ExportacaoDXFCancelada became non-zero while the panel ran.
 */
#include "dxf/gui/frmDXFCtrlPnl.h"

#include "base/GlobaisDXF.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "base/gui/TamanhoDasAbas.h"
#include "dxf/ExportacaoPlantaDXF.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags kFixo = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint;

// Numbers object names as the arrays are indexed: Nome("btcor", 4) gives "btcor4".
QString Nome(const char* nome, int indice) { return QString::fromLatin1(nome) + QString::number(indice); }

// Makes a titled frame of exclusive radio buttons, one per text, with group id, name suffix and
// array slot all equal to the text's position 0, 1, 2 and so on. The caller must pass no more than
// N texts.
template <std::size_t N>
QGroupBox* QuadroOpcoes(const char* titulo, std::array<QRadioButton*, N>& opcoes, const char* nome,
                        std::initializer_list<const char*> textos)
{
    auto* quadro = new QGroupBox(Texto(titulo));
    auto* v = new QVBoxLayout(quadro);
    // The button group is parented to the frame, so it is deleted with it; it makes the buttons
    // exclusive within this frame only.
    auto* grupo = new QButtonGroup(quadro);
    int i = 0;
    for (const char* t : textos) {
        auto* op = new QRadioButton(Texto(t));
        op->setObjectName(Nome(nome, i));
        grupo->addButton(op, i);
        v->addWidget(op);
        opcoes[static_cast<std::size_t>(i++)] = op;
    }
    return quadro;
}

// The "Desenha" box is handed back through the reference parameter and the frame as the result.
QGroupBox* QuadroTexto(QCheckBox*& caixa, const char* nome)
{
    auto* quadro = new QGroupBox(Texto("Texto"));
    caixa = new QCheckBox(Texto("Desenha"));
    caixa->setObjectName(QString::fromLatin1(nome));
    (new QVBoxLayout(quadro))->addWidget(caixa);
    return quadro;
}

// Stored colours are 0x00BBGGRR: red is the low byte, green the next and blue the third. For
// example, 0x0000FF00 gives (0, 255, 0) and 0x000000FF gives pure red. The cast to unsigned keeps
// the shifts well defined for negative values.
QColor CorQt(int32_t bgr)
{
    const auto c = static_cast<uint32_t>(bgr);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

frmDXFCtrlPnl::frmDXFCtrlPnl(QWidget* pai) : QDialog(pai, kFixo)
{
    setObjectName(QStringLiteral("frmDXFCtrlPnl"));
    setWindowTitle(Texto("Exibição de DXF's"));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);  // the four tabs always in sight
    SSTab1->addTab(MontaAbaTopografia(), Texto("Topografia"));
    SSTab1->addTab(MontaAbaRuas(), Texto("Complementos"));
    SSTab1->addTab(MontaAbaPontos(), Texto("Ptos. Cotados"));
    SSTab1->addTab(MontaAbaExporta(), Texto("Exporta"));

    bt_ExportaDxf = new QPushButton(Texto("O&K"));
    bt_ExportaDxf->setObjectName(QStringLiteral("bt_ExportaDxf"));
    bt_ExportaDxf->setDefault(true);
    bt_CancelDxf = new QPushButton(Texto("&Cancela"));
    bt_CancelDxf->setObjectName(QStringLiteral("bt_CancelDxf"));
    btnLayers = new QPushButton(Texto("Layers"));
    btnLayers->setObjectName(QStringLiteral("btnLayers"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnLayers);
    botoes->addStretch();
    botoes->addWidget(bt_ExportaDxf);
    botoes->addWidget(bt_CancelDxf);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(SSTab1);
    raiz->addLayout(botoes);
    // The size is fixed only after all four tabs exist, so it fits the largest of them.
    FixaTamanhoPelasAbas(*this, *SSTab1);

    painel_ = CarregaPainelDXF();
    MostraEstado();
    // Conecta runs after MostraEstado, so loading the state does not trigger the handlers that
    // change painel_.
    Conecta();
}

// One colour row: a caption, a swatch and a "..." button, stored at pctcor[indice] and
// btcor[indice]. Only indices 0, 1, 2, 4 and 5 are created, so slot 3 stays null and must never
// reach MostraCor or the colour connections.
QWidget* frmDXFCtrlPnl::LinhaCor(const char* rotulo, int indice)
{
    const auto i = static_cast<std::size_t>(indice);
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* legenda = new QLabel(Texto(rotulo));
    legenda->setMinimumWidth(70);
    pctcor[i] = new QLabel;
    pctcor[i]->setObjectName(Nome("pctcor", indice));
    pctcor[i]->setFixedSize(48, 20);
    pctcor[i]->setFrameShape(QFrame::Box);
    // Without auto-fill, the Window colour that MostraCor puts in the palette would not be
    // painted.
    pctcor[i]->setAutoFillBackground(true);
    btcor[i] = new QPushButton(QStringLiteral("..."));
    btcor[i]->setObjectName(Nome("btcor", indice));
    btcor[i]->setFixedWidth(28);
    h->addWidget(legenda);
    h->addWidget(pctcor[i]);
    h->addWidget(btcor[i]);
    h->addStretch();
    return linha;
}

QWidget* frmDXFCtrlPnl::MontaAbaTopografia()
{
    auto* aba = new QWidget;
    // The button order matches the stored OpTopo values 0, 1 and 2 that MostraEstado checks and
    // Lido reads back.
    auto* desenho = QuadroOpcoes("Desenho", OpTopo, "OpTopo", {"Desenho Normal", "Desenho Rápido", "Não desenha"});
    auto* texto = QuadroTexto(Chk_TxtTopo, "Chk_TxtTopo");

    auto* legendas = new QGroupBox(Texto("Legendas"));
    chkLegenda = new QCheckBox(Texto("Desenha Legenda"));
    chkLegenda->setObjectName(QStringLiteral("chkLegenda"));
    auto* v = new QVBoxLayout(legendas);
    v->addWidget(chkLegenda);
    auto* grupo = new QButtonGroup(legendas);
    const char* intervalos[] = {"10 em 10m", "5 em 5m", "1 em 1m"};
    // The interval buttons use slots and ids 1 to 3, so a button's index equals
    // painel_.IntervaloLegenda; slot 0 stays null.
    for (int i = 1; i <= 3; ++i) {
        OpLeg[static_cast<std::size_t>(i)] = new QRadioButton(Texto(intervalos[i - 1]));
        OpLeg[static_cast<std::size_t>(i)]->setObjectName(Nome("OpLeg", i));
        grupo->addButton(OpLeg[static_cast<std::size_t>(i)], i);
        v->addWidget(OpLeg[static_cast<std::size_t>(i)]);
    }

    // ChkCor is indexed by the same number MostraEstado passes to setTabEnabled, so the order tabs
    // are added in the constructor must match slots 0, 1 and 2.
    ChkCor[0] = new QGroupBox(Texto("Cor"));
    ChkCor[0]->setObjectName(QStringLiteral("ChkCor0"));
    auto* cores = new QVBoxLayout(ChkCor[0]);
    cores->addWidget(LinhaCor("Principal:", 0));
    cores->addWidget(LinhaCor("Secundária:", 1));

    auto* g = new QGridLayout(aba);
    g->addWidget(desenho, 0, 0);
    g->addWidget(legendas, 0, 1, 2, 1);
    g->addWidget(texto, 1, 0);
    g->addWidget(ChkCor[0], 2, 0, 1, 2);
    return aba;
}

QWidget* frmDXFCtrlPnl::MontaAbaRuas()
{
    auto* aba = new QWidget;
    auto* desenho = QuadroOpcoes("Desenha", OpRuas, "OpRuas", {"Desenha", "Não Desenha"});
    auto* texto = QuadroTexto(Chk_TxtRua, "Chk_TxtRua");
    ChkCor[1] = new QGroupBox(Texto("Cor"));
    ChkCor[1]->setObjectName(QStringLiteral("ChkCor1"));
    (new QVBoxLayout(ChkCor[1]))->addWidget(LinhaCor("Traçado:", 2));
    auto* g = new QGridLayout(aba);
    g->addWidget(desenho, 0, 0);
    g->addWidget(texto, 0, 1);
    g->addWidget(ChkCor[1], 1, 0, 1, 2);
    g->setRowStretch(2, 1);
    return aba;
}

QWidget* frmDXFCtrlPnl::MontaAbaPontos()
{
    auto* aba = new QWidget;
    auto* desenho = QuadroOpcoes("Desenha", OpPtos, "OpPtos", {"Desenha", "Não Desenha"});
    auto* texto = QuadroTexto(Chk_TxtPto, "Chk_TxtPto");
    ChkCor[2] = new QGroupBox(Texto("Cor"));
    ChkCor[2]->setObjectName(QStringLiteral("ChkCor2"));
    auto* cores = new QVBoxLayout(ChkCor[2]);
    cores->addWidget(LinhaCor("Ponto:", 4));
    cores->addWidget(LinhaCor("Texto:", 5));
    auto* g = new QGridLayout(aba);
    g->addWidget(desenho, 0, 0);
    g->addWidget(texto, 0, 1);
    g->addWidget(ChkCor[2], 1, 0, 1, 2);
    g->setRowStretch(2, 1);
    return aba;
}

QWidget* frmDXFCtrlPnl::MontaAbaExporta()
{
    auto* aba = new QWidget;
    auto* exportar = new QGroupBox(Texto("Exportar"));
    auto* v = new QVBoxLayout(exportar);
    // The arrays start with nullptr, so each checkbox index equals its option number 1 to 7 in
    // painel_.Exporta, and cb_exp[0] stays null.
    static const char* const nomes[8] = {nullptr, "cb_exp_Rede", "cb_exp_Rua", "cb_exp_Topografia", "cb_exp_Malha",
                                         "cb_exp_Margem", "cb_exp_PontosCotados", "cb_exp_areas"};
    static const char* const textos[8] = {nullptr, "Rede", "Complementos", "Topografia", "Malha",
                                          "Margem", "Pontos Cotados", "Área de Influência"};
    for (std::size_t i = 1; i <= 7; ++i) {
        cb_exp[i] = new QCheckBox(Texto(textos[i]));
        cb_exp[i]->setObjectName(QString::fromLatin1(nomes[i]));
        v->addWidget(cb_exp[i]);
    }
    // The basin outlines have no box of their own: their option is kept as it is.
    cb_exp[7]->setHidden(true);

    auto* escala = new QGroupBox(Texto("Escala"));
    txt_EscalaDxf = new QLineEdit;
    txt_EscalaDxf->setObjectName(QStringLiteral("txt_EscalaDxf"));
    txt_EscalaDxf->setMaximumWidth(100);
    TornaCaixaNumerica(txt_EscalaDxf);
    auto* h = new QHBoxLayout(escala);
    // The scale is typed as the denominator after "1:".
    h->addWidget(new QLabel(QStringLiteral("1:")));
    h->addWidget(txt_EscalaDxf);
    h->addStretch();

    auto* g = new QVBoxLayout(aba);
    g->addWidget(exportar);
    g->addWidget(escala);
    g->addStretch();
    return aba;
}

void frmDXFCtrlPnl::Conecta()
{
    LigaBotoesOkCancelar(*this, bt_ExportaDxf, bt_CancelDxf, [this] { Ok(); });
    connect(btnLayers, &QPushButton::clicked, this, &frmDXFCtrlPnl::Layers);
    // Each tab change is stored in painel_ and updates whether "Layers" is shown.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int aba) { SelecionaAba(aba); });
    // The legend box changes painel_ at once; MostraLegenda then redraws the box and re-enables
    // the interval buttons from the new state.
    connect(chkLegenda, &QCheckBox::clicked, this, [this](bool marcada) {
        ClicaLegendaDXF(painel_, marcada);
        MostraLegenda();
    });
    for (int i = 1; i <= 3; ++i)
        connect(OpLeg[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            ClicaIntervaloLegendaDXF(painel_, static_cast<int16_t>(i));
        });
    // Colour buttons exist only for the indices LinhaCor created; the swatch is repainted only
    // when the chooser reports a new colour.
    for (int i : {0, 1, 2, 4, 5})
        connect(btcor[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            if (EscolheCorPainelDXF(painel_, i)) MostraCor(i);
        });
}

void frmDXFCtrlPnl::MostraEstado()
{
    const TipoPainelDXF& p = painel_;
    // A non-zero Exporta[i] checks box i, for each i from 1 to 7.
    for (std::size_t i = 1; i <= 7; ++i) cb_exp[i]->setChecked(p.Exporta[static_cast<int>(i)] != 0);
    // Only the drawing-based exports depend on a loaded drawing; Rede, Malha, Margem and the
    // hidden areas box are not disabled here.
    cb_exp[2]->setEnabled(p.DesenhoCarregado[AbaRuasDXF]);
    cb_exp[3]->setEnabled(p.DesenhoCarregado[AbaTopografiaDXF]);
    cb_exp[6]->setEnabled(p.DesenhoCarregado[AbaPontosCotadosDXF]);
    txt_EscalaDxf->setText(QString::fromStdString(p.Escala));
    MostraLegenda();
    // The stored options index the radio arrays directly, so OpTopo must be 0 to 2 and OpRuas and
    // OpPtos 0 or 1.
    OpTopo[static_cast<std::size_t>(p.OpTopo)]->setChecked(true);
    OpRuas[static_cast<std::size_t>(p.OpRuas)]->setChecked(true);
    OpPtos[static_cast<std::size_t>(p.OpPtos)]->setChecked(true);
    for (int aba = AbaTopografiaDXF; aba <= AbaPontosCotadosDXF; ++aba) {
        SSTab1->setTabEnabled(aba, p.AbaHabilitada(aba));
        ChkCor[static_cast<std::size_t>(aba)]->setEnabled(p.AbaHabilitada(aba));
    }
    for (int i : {0, 1, 2, 4, 5}) MostraCor(i);
    Chk_TxtTopo->setChecked(p.TextoTopografia);
    Chk_TxtRua->setChecked(p.TextoRuas);
    Chk_TxtPto->setChecked(p.TextoPontos);
    // This runs last, so the "Layers" visibility follows the restored tab; ComandoExportaDXF calls
    // SelecionaAba again afterwards to open the export tab.
    SelecionaAba(p.Aba);
}

void frmDXFCtrlPnl::MostraLegenda()
{
    chkLegenda->setChecked(painel_.Legenda);
    for (int i = 1; i <= 3; ++i) {
        QRadioButton* op = OpLeg[static_cast<std::size_t>(i)];
        // All three buttons are enabled or disabled together; only the one equal to
        // IntervaloLegenda is checked, and a value outside 1 to 3 leaves the previous check in
        // place.
        op->setEnabled(painel_.OpcoesLegendaHabilitadas());
        if (i == painel_.IntervaloLegenda) op->setChecked(true);
    }
}

void frmDXFCtrlPnl::MostraCor(int indice)
{
    QLabel* amostra = pctcor[static_cast<std::size_t>(indice)];
    QPalette paleta = amostra->palette();
    paleta.setColor(QPalette::Window, CorQt(painel_.Cores[static_cast<std::size_t>(indice)]));
    amostra->setPalette(paleta);
}

void frmDXFCtrlPnl::SelecionaAba(int aba)
{
    painel_.Aba = aba;
    // When this is called from currentChanged the index already matches, so the tab is not set
    // again.
    if (SSTab1->currentIndex() != aba) SSTab1->setCurrentIndex(aba);
    btnLayers->setVisible(painel_.LayersVisivel());
}

// Returns a copy of painel_ with the widget values applied. Legend, interval, colours and tab are
// already kept in painel_ by the handlers, and painel_ itself is left unchanged.
TipoPainelDXF frmDXFCtrlPnl::Lido() const
{
    TipoPainelDXF p = painel_;
    for (std::size_t i = 1; i <= 7; ++i) p.Exporta[static_cast<int>(i)] = cb_exp[i]->isChecked() ? 1 : 0;
    p.Escala = txt_EscalaDxf->text().toStdString();
    // The second button gives 1 and the third gives 2; any other state gives 0. For example, "Não
    // desenha" gives 2.
    p.OpTopo = OpTopo[1]->isChecked() ? 1 : OpTopo[2]->isChecked() ? 2 : 0;
    p.OpRuas = OpRuas[1]->isChecked() ? 1 : 0;
    p.OpPtos = OpPtos[1]->isChecked() ? 1 : 0;
    p.TextoTopografia = Chk_TxtTopo->isChecked();
    p.TextoRuas = Chk_TxtRua->isChecked();
    p.TextoPontos = Chk_TxtPto->isChecked();
    return p;
}

void frmDXFCtrlPnl::Ok()
{
    // When the state is refused, the export tab is shown and the scale text is focused and
    // selected for retyping; the dialog stays open.
    if (!ConfirmaPainelDXF(Lido())) {
        SSTab1->setCurrentIndex(AbaExportaDXF);
        txt_EscalaDxf->setFocus();
        txt_EscalaDxf->selectAll();
        return;
    }
    accept();
}

// Qt routes "&Cancela", Esc and the close box all through reject, so CancelaPainelDXF runs on each
// of them.
void frmDXFCtrlPnl::reject()
{
    CancelaPainelDXF();
    QDialog::reject();
}

void frmDXFCtrlPnl::Layers()
{
    // No second reading may start from here while this one runs.
    btnLayers->setEnabled(false);
    // The drawing of the tab on show is read again.
    ReleDesenhoDXFDaAba(SSTab1->currentIndex());
    btnLayers->setEnabled(true);
}

void ComandoExibicaoDXF()
{
    frmDXFCtrlPnl painel(QApplication::activeWindow());
    CentraNaTela(&painel);
    painel.exec();
}

void ComandoExportaDXF()
{
    // The flag is cleared first, so only a cancel during this run stops the export.
    ExportacaoDXFCancelada = 0;
    {
        frmDXFCtrlPnl painel(QApplication::activeWindow());
        // Called after construction, this overrides the tab restored from the settings.
        painel.SelecionaAba(AbaExportaDXF);
        CentraNaTela(&painel);
        painel.exec();
    }
    if (ExportacaoDXFCancelada == 0) exportadxfplanta();
}

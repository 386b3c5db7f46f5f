/*
 * Runs the node dialog. The constructor builds the controls and tabs, loads node `no` into NoAtual
 * and, when that works, calls Carrega, which fills every control from the node's texts, its series
 * tables and the run results. While loading, carregando_ is set so that none of these fills counts
 * as an edit. Afterwards, edits set alterado_ through MarcaAlterado, while CalculaCota,
 * EditaTabela and the type and Qimport controls change the working node and its controls. Ok, the
 * close box and Cancel all end in ValidaEGuarda or a plain reject. ValidaEGuarda passes the boxes'
 * texts to AplicaTextosNo, which either stores them or shows its message and puts the focus on the
 * refused box.
 */
#include "dialogs/gui/PropNosSarj.h"

#include "dxf/CotasTerreno.h"
#include "dxf/gui/ParametrosCota.h"
#include "base/ExisteTabela.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/Mensagens.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "base/gui/TamanhoDasAbas.h"
#include "dialogs/gui/FormEscalaResul.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaLeitura.h"
#include "dialogs/gui/QuadroResultado.h"
#include "dialogs/gui/TabelaDoElemento.h"
#include "model/ControleBancoSeries.h"
#include "model/EdicaoElementos.h"
#include "model/PlanilhaSerie.h"
#include "platform/Win1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

PropNosSarj::PropNosSarj(int16_t no, QWidget* pai) : QDialog(pai)
{
    setWindowTitle(Texto("Dados do Nó"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // CriaControles must come before the tab builders, which place the boxes, labels, buttons and
    // sheets it stores in the arrays; built later, the tabs would receive null pointers.
    CriaControles();
    abas_ = new QTabWidget;
    abas_->setObjectName(QStringLiteral("SSTab1"));
    abas_->addTab(MontaAbaDados(), Texto("Dados do Nó / Vazão"));
    abas_->addTab(MontaAbaReservatorio(), Texto("Reservatório"));
    // Adds the results tabs as 2 (rain) and 3 (discharge), after the two data tabs;
    // CarregaResultados and TrocaAba use these indices. It needs abas_ to exist.
    MontaAbasResultados();
    // Connected only after the tabs exist, so the currentChanged that the first addTab emits never
    // reaches TrocaAba.
    connect(abas_, &QTabWidget::currentChanged, this, &PropNosSarj::TrocaAba);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(abas_);
    tudo->addLayout(MontaBotoesOkCancelar(*this, btnOkCanc_, [this] { Ok(); }));
    FixaTamanhoPelasAbas(*this, *abas_);
    // activated comes only from a user's choice, never from the setCurrentIndex in Carrega, so
    // filling the list at load time marks no edit.
    connect(cmbCritInterp_, &QComboBox::activated, this, [this] {
        AtualizaBotaoCalcCota(cmbCritInterp_, calcCota_);
        MarcaAlterado();
    });
    connect(calcCota_, &QPushButton::clicked, this, &PropNosSarj::CalculaCota);
    // If the node cannot be loaded, the dialog opens with its freshly built, empty controls.
    if (CarregaNoAtual(no)) Carrega();
}

void PropNosSarj::Carrega()
{
    // Must be set before any setText: each textChanged calls MarcaAlterado, which ignores it while
    // this flag is up.
    carregando_ = true;
    alterado_ = false;
    // The loaded elevation and name are kept so that AplicaTextosNo can compare the boxes against
    // them at Ok.
    cotaCarregada_ = NoAtual.CotaTerreno;
    nomeCarregado_ = NoAtual.NomeNo;
    const TextosNo t = TextosDoNo(NoAtual);
    // Box and label share the index. Boxes: 0 name, 1 to 3 north, east and elevation, 4 and 5 the
    // in-line and off-line initial levels. Labels: 0 the imported discharge table, 1 to 5 the
    // reservoir tables.
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        textDad_[k]->setText(QString::fromStdString(t.Caixas[k]));
        labelDad_[k]->setText(QString::fromStdString(t.Tabelas[k]));
    }
    const CriteriosCota criterios = EntradasCriterioCota(TemDXFTopografia != 0, TemDXFPontosCotados != 0);
    cmbCritInterp_->clear();
    for (const std::string& e : criterios.Entradas) cmbCritInterp_->addItem(QString::fromStdString(e));
    cmbCritInterp_->setCurrentIndex(criterios.Selecionada);
    // The entry shown is the criterion the button computes with, whatever the
    // last node dialog left in CriterioCalculoCota.
    if (!criterios.Entradas.empty()) AtualizaBotaoCalcCota(cmbCritInterp_, calcCota_);
    // With no criterion entries, the button and its list are both disabled, so no computation can
    // run without a criterion.
    calcCota_->setEnabled(!criterios.Entradas.empty());
    cmbCritInterp_->setEnabled(!criterios.Entradas.empty());
    DesenhaSituacaoNo();
    CarregaTabelas();
    checkQimp_->setChecked(t.UsaQimport);
    btnEditar_[0]->setEnabled(t.UsaQimport);
    // A type outside 0 to 2 is shown as 0, which keeps the radio index in range; for example, a
    // stored 3 checks the first button.
    const int tipo = t.Tipo >= 0 && t.Tipo <= 2 ? t.Tipo : 0;
    optionTipo_[static_cast<std::size_t>(tipo)]->setChecked(true);
    // During the load this only shows the matching frame; the focus move is skipped because
    // carregando_ is set.
    EscolheTipo(tipo);
    // Runs last, while carregando_ is still set, so its switch to tab 3 is ignored by TrocaAba.
    CarregaResultados();
    carregando_ = false;
}

// The elevation from the terrain drawings by the chosen criterion: black when
// found (confirmed), red when not. A confirmation is an edit even when the
// value found is the one shown: O&k must store the confirmed flag.
void PropNosSarj::CalculaCota()
{
    MarcaAlterado();
    std::string texto = textDad_[3]->text().toStdString();
    // The elevation text is passed by reference and may be rewritten with the value found; the
    // return value says whether a value was found.
    const bool confirmada = CalculaCotaDoPonto(texto);
    textDad_[3]->setText(QString::fromStdString(texto));
    QPalette paleta = textDad_[3]->palette();
    paleta.setColor(QPalette::Text, confirmada ? Qt::black : Qt::red);
    textDad_[3]->setPalette(paleta);
}

void PropNosSarj::CarregaTabelas()
{
    for (int i = 0; i < 6; ++i) {
        const char* tabela = BotoesTabelaNo[static_cast<std::size_t>(i)].Tabela;
        // A table missing from the open series database is created first, so that the load below
        // finds it.
        if (BancoSeriesAberto && !ExisteTabela(tabela, BancoSeriesAberto->Banco())) {
            std::string erro;
            CriaTabelaSeries(*BancoSeriesAberto, tabela, "Nome", erro);
        }
        // At load time the sheet takes LinhasCarga rows; after an edit, EditaTabela passes
        // LinhasEditor instead.
        MostraTabela(i, BotoesTabelaNo[static_cast<std::size_t>(i)].LinhasCarga);
    }
}

void PropNosSarj::MostraTabela(int indice, int16_t linhas)
{
    const BotaoTabelaNo& b = BotoesTabelaNo[static_cast<std::size_t>(indice)];
    // The series is looked up by the node's table name for this button, with spaces stripped. When
    // nothing comes back, the sheet keeps what it showed.
    const std::optional<TipoPlanilhaSerie> p =
        CarregaSerieNaPlanilha(static_cast<int16_t>(indice), linhas, CaminhoBancoSeries(), b.Tabela, "Nome",
                               SemBrancos(TabelaDoBotao(NoAtual, indice)), b.TituloX, b.TituloY, 0, 0);
    if (p) planTabela_[static_cast<std::size_t>(indice)]->MostraSerie(*p);
}

void PropNosSarj::CarregaResultados()
{
    resultados_ = MontaResultadosNo(IndiceNoAtual, NoAtual.TipoDoNo, checkQimp_->isChecked(),
                                    DadosGerais.IntervaloCalculo);
    // With no results, tabs 2 and 3 are disabled; the frames are hidden only if a run's results
    // have been loaded.
    if (!resultados_.AbasHabilitadas) {
        if (ResultadosCarregados) {
            quadroPrecip_->Esconde();
            quadroVazao_->Esconde();
        }
        abas_->setTabEnabled(2, false);
        abas_->setTabEnabled(3, false);
        return;
    }
    if (resultados_.TemPrecipitacao) {
        quadroPrecip_->Planilha()->MostraResultados(resultados_.Precipitacao);
        MontaGrafResPrecip();
    } else {
        quadroPrecip_->Esconde();
    }
    if (resultados_.TemVazao) {
        quadroVazao_->Planilha()->MostraResultados(resultados_.Vazao);
        MontaGrafResVazao(true);
    } else {
        quadroVazao_->Esconde();
    }
    // When results exist, the dialog opens on the discharge tab.
    abas_->setCurrentIndex(3);
}

void PropNosSarj::MontaGrafResPrecip()
{
    quadroPrecip_->Grafico()->Mostra(::MontaGrafResPrecip(resultados_.Precipitacao, DadosGerais.IntervaloCalculo));
}

void PropNosSarj::MontaGrafResVazao(bool carregando)
{
    quadroVazao_->Grafico()->Mostra(
        ::MontaGrafResVazao(resultados_.Vazao, DadosGerais.IntervaloCalculo, carregando, niveisEscalados_));
}

void PropNosSarj::MarcaAlterado()
{
    // Every edit signal goes through here, so changes made by the load itself never set alterado_.
    if (!carregando_) alterado_ = true;
}

void PropNosSarj::EscolheTipo(int tipo)
{
    // Each frame shows only for its own type; a type matching neither constant hides both.
    frameResIn_->setVisible(tipo == NoReservatorioInLine);
    frameResOff_->setVisible(tipo == NoReservatorioOffLine);
    // Focus moves only on a user's choice, not during a load.
    if (carregando_) return;
    if (tipo == NoReservatorioInLine) textDad_[4]->setFocus();
    if (tipo == NoReservatorioOffLine) textDad_[5]->setFocus();
}

void PropNosSarj::MarcaQimport(bool marcado)
{
    MarcaAlterado();
    // Unchecking empties the table name, so Textos hands AplicaTextosNo no imported table.
    if (!marcado) labelDad_[0]->clear();
    btnEditar_[0]->setEnabled(marcado);
}

void PropNosSarj::EditaTabela(int indice)
{
    const BotaoTabelaNo& b = BotoesTabelaNo[static_cast<std::size_t>(indice)];
    const std::string nome = EditaTabelaDoElemento(labelDad_[static_cast<std::size_t>(indice)]->text().toStdString(),
                                                   {b.Tabela, b.Moldura, b.TituloX, b.TituloY, b.TituloGrafico});
    // A cancelled editor gives no name back: the node is as it was.
    if (!nome.empty()) {
        alterado_ = true;
        // The returned name is stored in the working node at the field width LarguraNomeTabela,
        // and the sheet is reloaded at editor length.
        TabelaDoBotao(NoAtual, indice) = TextoCampo(nome, LarguraNomeTabela);
        MostraTabela(indice, b.LinhasEditor);
    }
    // The label is read back from the node in both cases, so it shows the name exactly as stored.
    labelDad_[static_cast<std::size_t>(indice)]->setText(QString::fromStdString(TabelaDoBotao(NoAtual, indice)));
}

void PropNosSarj::AbreEscala(int16_t grafico)
{
    // The global tells the scale form which chart it scales; the chart is redrawn only when the
    // form is accepted.
    GraficoEscalaResul = grafico;
    FormEscalaResul escala(this);
    CentraNaTela(&escala);
    if (escala.exec() != QDialog::Accepted) return;
    if (grafico == GraficoPrecipitacao) MontaGrafResPrecip();
    else MontaGrafResVazao(false);
}

void PropNosSarj::TrocaAba(int aba)
{
    if (carregando_) return;
    // After the tab is shown: the focus goes into its first box or its sheet.
    QTimer::singleShot(0, this, [this, aba] {
        if (aba == 0) textDad_[0]->setFocus();
        else if (aba == 1 && frameResIn_->isVisible()) textDad_[4]->setFocus();
        else if (aba == 1 && frameResOff_->isVisible()) textDad_[5]->setFocus();
        else if (aba == 2 && quadroPrecip_->Planilha()->isVisible()) quadroPrecip_->Planilha()->setFocus();
        else if (aba == 3 && quadroVazao_->Planilha()->isVisible()) quadroVazao_->Planilha()->setFocus();
    });
}

TextosNo PropNosSarj::Textos() const
{
    TextosNo t;
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.Caixas[k] = textDad_[k]->text().toStdString();
        t.Tabelas[k] = labelDad_[k]->text().toStdString();
    }
    // The last checked radio sets the type; if none is checked, Tipo keeps the TextosNo default.
    for (int i = 0; i < 3; ++i)
        if (optionTipo_[static_cast<std::size_t>(i)]->isChecked()) t.Tipo = static_cast<int16_t>(i);
    t.UsaQimport = checkQimp_->isChecked();
    return t;
}

bool PropNosSarj::ValidaEGuarda()
{
    const ResultadoOkNo r = AplicaTextosNo(Textos(), cotaCarregada_, nomeCarregado_, SeparadorDecimal);
    if (r.Guardado()) return true;
    // Either the message is shown with the refused part, or the plain info box shows
    // nivelNegativo's text; after that the dialog turns to the named tab and box.
    if (r.mensagem != Msg::Nenhuma) Mostra(r.mensagem, {r.parte});
    else MsgBox(r.nivelNegativo, Botoes::Ok, Icone::Informacao, NomeProduto);
    if (r.aba >= 0) abas_->setCurrentIndex(r.aba);
    if (r.caixa >= 0) textDad_[static_cast<std::size_t>(r.caixa)]->setFocus();
    return false;
}

void PropNosSarj::Ok()
{
    // A node with no edits closes without being checked or written.
    if (alterado_ && !ValidaEGuarda()) return;
    alterado_ = false;
    accept();
}

void PropNosSarj::reject()
{
    // Edits are dropped without the save question that closeEvent asks.
    alterado_ = false;
    QDialog::reject();
}

void PropNosSarj::closeEvent(QCloseEvent* evento)
{
    // Yes keeps the dialog open when the checks refuse, so that no edit is lost unseen.
    if (alterado_ && Mostra(Msg::SalvaAlteracoes) == Resposta::Sim) {
        if (!ValidaEGuarda()) {
            evento->ignore();
            return;
        }
        alterado_ = false;
        evento->accept();
        // After a successful save the dialog ends as accepted; any other answer, or no edits, ends
        // as rejected.
        accept();
        return;
    }
    alterado_ = false;
    evento->accept();
    QDialog::reject();
}

void MostraDadosDoNo(int16_t no)
{
    // Node indices run from 1 to NumNos.
    if (no < 1 || no > NumNos) return;
    PropNosSarj dialogo(no, QApplication::activeWindow());
    CentraNaTela(&dialogo);
    // Modal: exec returns when the dialog closes, and the stack object is destroyed there.
    dialogo.exec();
}

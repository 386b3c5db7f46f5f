/*
 * Runs the basin dialog. The constructor builds the data and rain tabs, loads basin `bacia` into
 * BaciaAtual and, when that works, calls Carrega, which fills ten boxes and ten labels. The rain
 * comes either from a named series table or from an IDF file's design storm. planilha_ holds the
 * sheet last shown, and the chart is always drawn from it. Edits set alterada_, and Ok, the close
 * box and Cancel end as in the node dialog, through ValidaEGuarda and AplicaTextosBacia.
 */
#include "dialogs/gui/PropTrechoSarj.h"

#include "base/ExisteTabela.h"
#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/Mensagens.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "base/gui/TamanhoDasAbas.h"
#include "dialogs/PrecipitacaoBacia.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaLeitura.h"
#include "dialogs/gui/TabelaDoElemento.h"
#include "model/ControleBancoSeries.h"
#include "platform/Win1252.h"
#include "simulation/ArquivoIDF.h"
#include "simulation/gui/FormulasTC.h"
#include "simulation/gui/frmIDF.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

PropTrechoSarj::PropTrechoSarj(int16_t bacia, QWidget* pai) : QDialog(pai)
{
    setWindowTitle(Texto("Dados da Bacia Hidrográfica"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    CriaControles();
    abas_ = new QTabWidget;
    abas_->setObjectName(QStringLiteral("SSTabDados"));
    abas_->addTab(MontaAbaDados(), Texto("Dados da Bacia"));
    abas_->addTab(MontaAbaPrecipitacao(), Texto("Precipitação"));
    connect(abas_, &QTabWidget::currentChanged, this, &PropTrechoSarj::TrocaAba);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(abas_);
    tudo->addLayout(MontaBotoesOkCancelar(*this, btnOkCanc_, [this] { Ok(); }));
    FixaTamanhoPelasAbas(*this, *abas_);
    // If the basin cannot be loaded, the dialog opens with its empty controls.
    if (CarregaDadosDaBacia(bacia)) Carrega();
}

void PropTrechoSarj::Carrega()
{
    // Set before any fill, so that MarcaAlterada and EscolheFonte ignore the load.
    carregando_ = true;
    alterada_ = false;
    const TextosBacia t = TextosDaBacia(BaciaAtual);
    for (std::size_t k = 0; k < 10; ++k) {
        textDad_[k]->setText(QString::fromStdString(t.Caixas[k]));
        labelDad_[k]->setText(QString::fromStdString(t.Rotulos[k]));
    }
    const bool georreferenciado = OpcoesTracado.TracadoGeorreferenciado != 0;
    // Box 6 can be edited only when the tracing is not georeferenced.
    textDad_[6]->setEnabled(!georreferenciado);
    // Disabled, the value stays as readable as the enabled boxes' on its grey.
    textDad_[6]->setStyleSheet(georreferenciado ? QStringLiteral("background: rgb(192, 192, 192); color: black;")
                                                : QStringLiteral("background: white; color: black;"));
    checkAmort_->setChecked(t.Amortece);
    // Box 8 is enabled only while damping is checked.
    textDad_[8]->setEnabled(t.Amortece);
    // Label 8 holds the IDF file name; when it is set and the file reads, label 9 shows the file's
    // locality.
    if (!t.Rotulos[8].empty() && LeArquivoIDF(t.Rotulos[8], ModoIDFLocalidade))
        labelDad_[9]->setText(QString::fromStdString(LocalidadeIDF));
    // Button 0 edits the rain table and button 1 opens the IDF form, each enabled only for its own
    // source.
    btnEditar_[0]->setEnabled(t.FonteChuva == 0);
    btnEditar_[1]->setEnabled(t.FonteChuva != 0);
    optionPrecip_[static_cast<std::size_t>(t.FonteChuva)]->setChecked(true);
    // The Precip table is created in the open series database if it is missing, so that the rain
    // load finds it.
    if (BancoSeriesAberto && !ExisteTabela("Precip", BancoSeriesAberto->Banco())) {
        std::string erro;
        CriaTabelaSeries(*BancoSeriesAberto, "Precip", "Nome", erro);
    }
    PreencheChuva(t.FonteChuva);
    carregando_ = false;
}

void PropTrechoSarj::MostraPlanilha(const std::optional<TipoPlanilhaSerie>& planilha)
{
    if (!planilha) return;  // the database failed, as shown: the sheet keeps what it had
    // The sheet is kept as well as shown, because MontaGrafPrecip draws from the kept copy.
    planilha_ = *planilha;
    planPrecip_->MostraSerie(planilha_);
}

// The rain of `fonte`: the table named, or for an IDF source twelve rows of
// zeros replaced by the design storm when a file is named.
void PropTrechoSarj::PreencheChuva(int16_t fonte)
{
    // An IDF source passes an empty name, which fills the sheet with zero rows before any storm is
    // built.
    MostraPlanilha(PlanilhaPrecipTabela(fonte == 0 ? labelDad_[7]->text().toStdString() : std::string()));
    if (fonte != 0 && !SemBrancos(labelDad_[8]->text().toStdString()).empty()) MostraTormentaIDF();
    // The chart follows whichever sheet was stored last.
    MontaGrafPrecip();
}

// The design storm of the working copy; a storm that cannot be built (its
// message shown) leaves twelve rows of zeros, never an earlier storm.
void PropTrechoSarj::MostraTormentaIDF()
{
    // The storm sheet holds at most LinhasPlanilhaPrecip rows.
    if (MontaTormentaIDF(BaciaAtual)) MontaPlanPrecipIDF(LinhasPlanilhaPrecip);
    else MostraPlanilha(PlanilhaPrecipTabela(std::string()));
}

void PropTrechoSarj::MontaPlanPrecipIDF(int16_t maxLinhas) { MostraPlanilha(PlanilhaPrecipIDF(maxLinhas)); }

void PropTrechoSarj::MontaGrafPrecip() { grafPrecip_->Mostra(::MontaGrafPrecip(planilha_)); }

void PropTrechoSarj::MarcaAlterada()
{
    if (!carregando_) alterada_ = true;
}

void PropTrechoSarj::EditaChuva()
{
    const std::string nome = EditaTabelaDoElemento(
        labelDad_[7]->text().toStdString(),
        {"Precip", "Precipitação", "Tempo (h)", "Precipitação (mm)", "Tempo x Precipitação"});
    // A cancelled editor gives no name back: the basin is as it was.
    if (!nome.empty()) {
        alterada_ = true;
        // The name is stored at the field width, and the label below shows it in that stored form.
        BaciaAtual.TabPrecip = TextoCampo(nome, LarguraNomeTabela);
        MostraPlanilha(PlanilhaPrecipTabela(nome));
    }
    labelDad_[7]->setText(QString::fromStdString(BaciaAtual.TabPrecip));
    MontaGrafPrecip();
}

void PropTrechoSarj::EscolheIDF()
{
    // Cleared before the form opens, so that only a change made in this form counts.
    IDFAlterada = 0;
    // A copy of the working basin, restored if the storm cannot be built.
    const TipoBacia antes = BaciaAtual;
    MostraFormIDF(labelDad_[8]->text().toStdString());
    if (!IDFAlterada) return;
    // Only an IDF source rebuilds the sheet; with a table source the form's change is still
    // counted as an edit.
    if (BaciaAtual.FonteChuva == 1) {
        // A storm that cannot be built (its message shown) takes nothing in:
        // the working copy, the sheet and the chart stay as they were.
        if (!MontaTormentaIDF(BaciaAtual)) {
            BaciaAtual = antes;
            return;
        }
        labelDad_[8]->setText(QString::fromStdString(SemBrancos(BaciaAtual.NomeArquivoIDF)));
        MontaPlanPrecipIDF(LinhasPlanilhaPrecip);
        labelDad_[9]->setText(QString::fromStdString(LocalidadeIDF));
        MontaGrafPrecip();
    }
    alterada_ = true;
}

void PropTrechoSarj::CalculaTc()
{
    // The area and length are read from the current boxes with the decimal separator in use, so
    // the formulas see unsaved edits.
    const TextosFormulasTc t = TextosParaFormulasTc(Textos(), SeparadorDecimal);
    MostraFormulasTC(t.area_km2, t.comprimento_km, labelDad_[6]->text().toStdString());
    // Only a Tc the form accepted is written into box 5.
    if (!TcAceito) return;
    textDad_[5]->setText(QString::fromStdString(FormataComPreenchimento(BaciaAtual.Tc, "0.000")));
    alterada_ = true;
}

void PropTrechoSarj::MarcaAmortece(bool marcado)
{
    MarcaAlterada();
    textDad_[8]->setEnabled(marcado);
    (marcado ? textDad_[8] : textDad_[0])->setFocus();
}

void PropTrechoSarj::EscolheFonte(int fonte)
{
    // Skipped during a load, so checking the radio in Carrega neither marks an edit nor refills
    // the rain.
    if (carregando_) return;
    alterada_ = true;
    btnEditar_[0]->setEnabled(fonte == 0);
    btnEditar_[1]->setEnabled(fonte != 0);
    PreencheChuva(static_cast<int16_t>(fonte));
}

void PropTrechoSarj::TrocaAba(int aba)
{
    if (carregando_) return;
    // After the switch, the focus goes to box 0 on the data tab and to the rain sheet on any
    // other.
    QTimer::singleShot(0, this, [this, aba] { (aba == 0 ? static_cast<QWidget*>(textDad_[0]) : planPrecip_)->setFocus(); });
}

TextosBacia PropTrechoSarj::Textos() const
{
    TextosBacia t;
    for (std::size_t k = 0; k < 10; ++k) {
        t.Caixas[k] = textDad_[k]->text().toStdString();
        t.Rotulos[k] = labelDad_[k]->text().toStdString();
    }
    t.Amortece = checkAmort_->isChecked();
    // Source 1 only when the second radio is checked; otherwise source 0.
    t.FonteChuva = optionPrecip_[1]->isChecked() ? 1 : 0;
    return t;
}

bool PropTrechoSarj::ValidaEGuarda()
{
    const ResultadoOkBacia r = AplicaTextosBacia(Textos(), SeparadorDecimal);
    if (r.Guardado()) return true;
    Mostra(r.mensagem, {r.parte});
    // On a refusal the dialog always returns to the first tab, then focuses the named box if there
    // is one.
    abas_->setCurrentIndex(0);
    if (r.caixa >= 0) textDad_[static_cast<std::size_t>(r.caixa)]->setFocus();
    return false;
}

void PropTrechoSarj::Ok()
{
    // A basin with no edits closes without being checked or written.
    if (alterada_ && !ValidaEGuarda()) return;
    alterada_ = false;
    accept();
}

void PropTrechoSarj::reject()
{
    // Edits are dropped without the save question that closeEvent asks.
    alterada_ = false;
    QDialog::reject();
}

void PropTrechoSarj::closeEvent(QCloseEvent* evento)
{
    // Yes keeps the dialog open when the checks refuse, so that no edit is lost unseen.
    if (alterada_ && Mostra(Msg::SalvaAlteracoes) == Resposta::Sim) {
        if (!ValidaEGuarda()) {
            evento->ignore();
            return;
        }
        alterada_ = false;
        evento->accept();
        // After a successful save the dialog ends as accepted; any other answer, or no edits, ends
        // as rejected.
        accept();
        return;
    }
    alterada_ = false;
    evento->accept();
    QDialog::reject();
}

void MostraDadosDaBacia(int16_t bacia)
{
    // Basin indices run from 1 to NumBacias; any other index opens nothing.
    if (bacia < 1 || bacia > NumBacias) return;
    PropTrechoSarj dialogo(bacia, QApplication::activeWindow());
    CentraNaTela(&dialogo);
    dialogo.exec();
}

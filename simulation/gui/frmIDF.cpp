/*
 * Builds and runs the IDF dialog. The state buttons set a file-name pattern that filters the files
 * of DiretorioIDF, and the right-hand panel holds the chosen file, its locality and the storm
 * duration. Carrega fills every widget from BaciaAtual before the dialog is shown. Because
 * ClicaArquivo and MarcaAlterado act only while the dialog is visible, the signals fired during
 * that filling leave alterado_ false. Highlighting a file reads it with LeArquivoIDF so its
 * locality can be shown. "O&k" runs ValidaEGuarda only after a change, so an untouched dialog
 * writes nothing to BaciaAtual.
 */
#include "simulation/gui/frmIDF.h"
#include "base/Mensagens.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "app/InicializaGlobais.h"
#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "platform/Conversoes.h"
#include "platform/Dialogos.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"
#include "simulation/ArquivoIDF.h"
#include "base/gui/CaixaNumerica.h"
#include "simulation/EstadosIDF.h"
#include "simulation/gui/FrmDriveIdf.h"
#include "base/gui/PecasDialogo.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {


// Gives the label the sunken panel frame of a read-only field and returns the same pointer, so it
// can be created and styled in one expression.
QLabel* ComBorda(QLabel* l)
{
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Applies both blank-stripping helpers, the trailing one first; this is used to tell a blank label
// or file name from a real one.
std::string Aparado(const std::string& texto) { return SemBrancos(SemBrancosFinais(texto)); }

} // namespace

frmIDF::frmIDF(const std::string& rotuloArquivoIDF, QWidget* pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Curvas IDF"));
    // With the layout's SetFixedSize below, this flag keeps the window at its built size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* dados = new QHBoxLayout;
    dados->addWidget(MontaEstados());
    dados->addWidget(MontaDados());
    auto* moldura = new QGroupBox(QStringLiteral("Dados:"));
    moldura->setLayout(dados);
    // The "O&k" button goes through Ok, so a failed validation keeps the dialog open; the two
    // buttons are stored in btnOkCanc_.
    QHBoxLayout* botoes = MontaBotoesOkCancelar(*this, btnOkCanc_, [this] { Ok(); });
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(moldura);
    tudo->addLayout(botoes);
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    // This must run last because it needs every widget built. The dialog is still hidden here, so
    // the selection and text changes it causes do not mark it as changed.
    Carrega(rotuloArquivoIDF);
}

QWidget* frmIDF::MontaEstados()
{
    auto* painel = new QWidget;
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(Texto("Escolha um dos Estados abaixo:")));
    auto* grade = new QGridLayout;
    grade->setSpacing(2);
    // The state buttons are laid out in rows of six, so index 13 lands in row 2, column 1.
    for (int i = 0; i < NumEstadosIDF; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(EstadosIDF[static_cast<std::size_t>(i)].Codigo));
        b->setObjectName(QStringLiteral("BtnEstado%1").arg(i));
        b->setFixedWidth(36);
        // This stops a state button that has focus from becoming the default button and taking the
        // Enter key.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { EscolheEstado(i); });
        btnEstado_[static_cast<std::size_t>(i)] = b;
        grade->addWidget(b, i / 6, i % 6);
    }
    v->addLayout(grade);
    v->addStretch();
    return painel;
}

QWidget* frmIDF::MontaDados()
{
    labelEstado_ = ComBorda(new QLabel);
    labelEstado_->setMinimumWidth(160);
    fileIdf_ = new QListWidget;
    fileIdf_->setObjectName(QStringLiteral("FileIdf"));
    fileIdf_->setMinimumHeight(90);
    labelLocalidade_ = ComBorda(new QLabel);
    // A fixed width, the text cut with "…" when longer: the dialog keeps its
    // size whatever locality a file names.
    labelLocalidade_->setFixedWidth(labelLocalidade_->fontMetrics().averageCharWidth() * 32);
    textDad_ = new QLineEdit;
    textDad_->setObjectName(QStringLiteral("TextDad"));
    textDad_->setMaximumWidth(80);
    TornaCaixaNumerica(textDad_);
    // A file highlighted, by a click or with the keyboard (arrows, Home, a
    // typed letter, Space), is read once and is the one "O&k" stores. A click
    // on the file already highlighted changes no selection: it counts as a
    // choice, and its locality is on show already.
    connect(fileIdf_, &QListWidget::itemClicked, this, &frmIDF::MarcaAlterado);
    // Only the first selected item is passed on; an emptied selection, such as after clear(), does
    // nothing.
    connect(fileIdf_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selecionados = fileIdf_->selectedItems();
        if (!selecionados.isEmpty()) ClicaArquivo(selecionados.first());
    });
    connect(textDad_, &QLineEdit::textChanged, this, &frmIDF::MarcaAlterado);
    auto* painel = new QWidget;
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(labelEstado_, 0, 0, 1, 2);
    grade->addWidget(fileIdf_, 1, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Localidade:")), 2, 0);
    grade->addWidget(labelLocalidade_, 2, 1);
    grade->addWidget(new QLabel(Texto("Duração da precipitação (h):")), 3, 0);
    grade->addWidget(textDad_, 3, 1);
    return painel;
}

void frmIDF::MostraArquivos()
{
    // The list is rebuilt from scratch each time, matching padrao_ against DiretorioIDF.
    fileIdf_->clear();
    auto nomes = ListaArquivosIDF(DiretorioIDF, padrao_);
    // When the folder cannot be listed, the user is asked for a new folder once and the listing is
    // tried once more.
    if (!nomes) {
        Mostra(Msg::PastaIDFNaoEncontrada);
        // Given up, the list stays empty and the dialog can still be left.
        if (!MostraFrmDriveIdf()) return;
        nomes = ListaArquivosIDF(DiretorioIDF, padrao_);
        if (!nomes) return;
    }
    for (const std::string& nome : *nomes) fileIdf_->addItem(QString::fromStdString(nome));
}

void frmIDF::Carrega(const std::string& rotuloArquivoIDF)
{
    // Reset before filling, so the signals fired below start from a clean state.
    alterado_ = false;
    padrao_ = PadraoTodosArquivos;
    // With no file on the basin, no state is shown, the pattern matches no file, and the duration
    // is shown as 0.
    if (Aparado(rotuloArquivoIDF).empty()) {
        labelEstado_->clear();
        padrao_ = PadraoNenhumArquivo;
        MostraArquivos();
        labelLocalidade_->clear();
        MostraDuracao(0);
        return;
    }
    // The file looked for is the name held in BaciaAtual, not the label that was passed in.
    const std::string nome = Aparado(BaciaAtual.NomeArquivoIDF);
    // When the name gives no state, padrao_ keeps PadraoTodosArquivos and every file is listed.
    if (const auto estado = EstadoDoArquivoIDF(nome)) {
        labelEstado_->setText(QString::fromUtf8(EstadosIDF[static_cast<std::size_t>(*estado)].Nome));
        padrao_ = PadraoEstadoIDF(*estado);
    }
    MostraArquivos();
    for (int i = 0; i < fileIdf_->count(); ++i) {
        // The comparison ignores the list item's surrounding blanks and letter case, so "sp01.idf"
        // matches "SP01.IDF ".
        if (fileIdf_->item(i)->text().trimmed().compare(QString::fromStdString(nome), Qt::CaseInsensitive) == 0) {
            fileIdf_->setCurrentRow(i);
            break;
        }
    }
    const auto selecionados = fileIdf_->selectedItems();
    // When no item matched, LeArquivoIDF is called with an empty name.
    LeArquivoIDF(selecionados.isEmpty() ? std::string() : selecionados.first()->text().toStdString(),
                 ModoIDFLocalidade);
    MostraLocalidade(LocalidadeIDF);
    MostraDuracao(BaciaAtual.DuracaoChuva);
}

// The whole text goes to the tooltip when the label shows only its start.
void frmIDF::MostraLocalidade(const std::string& localidade)
{
    const QString texto = QString::fromStdString(localidade);
    // The usable width is the contents width minus both margins and a 4-pixel slack.
    const int largura = labelLocalidade_->contentsRect().width() - 2 * labelLocalidade_->margin() - 4;
    const QString cabe = labelLocalidade_->fontMetrics().elidedText(texto, Qt::ElideRight, largura);
    labelLocalidade_->setText(cabe);
    labelLocalidade_->setToolTip(cabe == texto ? QString() : texto);
}

void frmIDF::MostraDuracao(float duracao)
{
    duracaoMostrada_ = duracao;
    // The text is kept so ValidaEGuarda can tell whether the box was edited after this filling.
    textoDuracao_ = QString::fromStdString(FormataComPreenchimento(duracao, "0.000"));
    textDad_->setText(textoDuracao_);
}

void frmIDF::EscolheEstado(int indice)
{
    labelLocalidade_->clear();
    labelEstado_->setText(QString::fromUtf8(EstadosIDF[static_cast<std::size_t>(indice)].Nome));
    padrao_ = PadraoEstadoIDF(indice);
    MostraArquivos();
    // A change is marked even before a file is picked, so Ok will then require one.
    alterado_ = true;
}

void frmIDF::ClicaArquivo(QListWidgetItem* item)
{
    // This ignores the selection that Carrega makes while the dialog is still hidden.
    if (!isVisible() || !item) return;
    LeArquivoIDF(item->text().toStdString(), ModoIDFLocalidade);
    MostraLocalidade(LocalidadeIDF);
    alterado_ = true;
}

void frmIDF::MarcaAlterado()
{
    if (isVisible()) alterado_ = true;
}

bool frmIDF::ValidaEGuarda()
{
    const auto selecionados = fileIdf_->selectedItems();
    if (selecionados.isEmpty()) {
        Mostra(Msg::NenhumaCurvaIDF);
        return false;
    }
    const auto valor = LeNumeroEstrito(textDad_->text().toStdString(), SeparadorDecimal);
    // An untouched box keeps the duration it was filled with, unrounded.
    const auto duracao = textDad_->text() == textoDuracao_ ? std::optional<float>(duracaoMostrada_)
                         : valor                           ? ParaSingle(*valor)
                                                           : std::nullopt;
    if (!duracao) {
        // "Estouro" means the text parsed as a number but ParaSingle gave nothing; "Tipos
        // incompatíveis" means the text was not a number at all.
        Mostra(Msg::ConversaoInvalida, {valor ? "Estouro" : "Tipos incompatíveis"});
        return false;
    }
    // Zero is accepted; only negative durations are refused.
    if (*duracao < 0) {
        Mostra(Msg::DuracaoNegativa);
        textDad_->setFocus();
        return false;
    }
    // These writes happen only after every check above has passed, so a refused "O&k" leaves
    // BaciaAtual as it was.
    BaciaAtual.FonteChuva = 1;
    // The file name is stored as a field of width LarguraArquivoIDF.
    BaciaAtual.NomeArquivoIDF = TextoCampo(selecionados.first()->text().toStdString(), LarguraArquivoIDF);
    BaciaAtual.DuracaoChuva = *duracao;
    IDFAlterada = -1;
    return true;
}

void frmIDF::Ok()
{
    // An unchanged dialog closes without validating or writing anything.
    if (alterado_ && !ValidaEGuarda()) return;
    alterado_ = false;
    accept();
}

void frmIDF::reject()
{
    // Cancel, Esc and the close box all come here, and none of them writes anything.
    alterado_ = false;
    QDialog::reject();
}

void MostraFormIDF(const std::string& rotuloArquivoIDF)
{
    // The parent is the window that is active when the dialog is called.
    frmIDF dialogo(rotuloArquivoIDF, QApplication::activeWindow());
    CentraNaTela(&dialogo);
    dialogo.exec();
}

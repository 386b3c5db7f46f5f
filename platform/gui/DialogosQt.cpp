#include "platform/gui/DialogosQt.h"
#include "base/Mensagens.h"

#include <QColorDialog>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Titulo(const std::string& titulo) { return titulo.empty() ? Q(TituloAplicacao) : Q(titulo); }

struct BotaoQt {
    QMessageBox::StandardButton qt;
    Resposta resposta;
};

std::vector<BotaoQt> BotoesDe(Botoes botoes)
{
    using B = QMessageBox;
    switch (botoes) {
    case Botoes::Ok: return {{B::Ok, Resposta::Ok}};
    case Botoes::OkCancela: return {{B::Ok, Resposta::Ok}, {B::Cancel, Resposta::Cancela}};
    case Botoes::AbortaRepeteIgnora:
        return {{B::Abort, Resposta::Aborta}, {B::Retry, Resposta::Repete}, {B::Ignore, Resposta::Ignora}};
    case Botoes::SimNaoCancela:
        return {{B::Yes, Resposta::Sim}, {B::No, Resposta::Nao}, {B::Cancel, Resposta::Cancela}};
    case Botoes::SimNao: return {{B::Yes, Resposta::Sim}, {B::No, Resposta::Nao}};
    case Botoes::RepeteCancela: return {{B::Retry, Resposta::Repete}, {B::Cancel, Resposta::Cancela}};
    }
    return {{B::Ok, Resposta::Ok}};
}

QMessageBox::Icon IconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Critico: return QMessageBox::Critical;
    case Icone::Pergunta: return QMessageBox::Question;
    case Icone::Exclamacao: return QMessageBox::Warning;
    case Icone::Informacao: return QMessageBox::Information;
    case Icone::Nenhum: break;
    }
    return QMessageBox::NoIcon;
}

// The buttons' captions in Portuguese.
QString LegendaBotao(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Cancel: return QStringLiteral("Cancelar");
    case QMessageBox::Yes: return QStringLiteral("&Sim");
    case QMessageBox::No: return QStringLiteral("&Não");
    case QMessageBox::Abort: return QStringLiteral("&Anular");
    case QMessageBox::Retry: return QStringLiteral("&Repetir");
    case QMessageBox::Ignore: return QStringLiteral("&Ignorar");
    default: return {};
    }
}

} // namespace

QString FiltroParaQt(const std::string& filtro)
{
    const QStringList partes = Q(filtro).split(QLatin1Char('|'));
    QStringList saida;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString padroes = partes[i + 1];
        padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString descricao = partes[i];
        // Qt shows the patterns itself; drop a "(*.x)" the description may carry.
        const int abre = descricao.lastIndexOf(QLatin1Char('('));
        if (abre > 0 && descricao.endsWith(QLatin1Char(')'))) descricao = descricao.left(abre).trimmed();
        saida << descricao + QStringLiteral(" (") + padroes + QLatin1Char(')');
    }
    return saida.join(QStringLiteral(";;"));
}

QString TextoParaRotulo(const std::string& texto)
{
    QString t = Q(texto);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

Resposta DialogosQt::Mensagem(const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo, int botaoPadrao)
{
    QMessageBox caixa(IconeQt(icone), Titulo(titulo), TextoParaRotulo(texto), QMessageBox::NoButton, pai_);
    const auto lista = BotoesDe(botoes);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        QPushButton* b = caixa.addButton(lista[i].qt);
        b->setText(LegendaBotao(lista[i].qt));
        if (static_cast<int>(i) + 1 == botaoPadrao) caixa.setDefaultButton(b);
    }
    caixa.exec();
    const auto clicado = caixa.standardButton(caixa.clickedButton());
    for (const auto& b : lista)
        if (b.qt == clicado) return b.resposta;
    // Closed with Esc or the title bar: Cancel where there is one, else the last button.
    for (const auto& b : lista)
        if (b.resposta == Resposta::Cancela) return Resposta::Cancela;
    return lista.back().resposta;
}

std::optional<std::string> DialogosQt::EntradaTexto(const std::string& pergunta, const std::string& titulo,
                                                    const std::string& padrao)
{
    bool ok = false;
    const QString t = QInputDialog::getText(pai_, Titulo(titulo), TextoParaRotulo(pergunta), QLineEdit::Normal,
                                            Q(padrao), &ok);
    if (!ok) return std::nullopt;
    return t.toStdString();
}

namespace {

// The extension a name typed without one takes under `filtro` (Qt's form
// "Texto (*.a *.b)"): the default one where the filter lists it, else the
// filter's first plain extension, else `semExtensao` (a filter of any file).
QString SufixoDoFiltro(const QString& filtro, const QString& padrao, const QString& semExtensao)
{
    const auto abre = filtro.lastIndexOf(QLatin1Char('('));
    const auto fecha = filtro.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || fecha < abre) return semExtensao;
    QString primeira;
    for (const QString& p : filtro.mid(abre + 1, fecha - abre - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!p.startsWith(QStringLiteral("*."))) continue;
        const QString ext = p.mid(2);
        if (ext.isEmpty() || ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?'))) continue;
        if (ext.compare(padrao, Qt::CaseInsensitive) == 0) return padrao;
        if (primeira.isEmpty()) primeira = ext;
    }
    return primeira.isEmpty() ? semExtensao : primeira;
}

} // namespace

// Qt's own file dialog sizes its detail columns for short English texts: a
// size like "150,3 MiB", a pt_BR date or "Documento de texto" came out cut.
// Each column gets the room its longest usual text needs in this locale.
void DaEspacoAsColunas(QFileDialog& dialogo)
{
    QTreeView* arvore = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!arvore) return;
    QHeaderView* cabecalho = arvore->header();
    const QFontMetrics fm(arvore->font());
    const QLocale local = QLocale::system();
    const int margem = fm.horizontalAdvance(QLatin1Char('M')) * 3;
    const QString amostras[] = {
        local.formattedDataSize(Q_INT64_C(999) * 1024 * 1024 * 1024 + Q_INT64_C(900) * 1024 * 1024),
        QStringLiteral("Documento de texto simples"),
        local.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
    };
    for (int coluna = 1; coluna <= 3 && coluna < cabecalho->count(); ++coluna) {
        const int texto = fm.horizontalAdvance(amostras[coluna - 1]);
        const int titulo = fm.horizontalAdvance(cabecalho->model()->headerData(coluna, Qt::Horizontal).toString());
        cabecalho->resizeSection(coluna, std::max(texto, titulo) + margem);
    }
    cabecalho->resizeSection(0, std::max(cabecalho->sectionSize(0), fm.horizontalAdvance(QLatin1Char('M')) * 24));
    // Once shown and laid out, the dialog widens by what its view lacks,
    // within the screen.
    QTimer::singleShot(0, &dialogo, [&dialogo, arvore, cabecalho] {
        const int falta = cabecalho->length() - arvore->viewport()->width();
        if (falta <= 0) return;
        int largura = dialogo.width() + falta + arvore->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (const QScreen* tela = dialogo.screen()) largura = std::min(largura, tela->availableGeometry().width());
        dialogo.resize(largura, dialogo.height());
    });
}

namespace {

// The file dialog of the program. Opening, a name typed without extension
// takes the default one as Qt adds it; where no file has that exact name but
// exactly one differs from it only in the case of the extension ("cota1.txt"
// for "cota1.TXT"), that file is the one opened, since file systems here tell
// case. Saving keeps the default extension as it is.
class DialogoArquivo final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Opening: the button stays on for such a name, which Qt, looking for
    // the default extension, would switch off.
    void AcompanhaNomeDigitado()
    {
        auto* campo = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* botoes = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* abrir = botoes ? botoes->button(QDialogButtonBox::Open) : nullptr;
        if (!campo || !abrir) return;
        QObject::connect(campo, &QLineEdit::textChanged, this, [this, abrir](const QString& texto) {
            if (!NomeComExtensaoEmOutraCaixa(texto).isEmpty()) abrir->setEnabled(true);
        });
    }

    void accept() override
    {
        if (acceptMode() == AcceptOpen) {
            auto* campo = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const QString nome = campo ? NomeComExtensaoEmOutraCaixa(campo->text()) : QString();
            if (!nome.isEmpty()) campo->setText(nome);
        }
        QFileDialog::accept();
    }

private:
    // The typed name with the extension of the one file that has it in
    // another case; empty when Qt's own lookup applies.
    QString NomeComExtensaoEmOutraCaixa(const QString& digitado) const
    {
        const QString sufixo = defaultSuffix();
        if (sufixo.isEmpty() || digitado.isEmpty() || digitado.startsWith(QLatin1Char('"'))) return {};
        const QFileInfo info(directory(), digitado);
        if (info.fileName().contains(QLatin1Char('.')) || info.isDir()) return {};
        const QString comSufixo = info.fileName() + QLatin1Char('.') + sufixo;
        const QDir pasta = info.absoluteDir();
        if (QFileInfo::exists(pasta.filePath(comSufixo))) return {};
        QStringList iguais;
        for (const QString& nome : pasta.entryList(QDir::Files | QDir::Hidden))
            if (nome.compare(comSufixo, Qt::CaseInsensitive) == 0) iguais << nome;
        if (iguais.size() != 1) return {};
        return digitado + iguais.constFirst().mid(info.fileName().size());
    }
};

// The dialog adds the extension itself: a save dialog's question about
// replacing a file then asks about the name that will be written, and an
// open dialog finds the file named without its extension.
QString EscolheNoDialogo(QWidget* pai, const PedidoArquivo& pedido, const QString& inicial, const QString& filtros,
                         QString& selecionado, bool salvar)
{
    DialogoArquivo dialogo(pai, Q(pedido.titulo), inicial, filtros);
    dialogo.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !pedido.perguntaSubstituir);
    const QString padrao = Q(pedido.extensaoPadrao);
    // Under a filter of any file an existing name is opened as typed.
    const QString semExtensao = salvar ? padrao : QString();
    if (!selecionado.isEmpty()) dialogo.selectNameFilter(selecionado);
    if (!padrao.isEmpty()) {
        dialogo.setDefaultSuffix(SufixoDoFiltro(dialogo.selectedNameFilter(), padrao, semExtensao));
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, padrao, semExtensao](const QString& f) {
            dialogo.setDefaultSuffix(SufixoDoFiltro(f, padrao, semExtensao));
        });
    }
    if (!salvar) dialogo.AcompanhaNomeDigitado();
    DaEspacoAsColunas(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    selecionado = dialogo.selectedNameFilter();
    return dialogo.selectedFiles().constFirst();
}

std::optional<ArquivoEscolhido> EscolheArquivo(QWidget* pai, const PedidoArquivo& pedido, bool salvar)
{
    const QString filtros = FiltroParaQt(pedido.filtro);
    const QStringList lista = filtros.split(QStringLiteral(";;"));
    QString selecionado = (pedido.indiceFiltro >= 1 && pedido.indiceFiltro <= lista.size())
                              ? lista[pedido.indiceFiltro - 1] : QString();
    // The dialog opens in the folder asked for, with the name proposed there: a
    // name given with its own folder keeps only its last part.
    QString inicial = Q(pedido.pasta);
    if (!pedido.nome.empty())
        inicial = inicial.isEmpty() ? Q(pedido.nome)
                                    : inicial + QLatin1Char('/') + QFileInfo(Q(pedido.nome)).fileName();
    const QString caminho = EscolheNoDialogo(pai, pedido, inicial, filtros, selecionado, salvar);
    if (caminho.isEmpty()) return std::nullopt;
    ArquivoEscolhido e;
    e.caminho = caminho.toStdString();
    e.indiceFiltro = static_cast<int>(lista.indexOf(selecionado)) + 1;
    if (e.indiceFiltro < 1) e.indiceFiltro = 1;
    return e;
}

} // namespace

std::optional<ArquivoEscolhido> DialogosQt::ArquivoParaAbrir(const PedidoArquivo& pedido)
{
    return EscolheArquivo(pai_, pedido, false);
}

std::optional<ArquivoEscolhido> DialogosQt::ArquivoParaSalvar(const PedidoArquivo& pedido)
{
    return EscolheArquivo(pai_, pedido, true);
}

std::optional<std::string> DialogosQt::EscolhePasta(const std::string& titulo, const std::string& inicial)
{
    QFileDialog dialogo(pai_, Q(titulo), Q(inicial));
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    DaEspacoAsColunas(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst().toStdString();
}

std::optional<uint32_t> DialogosQt::EscolheCor(uint32_t inicial)
{
    const QColor de(static_cast<int>(inicial & 0xFF), static_cast<int>((inicial >> 8) & 0xFF),
                    static_cast<int>((inicial >> 16) & 0xFF));
    const QColor c = QColorDialog::getColor(de, pai_);
    if (!c.isValid()) return std::nullopt;
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

std::optional<EscolhaImpressao> DialogosQt::EscolheImpressao(const std::string& titulo, const std::string& arquivoPDF)
{
    QPrinter impressora;
    impressora.setCopyCount(1);
    QPrintDialog dialogo(&impressora, pai_);
    dialogo.setWindowTitle(QString::fromStdString(titulo));
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The PDF output stands for the system's PDF printer: with no printer
    // installed it is the one way to print or keep a page.
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialogo.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    // The output file goes in the dialog's own box: set on the printer it
    // would also make the PDF output the chosen printer.
    if (!arquivoPDF.empty())
        if (auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))) nome->setText(Q(arquivoPDF));
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    EscolhaImpressao e;
    if (impressora.outputFormat() == QPrinter::PdfFormat && !impressora.outputFileName().isEmpty())
        e.arquivoPDF = impressora.outputFileName().toStdString();
    else
        e.impressora = impressora.printerName().toStdString();
    e.copias = static_cast<int16_t>(std::clamp(impressora.copyCount(), 1, 32767));
    return e;
}

void DialogosQt::Bipe() { QApplication::beep(); }

bool DialogosQt::AbreEndereco(const std::string& endereco)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(endereco)));
}

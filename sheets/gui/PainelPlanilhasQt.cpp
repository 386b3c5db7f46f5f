#include "sheets/gui/PainelPlanilhasQt.h"

#include "base/Mensagens.h"
#include "base/TransformacoesPlanta.h"
#include "model/GravacaoSegura.h"
#include "platform/Dialogos.h"
#include "sheets/ExportacaoPlanilha.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/gui/EscreveXlsx.h"
#include "sheets/gui/GradePlanilha.h"
#include "sheets/gui/PintorPlanilha.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

PainelPlanilhasQt* painelInstalado = nullptr;
// Room between the panel's top and the grid, twips.
constexpr int TopoGradeTwips = 150;

QWidget* Janela(QObject* painel) { return painel ? qobject_cast<QWidget*>(painel->parent()) : nullptr; }

std::string TituloJanela()
{
    QWidget* j = Janela(painelInstalado);
    return j ? j->window()->windowTitle().toStdString() : std::string();
}

std::string TituloAba()
{
    if (!painelInstalado || !painelInstalado->Abas()) return {};
    QTabBar* abas = painelInstalado->Abas();
    return abas->tabText(abas->currentIndex()).toStdString();
}

} // namespace

PainelPlanilhasQt::PainelPlanilhasQt(QWidget& janela) : QObject(&janela)
{
    painel_ = janela.findChild<QWidget*>(QStringLiteral("pnbaseplan"));
    lugar_ = janela.findChild<QWidget*>(QStringLiteral("PlanTrechoNo"));
    abas_ = janela.findChild<QTabBar*>(QStringLiteral("SSTab1"));
    if (!lugar_) return;
    grade_ = new GradePlanilha(lugar_);
    auto* leiaute = new QVBoxLayout(lugar_);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(grade_);
    if (painel_) painel_->installEventFilter(this);
    if (abas_) {
        abas_->installEventFilter(this);
        connect(abas_, &QTabBar::currentChanged, this, &PainelPlanilhasQt::TrocaDeAba);
    }
    InstalaVisaoPlanilhas(this);
}

PainelPlanilhasQt::~PainelPlanilhasQt()
{
    if (painelInstalado == this) painelInstalado = nullptr;
    InstalaVisaoPlanilhas(nullptr);
}

bool PainelPlanilhasQt::ConcluiEdicao() { return !grade_ || grade_->ConcluiEdicao(); }

// A tab chosen while the panel is up fills its sheet, once the cell being
// typed into on the sheet still filled has gone in; a refused one keeps its tab.
void PainelPlanilhasQt::TrocaDeAba(int aba)
{
    if (voltandoAba_ || !painel_ || painel_->isHidden() || aba < 0) return;
    if (!ConcluiEdicao()) {
        voltandoAba_ = true;
        abas_->setCurrentIndex(AbaAtual);
        voltandoAba_ = false;
        return;
    }
    MontaPlanDaAba(aba);
}

void PainelPlanilhasQt::HabilitaAba(int aba, bool ligada)
{
    if (abas_) abas_->setTabEnabled(aba, ligada);
}

bool PainelPlanilhasQt::AbaHabilitada(int aba) const { return abas_ && abas_->isTabEnabled(aba); }

int PainelPlanilhasQt::AbaMostrada() const { return abas_ ? abas_->currentIndex() : -1; }

void PainelPlanilhasQt::MostraAba(int aba)
{
    if (abas_) abas_->setCurrentIndex(aba);
}

void PainelPlanilhasQt::PlanilhaPreenchida()
{
    if (grade_) grade_->Recarrega();
}

void PainelPlanilhasQt::CelulasAlteradas()
{
    if (grade_) grade_->AtualizaCelulas();
}

void PainelPlanilhasQt::AtivaCelula(int coluna, int linha)
{
    if (grade_) grade_->AtivaCelula(coluna, linha);
}

// The grid's width as the stretch rule counts it: the rule keeps 255 twips
// for a row-number column and 15 per column for its line, which this grid
// has not or draws inside the column; so the columns fill the view.
int PainelPlanilhasQt::LarguraGradeTwips() const
{
    if (!grade_) return LarguraTelaBaseTwips;
    return std::max(1, grade_->viewport()->width()) * TwipsPorPixel + 255 + 15 * PlanTrechoNo.Colunas();
}

int PainelPlanilhasQt::LarguraTelaTwips() const
{
    const QScreen* tela = QApplication::primaryScreen();
    return tela ? tela->geometry().width() * TwipsPorPixel : LarguraTelaBaseTwips;
}

void PainelPlanilhasQt::CursorEspera(bool ligado)
{
    if (ligado) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

bool PainelPlanilhasQt::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto tipo = evento->type();
    if (tipo == QEvent::Resize || tipo == QEvent::Move || tipo == QEvent::Show) Posiciona();
    return QObject::eventFilter(objeto, evento);
}

// The grid from 150 twips below the panel's top down to the tab strip, as wide as the strip.
void PainelPlanilhasQt::Posiciona()
{
    if (!lugar_ || !painel_) return;
    const int topo = TopoGradeTwips / TwipsPorPixel;
    if (abas_) lugar_->setGeometry(abas_->x(), topo, abas_->width(), std::max(1, abas_->y() - topo));
    else lugar_->setGeometry(0, topo, painel_->width(), std::max(1, painel_->height() - topo));
}

PainelPlanilhasQt* InstalaPainelPlanilhas(QWidget& janela)
{
    if (!painelInstalado) painelInstalado = new PainelPlanilhasQt(janela);
    return painelInstalado;
}

PainelPlanilhasQt* PainelDasPlanilhas() { return painelInstalado; }

std::unique_ptr<PintorPaginas> PintorDaPlanilha()
{
    return std::make_unique<PintorPlanilha>(PlanTrechoNo, TituloJanela());
}

void VisualizaImpressaoPlanilha()
{
    QApplication::restoreOverrideCursor();
    QPrinter impressora(QPrinter::HighResolution);
    if (!ConfiguraImpressaoPlanilha(impressora, PlanTrechoNo)) {
        Mostra(Msg::ErroVisualizacaoImpressao);
        return;
    }
    PintorPlanilha pintor(PlanTrechoNo, TituloJanela());
    QPrintPreviewDialog previa(&impressora, Janela(painelInstalado));
    previa.setObjectName(QStringLiteral("frmPreview"));
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&pintor](QPrinter* p) { pintor.Pinta(*p); });
    previa.exec();
}

void ExportaPlanilha()
{
    PedidoArquivo pedido;
    pedido.titulo = "Exporta planilha";
    pedido.filtro = "Pasta de trabalho do MS Excel|*.xlsx|Arquivo HTML|*.html";
    pedido.indiceFiltro = 1;
    // The name written is settled below, and the question asked there about it.
    pedido.extensaoPadrao = "xlsx";
    pedido.perguntaSubstituir = false;
    const std::optional<ArquivoEscolhido> escolhido = Dialogo().ArquivoParaSalvar(pedido);
    if (!escolhido || escolhido->caminho.empty()) return;
    const auto formato = escolhido->indiceFiltro == 2 ? FormatoExportacao::Html
                         : escolhido->indiceFiltro == 1 ? FormatoExportacao::Excel
                                                        : std::optional<FormatoExportacao>{};
    if (!formato) return;
    const std::string caminho = NomeArquivoExportacao(escolhido->caminho, *formato);
    if (QFileInfo::exists(QString::fromStdString(caminho)) &&
        Mostra(Msg::SubstituiArquivoExportado, {caminho}) != Resposta::Sim)
        return;
    if (*formato == FormatoExportacao::Excel) {
        const bool feito = EscreveXlsx(PlanTrechoNo, NomeDaAbaExcel(TituloAba()), caminho);
        Mostra(feito ? Msg::ExcelConcluida : Msg::ExcelNaoConcluida);
    } else {
        const bool feito = GravaArquivoSeguro(caminho, HtmlDaPlanilha(PlanTrechoNo, TituloAba())).Ok();
        Mostra(feito ? Msg::HtmlConcluida : Msg::HtmlNaoConcluida);
    }
}

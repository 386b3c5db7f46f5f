#include "sheets/gui/PainelPlanilhasQt.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "base/TransformacoesPlanta.h"
#include "mainwindow/gui/ImprimePlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frmPreview.h"
#include "mainwindow/gui/frpr.h"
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

// The sheet's print set-up, with its message when the printer refuses it.
bool PreparaImpressaoPlanilha(QPrinter& impressora)
{
    if (ConfiguraImpressaoPlanilha(impressora, PlanTrechoNo)) return true;
    Mostra(Msg::ErroVisualizacaoImpressao);
    return false;
}

// The sheet on show for a print job: the set-up first; a set-up the printer
// refuses is reported and the sheet printed all the same.
class PintorPlanilhaImpressa final : public PintorPaginas {
public:
    bool Pinta(QPrinter& impressora) override
    {
        PreparaImpressaoPlanilha(impressora);
        return PintorPlanilha(PlanTrechoNo, TituloJanela()).Pinta(impressora);
    }
};

// The preview's "&Imprime": the Print command, which prints what is on show.
void ImprimeDoPreview()
{
    PintorPlanilhaImpressa planilha;
    BotImprime(&planilha);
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
int PainelPlanilhasQt::LarguraGradeTwips() const { return grade_ ? grade_->LarguraTwips() : LarguraTelaBaseTwips; }

int PainelPlanilhasQt::LarguraTelaTwips() const { return LarguraDaTelaTwips(); }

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
    return std::make_unique<PintorPlanilhaImpressa>();
}

void VisualizaImpressaoPlanilha()
{
    QApplication::restoreOverrideCursor();
    // With the plan on show the preview shows the plan as the Print command prints it.
    if (ComandoPlanta.find_first_not_of(' ') == std::string::npos) {
        if (!FormPrincipal) return;
        const QImage figura = CapturaJanela(*FormPrincipal->Planta());
        PintorPlanta planta(figura);
        MostraPreview(planta, ImprimeDoPreview);
        return;
    }
    PintorPlanilha pintor(PlanTrechoNo, TituloJanela());
    frmPreview preview(pintor, ImprimeDoPreview, Janela(painelInstalado));
    if (!PreparaImpressaoPlanilha(preview.Impressora())) return;
    preview.exec();
}

void ExportaPlanilha()
{
    // With the plan on show the grid still holds the last sheet filled, maybe another network's.
    if (!PlanilhaEmExibicao()) return;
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

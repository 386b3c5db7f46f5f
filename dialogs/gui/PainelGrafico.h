#pragma once
// The chart layer: a Qt Charts view that draws an ConteudoGrafico: lines as
// Qt Charts series, bars painted by the view itself over the plot (one
// rectangle each, which stays fast for a long run). The axes take their
// limits from MarcasDoEixo and their grid lines and label texts from
// RotulosDoEixo, so that no step (zero, negative, tiny or huge) reaches Qt
// Charts and hangs it, and each label reads as RotulosDoEixo wrote it. Every
// label stays whole: the legend wraps into as many rows as it needs below the
// chart, an axis whose labels would not fit side by side (judged where its
// lines fall on the plot as laid out) gets fewer labelled grid lines (a
// scale the user typed keeps its other divisions as lines without labels),
// and the margins keep the end lines' labels inside the view.

#include "dialogs/ConteudoGrafico.h"

#include <QCategoryAxis>
#include <QChartView>

#include <vector>


class PainelGrafico final : public QChartView {
    Q_OBJECT
public:
    explicit PainelGrafico(QWidget* pai = nullptr);

    void Mostra(const ConteudoGrafico& espec);

    // What the axes show, for tests and pictures.
    QValueAxis* EixoX() const { return eixoX_; }
    QValueAxis* EixoY() const { return eixoY_; }

    // The grid lines and label texts an axis shows.
    std::vector<RotuloEixo> Rotulos(bool horizontal) const;
    // Every grid line an axis shows: its labelled ones and, on a scale the
    // user typed, each of its divisions whose label finds no room.
    std::vector<double> LinhasDeGrade(bool horizontal) const;

    // The legend as drawn: each series' text and its place in the view.
    struct ItemLegenda {
        QString Texto;
        QRectF Lugar;  // marker and text
    };
    std::vector<ItemLegenda> Legenda() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void drawForeground(QPainter* pintor, const QRectF& area) override;

private:
    struct SerieLegenda {
        QString texto;
        QColor cor;
        bool barra = false;
        bool tracejada = false;
    };
    struct SerieBarras {
        QColor cor;
        bool contorno = false;
        double largura = 0;  // of each bar, in X units
        std::vector<std::pair<double, double>> pontos;
    };
    void AjustaLayout();
    void PintaBarras(QPainter& pintor) const;
    std::vector<double> LinhasSemRotulo(bool horizontal) const;
    void PintaLinhasSemRotulo(QPainter& pintor) const;
    void AjustaMarcas(QCategoryAxis* eixo, const EixoEspec& espec, bool horizontal);
    bool RotulosCabemNoPlot() const;
    int AlturaLinhaLegenda() const;

    QChart* grafico_;
    QCategoryAxis* eixoX_;
    QCategoryAxis* eixoY_;
    std::vector<RotuloEixo> rotulosX_, rotulosY_;
    EixoEspec especX_, especY_;
    std::vector<SerieLegenda> legenda_;
    std::vector<SerieBarras> barras_;
};

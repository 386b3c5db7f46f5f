#pragma once
// The chart layer: a Qt Charts view that draws an ConteudoGrafico. The axes
// take their limits and grid-line count from MarcasDoEixo, so that no step
// (zero, negative, tiny or huge) reaches Qt Charts and hangs it.

#include "dialogs/ConteudoGrafico.h"

#include <QChartView>

class QValueAxis;

class PainelGrafico final : public QChartView {
    Q_OBJECT
public:
    explicit PainelGrafico(QWidget* pai = nullptr);

    void Mostra(const ConteudoGrafico& espec);

    // What the axes show, for tests and pictures.
    QValueAxis* EixoX() const { return eixoX_; }
    QValueAxis* EixoY() const { return eixoY_; }

private:
    QChart* grafico_;
    QValueAxis* eixoX_;
    QValueAxis* eixoY_;
};

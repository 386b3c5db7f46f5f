#pragma once
// The summary "Resumo DXF" of a loaded drawing: its extents east and north
// in metres ("0.00") and its elevation range ("0.000").

#include "base/GlobaisDXF.h"

#include <QDialog>

class QLabel;

class Resumodxf final : public QDialog {
    Q_OBJECT
public:
    Resumodxf(const TipoArquivoDXF& arquivo, QWidget* pai = nullptr);
    QLabel* Valor(const char* nome) const;
};

// Shows the summary of `arquivo`, modal.
void MostraResumoDXF(const TipoArquivoDXF& arquivo);

#pragma once
// The layer dialog "Seleção de Layers" of a DXF load: the file, the list of
// layers with a tick each, "Marca Todos", "Desmarca Todos", "Reset", "Ok" and
// "Cancela", the version and type in its status bar. Installed as the
// program's layer choice.

#include "dxf/EscolhaLayersDXF.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class FrmLayer final : public QDialog {
    Q_OBJECT
public:
    FrmLayer(const PedidoLayers& pedido, QWidget* pai = nullptr);

    // The ticks as they stand, entry by entry.
    std::vector<bool> Marcados() const;
    QListWidget* Lst_Layer() const { return lista_; }
    QPushButton* Botao(const char* nome) const;

private:
    void MarcaTodos(bool marca);
    void Reset();

    std::vector<int> marcasReset_;
    QListWidget* lista_ = nullptr;
};

// The layer choice through FrmLayer, modal over the active window.
class EscolhaLayersQt final : public EscolhaLayersDXF {
public:
    bool Escolhe(PedidoLayers& pedido) override;
};

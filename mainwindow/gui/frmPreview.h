#pragma once
// The print preview: a borderless, always maximized window showing the
// pages a painter gives, with "&< Volta", "Avança &>", "&Imprime" and
// "&Fecha" along its top. Its caption names the page on show.

#include "mainwindow/gui/PintorPaginas.h"

#include <QDialog>
#include <QPrinter>

#include <array>
#include <functional>

class QPrintPreviewWidget;
class QPushButton;

class frmPreview final : public QDialog {
    Q_OBJECT
public:
    // `aoImprimir` is the main window's Print command.
    frmPreview(PintorPaginas& pintor, std::function<void()> aoImprimir, QWidget* pai = nullptr);

    QPushButton* CmdVolta() const { return cmdVolta_; }
    QPushButton* CmdAvanca() const { return cmdAvanca_; }
    QPushButton* CmdImprime() const { return cmdImprime_; }
    QPushButton* CmdFecha() const { return cmdFecha_; }
    QPrintPreviewWidget* PlanPreview() const { return planPreview_; }
    int NumPaginas() const { return numPaginas_; }
    // The printer the pages are previewed on, a high-resolution one as the
    // print job's: set it up before showing.
    QPrinter& Impressora() { return impressora_; }

    void Avanca();
    void Volta();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Ativa();
    void MostraPagina(int pagina);
    void MostraEstado(bool comTitulo);

    PintorPaginas& pintor_;
    std::function<void()> aoImprimir_;
    QPrinter impressora_;
    QPrintPreviewWidget* planPreview_ = nullptr;
    QPushButton* cmdVolta_ = nullptr;
    QPushButton* cmdAvanca_ = nullptr;
    QPushButton* cmdImprime_ = nullptr;
    QPushButton* cmdFecha_ = nullptr;
    int16_t numPaginas_ = 0;
};

// Opens the preview modally over `pintor`'s pages.
void MostraPreview(PintorPaginas& pintor, std::function<void()> aoImprimir);

#pragma once
// Answers the program's real Qt dialogs as a user would, while a command
// runs: types a name into a save dialog (after choosing a filter, if asked)
// and presses its button, answers the message boxes from a list and "No"
// once it is used up (keeping their texts), and cancels a save dialog that
// comes back after that "No".

#include "platform/gui/DialogosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

class UsuarioDialogosQt final : public QObject {
public:
    // `filtro`: 1-based filter the user picks from the list; 0 keeps the one offered.
    explicit UsuarioDialogosQt(std::string nome, int filtro = 0) : nome_(std::move(nome)), filtro_(filtro)
    {
        anterior_ = &Dialogo();
        InstalaDialogos(&qt_);
        relogio_.setInterval(5);
        QObject::connect(&relogio_, &QTimer::timeout, this, [this] { Passo(); });
        relogio_.start();
    }
    ~UsuarioDialogosQt() override { InstalaDialogos(anterior_); }

    std::vector<QMessageBox::StandardButton> respostas;  // for the first boxes, in order
    std::vector<std::string> perguntas;  // texts of the message boxes, in order
    int dialogosDeArquivo = 0;

private:
    void Passo()
    {
        QWidget* ativo = QApplication::activeModalWidget();
        if (auto* caixa = qobject_cast<QMessageBox*>(ativo)) {
            const auto n = perguntas.size();
            perguntas.push_back(caixa->text().toStdString());
            const auto botao = n < respostas.size() ? respostas[n] : QMessageBox::No;
            if (QAbstractButton* b = caixa->button(botao)) b->click();
            else caixa->reject();
        } else if (auto* dialogo = qobject_cast<QFileDialog*>(ativo)) {
            if (dialogo == ultimo_) {
                QTimer::singleShot(0, dialogo, [dialogo] { dialogo->reject(); });
                return;
            }
            ultimo_ = dialogo;
            ++dialogosDeArquivo;
            if (filtro_ > 0) EscolheFiltro(*dialogo);
            dialogo->selectFile(QString::fromStdString(nome_));
            // As its button, from a timer of its own: this one must go on
            // ticking while the dialog asks its question.
            QTimer::singleShot(0, dialogo, [dialogo] { static_cast<QDialog*>(dialogo)->accept(); });
        }
    }
    // As the user picks the filter from the dialog's list.
    void EscolheFiltro(QFileDialog& dialogo)
    {
        auto* lista = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!lista) return;
        lista->setCurrentIndex(filtro_ - 1);
        emit lista->activated(filtro_ - 1);
    }

    std::string nome_;
    int filtro_;
    DialogosQt qt_;
    Dialogos* anterior_ = nullptr;
    QTimer relogio_;
    QFileDialog* ultimo_ = nullptr;
};

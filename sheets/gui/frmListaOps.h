#pragma once
// The pick list "Opções": a small tool window with one list. Typing searches
// it (the key that opened it first): the first item that begins with what
// was typed becomes current, none when no item does. A click picks the item
// clicked; Enter or Space picks the current item, and with none (nothing
// begins with what was typed) picks nothing and the list stays open. A
// Space that a name goes on with ("Res " of "Res In Line") is typed, not a
// pick. Esc or the focus going elsewhere closes it without a pick.
//
// Executa() opens it over the program's other windows and, while it is
// open, no other command of the program runs: keys addressed to them go to
// its search, no shortcut fires, a click on them closes it and does nothing
// more. It is not a modal dialog: the window manager gives a new window the
// keyboard some milliseconds after it shows, a key typed meanwhile reaches
// the window below, and a modal dialog's block would drop it.

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QListWidget;

class frmListaOps final : public QDialog {
    Q_OBJECT
public:
    frmListaOps(const std::string& titulo, const std::vector<std::string>& itens, int alturaListaTwips,
                QWidget* pai = nullptr, const QString& digitado = {});
    QListWidget* ListaOps() const { return lista_; }
    // Shows the list and returns once it is closed (Accepted after a pick).
    int Executa();
    // The item picked, after Executa().
    const std::optional<std::string>& Escolha() const { return escolha_; }
    // What has been typed into the list's search so far.
    const QString& Digitado() const { return digitado_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Procura();
    void Escolhe();
    bool ativada_ = false;
    QListWidget* lista_ = nullptr;
    std::vector<std::string> itens_;
    QString digitado_;
    std::optional<std::string> escolha_;
};

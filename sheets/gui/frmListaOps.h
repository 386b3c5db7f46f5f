#pragma once
// The pick list "Opções": a small tool window with one list; a click, Enter
// or Space picks the item, Esc or the focus going elsewhere closes it
// without a pick.

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QListWidget;

class frmListaOps final : public QDialog {
    Q_OBJECT
public:
    frmListaOps(const std::string& titulo, const std::vector<std::string>& itens, int alturaListaTwips,
                QWidget* pai = nullptr);
    QListWidget* ListaOps() const { return lista_; }
    // The item picked, after exec().
    const std::optional<std::string>& Escolha() const { return escolha_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Escolhe();
    bool ativada_ = false;
    QListWidget* lista_ = nullptr;
    std::optional<std::string> escolha_;
};

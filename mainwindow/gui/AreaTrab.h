#pragma once
// The work-area dialog "Área de Trabalho": extents north and east, grid
// spacing and the lower-left corner, in metres. OK puts the work area in
// place only when the boxes hold one; the dialog stays open otherwise.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class AreaTrab final : public QDialog {
    Q_OBJECT
public:
    explicit AreaTrab(QWidget* pai = nullptr);

    QLineEdit* TextDirN() const { return textDirN_; }
    QLineEdit* TextDirE() const { return textDirE_; }
    QLineEdit* TextGrid() const { return textGrid_; }
    QLineEdit* TextCoordN() const { return textCoordN_; }
    QLineEdit* TextCoordE() const { return textCoordE_; }
    QLabel* LblDir(int i) const { return lblDir_.at(static_cast<std::size_t>(i)); }
    QLabel* Fundo() const { return fundo_; }
    QPushButton* BotOkCanc(int i) const { return botOkCanc_.at(static_cast<std::size_t>(i)); }
    // After OK: whether a box was changed and the work area put in place
    // (false for an OK on the boxes as they opened).
    bool AreaDefinida() const { return definida_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* Caixa(int esquerda, int topo, int largura, int altura);
    QLabel* Rotulo(const char* texto, QLineEdit* caixa);
    void SaiDeTextDirE();
    void Ok();

    QLabel* fundo_ = nullptr;
    QLineEdit* textDirN_ = nullptr;
    QLineEdit* textDirE_ = nullptr;
    QLineEdit* textGrid_ = nullptr;
    QLineEdit* textCoordN_ = nullptr;
    QLineEdit* textCoordE_ = nullptr;
    std::array<QLabel*, 2> lblDir_{};
    std::array<QPushButton*, 2> botOkCanc_{};
    int32_t espacamento_ = 0;  // the grid spacing the dialog holds, m
    bool definida_ = false;
};

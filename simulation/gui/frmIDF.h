#pragma once
// The IDF dialog "Curvas IDF": the basin's IDF equation file chosen by state
// from the files of DiretorioIDF, and its storm duration. "O&k" after a
// change writes them into BaciaAtual and sets IDFAlterada.

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmIDF final : public QDialog {
    Q_OBJECT
public:
    // `rotuloArquivoIDF`: the basin dialog's label of the basin's IDF file
    // (empty when it has none).
    explicit frmIDF(const std::string& rotuloArquivoIDF, QWidget* pai = nullptr);

    QPushButton* BtnEstado(int i) const { return btnEstado_.at(static_cast<std::size_t>(i)); }
    QLabel* LabelEstado() const { return labelEstado_; }
    QListWidget* FileIdf() const { return fileIdf_; }
    QLabel* LabelLocalidade() const { return labelLocalidade_; }
    QLineEdit* TextDad() const { return textDad_; }
    QPushButton* BtnOkCanc(int i) const { return btnOkCanc_.at(static_cast<std::size_t>(i)); }
    const std::string& Padrao() const { return padrao_; }
    bool Alterado() const { return alterado_; }

protected:
    void reject() override;

private:
    QWidget* MontaEstados();
    QWidget* MontaDados();
    void Carrega(const std::string& rotuloArquivoIDF);
    void MostraArquivos();
    void EscolheEstado(int indice);
    void ClicaArquivo(QListWidgetItem* item);
    void MarcaAlterado();
    void MostraLocalidade(const std::string& localidade);
    void MostraDuracao(float duracao);
    void Ok();
    bool ValidaEGuarda();

    std::array<QPushButton*, 28> btnEstado_{};
    QLabel* labelEstado_ = nullptr;
    QListWidget* fileIdf_ = nullptr;
    QLabel* labelLocalidade_ = nullptr;
    QLineEdit* textDad_ = nullptr;
    std::array<QPushButton*, 2> btnOkCanc_{};
    std::string padrao_;
    float duracaoMostrada_ = 0;  // the duration the box was filled with
    QString textoDuracao_;       // and its text
    bool alterado_ = false;
};

// Shows the dialog modally, centred on the screen.
void MostraFormIDF(const std::string& rotuloArquivoIDF);

#pragma once
// The point-table editor window "Editor de Pares de Dados": the names box
// with its list, Remove, OK and Cancela, the import and export buttons, the
// pair sheet and the chart, placed by AjustaTamanhoEditor, and the menus
// "&Edição", "&Opções" and "E&scala". Every action goes to EditorPares; the
// window shows its state back after each one.

#include <QDialog>

#include <array>
#include <string>

class EditorPares;
class FormEscalaEtxy;
class PainelGrafico;
class PlanilhaParesVisao;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class FormDados final : public QDialog {
    Q_OBJECT
public:
    FormDados(EditorPares& editor, QWidget* pai = nullptr);
    ~FormDados() override;

    QComboBox* ListNome() const { return listNome_; }
    QPushButton* Butapaga() const { return butapaga_; }
    QPushButton* Cmdokcancel(int i) const { return cmdokcancel_.at(static_cast<std::size_t>(i)); }
    QToolButton* ButIO(int i) const { return butIO_.at(static_cast<std::size_t>(i)); }
    QLabel* Labtit() const { return labtit_; }
    PainelGrafico* Grafdados() const { return grafdados_; }
    PlanilhaParesVisao* Tabdados() const { return tabdados_; }
    FormEscalaEtxy* Escala() const { return escala_; }
    // Menu entries by their control names ("mnepaste", "mnescala", ...).
    QAction* Menu(const char* nome) const;

    // The menu "E&scala": the scale dialog, then the axes when it was accepted.
    void MostraEscala();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MontaMenus();
    void MontaControles();
    void AjustaTamanhoEditor();
    void Atualiza();
    void AtualizaCaixaNomes();
    void Ok();
    bool TeclaNaCaixaNomes(QKeyEvent* tecla);

    EditorPares& editor_;
    QWidget* cliente_ = nullptr;
    QGroupBox* frmFundo_ = nullptr;
    QComboBox* listNome_ = nullptr;
    QPushButton* butapaga_ = nullptr;
    std::array<QPushButton*, 2> cmdokcancel_{};
    QFrame* linhasep_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<QToolButton*, 2> butIO_{};
    QLabel* labtit_ = nullptr;
    PainelGrafico* grafdados_ = nullptr;
    PlanilhaParesVisao* tabdados_ = nullptr;
    FormEscalaEtxy* escala_ = nullptr;
    bool ocupado_ = false;  // a command is running: focus changes it causes are not user actions
    bool fechado_ = false;
    bool setaNaCaixa_ = false;  // an arrow key is stepping through the names list
};

// Opens the point-table editor on table `tabela` of the series database at
// `caminho`, on the name in TabelaPontos.Nome, centred and modal; returns
// when it closes (at once when the database or table cannot be opened). The
// outcome is in TabelaPontos.Nome: the name saved or chosen, blank after
// Cancela.
void EditaTabelaPontos(const std::string& caminho, const std::string& tabela, const std::string& indice,
                       const std::string& moldura, const std::string& tituloX, const std::string& tituloY,
                       const std::string& tituloGrafico);

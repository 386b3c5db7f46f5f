#pragma once
// The about box: title, version, the notice text, and the maker's picture
// that opens the maker's web page.

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* pai = nullptr);
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* Text1() const { return text1_; }
    QLabel* Picture1() const { return picture1_; }
    QPushButton* cmdOK() const { return cmdOK_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* text1_ = nullptr;
    QLabel* picture1_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// Shows the about box modally over `pai`.
void MostraSobre(QWidget* pai);

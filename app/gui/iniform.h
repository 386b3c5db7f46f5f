#pragma once
// The splash shown while the program starts: a picture of our own chosen by
// the screen's colour count and the version label; any key closes it.

#include <QWidget>

class QLabel;

class iniform final : public QWidget {
    Q_OBJECT
public:
    explicit iniform(QWidget* pai = nullptr);
    QLabel* lblVersion() const { return lblVersion_; }
    // Name of the picture resource shown.
    const QString& Figura() const { return figura_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QLabel* lblVersion_ = nullptr;
    QString figura_;
};

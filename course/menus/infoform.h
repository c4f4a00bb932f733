#pragma once

#include <QDialog>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class QLabel;
class TTransparentButton;

// The information window of the short messages: the caller sets Label1 and shows it modally;
// its close button, Enter or Escape close it.
class TInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    QLabel *Label1;
    TTransparentButton *B_Zamknij;

    // Shows the message and waits until the learner closes the window.
    void Pokaz(const QString &tekst);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int wynik) override;
};

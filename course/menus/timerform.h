#pragma once

#include <QWidget>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class QLabel;
class QTimer;

// The countdown of a mock test, a small window kept above the others. When the time is over it
// says so, shows the test result and closes the exercise.
class TTimerForm : public QWidget {
    Q_OBJECT
public:
    explicit TTimerForm(QWidget *parent = nullptr);

    platform::Picture *Image1;
    QLabel *lbl_timer;
    platform::Label *Label2;  // drag area
    QTimer *Timer1;           // one tick per second

    int Godziny = 0;
    int Minuty = 0;
    int Sekundy = 0;

    // One second less; at 0:00:00 the test ends.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    // h:mm:ss of the time left.
    void pokazCzas();
};

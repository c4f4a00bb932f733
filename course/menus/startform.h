#pragma once

#include <QWidget>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class TTransparentButton;

// The start screen and main window of the course player: the learner picks the level here.
// Closing it, in any way, writes orl.ini and ends the program.
class TStartForm : public QWidget {
    Q_OBJECT
public:
    explicit TStartForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::Label *btn_orl;
    platform::Label *btn_umb;
    platform::Label *btn_www;
    platform::Label *btn_www2;
    platform::Label *btn_postepy;  // the learner's progress
    TTransparentButton *btn_zamknij;

    void btn_orlClick();
    void btn_umbClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

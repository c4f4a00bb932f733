#pragma once

#include <QWidget>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class TTransparentButton;

// The exam information menu: the exam and its five papers, each opening its page on the about
// screen.
class TOEgzForm : public QWidget {
    Q_OBJECT
public:
    explicit TOEgzForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::Label *Label1;  // the exam
    platform::Label *Label2;  // Reading
    platform::Label *Label3;  // Writing
    platform::Label *Label4;  // Use of English
    platform::Label *Label5;  // Listening
    platform::Label *Label6;  // Speaking
    TTransparentButton *btn_exit;
    platform::Label *lbl_korvansite;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

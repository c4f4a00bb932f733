#pragma once

#include <QTime>
#include <QWidget>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class TTransparentButton;

// The time a mock test gives: by level and section (6 Reading, 7 Writing, 8 Speaking, 9 Use of
// English, 10 Listening).
struct CzasTestu {
    int Godziny = 0;
    int Minuty = 0;
    int Sekundy = 0;
};
CzasTestu CzasNaTest(bool umb, int dzial);

// Starts the mock test of a section (6 to 10; the level adds 10): test mode, empty result slots,
// the countdown, the test's first exercise and the timer window.
void RozpocznijTest(int dzial);

// The mock-test selection: one area per test of the level.
class TWybTestForm : public QWidget {
    Q_OBJECT
public:
    explicit TWybTestForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::Label *Label2;  // Reading test, tag 6
    platform::Label *Label3;  // Writing test, tag 7
    platform::Label *Label4;  // Use of English test, tag 9
    platform::Label *Label5;  // Listening test, tag 10
    platform::Label *Label6;  // Speaking test, tag 8
    TTransparentButton *btn_exit;
    platform::Label *lbl_korvansite;
    platform::Label *lbl_komisja;  // the exam board's web site

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

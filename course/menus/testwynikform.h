#pragma once

#include <QDialog>

namespace platform {
class Label;
}
class QLabel;
class TTransparentButton;

// The result of a mock test: the marks of its exercises summed, or, for the papers marked by
// comparing with an example, where to look.
class TTestWynikForm : public QDialog {
    Q_OBJECT
public:
    explicit TTestWynikForm(QWidget *parent = nullptr);

    QLabel *Label1;
    TTransparentButton *btn_exit;
    platform::Label *Label2;  // drag area
    int Tag = 0;              // 1: the time is over

    // The text for a test section (6 to 10, 16 to 20 at UMB), the summed marks and the time-over
    // mark.
    static QString TekstWyniku(int dzial, int suma, bool czasMinal);
    // The marks of the running test: its result slots summed.
    static int SumaWynikow();
    // The most marks a test paper gives; 0 for the papers compared with an example.
    static int MaksimumTestu(int dzial);

protected:
    void showEvent(QShowEvent *event) override;
};

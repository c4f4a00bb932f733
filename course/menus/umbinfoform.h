#pragma once

#include <QDialog>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class TTransparentButton;

// Shown at the first UMB choice: explains the level and lets the learner stay at ORL or go on.
class TUmbInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TUmbInfoForm(QWidget *parent = nullptr);

    platform::Picture *Image1;
    platform::Label *Label2;  // stay at ORL
    platform::Label *Label3;  // go on to UMB
    TTransparentButton *B_Zamknij;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void wybierz(bool umb);
};

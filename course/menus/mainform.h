#pragma once

#include <QWidget>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class TFOM_Cb;
class TTransparentButton;

// The paper menu of a level: the five papers, mock tests, films, information, the music switch.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::Label *lbl_about;
    platform::Label *lbl_reading;
    platform::Label *lbl_writing;
    platform::Label *lbl_speaking;
    platform::Label *lbl_uoe;
    platform::Label *lbl_listening;
    platform::Label *LBL_EXAM;
    platform::Label *lbl_video;
    platform::Label *lbl_about_ORL;
    platform::Label *lbl_korvansite;
    TFOM_Cb *cb_sound;
    TTransparentButton *btn_zamknij;

    // Shows the menu of a level (its picture behind it).
    void PokazPoziom(bool umb);
    // Opens a paper: 1 Reading, 2 Writing, 3 Speaking, 4 Use of English, 5 Listening.
    void OtworzCzesc(int dzial);
    void cb_soundClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
};

#pragma once

#include <QWidget>

namespace platform {
class Label;
class Picture;
}  // namespace platform
class TTransparentButton;

// The film menu of a level: the course films, played in the media window over a greyed list.
class TWybFilmForm : public QWidget {
    Q_OBJECT
public:
    explicit TWybFilmForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::Picture *img_gray;  // over the film list while a film plays
    platform::Label *btn_film1;
    platform::Label *btn_film2;
    platform::Label *btn_film3;
    platform::Label *btn_film4;  // no fourth film: hidden
    TTransparentButton *btn_exit;
    platform::Label *lbl_korvansite;

    // Greys the list and plays film n (video\n.mpg).
    void PokazFilm(int n);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

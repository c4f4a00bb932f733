#pragma once

#include "common/platform/mediaplayer.h"

#include <QPoint>
#include <QWidget>

class QTimer;
class TTransparentButton;
namespace platform {
class Label;
class PaintBox;
class Picture;
}  // namespace platform

// Shows a sample in the media window: a film (1), a recording (2) or a picture (3). A missing
// file is reported and opens nothing. The file name decides between film and recording: ".mpg"
// is a film, ".wav" a recording, whatever the kind says.
void PokazMultimedia(int rodzaj, const QString &plik);

// The media window: a film on its black surface, a recording, or a picture, with play, stop and
// pause buttons and a position bar. Closing or hiding it stops and closes what it plays.
class TMultimediaForm : public QWidget {
    Q_OBJECT
public:
    explicit TMultimediaForm(QWidget *parent = nullptr);

    void Pokaz(int rodzaj, const QString &plik);
    int Rodzaj() const { return m_rodzaj; }
    bool Gra() const { return m_gra; }

    platform::Picture *Image1;
    platform::Picture *img;
    QWidget *Panel1;  // the film's surface
    platform::MediaPlayer mp1;
    TTransparentButton *btn_play;
    TTransparentButton *btn_pause;
    TTransparentButton *btn_stop;
    platform::PaintBox *Shape1;  // position bar
    QWidget *Shape2;             // position knob
    platform::Label *shp_caption;
    TTransparentButton *btn_zamknij;
    platform::Label *lbl_exit;
    QTimer *Timer1;

    void btn_playClick();
    void btn_pauseClick();
    void btn_stopClick();
    void btn_zamknijClick();
    void Timer1Timer();
    void Shape1MouseDown(Qt::MouseButton przycisk, int x, int y);

protected:
    bool event(QEvent *e) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ustawRamke(bool obrazek);
    void ulozFilm();
    void ulozNagranie();
    void ulozObrazek();
    void ustawPrzyciski(int y, const QRect &pasek);
    void zwolnijOdtwarzacz();
    // The widget films are shown in; null without the media system.
    QWidget *obrazFilmu();

    int m_rodzaj = 0;
    bool m_gra = false;         // playing flag
    bool m_wstrzymany = false;  // paused by btn_pause
    QWidget *m_obrazFilmu = nullptr;  // made with the first film
};

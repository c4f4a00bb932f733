#pragma once

// Announcing a drill's result: a spoken comment chosen by the share of correct answers, and a
// character that mouths it next to the percentage.

#include <QDialog>
#include <QImage>

#include <array>

class QLabel;
class QTimer;
namespace platform {
class Picture;
}

// The comment for a result: the band's prefix ("Bad_", "Pok_", "Ok_") by the share of correct
// answers, cut to a whole percentage.
QString PasmoWyniku(int procent);

// The characters who speak the male and the female comments.
QString PostacGlosu(const QString &glos);

class TAnimkaForm : public QDialog {
    Q_OBJECT
public:
    explicit TAnimkaForm(QWidget *parent = nullptr);

    platform::Picture *Image1;
    platform::Picture *img_up;
    platform::Picture *img_dn;
    std::array<QImage, 3> up;  // up_1 .. up_3
    std::array<QImage, 3> dn;  // dn_1 .. dn_3
    QLabel *L_Stat3;
    QTimer *Timer1;
    bool PostacZaladowana = false;
    QString Glos;  // the voice of the comment playing: "", "m" or "w"

    // One step of the animation.
    void Timer1Timer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int wynik) override;
};

// Loads a character's pictures (Anim\ + name + \full.bmp, up_1..3, dn_1..3) and places its
// overlays.
void WczytajPostac(const QString &nazwa);

// Announces a drill's result when spoken comments are on: plays the band's comment and, with the
// character on, shows him mouthing it until it ends.
void OglosWynik(int dobre, int bledne);

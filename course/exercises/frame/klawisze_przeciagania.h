#pragma once

// Placing a word from the keyboard on the screens where the mouse drags words: Space on a word
// picks it up (it shows the carrying mark), Tab and Shift+Tab move a focus mark over the places
// it can go, Space or Enter drops it on the marked place through the screen's own drop, as the
// mouse drop makes it, and Escape puts it back untouched (a click of the mouse too). A screen
// reader hears each place's name, and the carried word as the place's description.
//
// The words are the screens' dragged labels, or painted words the screen stands a
// TPoleKlawiatury over; the places are the screen's, asked for at each pick-up.

#include "common/platform/dostepnosc.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class TEtykietaPrzeciagana;

// A place a carried word can go: where its mark stands, in the screen's coordinates, and the
// point the drop is made at (the middle of the place unless given).
struct MiejsceUpuszczenia {
    QRect obszar;
    QString nazwa;
    QAccessible::Role rola = QAccessible::ListItem;
    QPoint punkt = {};

    QPoint PunktUpuszczenia() const { return punkt.isNull() ? obszar.center() : punkt; }
};

// A control over a painted thing (a word, a place) that the mouse passes through to the painting
// below: Tab reaches it, it draws the focus mark, Space or Enter presses it and a screen reader
// reads its name and role.
class TPoleKlawiatury : public QWidget, public platform::Dostepny {
    Q_OBJECT
public:
    explicit TPoleKlawiatury(QWidget *parent);

    void Ustaw(const QRect &obszar, const QString &nazwa, QAccessible::Role rola);
    void setNacisniecie(std::function<void()> nacisniecie);
    // Picked up: drawn with the carrying mark.
    void setPodniesione(bool podniesione);
    bool Podniesione() const { return m_podniesione; }

    QString NazwaDostepna() const override { return m_nazwa; }
    QAccessible::Role RolaDostepna() const override { return m_rola; }
    void Nacisnij() override;

protected:
    QWidget *widzet() override { return this; }
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_nazwa;
    QAccessible::Role m_rola = QAccessible::ListItem;
    std::function<void()> m_nacisniecie;
    bool m_podniesione = false;
};

// Stands one field over each painted word of a canvas, reusing the fields it made before: field k
// around obszary[k] (in the canvas's coordinates, a few pixels larger, for the focus mark to go
// around the word) named nazwy[k], pressing calls nacisniecie(k).
// Fields past the words hide.
void UstawPola(std::vector<TPoleKlawiatury *> &pola, QWidget *plotno, const QList<QRect> &obszary,
               const QStringList &nazwy, QAccessible::Role rola,
               const std::function<void(int)> &nacisniecie);

// The keyboard's buttons over the loudspeakers a canvas paints, stood at every painting: spoty
// are all the text's loudspeakers in text order, those scrolled away too; a field stands over each
// one the canvas shows, named "Głośnik N" by its number in the text, and pressing it presses the
// middle of its loudspeaker through `klik`, as the mouse does. The fields are only stood anew when
// the loudspeakers moved, so that painting again after them comes to rest.
class TPolaGlosnikow {
public:
    void Ustaw(QWidget *plotno, const QList<QRect> &spoty, const std::function<void(QPoint)> &klik);
    const std::vector<TPoleKlawiatury *> &Pola() const { return m_pola; }

private:
    std::vector<TPoleKlawiatury *> m_pola;
    QList<QRect> m_obszary;
    QStringList m_nazwy;
};

class TKlawiszePrzeciagania : public QObject {
    Q_OBJECT
public:
    using Miejsca = std::function<std::vector<MiejsceUpuszczenia>()>;

    explicit TKlawiszePrzeciagania(QWidget *ekran);

    // A dragged label of the screen: picked up with Space, dropped with the label's own drag.
    void Dodaj(TEtykietaPrzeciagana *etykieta, Miejsca miejsca);
    // Picks up a word shown by `zrodlo` (a field over a painted word): `upuszczenie` drops it on a
    // place as the mouse does. Nothing happens without a place.
    void Podnies(QWidget *zrodlo, std::vector<MiejsceUpuszczenia> miejsca,
                 std::function<void(const MiejsceUpuszczenia &)> upuszczenie);

    bool Niesie() const { return m_zrodlo != nullptr; }
    // The place the mark stands on while a word is carried.
    const MiejsceUpuszczenia *Biezace() const;
    // Puts the carried word back where it was, as Escape does.
    void Anuluj();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void pokazBiezace();
    void upusc();
    void zakoncz();

    QWidget *m_ekran;
    TPoleKlawiatury *m_znak;
    QPointer<QWidget> m_zrodlo;
    int m_pozycjaZrodla = 0;  // its place in the screen's reading order
    std::vector<MiejsceUpuszczenia> m_miejsca;
    size_t m_biezace = 0;
    std::function<void(const MiejsceUpuszczenia &)> m_upusc;
};

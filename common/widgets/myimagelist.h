#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <stdexcept>
#include <vector>

class QPainter;

// An error of loading a picture into the image list; its text is meant for the user.
class BladListyObrazkow : public std::runtime_error {
public:
    explicit BladListyObrazkow(const QString &text);
    const QString &tekst() const { return m_tekst; }

private:
    QString m_tekst;
};

// The pictures of the picture buttons: each is a horizontal strip of equally wide frames
// (normal, highlighted, pressed), kept with a position for buttons that place themselves.
// Pictures are numbered from 0 in the order they were added.
class TMyImageList : public QObject {
    Q_OBJECT
public:
    // What every query answers for an index beyond the list.
    static constexpr int PozaLista = 33;

    explicit TMyImageList(QObject *parent = nullptr);

    // Loads the strip of `frames` frames from a picture file and returns its index. Throws
    // BladListyObrazkow when the file cannot be read or its width does not divide by `frames`.
    int DodajZPliku(const QString &path, int frames, int top, int left);
    // The same for a strip already read from `path` with its transparent colour left out (see
    // platform::withTransparentColor): a null strip is a file that could not be read.
    int DodajPasek(QImage strip, const QString &path, int frames, int top, int left);

    // Adds a strip drawn by the program (transparent where it shows nothing) and returns its
    // index; the frames are equally wide.
    int DodajObraz(const QPixmap &strip, int frames);

    // Draws frame `frame` (from 0) of picture `index` at (0, 0) of the painter, leaving out the
    // picture's transparent colour; the painter's clipping keeps it within the clip. Nothing for
    // an index beyond the list.
    void Rysuj(QPainter &painter, int index, int frame) const;

    int Szerokosc(int index) const;  // frame width
    int Wysokosc(int index) const;   // picture height
    int Lewa(int index) const;
    int Gora(int index) const;
    // Ignored for an index beyond the list.
    void UstawPozycje(int index, int left, int top);

    // What the picture says, for the buttons showing it that have no caption or hint of their
    // own (what a screen reader names them). Empty beyond the list.
    QString Opis(int index) const;
    void UstawOpis(int index, const QString &opis);

    int Ile() const { return static_cast<int>(m_obrazki.size()); }

Q_SIGNALS:
    // A picture was added or moved; buttons showing the list fit themselves again.
    void Zmieniono();

private:
    // A strip in the screens' coordinates; its frames at the picture's own resolution.
    struct TMyBitmap {
        int SzerokoscKlatki = 0;
        int Wysokosc = 0;
        std::vector<QPixmap> Klatki;  // the transparent colour already left out
        int Gora = 0;
        int Lewa = 0;
        QString Opis;
    };

    const TMyBitmap *obrazek(int index) const;
    static std::vector<QPixmap> klatki(const QPixmap &strip, int frames);
    TMyBitmap *obrazek(int index);

    std::vector<TMyBitmap> m_obrazki;
};

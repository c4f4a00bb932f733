#pragma once

// Laying out exercise texts written in the inline markup: the pen that places tokens word by
// word, and the side-text layout built with it. Painting is kept apart, so every painter lays
// out with the same arithmetic and tests can check the figures without drawing.

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

// A clickable spot of a painted text; the bounds are inclusive.
struct _HotSpot {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Dzwiek = 0;  // 1: clicking plays the recording Plik
    QString Plik;
    int Rezerwa = 0;
};

// The pen of a markup painter: the position of the next token (the top-left corner of its text
// cell), the line height, the left margin, the box width at which words wrap, bold and italic.
class PioroTekstu {
public:
    // How wide a text stands in a font; without one the font's own metrics measure.
    using Miara = std::function<int(QStringView tekst, const QFont &czcionka)>;

    PioroTekstu(const QFont &czcionka, int wysokoscWiersza, int lewyMargines, int szerokosc,
                Miara miara = {});

    int x = 0;
    int y = 0;

    const QFont &czcionka() const { return m_czcionka; }
    const QFontMetrics &metryka() const { return m_metryka; }
    int wysokoscWiersza() const { return m_wysokoscWiersza; }

    // "<B>", "</B>", "<I>", "</I>" (any letter case) switch the style; false for other tokens.
    bool styl(QStringView token);
    // "[TAB=n]" (any letter case, blanks around allowed) moves x to n; false for other tokens.
    bool tabulator(QStringView token);
    // Back to the left margin, one line down.
    void nowyWiersz();
    // Places a word followed by one blank: a word that would reach or pass the right edge starts
    // a new line first. Returns where the word goes and moves the pen past it and the blank.
    QPoint slowo(QStringView word);
    int szerokosc(QStringView text) const
    {
        return m_miara ? m_miara(text, m_czcionka) : m_metryka.horizontalAdvance(text.toString());
    }

private:
    void ustawCzcionke();

    QFont m_czcionka;
    QFontMetrics m_metryka;
    int m_wysokoscWiersza;
    int m_lewyMargines;
    int m_szerokosc;
    Miara m_miara;
};

// One thing the side-text painter draws.
struct ElementTekstu {
    enum class Rodzaj { Slowo, Funt, Glosnik };
    Rodzaj rodzaj = Rodzaj::Slowo;
    QString tekst;
    QPoint pozycja;  // top-left corner
    QFont czcionka;
};

struct UkladTekstu {
    QList<ElementTekstu> elementy;
    QList<_HotSpot> spoty;  // every recording spot, in drawing order
    int koncoweY = 0;       // the pen's y after the last token
};

// The side text's font: Verdana 8; its lines are 19 pixels high.
QFont CzcionkaTekstuBocznego();
constexpr int WierszTekstuBocznego = 19;

// Lays out the side-text tokens in a box of the given width, scrolled by whole lines, with the
// loudspeaker icon of the given size at recording spots.
template <typename Tokeny>
UkladTekstu UlozTekstBoczny(const Tokeny &tokeny, int szerokosc, int przewiniecie, QSize glosnik);

UkladTekstu UlozTekstBoczny(const QList<QStringView> &tokeny, int szerokosc, int przewiniecie,
                            QSize glosnik);

template <typename Tokeny>
UkladTekstu UlozTekstBoczny(const Tokeny &tokeny, int szerokosc, int przewiniecie, QSize glosnik)
{
    QList<QStringView> widoki;
    for (const QString &token : tokeny)
        widoki.append(token);
    return UlozTekstBoczny(widoki, szerokosc, przewiniecie, glosnik);
}

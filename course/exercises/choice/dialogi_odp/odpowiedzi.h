#pragma once

// Dialogue answers: the lines of a recorded dialogue, the lines where the learner chooses what
// is said among three options, the order the options are offered in, and the layout of the
// dialogue written out line by line as it is played.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

struct _Dialogi;

inline constexpr int MaksLiniiOdpowiedzi = 25;
inline constexpr int OpcjeWyboru = 3;
inline const QString ZnacznikWyboru = QStringLiteral("[WYBIERZ]");
inline const QString ZnacznikZlej = QStringLiteral("<BAD>");

// Where the screen's parts lie; the demo draws its background around the same places.
namespace uklad_odpowiedzi {
inline constexpr QRect dialog{46, 108, 708, 424};  // Pb1
inline constexpr int wiersz = 22;                   // a row of the dialogue
inline constexpr int wciecie = 22;                  // where a wrapped row starts
inline constexpr int odstepPanelu = 18;             // panel_odp below the last row written
inline constexpr int wysokoscOpcji = 24;            // a row of panel_odp
inline constexpr QPoint start{62, 576};             // btn_start
}  // namespace uklad_odpowiedzi

struct LiniaOdpowiedzi {
    int mowca = 0;  // 1 the man, anything else the woman
    QString tekst;  // "[WYBIERZ]" while the learner has not chosen, then the choice or "<BAD>"
    QString tlumaczenie;
    QString nagranie;
    QStringList opcje;  // a choice line's options, the right one first
};

// The lines of the ids, each from the last row of its id; a text beginning with "[WYBIERZ]" is
// a choice line whose options are the rest cut at "#". Options beyond the three a line holds are
// dropped and counted in `pominiete`.
QList<LiniaOdpowiedzi> LinieOdpowiedzi(const QStringList &ids, const QList<_Dialogi> &tabela,
                                       int *pominiete = nullptr);

bool CzekaNaWybor(const LiniaOdpowiedzi &linia);

struct OpcjaWyboru {
    QString tekst;
    bool dobra = false;
};
// A choice line's options as offered: the right one first, then three swaps of two different
// options.
QList<OpcjaWyboru> PotasujOpcje(const QStringList &opcje);

// The dialogue written out up to the current line (from 1), stopping before the first line that
// still waits for a choice.
struct UkladOdpowiedzi {
    struct Element {
        int linia = 0;  // from 1
        enum class Rodzaj { Mowca, Dwukropek, Slowo, Zla } rodzaj = Rodzaj::Slowo;
        QPoint pozycja;
        QString tekst;
    };
    QList<Element> elementy;
    QList<QRect> prostokaty;  // per line written, for its translation
    int ostatniY = -uklad_odpowiedzi::odstepPanelu;  // the y of the last row written
    int dol = 0;                                     // below the last row written
};
UkladOdpowiedzi UlozOdpowiedzi(const QList<LiniaOdpowiedzi> &linie, int biezaca, int szerokosc,
                               int szerokoscMowcy, int szerokoscZlej,
                               const std::function<int(const QString &)> &szerokoscTekstu);

// The result: right ÷ all choices, as the course rounds percentages.
int ProcentOdpowiedzi(int dobre, int zle);

#pragma once

// Dialogue line ordering without its screen: the lines of a dialogue from cw\kurs.add, the
// shuffle of the labels that show them, the two columns (numbered slots on the left, lines to
// drag on the right) stacked from the top, where a dropped line goes, and the check with its
// marks and signs.

#include "course/core/tresc.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr int MaksKwestiiDD = 15;

// Where the screen's columns lie.
namespace uklad_dialogu_dd {
inline constexpr int szerokosc = 360;      // of a slot and of the widest label
inline constexpr int lewaPodstawek = 40;   // the slot column
inline constexpr int lewaKwestii = 420;    // the line column
inline constexpr int gora = 100;           // the first slot and the first line
inline constexpr int odstepPodstawek = 5;  // between two slots
inline constexpr int odstepKwestii = 10;   // between two lines in their column
inline constexpr int odsuniecieZnaku = 15;  // a sign stands this far left of its slot
inline constexpr int wierszeDlugiej = 4;    // a line wider than a slot wraps into four lines
inline constexpr QRgb podswietlenie = qRgb(102, 153, 204);  // the empty slot under a dragged line
}  // namespace uklad_dialogu_dd

struct KwestiaDD {
    QString tekst;
    bool ruchoma = false;  // its record was found; a line without one stays on its own slot
};

// Every "<BR>", in any letter case, becomes a line break (taking the blanks beside it along).
QString LamaniaKwestii(const QString &tekst);

// The lines of the ids in their order, each from the last record with its id; an id without a
// record gives an empty line that cannot be moved.
QList<KwestiaDD> KwestieDialogu(const QStringList &ids,
                                const platform::FixedTable<_Akapity, 100> &akapity);

// The height of a line's label from the width of its text as the measuring label has it: a text
// wider than a slot wraps into four lines of the measuring label and two pixels more; any other
// keeps its own height.
int WysokoscKwestii(int szerokoscTekstu, int wysokoscWlasna, int wysokoscWiersza);

// Which line (from 1) each label shows, labels in order: as many times as there are lines, two
// random labels are drawn and, when they differ, exchange their lines.
std::vector<int> PotasujKwestie(int ile);

// An exercise as its screen sets it up: the lines of at most MaksKwestiiDD ids and the line each
// label shows after the shuffle.
struct CwiczenieDialoguDD {
    QList<KwestiaDD> kwestie;
    std::vector<int> tagi;
};
CwiczenieDialoguDD ZbudujDialogDD(const QStringList &ids,
                                  const platform::FixedTable<_Akapity, 100> &akapity);

// The tops of a column whose first item stands at the column's top and each next one below the
// one before, the gap apart.
std::vector<int> UlozKolumne(const std::vector<int> &wysokosci, int odstep);

// The slot column: the height of every slot, the line each one holds, and their places after
// restacking. Slots and lines count from 1.
class PodstawkiDD {
public:
    PodstawkiDD() = default;
    // That many empty slots of one height.
    PodstawkiDD(int ile, int wysokosc);

    int Ile() const { return int(m_wysokosci.size()); }
    int Wysokosc(int podstawka) const { return m_wysokosci.at(size_t(podstawka - 1)); }
    // The line the slot holds, 0 when empty.
    int Trzymana(int podstawka) const { return m_trzymane.at(size_t(podstawka - 1)); }
    // The slot that holds the line, 0 when none.
    int PodstawkaKwestii(int kwestia) const;
    // Slot k's rectangle in the restacked column.
    QRect Prostokat(int podstawka) const;
    // The first empty slot whose rectangle holds the point, 0 when none.
    int WolnaPod(QPoint punkt) const;

    // The drop of a line whose label has the height at the point: the first empty slot there
    // takes the line and the label's height and the line leaves any other slot; with no such
    // slot the line leaves its slot. Gives the slot, 0 when the line goes home.
    int Upusc(int kwestia, int wysokoscEtykiety, QPoint punkt);
    // The slot holds the line, with the height of its label.
    void Poloz(int kwestia, int podstawka, int wysokoscEtykiety);

private:
    void wyjmij(int kwestia);

    std::vector<int> m_wysokosci;
    std::vector<int> m_trzymane;
};

struct ZnakDD {
    int podstawka = 0;
    QString podpowiedz;  // "---" for an empty slot, otherwise the text of the line it held
};

struct OcenaDD {
    int poprawne = 0;
    int wszystkie = 0;  // the lines of the dialogue
    QList<ZnakDD> znaki;
};

// The check of what the slots hold: a slot with its own line gains a mark, an empty one and one
// holding another line are signed.
OcenaDD OcenKwestie(const PodstawkiDD &podstawki, const QList<KwestiaDD> &kwestie);

// After the check every line stands on its own slot, each slot as high as its line's label.
PodstawkiDD PodstawkiRozwiazania(const std::vector<int> &wysokosciKwestii);

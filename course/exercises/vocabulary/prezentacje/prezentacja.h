#pragma once

// The words of a vocabulary presentation on one large picture: each with its recording, its
// translation, the place of its label and its spot on the picture; the variants' shuffles and
// orders, the side panel's places and the answers.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

struct _Prezentacje;

enum class WariantPrezentacji {
    Prezentacja = 1,  // read, hear and see the translations
    Ukladanie = 2,    // drag each word onto its place
    Wpisywanie = 3,   // type the word at each question mark
    Sluchanie = 4,    // hear a word and click its place
};

inline constexpr int MaksSlowPrezentacji = 20;

// Where the screen's parts lie; the demo draws its pictures around the same places.
namespace uklad_prezentacji {
inline constexpr QRect obraz{5, 40, 670, 520};  // img_cwicz
inline constexpr int panelGora = 88, panelWiersz = 15;
inline constexpr int panelLewa = 680, panelLewaSzeroki = 653;        // img_Panel
inline constexpr int slowaLewa = 682, slowaLewaSzeroki = 655;        // the labels in it
inline constexpr QSize panel{114, 318}, panelSzeroki{142, 318};
inline constexpr int najszerszeWaskie = 107;  // a wider label needs the wide panel
inline constexpr QPoint wszystkie{700, 430};  // btn_prez_All
inline constexpr QPoint start{690, 430}, powtorz{700, 470}, nastepne{690, 520};
inline constexpr QRect komentarz{10, 562, 258, 34};
}  // namespace uklad_prezentacji

struct SlowoPrezentacji {
    QString id;
    QString dzwiek;       // the recording's name
    QString slowo;        // the label, and the answer to type
    QString tlumaczenie;
    QPoint etykieta;      // the label's place on the picture
    QRect spot;           // on the picture
    bool rozwiazane = false;
};

// The words of the ids, each from the last row of its id (none: an empty word).
QList<SlowoPrezentacji> SlowaPrezentacji(const QStringList &ids,
                                         const QList<_Prezentacje> &tabela);

// The switches of Liczby fields 2–5: each is on when its field is 1.
struct PrzelacznikiPrezentacji {
    bool tlumaczenie = false;  // translations on hover
    bool etykiety = false;     // labels shown in the presentation
    bool spoty = false;        // the picture's spots take clicks and drops
    bool pytajniki = false;    // question marks take drops
};

// Word placing: five exchanges of two different words, which shuffles the panel.
void PotasujSlowa(QList<SlowoPrezentacji> &slowa);

// Label k's (from 1) place in the panel.
QPoint MiejsceWPanelu(int k, bool szeroki);

// The next word after word `po` (from 1; cyclically) that is not solved; 0 when all are.
int NastepneNierozwiazane(const QList<SlowoPrezentacji> &slowa, int po);

// The first word whose spot holds a point of the picture; 0 for none.
int SlowoWSpocie(const QList<SlowoPrezentacji> &slowa, QPoint punkt);

// Word typing: the trimmed answer equals the word exactly.
bool PoprawneSlowo(const SlowoPrezentacji &slowo, const QString &wpis);

// Word listening: every word once, in random order.
QList<int> KolejnoscSluchania(int liczba);

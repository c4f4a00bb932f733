#pragma once

// Picture discovery: the words hidden under the tiles over a photograph, the order they come
// in, the tiles they lie under, the next word to say and the result.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

struct _Slowka;

inline constexpr int KafleOdkrywania = 16;  // a 4×4 grid; one word under a tile
inline constexpr int PunktyOdkrywania = 6;   // a word guessed at the first try

// Where the screen's parts lie; the demo draws its background around the same places.
namespace uklad_odkrywania {
inline constexpr QRect zdjecie{92, 96, 600, 400};  // Image1
inline constexpr QSize kafel{150, 100};
inline constexpr int kolumny = 4;
inline constexpr QRect odpowiedz{92, 506, 200, 24};  // Edit1, and lbl_tlumacz in its place
inline constexpr QPoint powtorz{304, 507};           // btn_powtorz
inline constexpr QPoint nastepne{376, 506};          // btn_nastepne
inline constexpr QRect opis{480, 506, 212, 24};      // lbl_opis
// Tile k (from 1), left to right, top to bottom.
constexpr QRect Kafel(int k)
{
    return {zdjecie.left() + kafel.width() * ((k - 1) % kolumny),
            zdjecie.top() + kafel.height() * ((k - 1) / kolumny), kafel.width(), kafel.height()};
}
}  // namespace uklad_odkrywania

struct SlowoOdkrywania {
    QString odpowiedz;
    QString nagranie;  // the recording's word, for the word recordings folder
    int punkty = PunktyOdkrywania;  // two fewer for each wrong answer, down to 0
    bool odgadniete = false;
    int kafel = 0;  // 1–16
};

// The ids in a new order: as many times as there are ids, two random places are swapped.
void PotasujIdentyfikatory(QStringList &ids);

// The words of the ids, each from the last record of its id in the word table.
QList<SlowoOdkrywania> SlowaOdkrywania(const QStringList &ids, const QList<_Slowka> &tabela);

// Each word in turn under a random tile no other word lies under (at most 16 words).
void RozlozNaKafle(QList<SlowoOdkrywania> &slowa);

// The words of an exercise as its screen lays them out: the ids (at most 16) shuffled, their
// words each under its tile.
QList<SlowoOdkrywania> UlozOdkrywanie(QStringList ids, const QList<_Slowka> &tabela);

// The word after `biezace` (from 1) that is not guessed yet, counting on from the first after
// the last; `biezace` itself when it is the only one left; 0 when all are guessed.
int NastepneNieodgadniete(const QList<SlowoOdkrywania> &slowa, int biezace);

// A wrong answer: the word's points drop by two, not below 0.
void ZlaOdpowiedz(SlowoOdkrywania &slowo);

// The points of the guessed words out of 6 for every word, as the course rounds percentages.
int ProcentOdkrywania(const QList<SlowoOdkrywania> &slowa);

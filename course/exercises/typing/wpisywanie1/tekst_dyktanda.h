#pragma once

// The dictation text: gaps written "&answer\other" (up to four answers, letter case ignored),
// loudspeakers "[TALBEK_recording_text]" or "[TALBEK_recording_text_text]" tied to the gap of
// the same number and "[HS_WAV_recording]", the raised and glued tokens, the layout and the
// marks a mock test keeps.

#include "course/markup/luki.h"

#include <QRect>

#include <optional>

// Where the text lies on the screen: beside the side text, or over the full width; the scroll
// arrows stand right of it. The demo draws its panels around the same places.
namespace uklad_dyktanda {
inline constexpr QRect tekstWaski{15, 100, 349, 437};
inline constexpr QRect tekstPelny{15, 100, 741, 437};
inline constexpr int strzalkiWaskie = 364, strzalkiPelne = 760;
}  // namespace uklad_dyktanda

inline constexpr int MaksTokenowDyktanda = 1400;
inline constexpr int MaksOdpowiedziDyktanda = 4;
inline constexpr int MaksGlosnikow = 20;
inline constexpr int SzerokoscLukiDyktanda = 80;
inline constexpr int WierszDyktanda = 17;

ZapisLuk ZapisDyktanda();

// A loudspeaker of the text. Clicking it plays Sample\ + nagranie + ".wav" once the gap of its
// number holds one of its texts, or after the check.
struct _HS_Glosniki {
    QString nagranie;
    int rodzaj = 0;  // 1 a speaker marker, 0 a sound marker
    QString pierwszy;
    QString drugi;
};
// The loudspeaker a token makes, or none.
std::optional<_HS_Glosniki> GlosnikZTokenu(const QString &token);

// Drops the loudspeakers beyond the screen's twenty; returns how many went.
int PrzytnijGlosniki(QList<TokenLuki> &tokeny);

struct ParametryDyktanda {
    bool sprawdzone = false;
    int szerokosc = 741;
    int przewiniecie = 0;
    QSize glosnik{16, 16};
};

// Lays the text out: every gap's hit box and blank are set in the table; the loudspeakers are the
// layout's spots, in text order.
UkladLuk UlozDyktando(QList<TokenLuki> &tokeny, const ParametryDyktanda &p);

// Letter case ignored: the first answer, or any further one that is not empty.
bool PoprawnaDyktanda(const TokenLuki &luka, const QString &odpowiedz);

// Whether a loudspeaker plays: its gap holds one of its texts, or the text has been checked.
bool GlosnikGra(const _HS_Glosniki &glosnik, const TokenLuki *luka, bool sprawdzone);

std::optional<int> PunktyTestuDyktanda(int aktualnyDzial, int zakladka, int zdobyte);

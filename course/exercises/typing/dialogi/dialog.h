#pragma once

// The recorded dialogue: its lines as the dialogue table gives them, the lines chosen for the
// prompt and the recognition modes, the gaps of the gap-word mode and their shuffle, the layout
// of the dialogue canvas and the steps of a played sequence.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

struct _Dialogi;

// Where the screen's parts lie; the demo draws its pictures around the same places.
namespace uklad_dialogu {
inline constexpr QRect dialog{60, 100, 540, 396};      // PaintBox1
inline constexpr QPoint strzalki{606, 100};            // btn_up; btn_dn at the canvas bottom
inline constexpr int kolumnaNagrania = 650;            // Nag_n
inline constexpr int kolumnaWlasnych = 682;            // Lek_n
inline constexpr int gornaNaglowkow = 72;              // img_mikrofon, img_glosnik
inline constexpr QRect tlumaczenie{60, 500, 540, 30};  // Image6 with lbl_tlumacz
inline constexpr int lewaPrzyciskow = 16;              // the play buttons, one below another
inline constexpr int gornaPrzyciskow = 104, odstepPrzyciskow = 42;
inline constexpr QPoint odtworz{62, 576};              // btn_odtworz
inline constexpr QPoint nastepne{160, 576};            // btn_nastepne
// The gap words wait in two columns right of the dialogue.
inline constexpr int lewaSlow = 646, drugaKolumnaSlow = 724, gornaSlow = 104, wierszSlow = 30;
inline constexpr int slowWKolumnie = 13;
}  // namespace uklad_dialogu

enum class TrybDialogu {
    Sluchanie = 20,      // play the dialogue or a role; translations on hover
    Nagrywanie = 21,     // as listening, plus recording each line
    Podpowiedz = 22,     // one line shows its translation; the learner says it
    Rozpoznawanie = 23,  // find where the played line belongs
    Luki = 24,           // drag the missing words into the lines
};
std::optional<TrybDialogu> TrybZKodu(int kod);

inline constexpr int MaksLiniiDialogu = 25;
inline constexpr int KrokDialogu = 22;        // a line's height and a scroll step
inline constexpr int PauzaNaZnak = 75;        // milliseconds a role's pause lasts per character
inline constexpr int NajkrotszeNagranie = 300;  // milliseconds
inline const QString ZnacznikLuki = QStringLiteral("[!!TU]");

struct LiniaDialogu {
    QString id;
    int rola = 0;          // 1 role A, 2 role B, 3 role C
    QString mowca;         // the speaker label up to and including its ":"
    QString tekst;         // what is said, without the speaker
    QString tlumaczenie;
    QString odtwarzanie;   // the recording played: the narrator's, or "save_n.wav"
    QString lektor;        // the narrator's recording name
    QString wlasne;        // the learner's recording of the line (empty: none)
    int status = 1;        // 1 the narrator is played, 2 the learner's own recording
    bool niebieska = false;  // being played
    bool wybrana = false;    // prompt: the line said by the learner; recognition: still hidden
    QRect prostokat;         // on the canvas, set by the layout
};

// A line from its row of the dialogue table (none: the id names no row). Outside the gap-word
// mode the gap brackets are dropped; "[WYBIERZ]" and everything from "#" on go; the speaker label
// is split off at the first ":".
LiniaDialogu LiniaZWiersza(const QString &id, const _Dialogi *wiersz, bool trybLuk);
// The lines of an exercise as its screen shows them: those of at most MaksLiniiDialogu ids, each
// from the last row of its id.
QList<LiniaDialogu> LinieDialogu(const QStringList &ids, const QList<_Dialogi> &tabela,
                                 bool trybLuk);

// Gap-word mode: each "<word>" of the text becomes the gap marker before the word, up to `maks`
// gaps; the brackets of any further one are dropped and counted in pominiete. Returns the gaps
// made.
int ZaznaczLuki(QString &tekst, int maks = MaksLiniiDialogu, int *pominiete = nullptr);

// The word a gap marker stands before (the rest of its token, one closing punctuation mark off).
QString SlowoLuki(QStringView token);

// Takes gap marker and word out of the text where the learner has placed the word. False when
// the marker cannot be found.
bool UsunLuke(QString &tekst, const QString &slowo);

// Prompt mode: a line among 1 … count − 1 (never the last; 0 when there is no such line).
int WybierzLiniePodpowiedzi(int liczbaLinii);

// Recognition mode: count div 3 lines among 1 … count − 1, one after another, each not chosen
// before and with a translation unlike every chosen one; fewer when no further line qualifies.
QList<int> WybierzDoRozpoznania(const QList<LiniaDialogu> &linie);

// Gap-word mode: with two gaps or more, twenty swaps of two different labels' home places.
void PotasujLuki(QList<QPoint> &miejsca);

// The gap-word result: right drops ÷ all drops, as the course rounds percentages.
int ProcentLukDialogu(int dobre, int zle);

// What the canvas shows.
struct ElementDialogu {
    enum class Rodzaj { Tekst, Dwukropek, Ikona, Pytajnik };
    Rodzaj rodzaj = Rodzaj::Tekst;
    QPoint pozycja;  // top-left corner
    QString tekst;
    int linia = 0;   // from 1
    int rola = 0;    // of the icon
};

struct ParametryDialogu {
    TrybDialogu tryb = TrybDialogu::Sluchanie;
    QSize obszar{560, 396};  // the canvas
    int przewiniecie = 0;
    bool pierwszyUklad = true;
    QSize ikona{20, 20};     // the speaker icon
    QSize pytajnik{60, 21};  // the question-mark picture
    int kolumnaMowcy = 0;    // where continuation lines start, less one
    QList<bool> uzyteLuki;   // gap-word mode: the gaps already filled
};

struct UkladDialogu {
    QList<ElementDialogu> elementy;
    QList<int> gornaLinii;  // the pen's y at the start of each line drawn
    QList<QRect> luki;      // gap-word mode: every gap's place (filled ones left as they were)
    QList<int> numeryLuk;   // the gap each drawn question mark stands for
    QStringList podpisy;    // first layout: the gaps' captions, in gap order
    QList<int> liniePodpisow;
    int koncoweY = 0;
    int maksPrzewiniecie = 0;  // first layout: 0 when the dialogue fits
};

// Lays the lines out ("Arial" 10 point): each line's rectangle is set in the table.
UkladDialogu UlozDialog(QList<LiniaDialogu> &linie, const ParametryDialogu &p,
                        const QList<QRect> &poprzednieLuki = {});

// A step of a played sequence.
struct KrokSekwencji {
    enum class Rodzaj { Graj, Pauza, Koniec };
    Rodzaj rodzaj = Rodzaj::Koniec;
    int linia = 0;     // from 1
    int pauzaMs = 0;
};

// The step after line `biezaca` (from 1) of the sequence of a role (0: the whole dialogue): the
// role's next line is played, another line is a pause for the learner.
KrokSekwencji NastepnyKrok(const QList<LiniaDialogu> &linie, int rola, int biezaca);
// The first step of a role's sequence: its first line (earlier lines are passed over), or, for
// role B, a pause on line 1 with line 2 played after it.
KrokSekwencji PierwszyKrok(const QList<LiniaDialogu> &linie, int rola);
int PauzaLinii(const LiniaDialogu &linia);

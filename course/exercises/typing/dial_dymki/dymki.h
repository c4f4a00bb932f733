#pragma once

// The speech-bubble dialogue: its lines from the dialogue table, the text a bubble shows, the
// words laid out in the bubble with the place of the gap, the answer a gap expects, the mouth
// pictures of each section and the result.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct _Dialogi;

inline constexpr int MaksLiniiDymkow = 25;

// Where the screen's parts lie; the demo draws its faces and bubbles around the same places.
namespace uklad_dymkow {
inline constexpr int gornaDymka = 122;     // image_os1, Image_os2
inline constexpr int gornaTekstu = 138;    // Pb
inline constexpr int wysokoscTekstu = 112, wysokoscTekstuDuzego = 132;  // Pb: 5 or 6 rows
inline constexpr int lewaTekstuLewego = 156, lewaDymkaLewego = 144;
inline constexpr int lewaTekstuLewegoDuzego = 26, lewaDymkaLewegoDuzego = 14;
inline constexpr int lewaTekstuPrawego = 424, lewaDymkaPrawego = 412;
inline constexpr int szerokoscMala = 225, szerokoscDuza = 359;
inline constexpr int najdluzszyMaly = 150;  // characters a small bubble holds
// The bubble pictures; their tails point down to the speakers below them.
inline constexpr QSize dymekMaly{249, 156}, dymekDuzy{383, 176};
inline constexpr int wiersz = 20;           // a row of bubble text
inline constexpr int szerokoscLuki = 100;   // Edit1
inline constexpr int skokLuki = 102;        // the pen passes a gap
inline constexpr QSize usta{60, 35};        // Usta_L, Usta_P, and a frame of a strip
inline constexpr int klatkiUst = 5;
inline constexpr QPoint start{62, 576};     // btn_start and btn_pause
inline constexpr QPoint opcje{22, 100};     // opcje_dymki, above the bubbles
}  // namespace uklad_dymkow

// The mouths of a section: the strip files below the program folder and where each mouth
// stands on the screen.
struct UstaDzialu {
    QString lewe, prawe;
    QPoint lewePolozenie, prawePolozenie;
};
// Sections 1–12 have their speakers; any other has none.
std::optional<UstaDzialu> UstaWDziale(int dzial);
// The speakers the screen shows in a section: its own, or else those of section 1, who stand on
// the default background.
UstaDzialu UstaDoDzialu(int dzial);

struct LiniaDymka {
    QString id;
    int rola = 0;  // 1 the left speaker, anything else the right one
    QString tekst;
    QString tlumaczenie;
    QString nagranie;  // the recording's name for the dialogue player
};

// The lines of the ids, each from the last row of its id (an id without a row stays empty).
QList<LiniaDymka> LinieDymkow(const QStringList &ids, const QList<_Dialogi> &tabela);

// The listening variant shows the line without the first "<" and the first ">" after it; the
// typing variant shows it as written.
QString TekstDymka(const QString &tekst, bool zLukami);

// Whether the line has a gap to type: a word that begins with "<".
bool MaLuke(const QString &tekst);

// The word the learner types for a gap written "<word>": what stands between the brackets,
// trimmed, one closing ".", ",", "?", "!" or ";" off.
QString OdpowiedzLuki(const QString &slowoLuki);

struct UkladDymka {
    struct Slowo {
        QPoint pozycja;  // the pen's top-left corner
        QString tekst;   // drawn with its blank
    };
    QList<Slowo> slowa;
    std::optional<QPoint> luka;  // the last gap's place in the box
    QString slowoLuki;           // as written, with its brackets
};

// Lays the bubble text out word by word in a box of the given width: a word that does not fit
// the rest of its row starts the next one, 20 pixels down. With gaps, a word beginning with "<"
// is not drawn: it leaves room for the answer box.
UkladDymka UlozDymek(const QString &tekst, int szerokosc,
                     const std::function<int(const QString &)> &szerokoscTekstu, bool zLukami);

// The bubble of a line by its role and length.
struct MiejsceDymka {
    bool lewy = true;
    bool duzy = false;
    int lewaTekstu = 0, szerokoscTekstu = 0, wysokoscTekstu = 0, lewaObrazka = 0;
};
MiejsceDymka MiejsceDymkaLinii(int rola, const QString &pokazany);

// The typing variant's result: right ÷ all answers, as the course rounds percentages; 0 while
// fewer answers were right than the dialogue has choice lines.
int ProcentDymkow(int dobre, int zle, int linieWyboru);

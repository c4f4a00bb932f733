#include "course/hub/hub.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/core/wydruk.h"
#include "course/markup/tekstboczny.h"

#include "common/platform/bitmaps.h"
#include "common/platform/mediasystem.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/printing.h"
#include "common/platform/readahead.h"
#include "common/users/uzytkownicy.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextDocument>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// The hub the program made, from the end of its making to the start of its destruction.
TForm5 *&biezacyHub()
{
    static TForm5 *biezacy = nullptr;
    return biezacy;
}

TForm5 &hub()
{
    Q_ASSERT(biezacyHub());
    return *biezacyHub();
}

std::function<void(const QString &)> &oknoInformacji()
{
    static std::function<void(const QString &)> okno;
    return okno;
}

QHash<QString, std::function<void()>> &kontynuacje()
{
    static QHash<QString, std::function<void()>> mapa;
    return mapa;
}

// Every play started or stopped counts, so that a continuation posted for a recording that could
// not play runs only while nothing else has started since.
quint64 &numerGrania()
{
    static quint64 numer = 0;
    return numer;
}

void kontynuuj(const QString &tryb)
{
    const auto kontynuacja = kontynuacje().constFind(tryb);
    if (kontynuacja != kontynuacje().constEnd() && *kontynuacja)
        (*kontynuacja)();
}

// Opens and plays a real path that exists; false, with the message (none when the learner has
// been told there is no sound at all), when it cannot be played.
bool graj(const QString &sciezka)
{
    platform::MediaPlayer &player = hub().MediaPlayer1;
    ++numerGrania();
    if (player.open(sciezka)) {
        player.play();
        return true;
    }
    if (!platform::mediaSystemMissing())
        platform::Komunikat(QStringLiteral("Nie można odtworzyć pliku ") + sciezka +
                            QStringLiteral(": ") + player.errorText());
    return false;
}

}  // namespace

const QStringList &PlikiIkon()
{
    static const QStringList pliki = [] {
        QStringList p{
            "Prez_play",        "Prez_nastep",      "Prez_start",      "Dial_playAll",
            "Dial_playA",       "Dial_playB",       "Dial_playC",      "Wpis_sprawdz",
            "Odkryw_powtorz",   "Odkryw_nastep",    "Zdania_sprawdz",  "Zdania_play",
            "Roz_mc_sprawdz",   "Roz_mc_powtorz",   "Roz_tf_sprawdz",  "Roz_tf_powtorz",
            "Roz_wpis_sprawdz", "Roz_wpis_powtorz", "Roz_def_sprawdz", "Roz_def_powtorz",
            "Roz_def_sprawdz",  "Roz_def_powtorz",  "Dial_powtorz",    "Roz_all_multimedia",
        };
        for (char litera = 'a'; litera <= 'z'; ++litera)
            p.append(QStringLiteral("wis_") + QChar(litera));
        p << "RozumBru_play"
          << "ok"
          << "anuluj"
          << "nowy_user"
          << "Play"
          << "Pause"
          << "Stop"
          << "Dymki_start"
          << "Dymki_pause"
          << "zda_next"
          << "b_translation"
          << "cw_exit"
          << "cw_check"
          << "cw_text"
          << "cw_play"
          << "ok_biale"
          << "exit_biale"
          << "print"
          << "back";
        for (QString &plik : p)
            plik = QStringLiteral("Gfx\\ikonki\\") + plik + QStringLiteral(".bmp");
        return p;
    }();
    return pliki;
}

QString OpisIkony(int ikona)
{
    // What each picture says, by the name of its file.
    static const QHash<QString, QString> opisy{
        {"Prez_play", "Odtwórz"},         {"Prez_nastep", "Następne"},
        {"Prez_start", "Start"},          {"Dial_playAll", "Odtwórz cały dialog"},
        {"Dial_playA", "Odtwórz A"},      {"Dial_playB", "Odtwórz B"},
        {"Dial_playC", "Odtwórz C"},      {"Wpis_sprawdz", "Sprawdź"},
        {"Odkryw_powtorz", "Powtórz"},    {"Odkryw_nastep", "Następne"},
        {"Zdania_sprawdz", "Sprawdź"},    {"Zdania_play", "Odtwórz"},
        {"Roz_mc_sprawdz", "Sprawdź"},    {"Roz_mc_powtorz", "Powtórz"},
        {"Roz_tf_sprawdz", "Sprawdź"},    {"Roz_tf_powtorz", "Powtórz"},
        {"Roz_wpis_sprawdz", "Sprawdź"},  {"Roz_wpis_powtorz", "Powtórz"},
        {"Roz_def_sprawdz", "Sprawdź"},   {"Roz_def_powtorz", "Powtórz"},
        {"Dial_powtorz", "Powtórz"},      {"Roz_all_multimedia", "Multimedia"},
        {"RozumBru_play", "Odtwórz"},     {"ok", "OK"},
        {"anuluj", "Anuluj"},             {"nowy_user", "Nowy uczeń"},
        {"Play", "Odtwórz"},              {"Pause", "Pauza"},
        {"Stop", "Stop"},                 {"Dymki_start", "Start"},
        {"Dymki_pause", "Pauza"},         {"zda_next", "Następne"},
        {"b_translation", "Tłumaczenie"}, {"cw_exit", "Wyjście"},
        {"cw_check", "Sprawdź"},          {"cw_text", "Tekst"},
        {"cw_play", "Odtwórz"},           {"ok_biale", "OK"},
        {"exit_biale", "Wyjście"},        {"print", "Drukuj"},
        {"back", "Wstecz"},
    };
    if (ikona < 0 || ikona >= PlikiIkon().size())
        return {};
    QString plik = PlikiIkon()[ikona].section(QLatin1Char('\\'), -1);
    plik.chop(4);  // ".bmp"
    if (plik.startsWith(QLatin1String("wis_")))
        return plik.mid(4).toUpper();  // the hangman's letters
    return opisy.value(plik);
}

QString PlikGlosnika()
{
    return QStringLiteral("Gfx\\ikonki\\glosnik.bmp");
}

namespace {

// The hub's pictures as read from one program folder: each with its real path, its transparent
// colour left out (null when the file could not be read).
struct ObrazkiHuba {
    QString katalog;
    std::vector<std::pair<QString, QImage>> ikony;
    std::pair<QString, QImage> glosnik;
};

std::pair<QString, QImage> wczytajObrazek(const QString &katalog, const QString &plik)
{
    const QString sciezka = platform::resolvePath(katalog, plik);
    // Converted here to the form the screen draws, so that the hub only wraps it.
    return {sciezka, platform::withTransparentColor(platform::loadBitmap(sciezka))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied)};
}

ObrazkiHuba wczytajObrazkiHuba(const QString &katalog)
{
    ObrazkiHuba o{katalog, {}, {}};
    for (const QString &plik : PlikiIkon())
        o.ikony.push_back(wczytajObrazek(katalog, plik));
    o.glosnik = wczytajObrazek(katalog, PlikGlosnika());
    return o;
}

platform::ReadAhead<ObrazkiHuba> &obrazkiWTle()
{
    static platform::ReadAhead<ObrazkiHuba> wTle;
    return wTle;
}

}  // namespace

void ZacznijWczytywanieIkon(const QString &katalog)
{
    obrazkiWTle().start([katalog] { return wczytajObrazkiHuba(katalog); });
}

TForm5::TForm5(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    HTML.prepare([] {
        auto *widok = new platform::HtmlView;
        widok->hide();
        return widok;
    });
    connect(&MediaPlayer1, &platform::MediaPlayer::playbackEnded, this,
            &TForm5::MediaPlayer1Notify);

    // The screens are created before the configuration is read; the program folder is the
    // current directory all the same.
    const QString katalog = QDir::currentPath();
    ObrazkiHuba obrazki = obrazkiWTle().take().value_or(ObrazkiHuba{});
    if (obrazki.katalog != katalog)
        obrazki = wczytajObrazkiHuba(katalog);
    // The first file that cannot be read ends the list with its message.
    try {
        for (auto &[sciezka, obraz] : obrazki.ikony)
            MyImageList1.DodajPasek(std::move(obraz), sciezka, 2, 0, 0);
    } catch (const BladListyObrazkow &blad) {
        platform::Komunikat(blad.tekst());
    }
    for (int i = 0; i < MyImageList1.Ile(); ++i)
        MyImageList1.UstawOpis(i, OpisIkony(i));
    const auto &[glosnik, obraz] = obrazki.glosnik;
    if (obraz.isNull())
        platform::Komunikat(QStringLiteral("Nie moge otworzyc pliku : \"") + glosnik +
                            QStringLiteral("\""));
    else
        img_glosnik = QPixmap::fromImage(obraz);
    biezacyHub() = this;
}

TForm5::~TForm5()
{
    if (biezacyHub() == this)
        biezacyHub() = nullptr;
    delete HTML.release();
}

void TForm5::MediaPlayer1Notify(platform::MediaPlayer::PlaybackEnd how)
{
    // A recording that breaks off in the middle ends its step as one that played to the end: the
    // sequence goes on.
    if (how != platform::MediaPlayer::PlaybackEnd::Successful &&
        how != platform::MediaPlayer::PlaybackEnd::Failed)
        return;
    kontynuuj(TrybOdtwarzania());
}

bool GrajPlik(const QString &sciezka)
{
    if (!QFileInfo(sciezka).isFile()) {
        platform::Komunikat(QStringLiteral("Nie znaleziono pliku: ") + sciezka);
        return false;
    }
    return graj(sciezka);
}

bool GrajPlikCzekaj(const QString &sciezka, bool czekaj)
{
    hub().MediaPlayer1.setWait(czekaj);
    return GrajPlik(sciezka);
}

void GrajDzwiek(const QString &nazwa)
{
    // Interface sounds only decorate: a missing one stops what played and plays nothing.
    const QString sciezka = SciezkaProgramu(QString(u"Wav\\" + nazwa + u".wav"));
    hub().MediaPlayer1.close();
    if (QFileInfo(sciezka).isFile())
        graj(sciezka);
}

void GrajDialog(const QString &nazwa)
{
    const QString sciezka = nazwa.startsWith(u"save_")
                                ? SciezkaProgramu(nazwa)
                                : SciezkaCD(QString(u"Dialogi_wav\\" + nazwa + u".wav"));
    platform::MediaPlayer &player = hub().MediaPlayer1;
    const quint64 numer = ++numerGrania();
    if (QFileInfo(sciezka).isFile() && player.open(sciezka)) {
        player.play();
        return;
    }
    // Nothing to play: the sequence this line belongs to goes on at once, unless another play
    // has started meanwhile.
    const QString tryb = TrybOdtwarzania();
    QTimer::singleShot(0, &hub(), [tryb, numer] {
        if (numerGrania() == numer && TrybOdtwarzania() == tryb)
            kontynuuj(tryb);
    });
}

void PauzujOdtwarzanie()
{
    platform::MediaPlayer &player = hub().MediaPlayer1;
    if (player.isPlaying())
        player.pause();
}

void ZatrzymajOdtwarzanie()
{
    platform::MediaPlayer &player = hub().MediaPlayer1;
    ++numerGrania();
    if (player.isPlaying()) {
        player.stop();
        player.rewind();
    } else if (player.isOpen()) {
        player.close();
    }
    TrybOdtwarzania().clear();
}

QString &TrybOdtwarzania()
{
    static QString tryb;
    return tryb;
}

void ZarejestrujKontynuacje(const QString &tryb, std::function<void()> kontynuacja)
{
    kontynuacje().insert(tryb, std::move(kontynuacja));
}

namespace {

// The side text as it prints: word by word, the pound sign in its own font, tags as they are;
// tabs and recording spots have no place on paper.
QString tekstBocznyDoDruku()
{
    QString html;
    for (const QString &slowo : Teksty().TekstBoczny) {
        if (slowo == u"[FUNT]")
            html += QStringLiteral("<FONT NAME=\"Symbol\">\u00a3</FONT> ");
        else if (!slowo.startsWith(u"<HS_", Qt::CaseInsensitive) &&
                 !slowo.startsWith(u"[TAB=", Qt::CaseInsensitive))
            html += slowo + u' ';
    }
    return html;
}

}  // namespace

void UstawOknoInformacji(std::function<void(const QString &tekst)> okno)
{
    oknoInformacji() = std::move(okno);
}

void PokazInformacje(const QString &tekst)
{
    if (oknoInformacji())
        oknoInformacji()(tekst);
    else
        platform::Komunikat(tekst);
}

void DrukujDokument(QTextDocument &dokument)
{
    const UstawieniaKursu &u = Ustawienia();
    const platform::PrintOutcome wynik = platform::printDocument(
        dokument, 1, 999,
        Uzytkownicy().KatalogUzytkownika.isEmpty() ? u.KatalogProgramu
                                                   : Uzytkownicy().KatalogUzytkownika);
    switch (wynik.kind) {
    case platform::PrintOutcome::Kind::Printed:
        PokazInformacje(QStringLiteral("Text has been sent to a printer."));
        break;
    case platform::PrintOutcome::Kind::SavedAsPdf:
        PokazInformacje(
            QStringLiteral("Nie znaleziono drukarki. Strona została zapisana w pliku ") +
            wynik.path);
        break;
    case platform::PrintOutcome::Kind::Failed:
        platform::Komunikat(QStringLiteral("Nie udało się wydrukować strony: ") + wynik.error,
                            platform::Buttons::Ok, platform::Icon::Error);
        break;
    }
}

void DrukujStrone(const QString &naglowek, const QString &tresc, bool zTekstemBocznym)
{
    const UstawieniaKursu &u = Ustawienia();
    QString strona = QStringLiteral("<link rel=\"stylesheet\" href=\"") + u.KatalogProgramu +
                     QStringLiteral("htm\\orl.css\" type=\"text/css\"><BODY class=\"text\">") +
                     naglowek + tresc;
    if (zTekstemBocznym && !Teksty().TekstBoczny.isEmpty())
        strona += QStringLiteral("<p style=\"page-break-before: always\"></p>") + naglowek +
                  tekstBocznyDoDruku() + StopkaWydruku();
    strona += QStringLiteral("</BODY>");

    TForm5 &form = hub();
    form.HTML->setPage(strona, u.KatalogProgramu);
    DrukujDokument(*form.HTML->document());
}

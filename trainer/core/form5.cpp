/*
 * Supplies the trainer's screens with button pictures and sound. The strips can be read ahead on a
 * thread; the constructor takes that result over, or reads them itself, and fills the image list
 * in table order. Buttons made by PrzyciskTrenera then refer to that list by number through
 * UstawIkoneTrenera, and GrajPlik sends its sounds through the single player of the shared Form5.
 */
#include "trainer/core/form5.h"

#include "trainer/core/ekrany.h"

#include "common/platform/bitmaps.h"
#include "common/platform/mediasystem.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/readahead.h"
#include "common/widgets/transparentbutton.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>

const QList<PasekPrzyciskow> &PaskiPrzyciskow()
{
    static const QList<PasekPrzyciskow> paski{
        {u"but_v\\glosnik.bmp", 2, u"Odsłuchaj"},   {u"but_v\\mikrof.bmp", 2, u"Nagraj"},
        {u"but_v\\ok.bmp", 2, u"OK"},               {u"but_v\\anuluj.bmp", 2, u"Anuluj"},
        {u"but_v\\ok.bmp", 1, u"OK"},               {u"but_v\\ok.bmp", 1, u"OK"},
        {u"but_v\\ok.bmp", 2, u"OK"},               {u"but_v\\ok.bmp", 2, u"OK"},
        {u"but_v\\ok.bmp", 2, u"OK"},               {u"but_v\\p_back.bmp", 2, u"Wstecz"},
        {u"but_v\\p_druku.bmp", 2, u"Drukuj"},      {u"but_v\\nowy_user.bmp", 2, u"Nowy uczeń"},
        {u"but_v\\exit_szare.bmp", 2, u"Wyjście"},  {u"but_v\\ok_duzy.bmp", 2, u"OK"},
        {u"but_v\\next.bmp", 2, u"Dalej"},          {u"but_v\\yes.bmp", 2, u"Tak"},
        {u"but_v\\no.bmp", 2, u"Nie"},
    };
    return paski;
}

namespace {

// The strips as read from one program folder, by their real paths, each with its transparent
// colour left out and in the form the screen draws (null when the file could not be read). A
// file that several buttons share is read once.
struct PaskiZFolderu {
    QString katalog;
    QHash<QString, QImage> obrazy;
};

PaskiZFolderu wczytajPaski(const QString &katalog)
{
    PaskiZFolderu p{katalog, {}};
    for (const PasekPrzyciskow &pasek : PaskiPrzyciskow()) {
        const QString sciezka = platform::resolvePath(katalog, pasek.plik);
        // Keyed by path, not by entry: the six ok.bmp entries share one image, whatever their
        // frame counts. A failed read is stored too, so it is not repeated.
        if (!p.obrazy.contains(sciezka))
            p.obrazy.insert(sciezka, platform::withTransparentColor(platform::loadBitmap(sciezka))
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return p;
}

platform::ReadAhead<PaskiZFolderu> &paskiWTle()
{
    static platform::ReadAhead<PaskiZFolderu> wTle;
    return wTle;
}

}  // namespace

void ZacznijWczytywaniePaskow(const QString &katalog)
{
    // The folder is captured by value, because the thread may outlive the caller's string.
    paskiWTle().start([katalog] { return wczytajPaski(katalog); });
}

TForm5::TForm5(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("ORL & UMB Vocabulary Trainer"));
    const QString katalog = QDir::currentPath();
    PaskiZFolderu paski = paskiWTle().take().value_or(PaskiZFolderu{});
    // An empty folder name means nothing was read ahead. Comparing as QDir lets different
    // spellings of one path match.
    if (paski.katalog.isEmpty() || QDir(paski.katalog) != QDir(katalog))
        paski = wczytajPaski(katalog);
    // The first file that cannot be read ends the list with its message.
    try {
        for (const PasekPrzyciskow &pasek : PaskiPrzyciskow()) {
            const QString sciezka = platform::resolvePath(katalog, pasek.plik);
            MyImageList1.DodajPasek(paski.obrazy.value(sciezka), sciezka, pasek.klatki, 0, 0);
        }
    } catch (const BladListyObrazkow &blad) {
        platform::Komunikat(blad.tekst());
    }
    // Runs to the list's own count, since a failed strip leaves it shorter than the table.
    for (int i = 0; i < MyImageList1.Ile(); ++i)
        MyImageList1.UstawOpis(i, QString::fromUtf16(PaskiPrzyciskow()[i].opis));
}

TTransparentButton *PrzyciskTrenera(QWidget *rodzic, QPoint miejsce, const QString &podpowiedz)
{
    auto *b = new TTransparentButton(rodzic);
    b->move(miejsce);
    b->setStyle(tbs_Highlighted);
    b->setCursor(Qt::PointingHandCursor);
    if (!podpowiedz.isEmpty()) {
        b->setToolTip(podpowiedz);
        b->setToolTipDuration(4000);
    }
    return b;
}

void UstawIkoneTrenera(TTransparentButton &przycisk, int ikona)
{
    // Only a button without an image list is given one, so a later call with another number leaves
    // its picture unchanged.
    if (!przycisk.ImageList() && EkranyTrenera().Form5) {
        przycisk.setImageList(&EkranyTrenera().Form5->MyImageList1);
        przycisk.setBitmapNormal(ikona);
    }
}

void GrajPlik(const QString &sciezka, bool czekaj)
{
    if (sciezka.isEmpty() || !QFileInfo(sciezka).isFile())
        return;
    platform::MediaPlayer &odtwarzacz = EkranyTrenera().Form5->MediaPlayer1;
    odtwarzacz.close();
    if (!odtwarzacz.open(sciezka)) {
        // Without a media system the failure stays silent, instead of a message for every sound.
        if (!platform::mediaSystemMissing())
            platform::Komunikat(QStringLiteral("Nie można odtworzyć pliku ") + sciezka +
                                QStringLiteral(": ") + odtwarzacz.errorText());
        return;
    }
    // The wait mode is set before play, which is the call that blocks when czekaj is true.
    odtwarzacz.setWait(czekaj);
    odtwarzacz.play();
}

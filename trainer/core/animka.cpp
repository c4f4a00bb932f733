/*
 * Announces a result with a spoken comment and, when switched on, an animated character.
 * OglosWynik turns the answers into a percentage, picks a recording from its band, starts it and
 * has WczytajPostac fill the one shared TAnimkaForm before running it modally. Timer1 changes the
 * eyes and the mouth meanwhile, and the window closes at the end of the recording, on a click or
 * on a key. The window listens to Form5's player, so that screen must be available when this one
 * is made.
 */
#include "trainer/core/animka.h"

#include "trainer/core/ekrany.h"
#include "trainer/core/form5.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/random.h"
#include "common/platform/wait.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

struct Miejsca {
    const char *postac;
    QPoint gora, dol;
};
// Where each character's mouth and eyes are drawn over his picture.
constexpr Miejsca miejsca[] = {
    {"biznesmen", {81, 66}, {81, 113}},
    {"niem", {123, 66}, {123, 99}},
    {"melonik", {73, 85}, {87, 129}},
    {"lady", {131, 79}, {135, 126}},
};

QString komentarz(const QString &pasmo, int n, char glos)
{
    return SciezkaTrenera(QStringLiteral("Wav\\Pl\\%1%2%3.wav").arg(pasmo).arg(n).arg(QChar(glos)));
}

// How many numbered comments a band has: 1, 2, ... while either voice of the number exists.
int ileKomentarzy(const QString &pasmo)
{
    // The count stops at the first gap: with numbers 1, 2 and 4 on disk it is 2, and number 4 is
    // not played.
    int n = 0;
    while (QFileInfo(komentarz(pasmo, n + 1, 'm')).isFile() ||
           QFileInfo(komentarz(pasmo, n + 1, 'w')).isFile())
        ++n;
    return n;
}

}  // namespace

QString PasmoWyniku(int procent)
{
    // 40 still falls into the lowest band and 70 into the middle one; 71 starts the highest.
    if (procent <= 40)
        return QStringLiteral("Bad_");
    if (procent <= 70)
        return QStringLiteral("Pok_");
    return QStringLiteral("Ok_");
}

QString PostacGlosu(const QString &glos)
{
    return glos == u"w" ? QStringLiteral("lady") : QStringLiteral("biznesmen");
}

TAnimkaForm::TAnimkaForm(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("At once!"));
    setFixedSize(270, 361);
    setModal(true);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::black);
    setPalette(tlo);
    // Sibling widgets are stacked in the order they are made, so the face comes first and the eyes
    // and the mouth lie over it.
    Image1 = new platform::Picture(this);
    Image1->setGeometry(0, 0, 270, 315);
    img_up = new platform::Picture(this);
    img_up->setAutoSize(true);
    img_up->setTransparent(true);
    img_dn = new platform::Picture(this);
    img_dn->setAutoSize(true);
    img_dn->setTransparent(true);
    L_Stat3 = new QLabel(this);
    L_Stat3->setGeometry(0, 312, 270, 48);
    L_Stat3->setAlignment(Qt::AlignCenter);
    QFont czcionka = platform::fontPt(QStringLiteral("Times New Roman"), 37);
    czcionka.setItalic(true);
    L_Stat3->setFont(czcionka);
    QPalette biel = L_Stat3->palette();
    biel.setColor(QPalette::WindowText, Qt::white);
    L_Stat3->setPalette(biel);
    Timer1 = new QTimer(this);
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, &TAnimkaForm::Timer1Timer);
    // A click anywhere on the character closes the window: the eyes and the mouth drawn over the
    // face let it through to the face, which is the one control Tab and a screen reader meet.
    connect(Image1, &platform::Picture::OnClick, this, &QDialog::accept);
    Image1->setAccessibleName(QStringLiteral("Zamknij"));
    for (platform::Picture *obraz : {img_up, img_dn})
        obraz->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The comment's end closes the window half a second later.
    connect(&EkranyTrenera().Form5->MediaPlayer1, &platform::MediaPlayer::playbackEnded, this,
            [this](platform::MediaPlayer::PlaybackEnd jak) {
                // The player belongs to another screen, so the end of some other sound must not
                // close this window: it has to be visible with its character loaded, and the
                // playback must have ended successfully.
                if (jak != platform::MediaPlayer::PlaybackEnd::Successful || !PostacZaladowana ||
                    !isVisible())
                    return;
                platform::waitMs(500);
                img_dn->clear();
                img_dn->repaint();
                accept();
            });
}

void TAnimkaForm::Timer1Timer()
{
    const int i = platform::randomInt(1, 2);
    const int a = platform::randomInt(0, 4);
    const int c = platform::randomInt(0, 4);
    // c runs from 0 to 4, so the eyes change at about two ticks in five. a / 2 gives 0, 0, 1, 1 or
    // 2, so the third mouth comes half as often as each of the others.
    if (c > 2)
        img_up->setPicture(up[size_t(i - 1)]);
    img_dn->setPicture(dn[size_t(a / 2)]);
}

void TAnimkaForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAnimkaForm::done(int wynik)
{
    // accept() and reject() both arrive here, so closing the dialog either way stops the timer and
    // clears the flag that lets the end of a playback close the window.
    Timer1->stop();
    PostacZaladowana = false;
    QDialog::done(wynik);
}

void WczytajPostac(const QString &nazwa)
{
    TAnimkaForm &okno = *EkranyTrenera().AnimkaForm;
    okno.img_up->clear();
    okno.img_dn->clear();
    const QString folder = QStringLiteral("Anim\\") + nazwa + u'\\';
    const QString pelny = SciezkaTrenera(QString(folder + u"full.bmp"));
    // A missing face is reported, but the loading goes on and the window can still be shown with
    // the percentage.
    if (!okno.Image1->loadFromFile(pelny)) {
        okno.Image1->clear();
        platform::Komunikat(QStringLiteral("Brak pliku animacji:") + pelny);
    }
    for (int k = 1; k <= 3; ++k) {
        okno.up[size_t(k - 1)] =
            platform::loadBitmap(SciezkaTrenera(QStringLiteral("%1up_%2.bmp").arg(folder).arg(k)));
        okno.dn[size_t(k - 1)] =
            platform::loadBitmap(SciezkaTrenera(QStringLiteral("%1dn_%2.bmp").arg(folder).arg(k)));
    }
    okno.PostacZaladowana = true;
    for (const Miejsca &m : miejsca) {
        // A name that is not in the table leaves the eyes and the mouth where they were.
        if (nazwa == QLatin1String(m.postac)) {
            okno.img_up->move(m.gora);
            okno.img_dn->move(m.dol);
        }
    }
}

void OglosWynik(int dobre, int bledne)
{
    const UstawieniaTrenera &t = Trener();
    if (!t.GlosWlaczony)
        return;
    TAnimkaForm &okno = *EkranyTrenera().AnimkaForm;
    okno.Timer1->start();
    okno.Glos.clear();
    const int odpowiedzi = dobre + bledne;
    // Integer division rounds down: 7 right and 2 wrong give 700 / 9 = 77. No answers at all count
    // as 0 without dividing.
    const int procent = odpowiedzi == 0 ? 0 : 100 * dobre / odpowiedzi;
    okno.L_Stat3->setText(QString::number(procent) + QStringLiteral(" %"));

    const QString pasmo = PasmoWyniku(procent);
    QString plik;
    if (const int ile = ileKomentarzy(pasmo); ile > 0) {
        const int n = platform::randomInt(1, ile);
        if (const QString m = komentarz(pasmo, n, 'm'); QFileInfo(m).isFile()) {
            plik = m;
            okno.Glos = QStringLiteral("m");
        }
        // The 'w' file is looked up last, so it is the one played when a number has both voices.
        if (const QString w = komentarz(pasmo, n, 'w'); QFileInfo(w).isFile()) {
            plik = w;
            okno.Glos = QStringLiteral("w");
        }
    }
    if (!plik.isEmpty())
        GrajPlik(plik, false);
    if (t.PostacWlaczona && !okno.Glos.isEmpty()) {
        WczytajPostac(PostacGlosu(okno.Glos));
        platform::centreOnScreen(okno);
        okno.exec();
    }
    // done() stops the timer when the window was shown; this stop also covers a result announced
    // without the character.
    okno.Timer1->stop();
}

/*
 * Plays films and recordings and shows pictures in one frameless window that changes its layout
 * with the kind of file. Pokaz hides what was shown before, opens the new file, picks one of three
 * layouts and shows the window; a recording then starts by itself, while a film waits for Play. A
 * timer moves the knob along the bar while something plays, and a press on the bar seeks. Hiding
 * the window by whatever route leads to hideEvent, which releases the player, so no file stays
 * open behind a hidden window. The window also keeps keys from reaching the screens below.
 */
#include "course/menus/mediaform.h"

#include "course/core/konfiguracja.h"
#include "course/menus/ekrany.h"
#include "course/menus/mainform.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/przeciaganie.h"
#include "course/menus/uklad_mediow.h"
#include "course/menus/wybfilmform.h"

#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/platform/mediabackend.h"
#include "common/platform/mediasystem.h"
#include "common/platform/messages.h"
#include "common/widgets/transparentbutton.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Icon numbers handed to UstawIkone; each button carries its own in the "ikona" property.
constexpr int ikonaPlay = 54;
constexpr int ikonaPause = 55;
constexpr int ikonaStop = 56;
constexpr int ikonaZamknij = 66;

// The kind the file name tells: ".mpg" a film, ".wav" a recording (any letter case).
int rodzajZNazwy(int rodzaj, const QString &plik)
{
    // Only the file name is searched, so a folder with ".mpg" in its name does not count. The name
    // wins over the kind passed in: kind 2 with "scena.mpg" becomes 1. A name with neither ending
    // keeps the given kind.
    const QString nazwa = QFileInfo(plik).fileName();
    if (nazwa.contains(u".mpg", Qt::CaseInsensitive))
        return 1;
    if (nazwa.contains(u".wav", Qt::CaseInsensitive))
        return 2;
    return rodzaj;
}

}  // namespace

void PokazMultimedia(int rodzaj, const QString &plik)
{
    // Without the window the request is dropped silently.
    if (TMultimediaForm *okno = Ekrany().MultimediaForm)
        okno->Pokaz(rodzaj, plik);
}

TMultimediaForm::TMultimediaForm(QWidget *parent) : QWidget(parent)
{
    using namespace uklad_mediow;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, QColor(40, 52, 70));
    setPalette(tlo);

    Image1 = new platform::Picture(this);
    Image1->setAutoSize(true);
    img = new platform::Picture(this);
    img->setAutoSize(true);
    img->hide();
    // The film's black surface; the video output inside it is made with the first film, since
    // making one sets the whole media system up.
    Panel1 = new QWidget(this);
    Panel1->setGeometry(filmEkran);
    Panel1->setAutoFillBackground(true);
    QPalette czarne = Panel1->palette();
    czarne.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(czarne);
    Panel1->hide();

    // The buttons start with an empty rectangle because each layout places them itself. The icon
    // number is kept as a property so that Pokaz can load all the icons in one loop.
    auto przycisk = [this](int ikona, const QString &podpowiedz) {
        auto *b = PrzyciskMenu(this, {}, podpowiedz);
        b->setProperty("ikona", ikona);
        return b;
    };
    btn_play = przycisk(ikonaPlay, QStringLiteral("Play"));
    btn_pause = przycisk(ikonaPause, QStringLiteral("Pauza"));
    btn_stop = przycisk(ikonaStop, QStringLiteral("Stop"));
    btn_zamknij = przycisk(ikonaZamknij, QStringLiteral("Zamknij"));

    Shape1 = new platform::PaintBox(this);
    Shape1->setCursor(Qt::PointingHandCursor);
    connect(Shape1, &platform::PaintBox::OnPaint, this, [this](QPainter &p) {
        p.setPen(QColor(20, 28, 40));
        p.setBrush(QColor(190, 205, 220));
        // A one-pixel outline is drawn one pixel beyond the width and height of its rectangle, so
        // the right and bottom edges would be cut off without this.
        p.drawRect(Shape1->rect().adjusted(0, 0, -1, -1));
    });
    Shape2 = new QWidget(this);
    Shape2->resize(galka);
    Shape2->setAutoFillBackground(true);
    QPalette galkaKolor = Shape2->palette();
    galkaKolor.setColor(QPalette::Window, QColor(240, 140, 30));
    Shape2->setPalette(galkaKolor);
    // A press on the knob is a press on the bar below it.
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);

    shp_caption = new platform::Label(this);
    shp_caption->setIndent(8);
    shp_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette belka = shp_caption->palette();
    belka.setColor(QPalette::Window, QColor(64, 80, 104));
    belka.setColor(QPalette::WindowText, Qt::white);
    shp_caption->setPalette(belka);
    QFont tytul = platform::fontPt(QStringLiteral("Verdana"), 9);
    tytul.setBold(true);
    shp_caption->setFont(tytul);
    lbl_exit = new platform::Label(this);
    lbl_exit->setAlignment(Qt::AlignCenter);
    lbl_exit->setPalette(belka);
    QFont krzyzyk = platform::fontPt(QStringLiteral("Verdana"), 12);
    krzyzyk.setBold(true);
    lbl_exit->setFont(krzyzyk);
    lbl_exit->resize(wyjscie);
    lbl_exit->setCursor(Qt::PointingHandCursor);
    lbl_exit->setToolTip(QStringLiteral("Zamknij"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    connect(btn_play, &TTransparentButton::OnClick, this, &TMultimediaForm::btn_playClick);
    connect(btn_pause, &TTransparentButton::OnClick, this, &TMultimediaForm::btn_pauseClick);
    connect(btn_stop, &TTransparentButton::OnClick, this, &TMultimediaForm::btn_stopClick);
    connect(btn_zamknij, &TTransparentButton::OnClick, this, &TMultimediaForm::btn_zamknijClick);
    connect(lbl_exit, &platform::Label::OnClick, this, &QWidget::close);
    connect(Timer1, &QTimer::timeout, this, &TMultimediaForm::Timer1Timer);
    connect(Shape1, &platform::PaintBox::OnMouseDown, this, &TMultimediaForm::Shape1MouseDown);
    connect(&mp1, &platform::MediaPlayer::playbackEnded, this,
            [this](platform::MediaPlayer::PlaybackEnd jak) {
                // Only a natural end is handled here. The extra Timer1Timer call moves the knob to
                // the final position before the ticks stop.
                if (jak == platform::MediaPlayer::PlaybackEnd::Successful) {
                    m_gra = false;
                    Timer1Timer();
                    Timer1->stop();
                }
            });

    // The caption drags the window.
    UstawPrzeciaganie(*shp_caption, *this);
    // Gives the window a valid size and layout before the first Pokaz.
    ulozNagranie();
}

void TMultimediaForm::Pokaz(int rodzaj, const QString &plik)
{
    m_gra = false;
    Timer1->stop();
    // What played before goes first (a film window is modal, a recording is not); hiding the
    // window also ends a drag of its caption.
    if (isVisible())
        hide();

    if (rodzaj == 1 || rodzaj == 2) {
        if (!QFileInfo(plik).isFile()) {
            platform::Komunikat(
                rodzaj == 1 ? QStringLiteral("Tutaj będzie film, chyba ze w bazie typ=4!")
                            : QStringLiteral("Tutaj będzie nagranie, chyba ze w bazie typ=4!"));
            return;
        }
        // From here on the kind may differ from the argument; the message about a missing file
        // above still follows the kind the caller asked for.
        rodzaj = rodzajZNazwy(rodzaj, plik);
        // The output is chosen before opening: a film gets the surface inside Panel1, a recording
        // gets none.
        mp1.setVideoOutput(rodzaj == 1 ? obrazFilmu() : nullptr);
        // A file that cannot be opened leaves the window hidden, with the output detached. When
        // the media system itself is missing, no message is shown from here.
        if (!mp1.open(plik)) {
            mp1.setVideoOutput(nullptr);
            if (!platform::mediaSystemMissing())
                platform::Komunikat(QStringLiteral("Nie można odtworzyć pliku ") + plik + u"\n" +
                                    mp1.errorText());
            return;
        }
    } else if (rodzaj == 3) {
        // The picture is loaded before the layout, which takes the window size from it.
        if (!QFileInfo(plik).isFile() || !img->loadFromFile(plik)) {
            platform::Komunikat(QStringLiteral("Tutaj bedzie obrazek!"));
            return;
        }
    } else {
        platform::Komunikat(QStringLiteral("brak typu!"));
        return;
    }

    // Stored only now because the hide above ran hideEvent, which must still see the kind that was
    // on screen.
    m_rodzaj = rodzaj;
    m_wstrzymany = false;
    ZaladujObraz(*Image1, rodzaj == 1 ? pliki_mediow::ramkaFilmu : pliki_mediow::ramkaNagrania);
    // The icons go in before the layouts run, since those place btn_zamknij by its width.
    for (TTransparentButton *b : {btn_play, btn_pause, btn_stop, btn_zamknij})
        UstawIkone(*b, b->property("ikona").toInt());
    switch (rodzaj) {
    case 1:
        ulozFilm();
        break;
    case 2:
        ulozNagranie();
        break;
    default:
        ulozObrazek();
        break;
    }

    // Qt applies a change of modality only to a hidden window, which the hide at the top ensures.
    // A film is placed relative to the main menu, or to the screen origin when there is no menu;
    // the other kinds are centred, which needs the size set by the layout.
    if (rodzaj == 1) {
        setWindowModality(Qt::ApplicationModal);
        const QWidget *menu = Ekrany().MainForm;
        move((menu ? menu->pos() : QPoint()) + uklad_mediow::filmOkno);
    } else {
        setWindowModality(Qt::NonModal);
        platform::centreOnScreen(*this);
    }
    show();
    raise();
    activateWindow();
    if (rodzaj == 2)
        btn_playClick();
    Timer1->start();
}

// Creates the video surface at the first film and reuses it afterwards. Without a media backend it
// returns null and stores nothing, so the next film tries again.
QWidget *TMultimediaForm::obrazFilmu()
{
    if (!m_obrazFilmu) {
        platform::MediaBackend *media = platform::mediaBackend();
        if (!media)
            return nullptr;
        m_obrazFilmu = media->createVideoWidget(Panel1);
        m_obrazFilmu->setGeometry(Panel1->rect());
        m_obrazFilmu->show();
    }
    return m_obrazFilmu;
}

// The part shared by the film and recording layouts, which differ in the row of the buttons and
// the rectangle of the bar. The knob goes back to the left end.
void TMultimediaForm::ustawPrzyciski(int y, const QRect &pasek)
{
    using namespace uklad_mediow;
    btn_play->move(przyciskPlayX, y);
    btn_stop->move(przyciskStopX, y);
    btn_pause->move(przyciskPauseX, y);
    Shape1->setGeometry(pasek);
    Shape2->move(pasek.topLeft());
    for (QWidget *w :
         std::initializer_list<QWidget *>{btn_play, btn_stop, btn_pause, Shape1, Shape2})
        w->show();
    // The knob and the bar are siblings, so the knob must be raised to stay visible on top of it.
    Shape2->raise();
    img->hide();
}

void TMultimediaForm::ustawRamke(bool obrazek)
{
    // The frame pictures belong to the player (their caption and bar); a picture gets a plain
    // frame of the window's own: the caption band with its name and the close cross.
    Image1->setVisible(!obrazek);
    shp_caption->setText(obrazek ? QStringLiteral("Obrazek") : QString());
    shp_caption->setAutoFillBackground(obrazek);
    // In the player layouts the label has neither text nor fill, and works as a bare click area
    // over the frame picture.
    lbl_exit->setText(obrazek ? QStringLiteral("\u00d7") : QString());
    lbl_exit->setAutoFillBackground(obrazek);
    lbl_exit->resize(uklad_mediow::wyjscie.width(),
                     obrazek ? uklad_mediow::belkaTytulu : uklad_mediow::wyjscie.height());
}

void TMultimediaForm::ulozFilm()
{
    using namespace uklad_mediow;
    ustawRamke(false);
    setFixedSize(film);
    // The black surface stays hidden until btn_playClick shows it, so the frame picture is seen
    // first.
    Panel1->hide();
    ustawPrzyciski(filmPrzyciskiY, filmPasek);
    lbl_exit->move(filmWyjscieX, 1);
    btn_zamknij->move(film.width() - btn_zamknij->width() - 30, 2);
    btn_zamknij->show();
    shp_caption->hide();
    lbl_exit->raise();
}

void TMultimediaForm::ulozNagranie()
{
    using namespace uklad_mediow;
    ustawRamke(false);
    setFixedSize(nagranie);
    Panel1->hide();
    ustawPrzyciski(nagraniePrzyciskiY, nagraniePasek);
    lbl_exit->move(nagranieWyjscieX, 1);
    btn_zamknij->hide();
    // The caption is empty and see-through here but still serves as the handle for dragging, and
    // it ends where the close area begins.
    shp_caption->setGeometry(0, 0, nagranieWyjscieX, belkaTytulu);
    shp_caption->show();
    lbl_exit->raise();
}

void TMultimediaForm::ulozObrazek()
{
    using namespace uklad_mediow;
    ustawRamke(true);
    img->move(obrazek);
    const int szerokosc = img->width() + 14;
    // The size follows the picture, with room below it for the button. For one of 300 by 200 the
    // window is 314 wide and the button sits at y = 230. The picture has to be moved first,
    // because its y is part of the height.
    setFixedSize(szerokosc, img->y() + img->height() + 58);
    for (QWidget *w :
         std::initializer_list<QWidget *>{btn_play, btn_stop, btn_pause, Shape1, Shape2, Panel1})
        w->hide();
    img->show();
    btn_zamknij->move((szerokosc - btn_zamknij->width()) / 2, img->height() + 30);
    btn_zamknij->show();
    lbl_exit->move(szerokosc - wyjscie.width(), 0);
    shp_caption->setGeometry(0, 0, lbl_exit->x(), belkaTytulu);
    shp_caption->show();
    lbl_exit->raise();
}

// Also called by Pokaz for recordings and after a seek, so it must work from any state. The film
// surface is shown before playback starts.
void TMultimediaForm::btn_playClick()
{
    if (m_rodzaj == 1 && Panel1->isHidden())
        Panel1->show();
    mp1.play();
    m_gra = true;
    m_wstrzymany = false;
    Timer1->start();
}

void TMultimediaForm::btn_pauseClick()
{
    // The same button pauses and resumes. After Stop neither branch applies, so it does nothing.
    // m_gra stays true during a pause; m_wstrzymany marks the difference.
    if (mp1.isPlaying()) {
        mp1.pause();
        m_wstrzymany = true;
        Timer1->stop();
    } else if (m_wstrzymany) {
        mp1.play();
        m_wstrzymany = false;
        Timer1->start();
    }
}

void TMultimediaForm::btn_stopClick()
{
    // The ticks stop first and the knob is then put back by hand, since no further tick will move
    // it.
    Timer1->stop();
    mp1.stop();
    mp1.rewind();
    m_gra = false;
    m_wstrzymany = false;
    Shape2->move(Shape1->pos());
}

void TMultimediaForm::btn_zamknijClick()
{
    // Hiding releases the player a second time through hideEvent; the checks in zwolnijOdtwarzacz
    // make the repeat harmless.
    zwolnijOdtwarzacz();
    hide();
}

void TMultimediaForm::Timer1Timer()
{
    const qint64 dlugosc = mp1.length();
    // Also keeps the division below from dividing by zero when nothing is open or the length is
    // unknown.
    if (dlugosc <= 0)
        return;
    const qint64 pozycja = std::clamp<qint64>(mp1.position(), 0, dlugosc);
    // The knob's left edge travels the bar less its own width. With a bar of 210 and a knob of 10
    // that is 200 pixels, so a quarter of the recording puts it 50 pixels from the left end.
    const int droga = Shape1->width() - Shape2->width();
    Shape2->move(Shape1->x() + int(std::lround(double(pozycja) / double(dlugosc) * droga)),
                 Shape2->y());
}

void TMultimediaForm::Shape1MouseDown(Qt::MouseButton przycisk, int x, int)
{
    const qint64 dlugosc = mp1.length();
    const int droga = Shape1->width() - Shape2->width();
    // The last condition guards the division in the seek below.
    if (przycisk != Qt::LeftButton || dlugosc <= 0 || droga <= 0)
        return;
    // The knob's middle goes under the pointer.
    const int miejsce = std::clamp(x - Shape2->width() / 2, 0, droga);
    // Multiplying first, in 64 bits, keeps the fraction. On a bar of 210 with a knob of 10, a
    // press at 105 gives 100 of 200, so a length of 60000 seeks to 30000.
    mp1.seek(dlugosc * miejsce / droga);
    // A seek always starts playback, even from pause or stop, and the knob is then moved at once
    // without waiting for a tick.
    btn_playClick();
    Timer1Timer();
}

// Can be called repeatedly and with nothing open. The file is closed before the video output is
// detached.
void TMultimediaForm::zwolnijOdtwarzacz()
{
    Timer1->stop();
    if (mp1.isPlaying())
        mp1.stop();
    if (mp1.isOpen())
        mp1.close();
    mp1.setVideoOutput(nullptr);
    m_gra = false;
    m_wstrzymany = false;
}

bool TMultimediaForm::event(QEvent *e)
{
    // The window keeps every key to itself: no shortcut of a screen below fires while it is up.
    // Its own keys still work: Tab and Shift+Tab move over its buttons (which Enter and Space
    // press), Escape closes it as its cross does.
    if (e->type() == QEvent::KeyPress) {
        const auto *klawisz = static_cast<QKeyEvent *>(e);
        // The keypad flag is dropped so that keys from the keypad count as unmodified.
        const Qt::KeyboardModifiers mod = klawisz->modifiers() & ~Qt::KeypadModifier;
        const int k = klawisz->key();
        // Shift+Tab can arrive as Tab with Shift or as Backtab, with or without the Shift flag, so
        // all these forms are let through to move the focus.
        if ((k == Qt::Key_Tab && (mod == Qt::NoModifier || mod == Qt::ShiftModifier)) ||
            (k == Qt::Key_Backtab && (mod & ~Qt::ShiftModifier) == Qt::NoModifier))
            return QWidget::event(e);
        // A held Escape does not close the window: its repeats fail this test and are swallowed
        // below. The press goes through the cross, so both ways of closing share one path.
        if (k == Qt::Key_Escape && mod == Qt::NoModifier && !klawisz->isAutoRepeat()) {
            e->accept();
            lbl_exit->Nacisnij();
            return true;
        }
    }
    // Accepting ShortcutOverride tells Qt that the key is taken, which stops shortcuts from
    // firing. Keys that a focused button handles itself do not get this far.
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress ||
        e->type() == QEvent::KeyRelease) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void TMultimediaForm::hideEvent(QHideEvent *event)
{
    zwolnijOdtwarzacz();
    Panel1->hide();
    // Only a film has the grey cover of the film list to remove. This reads the kind last shown,
    // which is why Pokaz must not change it before hiding.
    if (m_rodzaj == 1)
        if (TWybFilmForm *filmy = Ekrany().WybFilmForm)
            filmy->img_gray->hide();
    QWidget::hideEvent(event);
}

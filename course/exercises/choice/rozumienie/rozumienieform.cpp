/*
 * Runs the picture comprehension screen, one item at a time. ZbudujCwiczenie prepares the items
 * and Pokaz puts one up: it clears the previous answer, loads the pictures and plays the sentence.
 * A click or a digit key ends in img_1Click, which frames the right picture and reveals the
 * sentences and btn_next; btn_nextClick then shows the following item or closes the screen.
 * Biezace counts from 1, with 0 meaning no item, and the visibility of lbl_polskie is what marks
 * an item as answered.
 */
#include "course/exercises/choice/rozumienie/rozumienieform.h"
#include "course/exercises/choice/rozumienie/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/frame/klawisze_wyboru.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/markup/narzedzia.h"
#include "course/widgets/wspolne.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/mediaplayer.h"
#include "common/widgets/transparentbutton.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>

namespace {

QFont czcionkaZdan()
{
    QFont f = platform::fontPt(QStringLiteral("Arial"), 12);
    f.setBold(true);
    return f;
}

QFrame *ramka(QWidget *rodzic, const QColor &kolor)
{
    auto *r = new QFrame(rodzic);
    // The frame lies over a picture, so mouse events have to pass through it to the picture below.
    r->setAttribute(Qt::WA_TransparentForMouseEvents);
    r->setStyleSheet(QStringLiteral("border: 3px solid %1; background: transparent;")
                         .arg(kolor.name()));
    // Three pixels of border on each side: 185 x 211 becomes 191 x 217. Obramuj moves the frame 3
    // pixels up and left to match, so the two must change together.
    r->resize(uklad_rozumienia::obrazek + QSize(6, 6));
    r->hide();
    return r;
}

}  // namespace

// Read through the engine's description, so the screen and the description cannot differ in their
// settings.
const WartosciRamki &TRozumienieForm::Ramka()
{
    return OpisSilnika_rozumienie().ramka();
}

TRozumienieForm::TRozumienieForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    using namespace uklad_rozumienia;
    for (int i = 0; i < 3; ++i) {
        auto *obraz = new platform::Picture(this);
        obraz->setObjectName(QStringLiteral("img_%1").arg(i + 1));
        obraz->setGeometry(QRect(obrazki[i], obrazek));
        // The loop index is captured by value; by reference it would be gone by the time of the
        // click.
        connect(obraz, &platform::Picture::OnClick, this, [this, i] { img_1Click(i + 1); });
        img_[size_t(i)] = obraz;
    }
    Shape1 = ramka(this, QColor(0, 255, 0));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2 = ramka(this, QColor(255, 0, 0));
    Shape2->setObjectName(QStringLiteral("Shape2"));

    for (platform::Label **l : {&lbl_angielskie2, &lbl_polskie}) {
        *l = new platform::Label(this);
        (*l)->setFont(czcionkaZdan());
        (*l)->setWordWrap(true);
        (*l)->resize(szerokoscZdan, 56);
        (*l)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        (*l)->hide();
    }
    lbl_angielskie2->setObjectName(QStringLiteral("lbl_angielskie2"));
    lbl_angielskie2->move(angielskie);
    lbl_polskie->setObjectName(QStringLiteral("lbl_polskie"));
    lbl_polskie->move(polskie);

    btn_next = new platform::Label(this);
    btn_next->setObjectName(QStringLiteral("btn_next"));
    btn_next->setText(QStringLiteral("Następne"));
    btn_next->setFont(czcionkaZdan());
    btn_next->setStyleSheet(QStringLiteral("color: white; background: rgb(52,108,168); "
                                           "border-radius: 4px; padding: 4px 14px;"));
    btn_next->adjustSize();
    btn_next->move(nastepne);
    btn_next->setCursor(Qt::PointingHandCursor);
    btn_next->hide();
    connect(btn_next, &platform::Label::OnClick, this, [this] { btn_nextClick(); });

    // The sentence again: the frame's sample button, with the hub's icon of this screen.
    disconnect(btn_play, nullptr, this, nullptr);
    // Has to follow the disconnect, which drops every connection from btn_play to this form and
    // would take this one too.
    connect(btn_play, &TTransparentButton::OnClick, this, &TRozumienieForm::btn_playClick);

    // lbl_koniec takes the place of the frame's exit button, and KontrolkaWyjscia names it as the
    // exit control.
    btn_exit->hide();
    lbl_koniec = EtykietaKoniec(this, uklad_ramki::wyjscie.y() + 2);
    lbl_koniec->setObjectName(QStringLiteral("lbl_koniec"));
    connect(lbl_koniec, &platform::Label::OnClick, this, [this] {
        // Stops the sentence first, so that it does not play on after the screen has closed.
        Otoczenie().Odtwarzacz().close();
        close();
    });
}

void TRozumienieForm::WyczyscStan()
{
    Zadania.clear();
    // With no current item img_1Click and btn_playClick return at once, so neither reaches into
    // the emptied list.
    Biezace = 0;
    Shape1->hide();
    Shape2->hide();
    lbl_angielskie2->hide();
    lbl_polskie->hide();
    btn_next->hide();
}

void TRozumienieForm::ZbudujCwiczenie(const _Cwiczenia &)
{
    // The sentence plays again from the sample button.
    TrybProbki = 2;
    Zadania = ZbudujRozumienie(IdElementow, Tresc().Rozumienia.lista());
    // An exercise without items leaves Biezace at 0 and the pictures unanswerable.
    if (!Zadania.isEmpty())
        Pokaz(1);
}

// Shows item k, from 1 to the number of items; the index is not checked here, so callers must keep
// to that range.
void TRozumienieForm::Pokaz(int k)
{
    Biezace = k;
    const ZadanieRozumienia &z = Zadania[k - 1];
    Shape1->hide();
    Shape2->hide();
    lbl_angielskie2->hide();
    // Also makes the item unanswered again, since Odpowiedziano() looks at this label. It must
    // come before nazwijObrazki(), which would otherwise give the answer away in the pictures'
    // names.
    lbl_polskie->hide();
    for (int n = 1; n <= 3; ++n) {
        platform::Picture *obraz = img_[size_t(n - 1)];
        obraz->setCursor(Qt::PointingHandCursor);
        QString plik = SciezkaProgramu(
            QString(u"Rozumienia_gfx\\" + z.obrazki[size_t(n - 1)] + u".bmp"));
        if (!QFileInfo(plik).isFile())
            plik = SciezkaProgramu(QStringLiteral("Rozumienia_gfx\\tmp_%1.bmp").arg(n));
        const QImage obrazek = platform::loadBitmap(plik);
        // The picture's content stands in the middle of its place.
        QImage wysrodkowany(uklad_rozumienia::obrazek, QImage::Format_ARGB32_Premultiplied);
        wysrodkowany.fill(Qt::transparent);
        if (!obrazek.isNull()) {
            QPainter p(&wysrodkowany);
            // The difference of the two centres is the top-left corner: a 101 x 101 picture in the
            // 185 x 211 place gives (92, 105) - (50, 50) = (42, 55). A larger picture gets a
            // negative corner and loses its edges evenly.
            p.drawImage(QRect(QPoint(), uklad_rozumienia::obrazek).center() -
                            obrazek.rect().center(),
                        obrazek);
        }
        obraz->setPicture(wysrodkowany);
    }
    lbl_angielskie2->setText(z.angielskie);
    lbl_polskie->setText(z.polskie);
    nazwijObrazki();
    btn_playClick();
}

void TRozumienieForm::nazwijObrazki()
{
    // The test of Biezace guards the index Biezace - 1 below.
    const bool odpowiedziano = Odpowiedziano() && Biezace >= 1;
    for (int n = 1; n <= 3; ++n) {
        QString nazwa = QStringLiteral("Obrazek %1").arg(n);
        if (odpowiedziano)
            nazwa += n == Zadania[Biezace - 1].prawidlowy ? QStringLiteral(": dobra odpowiedź")
                                                          : QString();
        img_[size_t(n - 1)]->setAccessibleName(nazwa);
    }
}

QWidget *TRozumienieForm::KontrolkaWyjscia()
{
    return lbl_koniec;
}

void TRozumienieForm::keyPressEvent(QKeyEvent *event)
{
    // NumerOpcji counts from 0 and img_1Click from 1, so option 0 answers with picture 1. Options
    // past the third are left to the frame.
    if (const std::optional<int> n = klawisze_wyboru::NumerOpcji(*event); n && *n < 3) {
        event->accept();
        img_1Click(*n + 1);
        // Moves the focus on, so that the keyboard can go straight to the next item.
        if (btn_next->isVisible())
            klawisze_wyboru::DajFokus(btn_next);
        return;
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

bool TRozumienieForm::Odpowiedziano() const
{
    // There is no separate flag: showing or hiding lbl_polskie changes the state of the item.
    return lbl_polskie->isVisible();
}

void TRozumienieForm::Obramuj(QFrame *r, int n)
{
    r->move(img_[size_t(n - 1)]->pos() - QPoint(3, 3));
    r->show();
    // Lifts the frame above the picture, which would otherwise be able to cover it.
    r->raise();
}

void TRozumienieForm::img_1Click(int n)
{
    // One answer per item; later clicks change nothing until Pokaz puts up another.
    if (Biezace < 1 || Odpowiedziano())
        return;
    const int prawidlowy = Zadania[Biezace - 1].prawidlowy;
    Obramuj(Shape1, prawidlowy);
    if (n != prawidlowy) {
        Obramuj(Shape2, n);
        // Draws the frames now, before the wait, instead of leaving them to a later paint event.
        repaint();
        Czekaj(1500);
        Shape2->hide();
    }
    for (platform::Picture *obraz : img_)
        obraz->setCursor(Qt::ArrowCursor);
    lbl_angielskie2->show();
    lbl_polskie->show();
    btn_next->show();
    // Comes after lbl_polskie is shown, because the names mention the right picture only once the
    // item counts as answered.
    nazwijObrazki();
}

void TRozumienieForm::btn_nextClick()
{
    // Biezace counts from 1, so equality already means the last item: with 5 items, the click on
    // item 5 closes the screen.
    if (Biezace >= Zadania.size()) {
        close();
        return;
    }
    Pokaz(Biezace + 1);
    // Pokaz leaves this button alone, so it is hidden here until the new item is answered.
    btn_next->hide();
}

void TRozumienieForm::btn_playClick()
{
    if (Biezace < 1)
        return;
    const QString plik =
        SciezkaProgramu(QString(u"rozumienia_wav\\" + Zadania[Biezace - 1].dzwiek));
    // An item without a record has an empty sound name, so its path ends at the folder and it
    // beeps as a missing file does.
    if (!QFileInfo(plik).isFile()) {
        QApplication::beep();
        return;
    }
    Otoczenie().GrajPlik(plik);
}

EkranCwiczenia *UtworzEkranSilnika_rozumienie()
{
    return new TRozumienieForm;
}

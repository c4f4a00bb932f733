/*
 * Plays hangman over the words of an exercise, one after another. The rules live in the game
 * object; the screen turns buttons and typed letters into presses, writes the revealed positions
 * into a fixed row of labels and shows the attempts. Building an exercise starts the first word,
 * and each completed word starts the next until none is left. The button pictures are filled in
 * when the screen is shown, not when it is made.
 */
#include "course/exercises/vocabulary/wisielec/wisielecform.h"
#include "course/exercises/vocabulary/wisielec/opis.h"

#include "course/core/tresc.h"
#include "course/widgets/navipanel.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/myimagelist.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// The picture of the A button in the icon list; B to Z follow it in alphabetical order.
constexpr int ikonaLiteryA = 24;

// A Polish letter's strip: each frame of the A button's strip with its letter painted over in the
// colours of the button's face, then the Polish capital written in its place.
QPixmap pasekLitery(const TMyImageList &lista, QChar litera)
{
    const int w = lista.Szerokosc(ikonaLiteryA), h = lista.Wysokosc(ikonaLiteryA);
    if (w <= 0 || h <= 0 || lista.Ile() <= ikonaLiteryA)
        return {};
    QPixmap pasek(2 * w, h);
    pasek.fill(Qt::transparent);
    QPainter p(&pasek);
    for (int klatka = 0; klatka < 2; ++klatka) {
        QPixmap twarz(w, h);
        twarz.fill(Qt::transparent);
        {
            QPainter t(&twarz);
            lista.Rysuj(t, ikonaLiteryA, klatka);
        }
        QImage obraz = twarz.toImage().convertToFormat(QImage::Format_ARGB32);
        // Every row of the middle takes the colour the face has near its left edge.
        const int brzeg = std::max(4, w / 6);
        for (int y = h / 6; y < h - h / 6; ++y) {
            const QRgb kolor = obraz.pixel(brzeg, y);
            for (int x = brzeg + 1; x < w - brzeg; ++x)
                obraz.setPixel(x, y, kolor);
        }
        p.drawImage(klatka * w, 0, obraz);
        QFont f = platform::fontPt(QStringLiteral("Arial"), 14);
        f.setBold(true);
        // The pixel size replaces the point size set above, so the letter grows with the button.
        f.setPixelSize(h / 2);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(klatka * w, 0, w, h), Qt::AlignCenter, QString(litera));
    }
    return pasek;
}

}  // namespace

const WartosciRamki &TWisielecForm::Ramka()
{
    return OpisSilnika_wisielec().ramka();
}

TWisielecForm::TWisielecForm(QWidget *parent)
    : TRamkaCwiczenia(Ramka(), parent), m_literyPolskie(new TMyImageList(this))
{
    UkladZPaskiemUGory(450);

    QFont slot = platform::fontPt(QStringLiteral("Arial"), 18);
    slot.setBold(true);
    // One label for each possible slot, made once and reused for every word; only the horizontal
    // place, text and visibility change later.
    for (int i = 0; i < MaksLiterWisielca; ++i) {
        auto *l = new platform::Label(this);
        l->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        l->setFont(slot);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("background: white; color: black;"));
        l->setGeometry(0, uklad_wisielca::goraSlotow, uklad_wisielca::szerokoscSlotu,
                       uklad_wisielca::wysokoscSlotu);
        l->hide();
        lbl_[size_t(i)] = l;
    }
    // The order of the calls matters: A to Z must take positions 0 to 25 and the Polish letters
    // those from 26 on, because the pictures are assigned by position. The tag holds the letter's
    // character code, by which typed keys find their button.
    const auto dodajLitere = [this](QChar litera, QPoint miejsce, const QString &nazwa) {
        auto *b = new TTransparentButton(this);
        b->setObjectName(nazwa);
        b->setStyle(tbs_Highlighted);
        b->setGeometry(QRect(miejsce, QSize(uklad_wisielca::bokLitery, uklad_wisielca::bokLitery)));
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("Tag", int(litera.unicode()));
        b->setAccessibleName(QString(litera));
        connect(b, &TTransparentButton::OnClick, this, [this, litera] { lit_aClick(litera); });
        lit_.push_back(b);
    };
    for (int k = 0; k < 26; ++k)
        dodajLitere(QChar(u'A' + k), uklad_wisielca::Litera(k),
                    QStringLiteral("lit_") + QChar(u'a' + k));
    for (int k = 0; k < int(LiteryPolskie.size()); ++k)
        dodajLitere(LiteryPolskie[k], LiteraPolska(k), QStringLiteral("lit_pl_%1").arg(k + 1));

    Label1 = new platform::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(platform::fontPt(QStringLiteral("Arial"), 12));
    Label1->move(uklad_wisielca::proby);
    Label1->resize(110, 24);

    btn_exit->hide();
    btn_Exit = EtykietaKoniec(this, 574);
    btn_Exit->setObjectName(QStringLiteral("btn_Exit"));
    connect(btn_Exit, &platform::Label::OnClick, this, &TWisielecForm::btn_ExitClick);
}

TWisielecForm::~TWisielecForm() = default;

void TWisielecForm::showEvent(QShowEvent *event)
{
    // The letters' pictures come from the hub's icon list, there once the hub is made.
    if (TMyImageList *ikonyHuba = Otoczenie().Ikony(); m_literyPolskie->Ile() == 0 && ikonyHuba) {
        TMyImageList &ikony = *ikonyHuba;
        for (int k = 0; k < 26; ++k)
            UstawIkone(*lit_[size_t(k)], Otoczenie().Ikony(), ikonaLiteryA + k);
        for (int k = 0; k < int(LiteryPolskie.size()); ++k) {
            TTransparentButton *b = lit_[size_t(26 + k)];
            b->setImageList(m_literyPolskie);
            // The strip is added as two frames, and the index it gets in the list becomes the
            // button's picture.
            b->setBitmapNormal(m_literyPolskie->DodajObraz(pasekLitery(ikony, LiteryPolskie[k]), 2));
        }
    }
    TRamkaCwiczenia::showEvent(event);
}

void TWisielecForm::WyczyscStan()
{
    Slowa.clear();
    Biezace = 0;
    Gra = GraWisielec();
    for (platform::Label *l : lbl_) {
        l->clear();
        l->hide();
    }
    Label1->clear();
}

void TWisielecForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    TrybProbki = 4;
    // Words longer than the row of labels are already left out here, which is what lets the later
    // code index the labels by letter position without a check.
    const SlowaWisielca slowa = SlowaDoGry(IdElementow, Tresc().Slowka.lista());
    Slowa = slowa.slowa;
    if (!slowa.pominiete.isEmpty())
        platform::Komunikat(QStringLiteral("Ćwiczenie %1: pominięto słowa bez wpisu w słowniku "
                                           "albo dłuższe niż %2 liter (%3).")
                                .arg(rekord.Id)
                                .arg(MaksLiterWisielca)
                                .arg(slowa.pominiete.join(QStringLiteral(", "))));
    // The current word is counted from 1; 0 means that no exercise is built.
    Biezace = 1;
    ZacznijSlowo();
}

void TWisielecForm::ZacznijSlowo()
{
    // With no words at all this yields an empty text, hence a game without slots instead of a read
    // outside the list.
    Gra = GraWisielec(Slowa.value(Biezace - 1));
    // All labels are hidden first, since the previous word may have been longer.
    for (platform::Label *l : lbl_) {
        l->clear();
        l->hide();
    }
    for (int i = 0; i < Gra.Dlugosc(); ++i) {
        platform::Label *l = lbl_[size_t(i)];
        // A word of five letters takes 5 * 28 = 140 pixels, so its first slot starts at 399 - 70 =
        // 329 and its last at 441.
        l->move(uklad_wisielca::LewaSlotu(i, Gra.Dlugosc()), uklad_wisielca::goraSlotow);
        // Blanks, hyphens and the like come revealed from the game and are shown at once; the
        // other slots start empty.
        l->setText(Gra.Pokazana(i).isNull() ? QString() : QString(Gra.Pokazana(i)));
        l->show();
    }
    Label1->setText(QStringLiteral("Prób: 0"));
    NazwijSloty();
}

// Reads the labels' texts, so it must run after each change to them. An empty slot is announced as
// empty, with its position and the word's length, and does not give the letter away.
void TWisielecForm::NazwijSloty()
{
    for (int i = 0; i < Gra.Dlugosc(); ++i) {
        const QString litera = lbl_[size_t(i)]->text();
        lbl_[size_t(i)]->setAccessibleName(
            QStringLiteral("Litera %1 z %2: %3")
                .arg(i + 1)
                .arg(Gra.Dlugosc())
                .arg(litera.isEmpty() ? QStringLiteral("pusta") : litera));
    }
}

void TWisielecForm::keyPressEvent(QKeyEvent *event)
{
    const QString tekst = event->text();
    if (tekst.size() == 1 && tekst[0].isLetter() && !(event->modifiers() & Qt::ControlModifier) &&
        !event->isAutoRepeat()) {
        const QChar litera = tekst[0].toUpper();
        // A typed letter counts only if a visible button carries it, so the keyboard can do no
        // more than the mouse. Other keys go on to the frame.
        for (TTransparentButton *b : lit_)
            if (b->property("Tag").toInt() == int(litera.unicode()) && b->isVisible()) {
                event->accept();
                lit_aClick(litera);
                return;
            }
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

QWidget *TWisielecForm::KontrolkaWyjscia()
{
    return btn_Exit;
}

void TWisielecForm::lit_aClick(QChar litera)
{
    // A game without a word has length 0 and counts as guessed, so without this test a press would
    // bring up the congratulation.
    if (Slowa.isEmpty())
        return;
    // The game returns positions from 0 that match the labels. A wrong or repeated letter returns
    // none, but still raises the attempts shown below.
    for (const int i : Gra.Nacisnij(litera))
        lbl_[size_t(i)]->setText(QString(litera));
    NazwijSloty();
    Label1->setText(QStringLiteral("Prób: ") + QString::number(Gra.Proby()));
    if (!Gra.Zgadniete())
        return;
    platform::Komunikat(QStringLiteral("Cool :)"));
    // With three words, finishing the second moves on to 3 and starts it; finishing the third
    // fails 3 < 3 and ends with the closing message. The last word then stays on the screen.
    if (Biezace < Slowa.size()) {
        ++Biezace;
        ZacznijSlowo();
    } else {
        platform::Komunikat(QStringLiteral("Już wszystkie!"));
    }
}

void TWisielecForm::btn_ExitClick()
{
    close();
}

EkranCwiczenia *UtworzEkranSilnika_wisielec()
{
    return new TWisielecForm;
}

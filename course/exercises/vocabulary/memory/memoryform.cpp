/*
 * Plays the memory game on the screen. Open faces are painted into the background picture, the
 * texts lie on them as labels, and a face-down picture covers both, so turning a card means hiding
 * or showing that picture. ZbudujCwiczenie deals the cards and img_1Click runs the turns: it
 * collects two cards, compares their deal values and either marks the pair as found or turns both
 * back after a pause. When the last pair is found, KoniecGry stores the score and offers another
 * game.
 */
#include "course/exercises/vocabulary/memory/memoryform.h"
#include "course/exercises/vocabulary/memory/opis.h"

#include "course/core/postepy.h"
#include "course/markup/narzedzia.h"
#include "course/widgets/navipanel.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The instruction's sign: two small cards, one face down, one open.
QImage znakPolecenia()
{
    QImage obraz(24, 22, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 110), 1));
    p.setBrush(QColor(52, 96, 170));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 17), 2, 2);
    p.setBrush(QColor(255, 250, 235));
    p.drawRoundedRect(QRectF(9.5, 3.5, 13, 17), 2, 2);
    p.setPen(QPen(QColor(200, 60, 60), 2));
    p.drawLine(QPointF(13, 12), QPointF(19, 12));
    return obraz;
}

}  // namespace

const WartosciRamki &TMemoryForm::Ramka()
{
    return OpisSilnika_memory().ramka();
}

// Draws a card face: 0 is open, 1 is found, and any other number gives the back.
QImage TMemoryForm::Twarz(int rodzaj)
{
    using namespace uklad_memory;
    QImage obraz(szerokoscKarty, wysokoscKarty, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline and the shadow. The card ends at 80.5 and its shadow,
    // 1.5 lower, at 82, exactly the image's height.
    const QRectF brzeg(1.5, 1.5, szerokoscKarty - 3, wysokoscKarty - 3);
    QPainterPath karta;
    karta.addRoundedRect(brzeg, 8, 8);
    // A soft shadow under every face.
    p.fillPath(karta.translated(1, 1.5), QColor(0, 0, 0, 60));
    switch (rodzaj) {
    case 0: {  // open: cream paper
        QLinearGradient g(0, 0, 0, wysokoscKarty);
        g.setColorAt(0, QColor(255, 253, 244));
        g.setColorAt(1, QColor(246, 238, 214));
        p.fillPath(karta, g);
        p.strokePath(karta, QPen(QColor(190, 170, 120), 1.5));
        break;
    }
    case 1: {  // found: pale green with a tick in the corner
        QLinearGradient g(0, 0, 0, wysokoscKarty);
        g.setColorAt(0, QColor(226, 246, 218));
        g.setColorAt(1, QColor(190, 228, 178));
        p.fillPath(karta, g);
        p.strokePath(karta, QPen(QColor(70, 150, 70), 2));
        p.setPen(QPen(QColor(60, 140, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF rog(szerokoscKarty - 18, 9);
        p.drawPolyline(QList<QPointF>{rog + QPointF(0, 5), rog + QPointF(4, 9),
                                      rog + QPointF(11, 0)});
        break;
    }
    default: {  // the back: deep blue with a diamond lattice and a lighter frame
        QLinearGradient g(0, 0, szerokoscKarty, wysokoscKarty);
        g.setColorAt(0, QColor(58, 104, 184));
        g.setColorAt(1, QColor(34, 66, 134));
        p.fillPath(karta, g);
        // The clip holds the lattice inside the rounded corners; restore() lifts it again before
        // the frame and the outline are drawn.
        p.save();
        p.setClipPath(karta);
        p.setPen(QPen(QColor(255, 255, 255, 38), 1));
        // Starts one card height left of the edge, because the lines slant at 45 degrees: those
        // beginning at x = -82 and after are needed to fill the lower left corner.
        for (int x = -wysokoscKarty; x < szerokoscKarty; x += 12) {
            p.drawLine(QPointF(x, 0), QPointF(x + wysokoscKarty, wysokoscKarty));
            p.drawLine(QPointF(x + wysokoscKarty, 0), QPointF(x, wysokoscKarty));
        }
        p.restore();
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(brzeg.adjusted(5, 5, -5, -5), 5, 5);
        p.setPen(QPen(QColor(20, 40, 90), 1.5));
        p.drawPath(karta);
        // A circle in the middle with a question mark.
        const QPointF srodek(szerokoscKarty / 2.0, wysokoscKarty / 2.0);
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(srodek, 17, 17);
        QFont f = platform::fontPt(QStringLiteral("Arial"), 16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 220));
        p.drawText(QRectF(srodek - QPointF(17, 17), QSizeF(34, 34)), Qt::AlignCenter,
                   QStringLiteral("?"));
        break;
    }
    }
    return obraz;
}

TMemoryForm::TMemoryForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    using namespace uklad_memory;
    // Drawn once here and used for all cards and every deal.
    tlo_0 = Twarz(0);
    tlo_1 = Twarz(1);
    tlo_2 = Twarz(2);

    lbl_polecenie->setGeometry(polecenie);
    lbl_polecenie->setFont(platform::fontPt(QStringLiteral("Arial"), 12));
    lbl_polecenie->setStyleSheet(QStringLiteral("color: black;"));
    Image1 = new platform::Picture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoSize(true);
    Image1->setPicture(znakPolecenia());
    Image1->move(ikonaPolecenia);

    QFont tekst = platform::fontPt(QStringLiteral("MS Sans Serif"), 8);
    tekst.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    tekst.setBold(true);
    // The texts first, so that the cards lie over them.
    for (int c = 1; c <= KartyMemory; ++c) {
        auto *l = new platform::Label(this);
        l->setObjectName(QStringLiteral("lbl_%1").arg(c));
        l->setFont(tekst);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        // A first place for an empty text; ZbudujCwiczenie sets it again once the text is known,
        // as a broken text lies higher.
        l->setGeometry(MiejsceTekstu(c, QString()));
        lbl_[size_t(c - 1)] = l;
    }
    for (int c = 1; c <= KartyMemory; ++c) {
        auto *k = new platform::Picture(this);
        k->setObjectName(QStringLiteral("img_%1").arg(c));
        k->setGeometry(Karta(c));
        k->setPicture(tlo_2);
        k->setCursor(Qt::PointingHandCursor);
        // The Tag carries the card's deal value, and 0 means that no card lies here.
        k->setProperty("Tag", 0);
        k->setAccessibleName(QStringLiteral("Karta %1, zakryta").arg(c));
        // Takes c by value, so each picture keeps its own card number after the loop has moved on.
        connect(k, &platform::Picture::OnClick, this, [this, c] { img_1Click(c); });
        img_[size_t(c - 1)] = k;
    }

    QFont wiersz = platform::fontPt(QStringLiteral("MS Sans Serif"), 10);
    wiersz.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    lbl_proby = new platform::Label(this);
    lbl_proby->setObjectName(QStringLiteral("lbl_proby"));
    lbl_proby->setFont(wiersz);
    lbl_proby->move(proby);
    lbl_znaleziono = new platform::Label(this);
    lbl_znaleziono->setObjectName(QStringLiteral("lbl_znaleziono"));
    lbl_znaleziono->setFont(wiersz);
    lbl_znaleziono->move(znaleziono);

    btn_jeszcze_raz->move(jeszczeRaz);
    btn_jeszcze_raz->setCursor(Qt::PointingHandCursor);
    btn_jeszcze_raz->hide();
    btn_play->hide();
}

TMemoryForm::~TMemoryForm() = default;

void TMemoryForm::WyczyscStan()
{
    Pary = {};
    Rozdanie = {};
    Pierwsza = Druga = 0;
    PierwszaKarta = DrugaKarta = nullptr;
    Tury = Znalezione = 0;
    Zajete = false;
    for (int c = 1; c <= KartyMemory; ++c) {
        lbl_[size_t(c - 1)]->clear();
        lbl_[size_t(c - 1)]->hide();
        img_[size_t(c - 1)]->hide();
        // With the Tag at 0, img_1Click ignores the card until the next deal.
        img_[size_t(c - 1)]->setProperty("Tag", 0);
    }
    btn_jeszcze_raz->hide();
    lbl_proby->setText(QStringLiteral("Trials: 0"));
    lbl_proby->adjustSize();
    lbl_znaleziono->setText(QStringLiteral("Found: 0"));
    lbl_znaleziono->adjustSize();
}

QImage TMemoryForm::Tlo() const
{
    // Without a background picture the faces are drawn on black.
    QImage tlo = img_tlo->picture();
    if (tlo.isNull()) {
        tlo = QImage(img_tlo->size(), QImage::Format_RGB32);
        tlo.fill(Qt::black);
    }
    return tlo;
}

void TMemoryForm::RysujNaTle(int c, const QImage &twarz)
{
    QImage tlo = Tlo();
    {
        // The block ends the painter before the changed image goes back to the background.
        QPainter p(&tlo);
        p.drawImage(uklad_memory::Karta(c).topLeft(), twarz);
    }
    img_tlo->setPicture(tlo);
}

void TMemoryForm::ZbudujCwiczenie(const _Cwiczenia &)
{
    TrybProbki = 4;
    CwiczenieMemory cwiczenie = ZbudujMemory(IdElementow);
    Pary = std::move(cwiczenie.pary);
    Rozdanie = cwiczenie.rozdanie;
    // All open faces are painted on one copy, which is handed over once at the end, instead of
    // calling RysujNaTle for each card.
    QImage tlo = Tlo();
    QPainter p(&tlo);
    for (int c = 1; c <= KartyMemory; ++c) {
        // The value is also the text's number: a card with 18 shows teksty[17] and pairs with the
        // card that holds 3.
        const int v = Rozdanie[size_t(c - 1)];
        platform::Picture *karta = img_[size_t(c - 1)];
        platform::Label *l = lbl_[size_t(c - 1)];
        karta->setProperty("Tag", v);
        karta->setPicture(tlo_2);
        // A card of a pair the exercise does not give stays off the table.
        if (v == 0)
            continue;
        // The open face goes into the background under the card's picture, ready to appear when
        // that picture is hidden.
        p.drawImage(uklad_memory::Karta(c).topLeft(), tlo_0);
        const QString &tekst = Pary.teksty[size_t(v - 1)];
        l->setText(tekst);
        l->setAccessibleName(QStringLiteral("Karta %1: %2").arg(c).arg(tekst));
        l->setGeometry(MiejsceTekstu(c, tekst));
        l->show();
        karta->show();
    }
    // The painter must finish before the image is handed over.
    p.end();
    img_tlo->setPicture(tlo);
}

void TMemoryForm::img_1Click(int c)
{
    if (Zajete || c < 1 || c > KartyMemory)
        return;
    platform::Picture *karta = img_[size_t(c - 1)];
    const int v = karta->property("Tag").toInt();
    // A hidden picture means the card is already face up, so the same card cannot be both halves
    // of a turn.
    if (v == 0 || !karta->isVisible())
        return;
    // The values are at least 1 for a dealt card, so 0 can stand for a half of the turn not yet
    // taken.
    if (Pierwsza == 0) {
        Pierwsza = v;
        PierwszaKarta = karta;
    } else {
        Druga = v;
        DrugaKarta = karta;
    }
    // The card turned from the keyboard hands the focus on to the next card still face down.
    const bool zKlawiatury = karta->hasFocus();
    // The search wraps round the table: from card 29 it tries card 30, then (28 + 2) % 30 = 0,
    // which is card 1. If no other card is face down, the focus is not handed on.
    if (zKlawiatury)
        for (int k = 1; k < KartyMemory; ++k)
            if (platform::Picture *dalej = img_[size_t((c - 1 + k) % KartyMemory)];
                dalej->isVisible() && dalej->property("Tag").toInt() != 0) {
                dalej->setFocus(Qt::ShortcutFocusReason);
                break;
            }
    karta->hide();
    // After the first card of a turn there is nothing to compare yet.
    if (Pierwsza == 0 || Druga == 0)
        return;

    ++Tury;
    lbl_proby->setText(QStringLiteral("Trials: ") + QString::number(Tury));
    lbl_proby->adjustSize();
    // The turn is copied and cleared before the comparison, so the next click starts a new turn
    // whichever way this one ends.
    const int pierwsza = Pierwsza, druga = Druga;
    Pierwsza = Druga = 0;
    if (Para(pierwsza, druga)) {
        ++Znalezione;
        // A value is dealt to one card, so the search through the deal finds exactly the two cards
        // of this pair. Their pictures stay hidden, and the green face is painted beneath the
        // texts.
        for (int k = 1; k <= KartyMemory; ++k)
            if (const int w = Rozdanie[size_t(k - 1)]; w == pierwsza || w == druga) {
                RysujNaTle(k, tlo_1);
                lbl_[size_t(k - 1)]->setAccessibleName(
                    QStringLiteral("Karta %1: %2, para znaleziona")
                        .arg(k)
                        .arg(lbl_[size_t(k - 1)]->text()));
            }
        lbl_znaleziono->setText(QStringLiteral("Founds: ") + QString::number(Znalezione));
        lbl_znaleziono->adjustSize();
        // Compared with the number of pairs the exercise gives, not with fifteen, so a shorter
        // exercise ends too.
        if (Znalezione == Pary.pary)
            KoniecGry(zKlawiatury);
        return;
    }
    // The wrong pair stays on show for a second, then both cards turn back.
    repaint();
    // Clicks that come in during the wait are dropped by the test at the top of this method, so no
    // third card can be turned.
    Zajete = true;
    Czekaj(1000);
    Zajete = false;
    for (platform::Picture *k : img_) {
        // Goes by the present Tag. If the screen has been cleared during the wait, the Tags are 0
        // and no card is shown again.
        const int w = k->property("Tag").toInt();
        if (w != 0 && (w == pierwsza || w == druga))
            k->show();
    }
}

void TMemoryForm::KoniecGry(bool zKlawiatury)
{
    // Played from the keyboard, the game passes the focus to "again" before the score shows, so
    // that the keyboard finds it there when the score window closes.
    if (zKlawiatury) {
        btn_jeszcze_raz->show();
        btn_jeszcze_raz->setFocus(Qt::ShortcutFocusReason);
    }
    const int procent = WynikMemory(Tury, Pary.pary);
    // Stored before the score window opens, and in test mode as well, where that window is left
    // out.
    ZapiszWynik(Cwiczenie(), procent);
    if (!Uruchamianie().TrybTestu) {
        Otoczenie().PokazWynik(procent, QStringLiteral("You found all %1 pairs in %2 trials.")
                                            .arg(Pary.pary)
                                            .arg(Tury));
    }
    // In a game played with the mouse the button appears here, after the score; for the keyboard
    // it is already on show.
    btn_jeszcze_raz->show();
}

EkranCwiczenia *UtworzEkranSilnika_memory()
{
    // Made without a parent, so the caller has to take charge of the form.
    return new TMemoryForm;
}

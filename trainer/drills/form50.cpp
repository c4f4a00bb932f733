/*
 * Draws the opened list in one painting pass that also records where each item landed, then
 * answers the mouse from that record. Showing the screen drops the old layout, hides the list
 * behind a picture to click and picks the drills that fit the list. Once the list is revealed,
 * painting fills Pola and Glosniki, and hovering or clicking finds its position through pozycjaW.
 * A drill picture fills the shared run with UstawPrzebieg, then waits in Form4 until the drill
 * closes.
 */
#include "trainer/drills/form50.h"

#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form5.h"
#include "trainer/core/mainform.h"
#include "trainer/core/ustawienia.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/przebieg.h"
#include "trainer/drills/uklad_cwiczen.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int ikonaZamknij = 3;
constexpr int zdania = 60000;  // entry numbers of sentences start here

platform::Picture *obrazek(QWidget *rodzic, QPoint miejsce)
{
    auto *p = new platform::Picture(rodzic);
    p->move(miejsce);
    p->setAutoSize(true);
    p->setTransparent(true);
    p->setCursor(Qt::PointingHandCursor);
    return p;
}

QFont czcionkaListy()
{
    QFont f = platform::fontPt(Trener().CzcionkaJezyka, 8);
    f.setBold(true);
    return f;
}

}  // namespace

// Creates the controls without their pictures, which showEvent loads. Image1 comes first because
// Qt stacks later siblings above earlier ones, so the background stays under the rest.
TForm50::TForm50(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    using namespace uklad_cwiczen;
    setWindowTitle(QStringLiteral("Vocabulary Trainer"));
    setFixedSize(800, 600);
    setModal(true);
    Image1 = new platform::Picture(this);
    Image1->setGeometry(rect());
    // Off the list no translation shows.
    connect(Image1, &platform::Picture::OnMouseMove, this,
            [this](Qt::MouseButtons, int, int) { lbl_tlumaczenie->clear(); });
    i_poz_typ = new platform::Picture(this);
    i_poz_typ->move(naglowek.topLeft());
    i_poz_typ->setAutoSize(true);
    i_poz_typ->setTransparent(true);

    dxramka = new platform::PaintBox(this);
    dxramka->setGeometry(lista);
    connect(dxramka, &platform::PaintBox::OnPaint, this, &TForm50::dxramkaPaint);
    connect(dxramka, &platform::PaintBox::OnMouseMove, this,
            [this](Qt::MouseButtons, int x, int y) { dxramkaMouseMove(x, y); });
    connect(dxramka, &platform::PaintBox::OnMouseDown, this,
            [this](Qt::MouseButton przycisk, int x, int y) {
                if (przycisk == Qt::LeftButton)
                    dxramkaClick(x, y);
            });
    L_pokaz = obrazek(this, pokaz);
    connect(L_pokaz, &platform::Picture::OnClick, this, &TForm50::L_pokazClick);
    // L_slowka and L_zdania share one place, which works because showEvent shows only one of them
    // at a time.
    L_slowka = obrazek(this, cwiczenie1);
    L_slowka2 = obrazek(this, cwiczenie2);
    L_zdania = obrazek(this, cwiczenie1);
    connect(L_slowka, &platform::Picture::OnClick, this,
            [this] { CwiczenieClick(RozumienieTekstu); });
    connect(L_slowka2, &platform::Picture::OnClick, this,
            [this] { CwiczenieClick(WpisywanieTlumaczenia); });
    connect(L_zdania, &platform::Picture::OnClick, this, [this] { CwiczenieClick(ZdaniaWybor); });
    L_pokaz->setAccessibleName(QStringLiteral("Pokaż listę"));
    L_slowka->setAccessibleName(QStringLiteral("Rozumienie tekstu"));
    L_slowka2->setAccessibleName(QStringLiteral("Wpisywanie tlumaczenia"));
    L_zdania->setAccessibleName(QStringLiteral("Zdania - wybór"));

    lbl_wskazowka = new QLabel(this);
    lbl_wskazowka->setGeometry(wskazowka);
    lbl_wskazowka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_wskazowka->setFont(platform::fontPt(QStringLiteral("Verdana"), 9));
    QPalette szary = lbl_wskazowka->palette();
    szary.setColor(QPalette::WindowText, QColor(90, 100, 115));
    lbl_wskazowka->setPalette(szary);

    lbl_tlumaczenie = new QLabel(this);
    lbl_tlumaczenie->setGeometry(tlumaczenie);
    lbl_tlumaczenie->setWordWrap(true);
    lbl_tlumaczenie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = platform::fontPt(QStringLiteral("Verdana"), 13);
    f.setBold(true);
    lbl_tlumaczenie->setFont(f);
    QPalette czerwien = lbl_tlumaczenie->palette();
    czerwien.setColor(QPalette::WindowText, Qt::red);
    lbl_tlumaczenie->setPalette(czerwien);

    B_Zamknij = PrzyciskTrenera(this, zamknij, QStringLiteral("Koniec"));
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &QDialog::reject);
}

void TForm50::showEvent(QShowEvent *event)
{
    UstawIkoneTrenera(*B_Zamknij, ikonaZamknij);
    // A null img_glosnik marks that the pictures are not loaded yet. They are read at the first
    // showing and kept for later ones.
    if (img_glosnik.isNull()) {
        using namespace pliki_cwiczen;
        Image1->loadFromFile(SciezkaTrenera(tloListy));
        L_pokaz->loadFromFile(SciezkaTrenera(pokazListe));
        L_slowka->loadFromFile(SciezkaTrenera(cwiczenieRozumienie));
        L_slowka2->loadFromFile(SciezkaTrenera(cwiczenieWpisywanie));
        L_zdania->loadFromFile(SciezkaTrenera(cwiczenieZdania));
        img_glosnik =
            platform::transparentPixmap(platform::loadBitmap(SciezkaTrenera(glosnikListy)));
    }
    lbl_tlumaczenie->clear();
    // The last list's layout means nothing for this one: the first paint lays it out anew.
    Pola.clear();
    Glosniki.clear();
    const QString naglowek = SciezkaTrenera(QString(u"gfx_v\\" + Wybrana().KodDzialu + u".bmp"));
    if (QFileInfo(naglowek).isFile())
        i_poz_typ->loadFromFile(naglowek);
    dxramka->hide();
    L_pokaz->show();
    const BazaTrenera &b = Baza();
    // The set counts from 1, and its first entry alone decides between word and sentence drills.
    // An empty set or a first id the base lacks gives id 0, which counts as a word list.
    const int pierwsza = b.ZestawCwiczenia.isEmpty() ? 0 : b.ZestawCwiczenia[1].Pozycja;
    const int id = pierwsza > 0 ? b.BazaSlow[pierwsza].Id : 0;
    L_slowka->setVisible(id < zdania);
    L_slowka2->setVisible(id < zdania);
    L_zdania->setVisible(id >= zdania);
    lbl_wskazowka->setText(id >= zdania
                               ? QStringLiteral("Kliknij zdanie, by je usłyszeć.")
                               : QStringLiteral("Wskaż słowo, by zobaczyć tłumaczenie; kliknij, "
                                                "by je usłyszeć."));
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TForm50::L_pokazClick()
{
    L_pokaz->hide();
    dxramka->show();
}

// The run must be set up before Form4 opens, since this copies the list's entries into the shared
// state the questions are made from. A list without positions opens nothing. exec returns only
// when the drill screen is closed.
void TForm50::CwiczenieClick(int typ)
{
    UstawPrzebieg(typ);
    if (Przebieg().LiczbaPozycji < 1)
        return;
    EkranyTrenera().Form5->MediaPlayer1.close();
    EkranyTrenera().Form4->exec();
    // Back from the drill: the translation of a word hovered before it is stale.
    lbl_tlumaczenie->clear();
}

// Appends exactly one box to Pola per position, in the order of the set, because pozycjaW takes
// the index plus one as the position. Skipping an entry without adding a box would shift the
// answers for all that follow it.
void TForm50::dxramkaPaint(QPainter &painter)
{
    const BazaTrenera &b = Baza();
    const QFont f = czcionkaListy();
    const QFontMetrics m(f);
    const int h = m.boundingRect(QStringLiteral("Wy")).height() + 2;
    const int ascent = m.ascent();
    const int lewa = uklad_cwiczen::wciecieListy;
    painter.setFont(f);
    painter.setPen(Qt::black);
    Pola.clear();
    Glosniki.clear();
    int y = 0;
    for (const _PozycjaZestawu &pozycja : b.ZestawCwiczenia) {
        if (pozycja.Pozycja < 1) {
            Pola.append(QRect());  // an id the base lacks takes no place
            continue;
        }
        const _Haslo &e = b.BazaSlow[pozycja.Pozycja];
        if (!SciezkaNagrania(pozycja.Pozycja).isEmpty()) {
            painter.drawPixmap(1, y, img_glosnik);
            Glosniki.append(QRect(QPoint(1, y), platform::logicalSize(img_glosnik)));
        }
        QRect pole;
        if (e.Id >= zdania) {
            // A sentence wraps at blanks, every line from the indent.
            QString reszta = UsunZnaczniki(e.Obcy);
            int x = lewa, najdalej = lewa;
            const int gora = y;
            while (!reszta.trimmed().isEmpty()) {
                const qsizetype blank = reszta.indexOf(u' ');
                const QString slowo = blank < 0 ? reszta : reszta.left(blank);
                reszta = blank < 0 ? QString() : reszta.mid(blank + 1);
                const QString s = slowo + u' ';
                // The test includes the blank after the word: with a width of 300, x at 260 and a
                // word taking 45 with its blank, 305 exceeds 300 and the word starts the next
                // line.
                if (x + m.horizontalAdvance(s) > dxramka->width()) {
                    x = lewa;
                    y += h;
                }
                painter.drawText(x, y + ascent, s);
                x += m.horizontalAdvance(s);
                najdalej = std::max(najdalej, x);
            }
            // QRect counts its bottom right corner as inside the box, hence the minus ones. With a
            // line step of 16, a sentence of two lines starting at 40 leaves y at 56, so its box
            // runs from 40 to 71.
            pole = QRect(QPoint(0, gora), QPoint(najdalej - 1, y + h - 1));
        } else {
            painter.drawText(lewa, y + ascent, e.Obcy);
            pole = QRect(QPoint(0, y), QPoint(lewa + m.horizontalAdvance(e.Obcy) - 1, y + h - 1));
        }
        Pola.append(pole);
        y += h;
    }
}

// Gives the position from 1, or 0 when the point is on no item or nothing was painted yet. A
// position whose id the base lacks has an empty box, which contains no point, so callers never
// look up entry 0 in BazaSlow.
int TForm50::pozycjaW(QPoint p) const
{
    // Only the boxes of positions the set holds (a layout is of the set it was painted for).
    const qsizetype ile = std::min<qsizetype>(Pola.size(), Baza().ZestawCwiczenia.count());
    for (qsizetype i = 0; i < ile; ++i)
        if (Pola[i].contains(p))
            return int(i) + 1;
    return 0;
}

// Sets the label even to an empty text, which clears the translation when the mouse leaves an
// item. Sentences get no translation here.
void TForm50::dxramkaMouseMove(int x, int y)
{
    const QPoint p(x, y);
    const bool nadGlosnikiem = std::any_of(Glosniki.begin(), Glosniki.end(),
                                           [&](const QRect &r) { return r.contains(p); });
    dxramka->setCursor(nadGlosnikiem ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const int pozycja = pozycjaW(p);
    QString tekst;
    if (pozycja > 0) {
        const _Haslo &e = Baza().BazaSlow[Baza().ZestawCwiczenia[pozycja].Pozycja];
        if (e.Id < zdania)
            tekst = e.Polski;
    }
    lbl_tlumaczenie->setText(tekst);
}

// The boxes start at the left edge, so a click on the loudspeaker and one on the text both play
// the entry.
void TForm50::dxramkaClick(int x, int y)
{
    if (const int pozycja = pozycjaW({x, y}); pozycja > 0)
        GrajPlik(SciezkaNagrania(Baza().ZestawCwiczenia[pozycja].Pozycja), false);
}

// accept, reject and closing the window all come through done, so the player is closed whichever
// way the screen ends.
void TForm50::done(int wynik)
{
    EkranyTrenera().Form5->MediaPlayer1.close();
    QDialog::done(wynik);
}

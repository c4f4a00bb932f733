/*
 * Runs an error-spotting exercise as rows on one painted panel, each with an answer box, a tick
 * box and a sign beside it. The constructor makes the controls of every possible row once, hidden;
 * ZbudujCwiczenie fills and shows as many rows as there are lines, and WyczyscStan empties and
 * hides them. Clicks and typing keep Zaznaczone, the face of the tick box and the text colour in
 * step, so a row counts either as ticked or as answered with a word. Sprawdz passes ticks and
 * texts to OcenBady and writes the verdicts back into the same controls. Handlers number rows from
 * 1, while the lists and arrays start at 0.
 */
#include "course/exercises/choice/bady/badyform.h"
#include "course/exercises/choice/bady/opis.h"

#include "course/core/tresc.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

// Shared by the answer boxes and the panel, so a typed word looks like the line it belongs to.
QFont czcionkaBadow()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

// The tick box: a white square in a grey frame, with a green tick when ticked.
QImage kratka(bool zaznaczona)
{
    QImage obraz(17, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn over it.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(112, 128, 144), 1));
    p.setBrush(Qt::white);
    // The half-pixel offsets put the one-pixel frame on whole pixels.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    if (zaznaczona) {
        QPen pioro(QColor(20, 140, 60), 2.2);
        pioro.setCapStyle(Qt::RoundCap);
        pioro.setJoinStyle(Qt::RoundJoin);
        p.setPen(pioro);
        // The tick ends at x = 15.5, past the frame's right edge at 14.5, which is why the image
        // is wider than the square.
        const QPointF ptaszek[] = {{4.5, 8.0}, {7.2, 11.0}, {15.5, 2.5}};
        p.drawPolyline(ptaszek, 3);
    }
    return obraz;
}

}  // namespace

// Static, because the constructor needs these values for the base class before the form itself
// exists.
const WartosciRamki &TBadyForm::Ramka()
{
    return OpisSilnika_bady().ramka();
}

TBadyForm::TBadyForm(QWidget *parent)
    : TRamkaCwiczenia(Ramka(), parent), img_yes(kratka(true)), img_blank(kratka(false))
{
    DxRamka = new platform::PaintBox(this);
    DxRamka->setObjectName(QStringLiteral("DxRamka"));
    DxRamka->setGeometry(uklad_badow::lewa, uklad_badow::gora, uklad_badow::waskiPanel,
                         uklad_badow::wysokoscPanelu);
    connect(DxRamka, &platform::PaintBox::OnPaint, this, &TBadyForm::DxRamkaPaint);
    // The lambdas below capture the row number k by value; i and k differ by one, as ed_[0]
    // belongs to row 1.
    for (int i = 0; i < MaksLiniiBadow; ++i) {
        const int k = i + 1;
        auto *pole = new QLineEdit(this);
        pole->setObjectName(QStringLiteral("ed_%1").arg(k));
        pole->setFont(czcionkaBadow());
        pole->resize(uklad_badow::szerokoscPola, uklad_badow::wysokoscPola);
        pole->setProperty("Tag", k);
        pole->installEventFilter(this);
        pole->hide();
        // textEdited comes only from the learner's typing, not from setText, so filling in an
        // example or a solution does not undo a tick.
        connect(pole, &QLineEdit::textEdited, this, [this, k] { ed_1Click(k); });
        ed_[size_t(i)] = pole;

        auto *kratka = new platform::Picture(this);
        kratka->setObjectName(QStringLiteral("img_%1").arg(k));
        kratka->setAutoSize(true);
        kratka->setTransparent(true);
        kratka->setCursor(Qt::PointingHandCursor);
        kratka->setProperty("Tag", k);
        kratka->hide();
        connect(kratka, &platform::Picture::OnClick, this, [this, k] { img_1Click(k); });
        img_[size_t(i)] = kratka;

        auto *znak = new platform::Picture(this);
        znak->setObjectName(QStringLiteral("wyk_%1").arg(k));
        znak->setAutoSize(true);
        znak->setTransparent(true);
        znak->setToolTipDuration(20000);  // long enough to read what was typed
        znak->hide();
        wyk_[size_t(i)] = znak;
    }
}

// Goes through all the rows rather than the lines of the last exercise, since Linie is already
// empty by the time the loop runs.
void TBadyForm::WyczyscStan()
{
    Naglowek.clear();
    Linie.clear();
    Zaznaczone.clear();
    for (int i = 0; i < MaksLiniiBadow; ++i) {
        ed_[size_t(i)]->clear();
        ed_[size_t(i)]->hide();
        img_[size_t(i)]->hide();
        wyk_[size_t(i)]->hide();
        wyk_[size_t(i)]->setToolTip(QString());
    }
}

// Sets the text of an answer box only for examples, so it relies on WyczyscStan having emptied the
// others. Positions, pictures, colours and locks are set again for each row, because the check and
// the panel width of an earlier exercise may have changed them.
void TBadyForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    Naglowek = PoleTekst(3, rekord.Teksty);
    const int szerokosc = uklad_badow::SzerokoscPanelu(LiczbaLubDomyslna(9, rekord.Liczby, 0));
    DxRamka->setGeometry(uklad_badow::lewa, uklad_badow::gora, szerokosc,
                         uklad_badow::wysokoscPanelu);
    // The boxes follow the panel's right edge: with the narrow panel it is 20 + 349 = 369, so
    // answer boxes start at 374 and tick boxes at 449; with the wide one it is 670, giving 675 and
    // 750.
    const int prawa = uklad_badow::lewa + szerokosc;

    int pominiete = 0;
    // The cut to MaksLiniiBadow happens in here, and it keeps every index into ed_, img_ and wyk_
    // below within the arrays.
    Linie = LinieBadow(IdElementow, Tresc().Bady.lista(), &pominiete);
    if (pominiete > 0)
        platform::Komunikat(QStringLiteral("Ćwiczenie %1 ma więcej linijek, niż mieści ekran "
                                           "(%2); pominięto %3.")
                                .arg(rekord.Id)
                                .arg(MaksLiniiBadow)
                                .arg(pominiete));
    // One flag for each line, examples included, so that row k is at k - 1 here as well as in
    // Linie.
    Zaznaczone = QList<bool>(Linie.size(), false);
    for (int k = 1; k <= int(Linie.size()); ++k) {
        const LiniaBadu &linia = Linie[k - 1];
        QLineEdit *pole = ed_[size_t(k - 1)];
        platform::Picture *kratka = img_[size_t(k - 1)];
        pole->move(prawa + uklad_badow::odstepPola, uklad_badow::GoraPola(k));
        kratka->move(prawa + uklad_badow::odstepKratki, uklad_badow::GoraPola(k));
        // A provisional place for the hidden sign; Sprawdz moves it beside the tick box before
        // showing it.
        wyk_[size_t(k - 1)]->move(prawa + uklad_badow::odstepKratki, uklad_badow::GoraZnaku(k));
        wyk_[size_t(k - 1)]->setPicture(tmp_wykrzykniczek.toImage());
        pokolorujPole(k, false);
        pokazKratke(*kratka, false);
        pole->setEnabled(true);
        kratka->setEnabled(true);
        if (linia.przyklad) {
            // An example comes solved: its extra word in the box, or the tick of a correct line.
            if (linia.zlyWyraz.isEmpty())
                pokazKratke(*kratka, true);
            else
                pole->setText(linia.zlyWyraz);
            // Locking the controls is only half of an example's protection: img_1Click and
            // ed_1Click also refuse its row.
            pole->setEnabled(false);
            kratka->setEnabled(false);
        }
        // The row's line names its box and its tick to the screen reader.
        const QString tekst = linia.tekst.simplified();
        pole->setAccessibleName(QStringLiteral("Zbędne słowo: ") + tekst);
        kratka->setAccessibleName(QStringLiteral("Poprawna linijka: ") + tekst);
        pole->show();
        kratka->show();
    }
    DxRamka->update();
}

void TBadyForm::pokazKratke(platform::Picture &kratka, bool tak)
{
    kratka.setPicture(tak ? img_yes : img_blank);
    kratka.UstawZaznaczenie(tak);
}

// Draws the heading in row 0 and line k at 20 * k, the same step GoraPola uses, so text and boxes
// stay level. It also rebuilds the list for the screen reader on each paint, from the same words
// that are drawn.
void TBadyForm::DxRamkaPaint(QPainter &painter)
{
    const QFont czcionka = czcionkaBadow();
    painter.setPen(Qt::black);
    // The gap between words is measured in the plain font, so it stays the same whatever the style
    // of the words around it.
    const int odstep = QFontMetrics(czcionka).horizontalAdvance(u' ');
    int x = 0;
    for (const SlowoNaglowka &slowo : SlowaNaglowka(Naglowek)) {
        QFont f = czcionka;
        f.setBold(slowo.pogrubione);
        f.setItalic(slowo.pochylone);
        painter.setFont(f);
        // Bold and italic words differ in width from plain ones, so each is measured in the font
        // it is drawn with.
        const QFontMetrics miara(f);
        painter.drawText(x, miara.ascent(), slowo.tekst);
        x += miara.horizontalAdvance(slowo.tekst) + odstep;
    }
    painter.setFont(czcionka);
    const QFontMetrics miara(czcionka);
    // The heading and the lines, to the screen reader too.
    std::vector<platform::Dostepny::Element> elementy;
    QStringList naglowek;
    for (const SlowoNaglowka &slowo : SlowaNaglowka(Naglowek))
        naglowek << slowo.tekst;
    if (!naglowek.isEmpty())
        elementy.push_back({QRect(0, 0, x, uklad_badow::wiersz), naglowek.join(u' ')});
    for (int k = 1; k <= int(Linie.size()); ++k) {
        // Splitting and joining again drops leading, trailing and repeated blanks from the line.
        const QStringList slowa = Linie[k - 1].tekst.split(u' ', Qt::SkipEmptyParts);
        painter.drawText(0, uklad_badow::wiersz * k + miara.ascent(), slowa.join(u' '));
        elementy.push_back({QRect(0, uklad_badow::wiersz * k, DxRamka->width(),
                                  uklad_badow::wiersz),
                            slowa.join(u' ')});
    }
    DxRamka->UstawElementy(std::move(elementy));
}

// Grey marks a word that does not count because the line is ticked; the word itself stays in the
// box, and ed_1Click turns it black again.
void TBadyForm::pokolorujPole(int k, bool wyszarzone)
{
    QLineEdit *pole = ed_[size_t(k - 1)];
    QPalette paleta = pole->palette();
    const QColor kolor = wyszarzone ? QColor(190, 190, 190) : QColor(Qt::black);
    // Both groups get the colour, otherwise the text would change when the window loses or gains
    // focus.
    paleta.setColor(QPalette::Active, QPalette::Text, kolor);
    paleta.setColor(QPalette::Inactive, QPalette::Text, kolor);
    // A locked box shows an example's word or, after the check, the solution: it must stay
    // readable.
    paleta.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
    pole->setPalette(paleta);
}

// Sets the tick and never takes it back: a second click changes nothing, and the learner unticks a
// row by clicking or typing in its answer box.
void TBadyForm::img_1Click(int k)
{
    if (Sprawdzone || k < 1 || k > int(Linie.size()) || Linie[k - 1].przyklad)
        return;
    pokazKratke(*img_[size_t(k - 1)], true);
    pokolorujPole(k, true);
    Zaznaczone[k - 1] = true;
}

// Reached from a mouse press through eventFilter and from typing through textEdited. Moving into
// the box with Enter or Tab alone leaves the tick in place until something is typed.
void TBadyForm::ed_1Click(int k)
{
    if (Sprawdzone || k < 1 || k > int(Linie.size()) || Linie[k - 1].przyklad)
        return;
    pokazKratke(*img_[size_t(k - 1)], false);
    pokolorujPole(k, false);
    Zaznaczone[k - 1] = false;
}

bool TBadyForm::ed_1KeyPress(int k, int klawisz)
{
    if (klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter)
        return false;
    if (const std::optional<int> n = NastepnaLiniaBadu(Linie, k))
        ed_[size_t(*n - 1)]->setFocus();
    // Enter counts as handled even when there is no row to go to.
    return true;
}

bool TBadyForm::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    auto *pole = qobject_cast<QLineEdit *>(obiekt);
    if (!pole)
        return TRamkaCwiczenia::eventFilter(obiekt, zdarzenie);
    const int k = pole->property("Tag").toInt();
    // The press is not swallowed: after the tick is cleared the event goes on to the box, which
    // still places its cursor.
    if (zdarzenie->type() == QEvent::MouseButtonPress && pole->isEnabled())
        ed_1Click(k);
    if (zdarzenie->type() == QEvent::KeyPress &&
        ed_1KeyPress(k, static_cast<QKeyEvent *>(zdarzenie)->key()))
        return true;
    return TRamkaCwiczenia::eventFilter(obiekt, zdarzenie);
}

// Collects all the answers before touching any control, because the second loop overwrites the
// boxes with what OcenBady wants shown. Afterwards every row is locked.
TRamkaCwiczenia::Ocena TBadyForm::Sprawdz()
{
    QList<OdpowiedzBadu> odpowiedzi;
    for (int k = 1; k <= int(Linie.size()); ++k)
        odpowiedzi.append({Zaznaczone[k - 1], ed_[size_t(k - 1)]->text()});
    const OcenaBadow ocena = OcenBady(Linie, odpowiedzi);
    for (int k = 1; k <= int(Linie.size()); ++k) {
        const WynikBadu &w = ocena.linie[k - 1];
        QLineEdit *pole = ed_[size_t(k - 1)];
        platform::Picture *kratka = img_[size_t(k - 1)];
        platform::Picture *znak = wyk_[size_t(k - 1)];
        pole->setEnabled(false);
        kratka->setEnabled(false);
        kratka->setCursor(Qt::ArrowCursor);
        znak->move(kratka->x() + kratka->width() + 2, kratka->y());
        // Examples are locked and lose the hand cursor like the rest, but keep their solved look
        // and get no sign.
        if (Linie[k - 1].przyklad)
            continue;
        pole->setText(w.pole);
        pokazKratke(*kratka, w.tak);
        if (w.znak) {
            znak->setToolTip(w.podpowiedz);
            znak->show();
            znak->raise();
        }
    }
    // The total leaves out examples: ten lines with two examples are marked out of eight.
    return {ocena.poprawne, ocena.wszystkie};
}

std::optional<int> TBadyForm::PunktyTestu(int dzial, int zakladka, int poprawne)
{
    return PunktyTestuBadow(dzial, zakladka, poprawne);
}

EkranCwiczenia *UtworzEkranSilnika_bady()
{
    // Created without a parent, so whoever receives the screen has to take ownership of it.
    return new TBadyForm;
}

/*
 * Plays a dialogue line by line and stops where the learner has to choose the wording.
 * btn_startClick shows the first line; after that Kontynuacja, registered with Otoczenie, brings
 * each next one and calls Koniec after the last. PokazLinie sets Biezaca and Czeka; while Czeka is
 * true the option panel is open and Kontynuacja does nothing, until odp_1Click writes the answer
 * into Linie and plays the recording. Painting, mouse hits and the panel's place all use Uklad,
 * shifted up by m_przesuniecie.
 */
#include "course/exercises/choice/dialogi_odp/dialogiodpform.h"
#include "course/exercises/choice/dialogi_odp/opis.h"

#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/exercises/frame/klawisze_wyboru.h"
#include "course/exercises/typing/dialogi/obrazki_nagrywania.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/freshonmouse.h"
#include "common/widgets/transparentbutton.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Kontynuacja is registered under this text, and the same text is set as the playback mode, so
// both uses must keep sharing one constant.
const QString trybOdpowiedzi = QStringLiteral("dialogi_All_odpowiedzi");
constexpr int ikonaStart = 57;

// Uklad measures words with this font and Pb1Paint draws them with it; two different fonts would
// leave the words out of their computed places.
QFont czcionkaDialogu()
{
    return platform::fontPt(QStringLiteral("Arial"), 10);
}

// The mark of a wrong choice: a red tile with a white cross and "bad".
QPixmap znakZlej()
{
    QImage obraz(44, 16, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded tile stay transparent, so the dialogue's background shows
    // there.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 50));
    p.drawRoundedRect(QRectF(0, 0, 44, 16), 4, 4);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(5, 4), QPointF(13, 12));
    p.drawLine(QPointF(13, 4), QPointF(5, 12));
    QFont f = platform::fontPt(QStringLiteral("Arial"), 8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(16, 0, 27, 16), Qt::AlignCenter, QStringLiteral("bad"));
    // Painting has to end before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(obraz);
}

}  // namespace

const WartosciRamki &TDialogiOdpowiedziForm::Ramka()
{
    return OpisSilnika_dialogi_odp().ramka();
}

TDialogiOdpowiedziForm::TDialogiOdpowiedziForm(QWidget *parent)
    : TRamkaCwiczenia(Ramka(), parent)
{
    img_on = IkonaMowcy(1);
    img_ona = IkonaMowcy(2);
    img_bad = znakZlej();

    Pb1 = new platform::PaintBox(this);
    Pb1->setObjectName(QStringLiteral("Pb1"));
    Pb1->setGeometry(uklad_odpowiedzi::dialog);
    Pb1->setAccessibleName(QStringLiteral("Dialog"));
    connect(Pb1, &platform::PaintBox::OnPaint, this, &TDialogiOdpowiedziForm::Pb1Paint);
    connect(Pb1, &platform::PaintBox::OnMouseDown, this, &TDialogiOdpowiedziForm::Pb1MouseDown);
    connect(img_tlo, &platform::Picture::OnMouseDown, this, [] {
        Otoczenie().UkryjTlumaczenie();
    });

    panel_odp = new QWidget(this);
    panel_odp->setObjectName(QStringLiteral("panel_odp"));
    panel_odp->setAutoFillBackground(true);
    QPalette biala = panel_odp->palette();
    biala.setColor(QPalette::Window, Qt::white);
    panel_odp->setPalette(biala);
    panel_odp->hide();
    Shape1 = new QFrame(panel_odp);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // PokazLinie stretches this frame over the whole panel, so it must let the mouse through.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < OpcjeWyboru; ++i) {
        auto *opcja = new TFreshOnMouse(panel_odp);
        opcja->setObjectName(QStringLiteral("odp_%1").arg(i + 1));
        opcja->setFont(czcionkaDialogu());
        opcja->setCursor(Qt::PointingHandCursor);
        // The 4 pixels above the first option match the 8 that PokazLinie adds to the panel's
        // height: 4 above and 4 below.
        opcja->move(10, 4 + uklad_odpowiedzi::wysokoscOpcji * i);
        // The number is the option's position in the panel from 1, which is its place in the
        // shuffled Opcje.
        connect(opcja, &TFreshOnMouse::OnClick, this, [this, i] { odp_1Click(i + 1); });
        connect(opcja, &TFreshOnMouse::OnMouseEnter, opcja,
                [opcja] { opcja->setStyleSheet(QStringLiteral("color: rgb(153,204,255);")); });
        connect(opcja, &TFreshOnMouse::OnMouseLeave, opcja,
                [opcja] { opcja->setStyleSheet(QStringLiteral("color: black;")); });
        odp_[size_t(i)] = opcja;
    }

    btn_start = PrzyciskMenu(this, uklad_odpowiedzi::start, QStringLiteral("Odtwórz dialog"));
    btn_start->setObjectName(QStringLiteral("btn_start"));
    UstawIkone(*btn_start, Otoczenie().Ikony(), ikonaStart);
    connect(btn_start, &TTransparentButton::OnClick, this, &TDialogiOdpowiedziForm::btn_startClick);

    Otoczenie().ZarejestrujKontynuacje(trybOdpowiedzi, [this] { Kontynuacja(); });
}

TDialogiOdpowiedziForm::~TDialogiOdpowiedziForm()
{
    // The registered function holds a pointer to this form, so an empty one replaces it before the
    // form is gone.
    Otoczenie().ZarejestrujKontynuacje(trybOdpowiedzi, {});
}

void TDialogiOdpowiedziForm::WyczyscStan()
{
    Linie.clear();
    Opcje.clear();
    // Zero means that no line is shown yet: GrajBiezaca and Kontynuacja then do nothing.
    Biezaca = 0;
    Dobre = Zle = 0;
    Czeka = false;
    m_przesuniecie = 0;
    btn_start->show();
    btn_jeszcze_raz->hide();
    panel_odp->hide();
    Pb1->update();
}

void TDialogiOdpowiedziForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    const QList wiersze = Tresc().Dialogi.lista();
    int pominiete = 0;
    // Options beyond OpcjeWyboru are left out and counted; the exercise still runs with the
    // others, and the message below gives the count.
    Linie = LinieOdpowiedzi(IdElementow, wiersze, &pominiete);
    if (pominiete > 0)
        platform::Komunikat(
            QStringLiteral("Ćwiczenie %1: linia wyboru ma najwyżej %2 odpowiedzi; pominięto: %3.")
                .arg(rekord.Id)
                .arg(OpcjeWyboru)
                .arg(pominiete));
    // The dialogue has no sample of its own.
    TrybProbki = 4;
}

// Computed anew on each call and not stored, so a change to Linie or Biezaca counts from the next
// call on. odp_1Click uses this right after writing the answer.
UkladOdpowiedzi TDialogiOdpowiedziForm::Uklad() const
{
    const QFontMetrics m(czcionkaDialogu());
    return UlozOdpowiedzi(Linie, Biezaca, Pb1->width(), img_on.width(), img_bad.width(),
                          [&m](const QString &s) { return m.horizontalAdvance(s); });
}

// Takes a number from 1 and does not check it: btn_startClick first makes sure there are lines,
// and Kontynuacja that one is left.
void TDialogiOdpowiedziForm::PokazLinie(int n)
{
    Biezaca = n;
    const LiniaOdpowiedzi &linia = Linie[n - 1];
    Czeka = CzekaNaWybor(linia);
    const UkladOdpowiedzi uklad = Uklad();
    if (!Czeka) {
        panel_odp->hide();
        // Scrolls just far enough to show the bottom: with dol at 520 in a box 400 high the shift
        // is 120, and with dol at 300 it is 0.
        m_przesuniecie = std::max(0, uklad.dol - Pb1->height());
        Pb1->update();
        return;
    }
    // The options of the line, in a panel under what is written so far.
    Opcje = PotasujOpcje(linia.opcje);
    const QFontMetrics m(czcionkaDialogu());
    int najszersza = 0;
    // Goes through all the option labels, not just those needed, so that none left from a longer
    // choice stays visible.
    for (int i = 0; i < OpcjeWyboru; ++i) {
        TFreshOnMouse *opcja = odp_[size_t(i)];
        const bool jest = i < Opcje.size();
        opcja->setText(jest ? Opcje[i].tekst : QString());
        // An option hidden under the pointer may still have its hover colour.
        opcja->setStyleSheet(QStringLiteral("color: black;"));
        opcja->adjustSize();
        opcja->setVisible(jest);
        if (jest)
            najszersza = std::max(najszersza, m.horizontalAdvance(Opcje[i].tekst));
    }
    const QSize rozmiar(najszersza + 20 + 20,
                        8 + uklad_odpowiedzi::wysokoscOpcji * int(Opcje.size()));
    const int gora = uklad.ostatniY + uklad_odpowiedzi::odstepPanelu;
    // The panel must fit as well as the text. With gora 380, a panel 68 high and a box 400 high
    // the shift is 48, so the panel starts 332 below the top of Pb1 and ends at its lower edge.
    m_przesuniecie = std::max(0, gora + rozmiar.height() - Pb1->height());
    // The panel is a child of the form, not of Pb1, so the position of Pb1 is added.
    panel_odp->setGeometry(QRect(QPoint(Pb1->x(), Pb1->y() + gora - m_przesuniecie), rozmiar));
    Shape1->setGeometry(panel_odp->rect());
    Shape1->setStyleSheet(QStringLiteral("border: 1px solid rgb(153,204,255);"));
    panel_odp->show();
    panel_odp->raise();
    Pb1->update();
}

void TDialogiOdpowiedziForm::GrajBiezaca()
{
    if (Biezaca >= 1 && Biezaca <= Linie.size())
        Otoczenie().GrajDialog(Linie[Biezaca - 1].nagranie);
}

void TDialogiOdpowiedziForm::btn_startClick()
{
    if (Linie.isEmpty())
        return;
    btn_start->hide();
    Otoczenie().TrybOdtwarzania() = trybOdpowiedzi;
    PokazLinie(1);
    // A choice line is heard once it is chosen: its recording would give the answer away.
    if (!Czeka)
        GrajBiezaca();
}

void TDialogiOdpowiedziForm::odp_1Click(int k)
{
    // Both the mouse and the keyboard lead here. Once an answer is taken Czeka is false, so a
    // second one for the same line is ignored.
    if (!Czeka || k < 1 || k > Opcje.size())
        return;
    panel_odp->hide();
    // A reference, so the answer lands in Linie itself and the next layout shows it: the chosen
    // words or ZnacznikZlej.
    LiniaOdpowiedzi &linia = Linie[Biezaca - 1];
    if (Opcje[k - 1].dobra) {
        ++Dobre;
        linia.tekst = Opcje[k - 1].tekst;
    } else {
        ++Zle;
        linia.tekst = ZnacznikZlej;
    }
    // Must be cleared before the recording plays, because Kontynuacja returns at once while it is
    // set and the dialogue would stop here.
    Czeka = false;
    m_przesuniecie = std::max(0, Uklad().dol - Pb1->height());
    Pb1->update();
    Otoczenie().TrybOdtwarzania() = trybOdpowiedzi;
    GrajBiezaca();
}

void TDialogiOdpowiedziForm::Kontynuacja()
{
    // The registration lasts as long as the form, so a call can come while the form is hidden, not
    // started or waiting for a choice.
    if (!isVisible() || Czeka || Biezaca < 1)
        return;
    // Biezaca counts from 1, so when it equals the size the last line has already been shown.
    if (Biezaca >= Linie.size()) {
        Koniec();
        return;
    }
    PokazLinie(Biezaca + 1);
    if (!Czeka)
        GrajBiezaca();
}

void TDialogiOdpowiedziForm::Koniec()
{
    const int procent = ProcentOdpowiedzi(Dobre, Zle);
    ZapiszWynik(Cwiczenie(), procent);
    btn_start->hide();
    btn_jeszcze_raz->show();
    Otoczenie().TrybOdtwarzania().clear();
    // Each answered choice is one mark: three good and one bad give 3 out of 4.
    Otoczenie().PokazWynik(procent,
                           QStringLiteral("You scored %1 out of %2 marks in this exercise.")
                               .arg(Dobre)
                               .arg(Dobre + Zle));
}

void TDialogiOdpowiedziForm::Pb1Paint(QPainter &painter)
{
    using Rodzaj = UkladOdpowiedzi::Element::Rodzaj;
    const UkladOdpowiedzi uklad = Uklad();
    const QFont czcionka = czcionkaDialogu();
    QFont pogrubiona = czcionka;
    pogrubiona.setBold(true);
    const int ascent = QFontMetrics(czcionka).ascent();
    // Layout positions count from the top of the whole dialogue, not of the visible part.
    painter.translate(0, -m_przesuniecie);
    painter.setPen(Qt::black);
    for (const UkladOdpowiedzi::Element &e : uklad.elementy) {
        switch (e.rodzaj) {
        case Rodzaj::Mowca:
            painter.drawPixmap(e.pozycja, Linie[e.linia - 1].mowca == 1 ? img_on : img_ona);
            break;
        case Rodzaj::Zla:
            painter.drawPixmap(e.pozycja, img_bad);
            break;
        case Rodzaj::Dwukropek:
            painter.setFont(pogrubiona);
            // drawText takes the baseline while the layout gives the top, hence the added ascent.
            // The colon uses the ascent of the plain font too, which keeps it level with the
            // words.
            painter.drawText(e.pozycja + QPoint(0, ascent), e.tekst);
            break;
        case Rodzaj::Slowo:
            painter.setFont(czcionka);
            painter.drawText(e.pozycja + QPoint(0, ascent), e.tekst);
            break;
        }
    }

    // Each line written, to the screen reader: its words, "bad" for a wrong choice.
    std::vector<platform::Dostepny::Element> linie;
    // The painter's shift does not apply to these rectangles, so they are moved separately. Entry
    // i belongs to line i + 1.
    for (qsizetype i = 0; i < uklad.prostokaty.size(); ++i)
        linie.push_back({uklad.prostokaty[i].translated(0, -m_przesuniecie), QString()});
    for (const UkladOdpowiedzi::Element &e : uklad.elementy) {
        if (e.linia < 1 || e.linia > int(linie.size()))
            continue;
        QString &tekst = linie[size_t(e.linia - 1)].tekst;
        if (e.rodzaj == Rodzaj::Slowo)
            tekst = QString(tekst + u' ' + e.tekst).simplified();
        else if (e.rodzaj == Rodzaj::Zla)
            tekst = QString(tekst + QStringLiteral(" bad")).simplified();
    }
    // Done last, because after it a position in the list no longer tells the line's number.
    std::erase_if(linie, [](const auto &l) { return l.tekst.isEmpty(); });
    Pb1->UstawElementy(std::move(linie));
}

void TDialogiOdpowiedziForm::keyPressEvent(QKeyEvent *event)
{
    // Options count from 0 here and from 1 in odp_1Click. A key for an option that is not offered,
    // or pressed while no choice is open, goes on to the frame.
    if (const std::optional<int> n = klawisze_wyboru::NumerOpcji(*event);
        n && Czeka && *n < Opcje.size()) {
        event->accept();
        odp_1Click(*n + 1);
        return;
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

void TDialogiOdpowiedziForm::Pb1MouseDown(Qt::MouseButton przycisk, int x, int y)
{
    if (przycisk != Qt::RightButton) {
        Otoczenie().UkryjTlumaczenie();
        return;
    }
    const QList<QRect> prostokaty = Uklad().prostokaty;
    for (int i = 0; i < prostokaty.size(); ++i) {
        // The click is in visible coordinates and the rectangles in those of the whole dialogue:
        // with a shift of 120, a click at y 50 is looked up at 170. PokazTlumaczenie still gets
        // the visible position.
        if (!prostokaty[i].contains(x, y + m_przesuniecie))
            continue;
        Otoczenie().PokazTlumaczenie(Linie[i].tlumaczenie, x, y, Pb1->y(), Pb1->x());
        return;
    }
}

void TDialogiOdpowiedziForm::PrzedNawigacja()
{
    // Playback is stopped first, before the frame does its own part of leaving the exercise.
    Otoczenie().ZatrzymajOdtwarzanie();
    TRamkaCwiczenia::PrzedNawigacja();
}

EkranCwiczenia *UtworzEkranSilnika_dialogi_odp()
{
    // Made without a parent, so the caller has to take over its lifetime.
    return new TDialogiOdpowiedziForm;
}

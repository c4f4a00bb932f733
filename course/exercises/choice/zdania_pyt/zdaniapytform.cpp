/*
 * Runs a listening quiz, one question at a time. ZbudujCwiczenie loads the items and places the
 * controls, then UstawPytanie draws the option rows and plays the recording. The first click on a
 * row is counted in Dobre or Zle and sets Odpowiedziano; after that btn_next leads to the next
 * question, or Koniec saves and shows the score. Biezace is the current item from 1, and 0 means
 * that no question is on. Opcje links the rows on the screen to items in Zdania, so a row number
 * is not an item number.
 */
#include "course/exercises/choice/zdania_pyt/zdaniapytform.h"
#include "course/exercises/choice/zdania_pyt/opis.h"
#include "course/exercises/frame/klawisze_wyboru.h"

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/stan_uruchamiania.h"
#include "course/core/tresc.h"
#include "course/exercises/choice/zdania_pyt/animacja.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/freshonmousepanel.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int ikonaOdtworz = 57, ikonaNastepne = 59;
constexpr QSize rozmiarZnaku{17, 16};
// The fish of the exercises whose picture is "1207", right of the option rows.
constexpr QPoint miejsceAnimacji{590, 118};
const QString obrazekAnimacji = QStringLiteral("1207");

QFont czcionka(int punkty)
{
    QFont f = platform::fontPt(QStringLiteral("MS Sans Serif"), punkty);
    // The second family steps in where the first is not installed.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    return f;
}

// The unmarked mark lit up for the mouse over it.
QImage podswietlony(const QImage &znak)
{
    // A painter cannot work on a null image, so a missing mark is passed through.
    if (znak.isNull())
        return znak;
    QImage obraz = znak.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&obraz);
    // This mode colours only where the mark already has pixels, so its transparent parts stay
    // clear. The alpha of 110 out of 255 lets the mark show through the tint.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(obraz.rect(), QColor(255, 170, 0, 110));
    return obraz;
}

}  // namespace

const WartosciRamki &TZdaniaPytForm::Ramka()
{
    return OpisSilnika_zdania_pyt().ramka();
}

TZdaniaPytForm::TZdaniaPytForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    lbl_polecenie->setFont(platform::fontPt(QStringLiteral("Arial"), 12));

    lbl_pyt = new platform::Label(this);
    lbl_pyt->setObjectName(QStringLiteral("lbl_pyt"));
    lbl_pyt->setFont(czcionka(12));
    lbl_pyt->hide();
    connect(lbl_pyt, &platform::Label::OnMouseDown, this, &TZdaniaPytForm::lbl_pytMouseDown);

    btn_odtworz = PrzyciskMenu(this, QPoint(), QStringLiteral("Odtwórz pytanie"));
    btn_odtworz->setObjectName(QStringLiteral("btn_odtworz"));
    UstawIkone(*btn_odtworz, Otoczenie().Ikony(), ikonaOdtworz);
    btn_odtworz->hide();
    connect(btn_odtworz, &TTransparentButton::OnClick, this, &TZdaniaPytForm::btn_odtworzClick);

    btn_next = PrzyciskMenu(this, QPoint(), QStringLiteral("Następne pytanie"));
    btn_next->setObjectName(QStringLiteral("btn_next"));
    UstawIkone(*btn_next, Otoczenie().Ikony(), ikonaNastepne);
    btn_next->hide();
    connect(btn_next, &TTransparentButton::OnClick, this, &TZdaniaPytForm::btn_nextClick);

    // All ten rows are made once and shown as needed. The handlers capture n by value, so each
    // keeps its own row number from 1. Mark and label both lead to cb_1Click, which makes the text
    // as clickable as the mark.
    for (int i = 0; i < MaksOpcjiZdanPyt; ++i) {
        const int n = i + 1;
        auto *znak = new TFreshOnMouseImage(this);
        znak->setObjectName(QStringLiteral("cb_%1").arg(n));
        znak->resize(rozmiarZnaku);
        znak->setTransparent(true);
        znak->hide();
        connect(znak, &TFreshOnMouseImage::OnClick, this, [this, n] { cb_1Click(n); });
        connect(znak, &TFreshOnMouseImage::OnMouseEnter, this, [this, n] { cb_1MouseEnter(n); });
        connect(znak, &TFreshOnMouseImage::OnMouseLeave, this, [this, n] { cb_1MouseLeave(n); });
        cb_[size_t(i)] = znak;

        auto *etykieta = new platform::Label(this);
        etykieta->setObjectName(QStringLiteral("lbl_%1").arg(n));
        etykieta->setFont(czcionka(10));
        etykieta->hide();
        connect(etykieta, &platform::Label::OnClick, this, [this, n] { cb_1Click(n); });
        connect(etykieta, &platform::Label::OnMouseDown, this,
                [this, n](Qt::MouseButton b, int x, int y) { lbl_1MouseDown(n, b, x, y); });
        lbl_[size_t(i)] = etykieta;
    }

    Animate1 = new TAnimacja(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->move(miejsceAnimacji);
}

void TZdaniaPytForm::WyczyscStan()
{
    Zdania.clear();
    // With 0 here the play, choice and next handlers return at once, so they do not reach into the
    // emptied list.
    Biezace = 0;
    IleOpcji = 0;
    Opcje = {};
    Odpowiedziano = false;
    Dobre = 0;
    Zle = 0;
    lbl_pyt->hide();
    lbl_pyt->clear();
    btn_odtworz->hide();
    btn_next->hide();
    btn_jeszcze_raz->hide();
    for (int i = 0; i < MaksOpcjiZdanPyt; ++i) {
        cb_[size_t(i)]->hide();
        lbl_[size_t(i)]->hide();
    }
}

void TZdaniaPytForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // The three looks of a mark: plain, under the mouse, chosen. They must be ready before
    // UstawPytanie, which puts the plain one into each visible row.
    check_0 = img_normal.toImage();
    check_1 = podswietlony(check_0);
    check_2 = img_checked.toImage();

    // The number of options and the texts of the rows depend on the mode, so it is set before
    // both.
    Tryb = TrybTypu(KodTypu(rekord.Id));
    // The first four characters of the id decide about the film. The other branch is needed
    // because the screen is used again and a film from the previous exercise would play on.
    if (rekord.Id.left(4) == obrazekAnimacji)
        Animate1->Graj(SciezkaProgramu(u"gfx\\rybka.avi"));
    else
        Animate1->Zatrzymaj();
    Animate1->raise();

    // The screen has no sample button.
    TrybProbki = 4;

    using namespace uklad_zdan_pyt;
    const QPoint p(LiczbaLubDomyslna(2, rekord.Liczby, domyslnyPoczatek.x()),
                   LiczbaLubDomyslna(3, rekord.Liczby, domyslnyPoczatek.y()));
    Poczatek = p;
    const int szerokosc = width() - 20;
    // The second point is the bottom right corner, not a size, so the label reaches to 20 pixels
    // from the form's right edge wherever it starts.
    lbl_pyt->setGeometry(QRect(pytanie(p), QPoint(szerokosc, p.y() + 30)));
    btn_odtworz->move(odtworz(p));
    // All ten rows are placed, since their positions hold for the whole exercise. From the default
    // origin (72, 92) mark 1 lies at (72, 167) and mark 2 at (72, 192), with the labels 32 pixels
    // further right.
    for (int i = 1; i <= MaksOpcjiZdanPyt; ++i) {
        cb_[size_t(i - 1)]->move(znak(p, i));
        // The text stands level with its mark.
        lbl_[size_t(i - 1)]->setGeometry(
            QRect(etykieta(p, i) - QPoint(0, 2), QPoint(szerokosc, znak(p, i).y() + 20)));
    }

    const QList wiersze = Tresc().ZdaniaNowe.lista();
    Zdania = ZdaniaPytania(IdElementow, wiersze);
    IleOpcji = LiczbaOpcji(Tryb, int(Zdania.size()));
    // Without items Biezace keeps the 0 from WyczyscStan, and no question starts.
    if (Zdania.isEmpty())
        return;
    btn_odtworz->show();
    btn_next->hide();
    Biezace = 1;
    UstawPytanie();
}

// Sets up question Biezace, which must lie between 1 and the number of items. The rows are drawn
// at random on each call, so the same question can come with other options next time.
void TZdaniaPytForm::UstawPytanie()
{
    const ZdaniePyt &z = Zdania[Biezace - 1];
    Odpowiedziano = false;
    Opcje = LosujOpcje(Biezace, int(Zdania.size()), IleOpcji);
    for (int i = 1; i <= MaksOpcjiZdanPyt; ++i) {
        TFreshOnMouseImage *znak = cb_[size_t(i - 1)];
        platform::Label *etykieta = lbl_[size_t(i - 1)];
        const bool widoczny = i <= int(Opcje.wiersze.size());
        // This also brings back rows that a right reply hid in the previous question.
        znak->setVisible(widoczny);
        etykieta->setVisible(widoczny);
        if (!widoczny)
            continue;
        // Two steps from row to item: with wiersze {4, 2, 7}, row 3 shows item 7, which is
        // Zdania[6].
        etykieta->setText(TekstOpcji(Zdania[Opcje.wiersze[size_t(i - 1)] - 1], Tryb));
        znak->setAccessibleName(etykieta->text());
        znak->UstawZaznaczenie(false);
        znak->setPicture(check_0);
        znak->setCursor(Qt::PointingHandCursor);
        etykieta->setCursor(Qt::PointingHandCursor);
    }
    // The question is only heard at first. Its text is set now but stays hidden until the right
    // row is chosen.
    lbl_pyt->hide();
    lbl_pyt->setText(z.pytanie);
    // Just below the last row: from the default origin with three options, row 3 is at y = 217 and
    // the button at (72, 247).
    btn_next->move(uklad_zdan_pyt::nastepne(Poczatek, IleOpcji));
    btn_odtworzClick();
}

void TZdaniaPytForm::btn_odtworzClick()
{
    if (Biezace < 1)
        return;
    Otoczenie().GrajPlik(
        SciezkaCD(QString(u"ZdaniaNew_wav\\" + Zdania[Biezace - 1].nagranie + u".wav")));
}

// Does not test Biezace itself; cb_1Click does so before calling.
void TZdaniaPytForm::GrajReplike()
{
    Otoczenie().GrajPlik(
        SciezkaCD(QString(u"ZdaniaNew_wav\\" + Zdania[Biezace - 1].nagranieRepliki + u".wav")));
}

// Handles a click on the mark or the label of row n, and its number key. Row numbers outside the
// drawn rows are ignored.
void TZdaniaPytForm::cb_1Click(int n)
{
    if (Biezace < 1 || n < 1 || n > int(Opcje.wiersze.size()))
        return;
    const bool prawidlowy = n == Opcje.prawidlowy;
    if (Odpowiedziano) {
        // Only the reply of a type 36 question can be heard again.
        if (prawidlowy && Tryb == TrybZdanPyt::Repliki)
            GrajReplike();
        return;
    }
    // Set before anything is counted, so a question adds exactly one to Dobre or Zle and a wrong
    // choice cannot be corrected.
    Odpowiedziano = true;
    cb_[size_t(n - 1)]->setPicture(check_2);
    cb_[size_t(n - 1)]->UstawZaznaczenie(true);
    for (int i = 1; i <= int(Opcje.wiersze.size()); ++i) {
        // In type 36 the right row keeps the hand even after a wrong choice, because a click on it
        // still plays the reply.
        const bool nadalKlikalny = Tryb == TrybZdanPyt::Repliki && i == Opcje.prawidlowy;
        const Qt::CursorShape kursor = nadalKlikalny ? Qt::PointingHandCursor : Qt::ArrowCursor;
        cb_[size_t(i - 1)]->setCursor(kursor);
        lbl_[size_t(i - 1)]->setCursor(kursor);
    }
    // In type 36 a right choice leaves just the chosen row and plays its reply. After a wrong
    // choice all rows stay and the question's text remains hidden.
    if (prawidlowy) {
        if (Tryb == TrybZdanPyt::Repliki) {
            for (int i = 1; i <= int(Opcje.wiersze.size()); ++i) {
                if (i == n)
                    continue;
                cb_[size_t(i - 1)]->hide();
                lbl_[size_t(i - 1)]->hide();
            }
            GrajReplike();
        }
        lbl_pyt->show();
        ++Dobre;
    } else {
        ++Zle;
    }
    // The counters are already updated here, so after the last question Koniec sees every answer.
    if (Biezace < int(Zdania.size()))
        btn_next->show();
    else
        Koniec();
}

void TZdaniaPytForm::keyPressEvent(QKeyEvent *event)
{
    // The key helper counts options from 0, cb_1Click from 1. A number beyond the drawn rows is
    // not taken here and goes on to the tests below.
    if (const std::optional<int> n = klawisze_wyboru::NumerOpcji(*event);
        n && *n < int(Opcje.wiersze.size()) && Biezace >= 1) {
        event->accept();
        cb_1Click(*n + 1);
        // The keys go on to the next question's button once it shows.
        if (btn_next->isVisible())
            klawisze_wyboru::DajFokus(btn_next);
        else if (cb_[size_t(*n)]->isVisible())
            klawisze_wyboru::DajFokus(cb_[size_t(*n)]);
        return;
    }
    if (const int krok = klawisze_wyboru::Krok(*event, true)) {
        event->accept();
        klawisze_wyboru::PrzesunFokus(std::vector<QWidget *>(cb_.begin(), cb_.end()), krok);
        return;
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

void TZdaniaPytForm::Koniec()
{
    // Reached after at least one answer, so the sum is not zero. Seven right and three wrong give
    // 70 percent and "7 out of 10".
    const int procent = ProcentZdanPyt(Dobre, Zle);
    ZapiszWynik(Cwiczenie(), procent);
    Otoczenie().PokazWynik(procent,
                           QStringLiteral("You scored %1 out of %2 marks in this exercise.")
                               .arg(Dobre)
                               .arg(Dobre + Zle));
    btn_jeszcze_raz->show();
}

void TZdaniaPytForm::cb_1MouseEnter(int n)
{
    // After the answer the mouse must not change the marks, or it would paint over the chosen one.
    // Leaving a row follows the same rule.
    if (!Odpowiedziano && n >= 1 && n <= int(Opcje.wiersze.size()))
        cb_[size_t(n - 1)]->setPicture(check_1);
}

void TZdaniaPytForm::cb_1MouseLeave(int n)
{
    if (!Odpowiedziano && n >= 1 && n <= int(Opcje.wiersze.size()))
        cb_[size_t(n - 1)]->setPicture(check_0);
}

void TZdaniaPytForm::btn_nextClick()
{
    // The last question has no next one; its answer leads to Koniec instead.
    if (Biezace < 1 || Biezace >= int(Zdania.size()))
        return;
    ++Biezace;
    // Hidden again until the new question is answered, so no question can be skipped with it.
    btn_next->hide();
    UstawPytanie();
}

void TZdaniaPytForm::PokazTlumaczenie(const QString &tekst, QWidget *kontrolka, int x, int y)
{
    // x and y are the click inside the control; the control's own position follows with y before
    // x.
    Otoczenie().PokazTlumaczenie(tekst, x, y, kontrolka->y(), kontrolka->x());
}

void TZdaniaPytForm::lbl_pytMouseDown(Qt::MouseButton przycisk, int x, int y)
{
    if (przycisk != Qt::RightButton || Tryb != TrybZdanPyt::Repliki || Biezace < 1)
        return;
    // In type 36 this field holds the translation of the question, not an answer. The label is
    // hidden until a right choice, so the translation cannot be reached earlier.
    PokazTlumaczenie(Zdania[Biezace - 1].odpowiedz, lbl_pyt, x, y);
}

void TZdaniaPytForm::lbl_1MouseDown(int n, Qt::MouseButton przycisk, int x, int y)
{
    // Type 36 draws at most three rows, and fewer when there are fewer items, so both limits are
    // tested before the row is looked up.
    if (przycisk != Qt::RightButton || Tryb != TrybZdanPyt::Repliki || n < 1 || n > 3 ||
        n > int(Opcje.wiersze.size()))
        return;
    const ZdaniePyt &z = Zdania[Opcje.wiersze[size_t(n - 1)] - 1];
    PokazTlumaczenie(TlumaczenieOpcji(z, Tryb), lbl_[size_t(n - 1)], x, y);
}

void TZdaniaPytForm::PrzedNawigacja()
{
    // A recording still playing would otherwise be heard over the next screen.
    Otoczenie().ZatrzymajOdtwarzanie();
    TRamkaCwiczenia::PrzedNawigacja();
}

void TZdaniaPytForm::PoZamknieciu()
{
    // The film loops until it is stopped, so closing the exercise has to end it.
    Animate1->Zatrzymaj();
}

EkranCwiczenia *UtworzEkranSilnika_zdania_pyt()
{
    // Made without a parent, so the caller has to place the screen and take charge of it.
    return new TZdaniaPytForm;
}

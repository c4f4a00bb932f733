/*
 * Plays a two-speaker dialogue line by line and, in the typing variant, scores the words typed
 * into its gaps. ZbudujCwiczenie loads the lines, then btn_startClick shows and plays the line
 * that Biezaca points at. Two paths lead on from there: Kontynuacja when a recording ends, and
 * Edit1Enter through NastepnaLinia when a gap is answered or its tries run out; both finish in
 * Koniec. Czeka is the shared brake: PokazLinie sets it for a gap, btn_pauseClick for a pause, and
 * Kontynuacja then stays on the line. m_przebieg numbers the runs, so an answer still waiting in
 * Edit1Enter can tell that its run is over.
 */
#include "course/exercises/typing/dial_dymki/dialdymkiform.h"
#include "course/exercises/typing/dial_dymki/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/core/wynik.h"
#include "course/markup/narzedzia.h"
#include "course/widgets/wspolne.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/random.h"
#include "common/platform/scale.h"
#include "common/widgets/fom_cb.h"
#include "common/widgets/transparentbutton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

// The playback mode that ties recordings to this screen: the constructor registers Kontynuacja
// under it, and the mode has to be set to it again before playing, because Koniec empties it.
const QString trybDymkow = QStringLiteral("dialogi_All_dymki");

// Icons of the hub's list.
constexpr int ikonaStart = 57, ikonaPauza = 58;

// One font for measuring in PokazLinie, painting in PbPaint and typing in Edit1; if they differed,
// the words would no longer fit the places computed for them.
QFont czcionkaDymka()
{
    return platform::fontPt(QStringLiteral("Arial"), 10);
}

// The bubble option's face: the course's choice mark and its caption.
QImage obrazekOpcji(const QPixmap &znak)
{
    const QString podpis = QStringLiteral("Pokaż tekst w dymkach");
    QFont f = czcionkaDymka();
    f.setBold(true);
    const QFontMetrics m(f);
    const QSize rozmiarZnaku = platform::logicalSize(znak);
    const int wysokosc = std::max(rozmiarZnaku.height(), m.height());
    const int szerokosc = rozmiarZnaku.width() + 6 + m.horizontalAdvance(podpis) + 2;
    // Drawn at the program's scale, so that the caption stays as crisp as the screen's own text.
    const qreal skala = std::ceil(std::max(platform::chosenScale(), znak.devicePixelRatio()));
    // The size is multiplied up to real pixels while the painting below stays in logical units. At
    // a scale of 1.25 with a mark of ratio 1, skala is 2, so a 150 by 20 face becomes an image of
    // 300 by 40 pixels.
    QImage obraz(QSize(szerokosc, wysokosc) * skala, QImage::Format_ARGB32_Premultiplied);
    obraz.setDevicePixelRatio(skala);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn over it.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, (wysokosc - rozmiarZnaku.height()) / 2, znak);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(rozmiarZnaku.width() + 6, 0, szerokosc, wysokosc), Qt::AlignVCenter, podpis);
    return obraz;
}

void kolorTekstu(QLineEdit *pole, const QColor &kolor)
{
    QPalette paleta = pole->palette();
    paleta.setColor(QPalette::Text, kolor);
    pole->setPalette(paleta);
    // Repaints at once instead of queueing an update, so the colour is on the screen before the
    // wait that follows it in Edit1Enter.
    pole->repaint();
}

}  // namespace

// Static, because the constructor passes it to the base class before this object's own members
// exist.
const WartosciRamki &TDialDymkiForm::Ramka()
{
    return OpisSilnika_dial_dymki().ramka();
}

// Returned by reference so that opcje_dymkiClick can flip it in place; being static, it outlives
// the screen and WyczyscStan only reads it back.
bool &TDialDymkiForm::OpcjaDymkow()
{
    static bool opcja = false;
    return opcja;
}

// Creates the parts hidden, apart from btn_start, and leaves it to ZbudujCwiczenie and PokazLinie
// to show what a variant or line needs. The widgets are children of the screen, so Qt deletes them
// with it.
TDialDymkiForm::TDialDymkiForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    using namespace uklad_dymkow;
    for (platform::Picture **dymek : {&image_os1, &Image_os2}) {
        *dymek = new platform::Picture(this);
        (*dymek)->setAutoSize(true);
        (*dymek)->setTransparent(true);
        (*dymek)->move(0, gornaDymka);
        (*dymek)->hide();
        connect(*dymek, &platform::Picture::OnMouseDown, this, [this] { ZamknijTlumaczenie(); });
    }
    image_os1->setObjectName(QStringLiteral("image_os1"));
    Image_os2->setObjectName(QStringLiteral("Image_os2"));
    connect(img_tlo, &platform::Picture::OnMouseDown, this, [this] { ZamknijTlumaczenie(); });

    Pb = new platform::PaintBox(this);
    Pb->setObjectName(QStringLiteral("Pb"));
    Pb->setGeometry(lewaTekstuLewego, gornaTekstu, szerokoscMala, wysokoscTekstu);
    Pb->hide();
    connect(Pb, &platform::PaintBox::OnPaint, this, &TDialDymkiForm::PbPaint);
    connect(Pb, &platform::PaintBox::OnMouseDown, this, &TDialDymkiForm::PbMouseDown);

    for (platform::Picture **usta : {&Usta_L, &Usta_P}) {
        *usta = new platform::Picture(this);
        (*usta)->resize(uklad_dymkow::usta);
        (*usta)->hide();
    }
    Usta_L->setObjectName(QStringLiteral("Usta_L"));
    Usta_P->setObjectName(QStringLiteral("Usta_P"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(czcionkaDymka());
    Edit1->resize(szerokoscLuki, 20);
    Edit1->setMaxLength(40);
    // Lets eventFilter see Enter before the edit box does.
    Edit1->installEventFilter(this);
    Edit1->hide();

    btn_start = PrzyciskMenu(this, start, QStringLiteral("Odtwórz dialog"));
    btn_start->setObjectName(QStringLiteral("btn_start"));
    UstawIkone(*btn_start, Otoczenie().Ikony(), ikonaStart);
    connect(btn_start, &TTransparentButton::OnClick, this, &TDialDymkiForm::btn_startClick);
    // Stands on the same spot as btn_start, so wherever one of the two is shown the other has to
    // be hidden.
    btn_pause = PrzyciskMenu(this, start, QStringLiteral("Pauza"));
    btn_pause->setObjectName(QStringLiteral("btn_pause"));
    UstawIkone(*btn_pause, Otoczenie().Ikony(), ikonaPauza);
    btn_pause->hide();
    connect(btn_pause, &TTransparentButton::OnClick, this, &TDialDymkiForm::btn_pauseClick);

    opcje_dymki = new TFOM_Cb(this);
    opcje_dymki->setObjectName(QStringLiteral("opcje_dymki"));
    opcje_dymki->setAutoSize(true);
    opcje_dymki->move(opcje);
    opcje_dymki->setCursor(Qt::PointingHandCursor);
    opcje_dymki->setAccessibleName(QStringLiteral("Pokazuj dymki"));
    opcje_dymki->hide();
    connect(opcje_dymki, &TFOM_Cb::OnClick, this, &TDialDymkiForm::opcje_dymkiClick);

    Timer1 = new QTimer(this);
    // One mouth frame every 140 ms, about seven a second.
    Timer1->setInterval(140);
    connect(Timer1, &QTimer::timeout, this, &TDialDymkiForm::Timer1Timer);

    Otoczenie().ZarejestrujKontynuacje(trybDymkow, [this] { Kontynuacja(); });
}

TDialDymkiForm::~TDialDymkiForm()
{
    // The registered function captured this screen's pointer; an empty one replaces it so that no
    // call can reach a destroyed object.
    Otoczenie().ZarejestrujKontynuacje(trybDymkow, {});
}

// Returns the screen to the state before any line was played. The new run number makes an
// Edit1Enter that is still waiting give up instead of touching the next exercise, and LiniiWyboru
// must be zero here because ZbudujCwiczenie only adds to it.
void TDialDymkiForm::WyczyscStan()
{
    ++m_przebieg;
    m_odpowiada = false;
    Timer1->stop();
    Usta_L->hide();
    Usta_P->hide();
    btn_jeszcze_raz->hide();
    Otoczenie().ZatrzymajOdtwarzanie();
    Dobre = Zle = Proby = 0;
    Luka = Czeka = KoniecLinii = false;
    opcje_dymki->setAktywny(OpcjaDymkow());
    image_os1->hide();
    Image_os2->hide();
    Pb->hide();
    Edit1->hide();
    Linie.clear();
    LiniiWyboru = 0;
    Biezaca = 1;
    Pokazany.clear();
    Oczekiwana.clear();
    Uklad = {};
}

void TDialDymkiForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // The option's two faces are drawn once, for the first exercise built, and kept for later
    // ones.
    if (opcje_dymki->Rysunek().isNull()) {
        opcje_dymki->setRysunek(obrazekOpcji(img_normal));
        opcje_dymki->setRysunek_Checked(obrazekOpcji(img_checked));
        opcje_dymki->setAktywny(OpcjaDymkow());
    }
    // The speakers' mouths of the section; a strip that cannot be read shows no mouth.
    const UstaDzialu usta = UstaDoDzialu(Uruchamianie().AktualnyDzial);
    wzor_lewe = platform::loadBitmap(SciezkaProgramu(usta.lewe));
    wzor_prawe = platform::loadBitmap(SciezkaProgramu(usta.prawe));
    Usta_L->move(usta.lewePolozenie);
    Usta_P->move(usta.prawePolozenie);

    const QList wiersze = Tresc().Dialogi.lista();
    Linie = LinieDymkow(IdElementow, wiersze);
    // Counts lines, not markers: a line with [WYBIERZ] twice still adds one. Koniec passes the
    // count to ProcentDymkow.
    for (const LiniaDymka &l : Linie)
        if (l.tekst.contains(QStringLiteral("[WYBIERZ]")))
            ++LiniiWyboru;

    // Code 40 is the listening variant; any other code is handled as typing.
    Wariant = KodTypu(rekord.Id) == 40 ? 1 : 2;
    btn_start->show();
    btn_pause->hide();
    Edit1->hide();
    opcje_dymki->setVisible(Wariant == 1);
    // The dialogue has no sample of its own.
    TrybProbki = 4;
    Otoczenie().TrybOdtwarzania() = trybDymkow;
    Biezaca = 1;
}

// Shows line n, counted from 1, and lays out its text. A number outside the list, such as the -1
// from Koniec, clears the bubbles instead. For a gap it sets Czeka but it never resets it, so a
// caller that moves on must have Czeka false before the call.
void TDialDymkiForm::PokazLinie(int n)
{
    if (n < 1 || n > Linie.size()) {
        image_os1->hide();
        Image_os2->hide();
        Pb->hide();
        Pb->UstawElementy({});
        return;
    }
    const LiniaDymka &linia = Linie[n - 1];
    const bool zLukami = Wariant == 2;
    Pokazany = TekstDymka(linia.tekst, zLukami);
    Luka = zLukami && MaLuke(Pokazany);

    const MiejsceDymka miejsce = MiejsceDymkaLinii(linia.rola, Pokazany);
    Pb->setGeometry(miejsce.lewaTekstu, uklad_dymkow::gornaTekstu, miejsce.szerokoscTekstu,
                    miejsce.wysokoscTekstu);
    platform::Picture *dymek = miejsce.lewy ? image_os1 : Image_os2;
    // The left bubble is picture 2 and the right one picture 1: a long line of the left speaker
    // loads chmurka_2_big.bmp, a short one of the right speaker chmurka_1.bmp.
    const QString plik = QStringLiteral("Gfx\\tla\\chmurka_") + (miejsce.lewy ? u'2' : u'1') +
                         (miejsce.duzy ? QStringLiteral("_big.bmp") : QStringLiteral(".bmp"));
    // Without the clear, a picture that fails to load would leave the bubble of an earlier line
    // standing, perhaps in the wrong size.
    if (!dymek->loadFromFile(SciezkaProgramu(plik)))
        dymek->clear();
    dymek->move(miejsce.lewaObrazka, uklad_dymkow::gornaDymka);
    // The option is read here, so switching it during a line takes effect when the next line is
    // shown.
    const bool widoczny = zLukami || OpcjaDymkow();
    (miejsce.lewy ? Image_os2 : image_os1)->hide();
    dymek->setVisible(widoczny);
    Pb->setVisible(widoczny);
    Pb->raise();

    const QFontMetrics m(czcionkaDymka());
    Uklad = UlozDymek(
        Pokazany, Pb->width(), [&m](const QString &s) { return m.horizontalAdvance(s); }, zLukami);
    Edit1->hide();
    // The bubble's line as a screen reader reads it, the missing word a blank.
    QStringList slowa;
    for (const UkladDymka::Slowo &s : Uklad.slowa)
        slowa << s.tekst.trimmed();
    if (Uklad.luka) {
        // The gap is the word not drawn: its place is where the box stands.
        int przed = 0;
        // Counts the words before the gap in reading order: those on higher rows, then those
        // further left on its own row. With words at (0,0), (40,0) and (0,20) and the gap at
        // (50,20), przed is 3 and the blank is read fourth.
        while (przed < Uklad.slowa.size() &&
               (Uklad.slowa[przed].pozycja.y() < Uklad.luka->y() ||
                (Uklad.slowa[przed].pozycja.y() == Uklad.luka->y() &&
                 Uklad.slowa[przed].pozycja.x() < Uklad.luka->x())))
            ++przed;
        slowa.insert(przed, QStringLiteral("___"));
    }
    const QString czytany = slowa.join(u' ');
    Pb->UstawElementy({platform::Dostepny::Element{Pb->rect(), czytany, QAccessible::StaticText}});
    Edit1->setAccessibleName(QStringLiteral("Luka: ") + czytany);
    if (zLukami && Uklad.luka) {
        // The line waits for its missing word, in a box where the word belongs.
        Czeka = true;
        Oczekiwana = OdpowiedzLuki(Uklad.slowoLuki);
        // The gap's place is relative to the text box, the edit box's to the screen: with Pb at
        // (156,138) and the gap at (50,20), Edit1 goes to (206,158).
        Edit1->move(Pb->pos() + *Uklad.luka);
        Edit1->clear();
        kolorTekstu(Edit1, Qt::black);
        Edit1->show();
        Edit1->raise();
        Edit1->setFocus();
    }
    Pb->update();
}

void TDialDymkiForm::PbPaint(QPainter &painter)
{
    const QFont f = czcionkaDymka();
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const int ascent = QFontMetrics(f).ascent();
    // drawText expects the baseline, while the layout stores each word's top-left corner, so the
    // ascent is added: with an ascent of 12, a word at row 20 is drawn at 32.
    for (const UkladDymka::Slowo &s : Uklad.slowa)
        painter.drawText(s.pozycja + QPoint(0, ascent), s.tekst);
}

void TDialDymkiForm::GrajBiezaca()
{
    if (Biezaca >= 1 && Biezaca <= Linie.size())
        Otoczenie().GrajDialog(Linie[Biezaca - 1].nagranie);
}

// Serves both the first start and the return from a pause. Biezaca is left as it is, so after a
// pause the current line is shown and played again, and a half-typed answer is cleared by
// PokazLinie.
void TDialDymkiForm::btn_startClick()
{
    if (Linie.isEmpty())
        return;
    Otoczenie().TrybOdtwarzania() = trybDymkow;
    ZamknijTlumaczenie();
    btn_start->hide();
    btn_pause->show();
    KoniecLinii = false;
    // Must come before PokazLinie, which sets it again if the line has a gap; the other way round,
    // the gap would be passed over when the recording ends.
    Czeka = false;
    PokazLinie(Biezaca);
    GrajBiezaca();
    Timer1->start();
}

void TDialDymkiForm::btn_pauseClick()
{
    btn_pause->hide();
    btn_start->show();
    KoniecLinii = true;
    // Set before playback is stopped, so that a Kontynuacja arriving from now on finds the brake
    // on and does not advance. It also allows the translation on a right click while paused.
    Czeka = true;
    Zatrzymaj();
    Timer1->stop();
}

void TDialDymkiForm::Zatrzymaj()
{
    Otoczenie().ZatrzymajOdtwarzanie();
}

void TDialDymkiForm::Kontynuacja()
{
    if (!isVisible() || Linie.isEmpty())
        return;
    // The recording is over but the line still waits, for a word or for the end of a pause: the
    // mouths disappear and Biezaca stays.
    if (Czeka) {
        KoniecLinii = true;
        Usta_L->hide();
        Usta_P->hide();
        return;
    }
    ++Biezaca;
    // With three lines, the end of the third makes Biezaca 4, which is past the list and ends the
    // dialogue.
    if (Biezaca > Linie.size()) {
        Koniec();
        return;
    }
    PokazLinie(Biezaca);
    KoniecLinii = false;
    GrajBiezaca();
}

// Moves on after an answer. Unlike Kontynuacja it releases Czeka itself, since the answered gap
// had set it, and it does not wait for the line's recording to end.
void TDialDymkiForm::NastepnaLinia()
{
    if (Biezaca < Linie.size()) {
        KoniecLinii = false;
        Czeka = false;
        Otoczenie().TrybOdtwarzania() = trybDymkow;
        ++Biezaca;
        // An answer given while the dialogue was paused sets it going again.
        btn_start->hide();
        btn_pause->show();
        Timer1->start();
        PokazLinie(Biezaca);
        GrajBiezaca();
    } else {
        Koniec();
    }
}

// Ends the run: clears the stage, offers another go and, in the typing variant only, stores and
// shows the result.
void TDialDymkiForm::Koniec()
{
    ++m_przebieg;
    Timer1->stop();
    Usta_L->hide();
    Usta_P->hide();
    btn_start->hide();
    btn_pause->hide();
    Edit1->hide();
    Czeka = false;
    PokazLinie(-1);
    btn_jeszcze_raz->show();
    Otoczenie().TrybOdtwarzania().clear();
    if (Wariant != 2)
        return;
    const int procent = ProcentDymkow(Dobre, Zle, LiniiWyboru);
    ZapiszWynik(Cwiczenie(), procent);
    // The message counts answers, not gaps: four right words and one failed try read as 4 out of
    // 5, so each failed try raises the total.
    Otoczenie().PokazWynik(procent,
                           QStringLiteral("You scored %1 out of %2 marks in this exercise.")
                               .arg(Dobre)
                               .arg(Dobre + Zle));
}

// Judges the typed word. Blanks around it are ignored, but capitals and inner characters must
// match Oczekiwana exactly.
void TDialDymkiForm::Edit1Enter()
{
    if (m_odpowiada || !Czeka || Biezaca < 1 || Biezaca > Linie.size())
        return;
    // Drops another Enter pressed while Czekaj runs, which would otherwise count the same answer
    // twice.
    m_odpowiada = true;
    const quint64 przebieg = m_przebieg;
    ++Proby;
    if (Edit1->text().trimmed() != Oczekiwana) {
        ++Zle;
        kolorTekstu(Edit1, Qt::red);
        Czekaj(1000);
        m_odpowiada = false;
        // The run may have been ended or replaced during the wait; the edit box and the counters
        // then belong to something else and must be left alone. The right answer's branch makes
        // the same test.
        if (przebieg != m_przebieg)
            return;
        kolorTekstu(Edit1, Qt::black);
        Edit1->clear();
        // The first and second failures return to the same gap. The third has Proby at 3, falls
        // through and moves on, leaving three in Zle for this gap.
        if (Proby <= 2)
            return;
    } else {
        ++Dobre;
        kolorTekstu(Edit1, QColor(0, 255, 0));
        Czekaj(1500);
        m_odpowiada = false;
        if (przebieg != m_przebieg)
            return;
        kolorTekstu(Edit1, Qt::black);
        Edit1->hide();
    }
    Proby = 0;
    NastepnaLinia();
}

bool TDialDymkiForm::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == Edit1 && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric pad. Both are consumed
        // here; other keys go on to the base class.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            Edit1Enter();
            return true;
        }
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

void TDialDymkiForm::Timer1Timer()
{
    // On a gap line the mouth moves while the recording plays and rests once KoniecLinii is set.
    // In the listening variant Czeka alone stops it.
    if ((Luka || Czeka) && (KoniecLinii || Wariant == 1))
        return;
    const int f = platform::randomInt(0, uklad_dymkow::klatkiUst - 1);
    // The frames lie side by side in the strip, each as wide as the mouth: frame 3 starts at x =
    // 180.
    const QRect klatka(QPoint(uklad_dymkow::usta.width() * f, 0), uklad_dymkow::usta);
    // Odd lines move the left mouth and even ones the right, which relies on the speakers taking
    // turns from the left one on.
    const bool lewe = Biezaca % 2 == 1;
    const QImage &wzor = lewe ? wzor_lewe : wzor_prawe;
    platform::Picture *usta = lewe ? Usta_L : Usta_P;
    (lewe ? Usta_P : Usta_L)->hide();
    if (wzor.isNull()) {
        usta->hide();
        return;
    }
    usta->setPicture(platform::logicalCopy(wzor, klatka));
    usta->show();
    usta->raise();
}

void TDialDymkiForm::PbMouseDown(Qt::MouseButton przycisk, int x, int y)
{
    // The translation is offered only while the dialogue stands still, at a gap or in a pause.
    if (przycisk != Qt::RightButton || !Czeka || Biezaca < 1 || Biezaca > Linie.size())
        return;
    Otoczenie().PokazTlumaczenie(Linie[Biezaca - 1].tlumaczenie, x, y, Pb->y(), Pb->x());
}

void TDialDymkiForm::ZamknijTlumaczenie()
{
    Otoczenie().UkryjTlumaczenie();
}

void TDialDymkiForm::opcje_dymkiClick()
{
    OpcjaDymkow() = !OpcjaDymkow();
    opcje_dymki->setAktywny(OpcjaDymkow());
}

void TDialDymkiForm::PrzedNawigacja()
{
    // Makes a pending Edit1Enter return after its wait, so that leaving the exercise cannot start
    // another line.
    ++m_przebieg;
    Timer1->stop();
    Zatrzymaj();
    TRamkaCwiczenia::PrzedNawigacja();
}

void TDialDymkiForm::PoZamknieciu()
{
    ++m_przebieg;
    Timer1->stop();
    Usta_L->hide();
    Usta_P->hide();
    ZamknijTlumaczenie();
}

EkranCwiczenia *UtworzEkranSilnika_dial_dymki()
{
    // Created without a parent, so whoever receives it has to own it.
    return new TDialDymkiForm;
}

/*
 * Runs the drill screen, from the first question to the stored result, together with the small
 * window that shows the learner's own answer. showEvent starts a run, nastepne fetches a question
 * and pokazPytanie lays it out; a click, a number key or typed text is then judged and
 * pokazOdpowiedz shows the verdict, until B_OK leads to nastepne again. The state of the run lives
 * outside the screen, in Przebieg(), and its Odpowiedziano flag decides what clicks, keys and
 * sounds mean at the moment. Recording the learner's voice is a side path that can be taken before
 * or after the answer. Each way out ends in done, which stops the recording and stores the result.
 */
#include "trainer/drills/form4.h"

#include "trainer/core/animka.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/form5.h"
#include "trainer/core/mainform.h"
#include "trainer/core/ustawienia.h"
#include "trainer/core/wyniki.h"
#include "trainer/drills/malarz_zdan.h"
#include "trainer/drills/przebieg.h"
#include "trainer/drills/uklad_cwiczen.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/platform/random.h"
#include "common/widgets/mlabel.h"
#include "common/widgets/transparentbutton.h"

#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// Icon numbers for UstawIkoneTrenera, used in zaladujObrazki.
constexpr int ikonaGlosnik = 0;
constexpr int ikonaMikrofon = 1;
constexpr int ikonaZamknij = 12;
constexpr int ikonaDalej = 13;
const QColor turkus(0, 128, 128);
const QColor srebrny(192, 192, 192);

QFont czcionka(const QString &rodzina, int punkty, bool pogrubiona)
{
    QFont f = platform::fontPt(rodzina, punkty);
    f.setBold(pogrubiona);
    return f;
}

// Sets both text roles, so the colour holds whichever of the two the widget draws its text with.
void kolor(QWidget &w, const QColor &c)
{
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w.setPalette(p);
}

// The comment's line breaks are LF CR; a label breaks at LF alone.
QString linieKomentarza(QString tekst)
{
    return tekst.remove(u'\r');
}

}  // namespace

// Finds the accented letter for a language and a key; a null character means the key has none
// there. Qt's letter keys run in step with A to Z: for language 4 and Key_N, 'N' - 'A' is 13,
// Key_A + 13 matches, and the result is ñ, or Ñ with wielka. Entries without a capital of their
// own, such as ß and ¿, give the same character both times.
QChar ZnakAkcentowany(int jezyk, int klawisz, bool wielka)
{
    struct Klawisz {
        int jezyk;
        char litera;
        char16_t mala, duza;
    };
    static constexpr Klawisz klawisze[] = {
        {2, 'A', u'ä', u'Ä'}, {2, 'E', u'ë', u'Ë'}, {2, 'O', u'ö', u'Ö'}, {2, 'S', u'ß', u'ß'},
        {2, 'U', u'ü', u'Ü'}, {3, 'E', u'ç', u'Ç'}, {3, 'I', u'î', u'Î'}, {3, 'K', u'ë', u'Ë'},
        {3, 'L', u'û', u'Û'}, {3, 'O', u'ô', u'Ô'}, {3, 'P', u'ù', u'Ù'}, {3, 'Q', u'â', u'Â'},
        {3, 'R', u'é', u'É'}, {3, 'T', u'è', u'È'}, {3, 'U', u'ï', u'Ï'}, {3, 'W', u'à', u'À'},
        {3, 'Y', u'ê', u'Ê'}, {4, 'A', u'á', u'Á'}, {4, 'E', u'é', u'É'}, {4, 'I', u'í', u'Í'},
        {4, 'N', u'ñ', u'Ñ'}, {4, 'O', u'ó', u'Ó'}, {4, 'Q', u'¡', u'¡'}, {4, 'U', u'ú', u'Ú'},
        {4, 'W', u'¿', u'¿'}, {4, 'Y', u'ý', u'Ý'}, {5, 'A', u'à', u'À'}, {5, 'E', u'è', u'È'},
        {5, 'I', u'ì', u'Ì'}, {5, 'O', u'ò', u'Ò'}, {5, 'U', u'ù', u'Ù'}, {5, 'W', u'é', u'É'},
    };
    for (const Klawisz &k : klawisze)
        if (k.jezyk == jezyk && klawisz == Qt::Key_A + (k.litera - 'A'))
            return QChar(wielka ? k.duza : k.mala);
    return {};
}

// --- TForm6 -----------------------------------------------------------------------------------

TForm6::TForm6(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    // Lets the window take the keyboard, which Pokaz asks for and keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString());
    setFixedSize(uklad_cwiczen::okienkoOdpowiedzi);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);
    L_Odp = new QLabel(this);
    L_Odp->setGeometry(rect().adjusted(8, 4, -8, -4));
    L_Odp->setAlignment(Qt::AlignCenter);
}

void TForm6::Pokaz(const QString &tekst)
{
    if (tekst.isEmpty())
        return;
    // Set at each showing, because the font belongs to the language profile, which may not have
    // been read when the window was built.
    L_Odp->setFont(platform::fontPt(Trener().CzcionkaJezyka, 16));
    L_Odp->setText(tekst);
    if (const QWidget *cwiczenie = parentWidget())
        move(cwiczenie->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    setFocus();
}

void TForm6::zamknij()
{
    // nastepne calls this before each question, mostly with the window closed; without the test
    // the drill would be activated each time.
    if (isHidden())
        return;
    // Hidden before the drill is activated, so that the change of activation finds the window
    // already invisible and changeEvent has nothing to do.
    hide();
    // The keys go back to the drill.
    if (QWidget *cwiczenie = parentWidget(); cwiczenie && cwiczenie->isVisible())
        cwiczenie->activateWindow();
}

void TForm6::paintEvent(QPaintEvent *)
{
    // A thin frame tells the white window from the pale face of the drill below it.
    QPainter painter(this);
    painter.setPen(QColor(90, 100, 115));
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
    // made one smaller to keep them in the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TForm6::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        zamknij();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Hides the window directly instead of through zamknij, which would activate the drill and take
// the focus from the window the learner has just gone to.
void TForm6::changeEvent(QEvent *event)
{
    // Leaving the window closes it.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

// --- TForm4 -----------------------------------------------------------------------------------

TForm4::TForm4(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint), Rejestrator({true, true}, [] {
          // Form5 is looked up when the callback runs, not when it is made, and may be absent.
          if (TForm5 *hub = EkranyTrenera().Form5)
              hub->MediaPlayer1.close();
      })
{
    using namespace uklad_cwiczen;
    setWindowTitle(QStringLiteral("Vocabulary"));
    setFixedSize(800, 600);
    setModal(true);

    Image1 = new platform::Picture(this);
    Image1->setGeometry(rect());
    connect(Image1, &platform::Picture::OnClick, this, &TForm4::GrajBiezacy);
    Image1->setAccessibleName(QStringLiteral("Odtwórz nagranie"));
    i_poz_typ = new platform::Picture(this);
    i_poz_typ->move(naglowek.topLeft());
    i_poz_typ->setAutoSize(true);
    i_poz_typ->setTransparent(true);

    L_Slowko = new QLabel(this);
    L_Slowko->setGeometry(slowko);
    L_Slowko->setAlignment(Qt::AlignCenter);
    dxramka = new platform::PaintBox(this);
    dxramka->setGeometry(ramka);
    connect(dxramka, &platform::PaintBox::OnPaint, this, &TForm4::dxramkaPaint);

    L_Polecenie = new platform::Label(this);
    L_Polecenie->resize(polecenie);
    L_Polecenie->setFont(czcionka(QStringLiteral("Verdana"), 13, true));
    // Once the question is answered this label holds the verdict, and a click on it shows what the
    // learner answered, as F5 does.
    connect(L_Polecenie, &platform::Label::OnClick, this, [this] {
        if (Przebieg().Odpowiedziano)
            EkranyTrenera().Form6->Pokaz(Przebieg().OdpowiedzUcznia);
    });

    // Here k is the row on the screen, not the number of the option: rows are filled without gaps,
    // and L_OdpClick translates the row through OpcjaWiersza.
    for (int k = 1; k <= 4; ++k) {
        TMLabel *opcja = new TMLabel(this);
        opcja->resize(uklad_cwiczen::opcja);
        opcja->setCursor(Qt::PointingHandCursor);
        connect(opcja, &TMLabel::OnClick, this, [this, k] { L_OdpClick(k); });
        connect(opcja, &TMLabel::OnMouseEnter, this, [opcja] { kolor(*opcja, srebrny); });
        connect(opcja, &TMLabel::OnMouseLeave, this, [opcja] { kolor(*opcja, Qt::black); });
        L_Odp[size_t(k - 1)] = opcja;
        auto *znak = new platform::Picture(this);
        znak->setAutoSize(true);
        znak->setTransparent(true);
        znak->setCursor(Qt::PointingHandCursor);
        // The bullet chooses its option too.
        connect(znak, &platform::Picture::OnClick, this, [this, k] { L_OdpClick(k); });
        Wyr[size_t(k - 1)] = znak;
    }

    E_Wpisana = new QLineEdit(this);
    E_Wpisana->setGeometry(wpisana);
    E_Wpisana->setMaxLength(70);
    // The filter sees the keys before the line edit does, so Enter and the Ctrl+letter accents can
    // be taken out in eventFilter.
    E_Wpisana->installEventFilter(this);
    L_Poprawna = new QLabel(this);
    L_Poprawna->setGeometry(poprawna);
    L_Poprawna->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    L_Kom = new QLabel(this);
    L_Kom->setGeometry(komentarz);
    L_Kom->setWordWrap(true);
    L_Kom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Kom->setFont(czcionka(QStringLiteral("Verdana"), 13, true));
    // The comment's place lies over the lower options while they are asked: the mouse passes
    // through it to them (and to the background).
    L_Kom->setAttribute(Qt::WA_TransparentForMouseEvents);
    L_Poprawna->setAttribute(Qt::WA_TransparentForMouseEvents);
    L_Stat1 = new QLabel(this);
    L_Stat1->setGeometry(wynik);
    L_Stat1->setFont(czcionka(QStringLiteral("Verdana"), 9, true));

    B_OK = PrzyciskTrenera(this, dalej, QString());
    connect(B_OK, &TTransparentButton::OnClick, this, &TForm4::B_OKClick);
    TransparentButton1 = PrzyciskTrenera(this, glosnik, QString());
    connect(TransparentButton1, &TTransparentButton::OnClick, this, &TForm4::GrajBiezacy);
    TransparentButton2 = PrzyciskTrenera(this, mikrofon, QString());
    connect(TransparentButton2, &TTransparentButton::OnClick, this,
            &TForm4::TransparentButton2Click);

    Tlo_nagraj = new platform::Picture(this);
    Tlo_nagraj->setGeometry(panelNagrywania);
    Tlo_nagraj->setTransparent(true);
    K_Nagraj = new platform::Picture(this);
    K_Nagraj->move(nagraj);
    K_Nagraj->setAutoSize(true);
    K_Nagraj->setTransparent(true);
    K_Nagraj->setCursor(Qt::PointingHandCursor);
    K_Nagraj->setToolTip(QStringLiteral("Nagrywaj, trzymając wciśnięty lewy przycisk myszki"));
    // Recording lasts while the button is held: pressing starts it, and releasing or Timer1 ends
    // it.
    connect(K_Nagraj, &platform::Picture::OnMouseDown, this, &TForm4::K_NagrajMouseDown);
    connect(K_Nagraj, &platform::Picture::OnMouseUp, this, &TForm4::K_NagrajMouseUp);
    K_Play_Nagrane = new platform::Picture(this);
    K_Play_Nagrane->move(odtworz);
    K_Play_Nagrane->setAutoSize(true);
    K_Play_Nagrane->setTransparent(true);
    K_Play_Nagrane->setCursor(Qt::PointingHandCursor);
    connect(K_Play_Nagrane, &platform::Picture::OnClick, this, &TForm4::K_Play_NagraneClick);

    B_Zamknij = PrzyciskTrenera(this, zamknij, QStringLiteral("Koniec"));
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &QDialog::reject);

    // Limits the length of a recording. It fires once and is started anew with each recording.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(limitNagrania);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);
}

// The name without its extension, as the recorder takes it; the playing code adds ".Wav".
QString TForm4::PlikNagrania()
{
    return SciezkaTrenera(u"tmp1");
}

void TForm4::zaladujObrazki()
{
    UstawIkoneTrenera(*B_OK, ikonaDalej);
    UstawIkoneTrenera(*TransparentButton1, ikonaGlosnik);
    UstawIkoneTrenera(*TransparentButton2, ikonaMikrofon);
    UstawIkoneTrenera(*B_Zamknij, ikonaZamknij);
    // K_nag_a doubles as the mark that the pictures are loaded, so later runs skip this; if it
    // could not be loaded, the next run tries again.
    if (K_nag_a.isNull()) {
        K_nag_a = platform::loadBitmap(SciezkaTrenera(pliki_cwiczen::nagraj));
        K_nag_b = platform::loadBitmap(SciezkaTrenera(pliki_cwiczen::nagrajWcisniety));
        K_Play_Nagrane->setPicture(platform::loadBitmap(SciezkaTrenera(pliki_cwiczen::odtworz)));
        Tlo_nagraj->setPicture(platform::loadBitmap(SciezkaTrenera(pliki_cwiczen::tloNagrywania)));
        const QImage znacznik = platform::loadBitmap(SciezkaTrenera(pliki_cwiczen::znacznik));
        for (platform::Picture *z : Wyr)
            z->setPicture(znacznik);
    }
}

void TForm4::showEvent(QShowEvent *event)
{
    // The window system shows the screen again after it was minimised: the run goes on.
    if (m_trwa) {
        QDialog::showEvent(event);
        return;
    }
    m_trwa = true;
    zaladujObrazki();
    const QString naglowek = SciezkaTrenera(QString(u"Gfx_v\\" + Wybrana().KodDzialu + u".bmp"));
    if (QFileInfo(naglowek).isFile())
        i_poz_typ->loadFromFile(naglowek);
    // Fonts: the prompt, the options and the answer per drill type.
    const UstawieniaTrenera &t = Trener();
    L_Slowko->setFont(czcionka(t.CzcionkaJezyka, 15, true));
    for (TMLabel *opcja : L_Odp)
        opcja->setFont(czcionka(t.CzcionkaJezyka, 13, true));
    L_Poprawna->setFont(czcionka(t.CzcionkaJezyka, 13, true));
    E_Wpisana->setFont(czcionka(t.CzcionkaJezyka, 13, false));
    // Needs zaladujObrazki before it, which fills K_nag_a. It also undoes a pressed look left from
    // the last run.
    K_Nagraj->setPicture(K_nag_a);
    zamknijPanelNagrywania();

    // A draw of 7 gives "tla_v\tlo_7.bmp"; when that file cannot be loaded, the spare background
    // takes its place.
    const QString tlo =
        SciezkaTrenera(QStringLiteral("tla_v\\tlo_%1.bmp").arg(platform::randomInt(1, 18)));
    if (!Image1->loadFromFile(tlo)) {
        Image1->clear();
        Image1->loadFromFile(SciezkaTrenera(pliki_cwiczen::tloZapasowe));
    }
    // Resets the run before the first nastepne, which is queued below and comes after this
    // function has returned.
    RozpocznijPrzebieg();
    E_Wpisana->clear();
    m_wierszy = 0;
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
    // The first question comes once the screen is up (a list without entries ends at once).
    QTimer::singleShot(0, this, &TForm4::nastepne);
}

void TForm4::nastepne()
{
    // The queued first call may arrive after the screen has been closed; no question must be
    // fetched then.
    if (!isVisible())
        return;
    EkranyTrenera().Form6->zamknij();
    // No further question means the run is over: accept leads to done, which stores the result.
    if (NastepnePytanie())
        pokazPytanie();
    else
        accept();
}

void TForm4::uzupelnijLinieWyniku()
{
    L_Stat1->setText(LiniaWyniku());
}

// Shared by the measuring in pokazTekst and the drawing in dxramkaPaint. With different fonts the
// box height would no longer fit the text drawn in it.
QFont TForm4::CzcionkaZdania()
{
    return czcionka(QStringLiteral("Verdana"), 13, true);
}

// Shows a text either in the plain label or in the painted box, which breaks it into lines. In the
// drill types up to 9, 70 characters still go to the label and 71 to the box; the types above 9
// use the box for any length. The call also sets m_dolTekstu, so positions from ponizejTekstu must
// be worked out after it.
void TForm4::pokazTekst(const QString &tekst, bool podswietl, bool polski)
{
    using namespace uklad_cwiczen;
    L_Slowko->clear();
    TokenyZdania.clear();
    dxramka->hide();
    // Zero stands for "no box": only the box can push down what lies below it.
    m_dolTekstu = 0;
    if (tekst.size() > 70 || Przebieg().TypCwiczenia > 9) {
        // The "::" is needed because the member of the same name hides the function.
        TokenyZdania = ::TokenyZdania(tekst);
        Podswietl = podswietl;
        PolskiTekstZdania = polski;
        // The box takes every line of the sentence; what lies below it moves down.
        const int wysokosc =
            UlozZdanie(TokenyZdania, CzcionkaZdania(), ramka.width(), podswietl).wysokosc;
        // At least one pixel high even for an empty sentence, and at most ramkaMaks, where a
        // longer one is cut off.
        dxramka->setGeometry(ramka.x(), ramka.y(), ramka.width(),
                             std::clamp(wysokosc, 1, ramkaMaks));
        // QRect's bottom is the last row inside, so one is added: a box at 100 with height 40 has
        // its bottom at 139 and the first free row at 140.
        m_dolTekstu = dxramka->geometry().bottom() + 1;
        dxramka->show();
        dxramka->update();
    } else {
        L_Slowko->setText(tekst);
        L_Slowko->show();
    }
}

// Keeps the wanted height unless the box reaches too far down. If the box ended at 300 and the gap
// were 10, a wanted 250 would become 310 and a wanted 400 would stay.
int TForm4::ponizejTekstu(int gora) const
{
    return std::max(gora, m_dolTekstu + uklad_cwiczen::odstepPodTekstem);
}

// Also hides the play button, so it comes back only after a new recording long enough to be
// played.
void TForm4::zamknijPanelNagrywania()
{
    TransparentButton2->show();
    TransparentButton2->setEnabled(true);
    Tlo_nagraj->hide();
    K_Nagraj->hide();
    K_Play_Nagrane->hide();
}

void TForm4::pokazPytanie()
{
    using namespace uklad_cwiczen;
    const PrzebiegCwiczenia &p = Przebieg();
    L_Polecenie->clear();
    kolor(*L_Polecenie, Qt::black);
    L_Polecenie->show();
    L_Poprawna->hide();
    B_OK->hide();
    dxramka->hide();
    dxramka->move(ramka.x(), ramka.y());
    zamknijPanelNagrywania();
    uzupelnijLinieWyniku();

    L_Slowko->show();
    L_Polecenie->setText(p.Polecenie);
    const bool polskiePytanie = p.TypCwiczenia == WpisywanieTlumaczenia;
    // ZdaniaWybor asks its sentence without highlighting; pokazOdpowiedz shows the whole sentence
    // with it. The texts to be translated in the typing drill are marked as Polish.
    pokazTekst(p.Pytanie, p.TypCwiczenia != ZdaniaWybor, polskiePytanie);
    const int gora = ponizejTekstu(polecenieGora);
    L_Polecenie->move(polecenieLewa, gora);

    // The options with a text, one a row from the top; an option without a text is no choice.
    const bool wybor = p.TypCwiczenia != WpisywanieTlumaczenia;
    // m_opcjaWiersza maps rows to option numbers. With texts in options 1, 3 and 4 the rows 1, 2,
    // 3 hold 1, 3, 4, so a click on the second row chooses option 3. In the typing drill no row is
    // filled.
    m_wierszy = 0;
    for (int k = 1; k <= 4; ++k)
        if (wybor && !p.Opcje[size_t(k - 1)].isEmpty())
            m_opcjaWiersza[size_t(m_wierszy++)] = k;
    // Nothing to choose from (a sentence without its gap): one row lets the learner go on.
    if (wybor && m_wierszy == 0)
        m_opcjaWiersza[size_t(m_wierszy++)] = p.NumerPoprawnej;
    for (int w = 0; w < 4; ++w) {
        const int wiersz = gora + odstepyOpcji[w];
        TMLabel *opcja = L_Odp[size_t(w)];
        opcja->move(opcjeLewa, wiersz);
        Wyr[size_t(w)]->move(znacznikLewa, wiersz);
        const bool widoczna = w < m_wierszy;
        // Options are numbered from 1 and stored from 0. Rows past m_wierszy must not be looked
        // up, as their entries may be left from an earlier question.
        opcja->setText(widoczna ? p.Opcje[size_t(m_opcjaWiersza[size_t(w)] - 1)] : QString());
        // The bullet is read as the option it chooses.
        Wyr[size_t(w)]->setAccessibleName(opcja->text());
        // The row under the mouse lights up as the mouse comes to it.
        kolor(*opcja, widoczna && opcja->rect().contains(opcja->mapFromGlobal(QCursor::pos()))
                          ? srebrny
                          : QColor(Qt::black));
        opcja->setVisible(widoczna);
        Wyr[size_t(w)]->setVisible(widoczna);
    }
    L_Kom->clear();
    // Moves the typing box down by as much as the instruction was moved.
    E_Wpisana->move(wpisana.x(), wpisana.y() + gora - polecenieGora);
    E_Wpisana->setVisible(!wybor);
    if (!wybor) {
        B_OK->show();
        E_Wpisana->clear();
        E_Wpisana->setFocus();
    } else {
        // Keys go to the screen, which chooses by number; the hidden typing box keeps none.
        E_Wpisana->clearFocus();
        setFocus();
    }
    // This drill type plays its sound unasked; in the others the learner starts it with the button
    // or the background.
    if (p.TypCwiczenia == RozumienieTekstu)
        GrajPlik(p.DzwiekPrzed, false);
    TransparentButton1->setVisible(!p.DzwiekPrzed.isEmpty());
}

// Expects the answer to be judged already: verdict, correct text and comment are read from
// Przebieg(), where WybierzOpcje or SprawdzWpisane has had its turn.
void TForm4::pokazOdpowiedz()
{
    using namespace uklad_cwiczen;
    const PrzebiegCwiczenia &p = Przebieg();
    const _Haslo &h = Baza().BazaSlow[p.Haslo];
    zamknijPanelNagrywania();
    for (int k = 0; k < 4; ++k) {
        L_Odp[size_t(k)]->hide();
        Wyr[size_t(k)]->hide();
    }
    E_Wpisana->clearFocus();
    E_Wpisana->hide();
    // With the typing box gone, the screen itself must have the focus for Enter and F5 to reach
    // keyPressEvent.
    setFocus();
    L_Polecenie->hide();
    if (p.TypCwiczenia == ZdaniaWybor) {
        pokazTekst(h.Obcy, true, false);
    }
    // How far a tall sentence pushes the answer down, 0 when it leaves room. Worked out after
    // pokazTekst, since the full sentence may need another height than the question did.
    const int przesuniecie = ponizejTekstu(polecenieGoraOdpowiedzi) - polecenieGoraOdpowiedzi;
    L_Polecenie->move(polecenieLewa, polecenieGoraOdpowiedzi + przesuniecie);
    L_Poprawna->move(poprawna.x(), poprawna.y() + przesuniecie);
    // The comment gives up height so as to end above the Next button. With the comment at 400, a
    // shift of 30 and the button at 540, at most 110 pixels remain.
    L_Kom->setGeometry(komentarz.x(), komentarz.y() + przesuniecie, komentarz.width(),
                       std::min(komentarz.height(), dalej.y() - komentarz.y() - przesuniecie));
    L_Poprawna->setText(p.Poprawna);
    L_Polecenie->setText(p.Werdykt);
    kolor(*L_Polecenie, p.WerdyktBlad ? QColor(Qt::red) : turkus);
    uzupelnijLinieWyniku();
    L_Polecenie->show();
    L_Poprawna->show();
    B_OK->show();
    if (p.WerdyktBlad)
        GrajPlik(SciezkaTrenera(pliki_cwiczen::zla), true);
    L_Kom->setText(linieKomentarza(p.Komentarz));
    // The answer's sound starts by itself only when the question had none; otherwise the speaker
    // button, the background or a recording brings it up.
    if (p.DzwiekPrzed.isEmpty())
        GrajPlik(p.DzwiekPo, false);
    TransparentButton1->setVisible(!p.DzwiekPo.isEmpty());
}

void TForm4::dxramkaPaint(QPainter &painter)
{
    const QFont f = CzcionkaZdania();
    // Laid out again at each repaint from the same tokens, font, width and highlighting as in
    // pokazTekst, so the lines fall where they were measured.
    const UkladZdania uklad = UlozZdanie(TokenyZdania, f, dxramka->width(), Podswietl);
    painter.setFont(f);
    const int ascent = QFontMetrics(f).ascent();
    for (const ElementZdania &e : uklad.elementy) {
        painter.setPen(e.niebieski ? QColor(Qt::blue) : QColor(Qt::black));
        // drawText takes the baseline while pozycja is the top of the element, hence the added
        // ascent.
        painter.drawText(e.pozycja + QPoint(0, ascent), e.tekst);
    }
}

// Gives 0 for a row that is not in use: with three rows filled, row 4 yields 0 and L_OdpClick
// ignores it.
int TForm4::OpcjaWiersza(int wiersz) const
{
    return wiersz >= 1 && wiersz <= m_wierszy ? m_opcjaWiersza[size_t(wiersz - 1)] : 0;
}

// Labels, bullets and number keys all choose through here. A second choice for the same question
// is dropped, so it is judged once.
void TForm4::L_OdpClick(int wiersz)
{
    const PrzebiegCwiczenia &p = Przebieg();
    const int k = OpcjaWiersza(wiersz);
    if (p.Odpowiedziano || k == 0 || !isVisible())
        return;
    WybierzOpcje(k);
    pokazOdpowiedz();
}

// One button with two tasks: before the answer it submits the typed text, afterwards it goes on to
// the next question. In the choice drills it does nothing until an option is chosen.
void TForm4::B_OKClick()
{
    if (!Przebieg().Odpowiedziano) {
        if (Przebieg().TypCwiczenia == WpisywanieTlumaczenia) {
            const QString tekst = E_Wpisana->text();
            E_Wpisana->clear();
            SprawdzWpisane(tekst);
            pokazOdpowiedz();
        }
        return;
    }
    nastepne();
}

void TForm4::GrajBiezacy()
{
    const PrzebiegCwiczenia &p = Przebieg();
    // The background can be clicked even when the speaker button is hidden for want of a sound, so
    // the name passed on may be empty.
    GrajPlik(p.Odpowiedziano ? p.DzwiekPo : p.DzwiekPrzed, false);
}

void TForm4::TransparentButton2Click()
{
    if (!Tlo_nagraj->isHidden())
        return;
    TransparentButton2->hide();
    Tlo_nagraj->show();
    K_Nagraj->show();
}

void TForm4::K_NagrajMouseDown(Qt::MouseButton przycisk, int, int)
{
    // K_Play_NagraneClick disables the picture while it plays, and a press in that time must not
    // start a recording.
    if (przycisk != Qt::LeftButton || !K_Nagraj->isEnabled())
        return;
    K_Nagraj->setPicture(K_nag_b);
    // The player may still hold the last recording open, the same file the recorder is about to
    // replace.
    EkranyTrenera().Form5->MediaPlayer1.close();
    Rejestrator.RozpocznijNagrywanie();
    Timer1->start(uklad_cwiczen::limitNagrania);
}

void TForm4::K_NagrajMouseUp(Qt::MouseButton, int x, int y)
{
    // A release outside the picture is not taken as the end; the recording then runs until Timer1
    // stops it.
    if (K_Nagraj->rect().contains(x, y))
        koniecNagrywania();
}

void TForm4::Timer1Timer()
{
    koniecNagrywania();
}

void TForm4::koniecNagrywania()
{
    // The release and the timer may both arrive for one recording; the first ends it and the other
    // finds nothing to do.
    if (!Rejestrator.Nagrywa())
        return;
    Timer1->stop();
    K_Nagraj->setPicture(K_nag_a);
    const RejestratorGlosu::Zapis zapis = Rejestrator.ZatrzymajIZapisz(PlikNagrania());
    if (zapis == RejestratorGlosu::Zapis::Blad || zapis == RejestratorGlosu::Zapis::NieNagrywa)
        return;  // the recorder has shown its error
    // A release before any sound came counts as a recording of no length.
    platform::MediaPlayer &odtwarzacz = EkranyTrenera().Form5->MediaPlayer1;
    const QString plik = PlikNagrania() + QStringLiteral(".Wav");
    // The length is asked only of a recording that was saved and could be opened; otherwise it is
    // 0 and the hint below appears.
    const qint64 dlugosc = zapis == RejestratorGlosu::Zapis::Zapisano && odtwarzacz.open(plik)
                               ? odtwarzacz.length()
                               : 0;
    // A length of 200 is accepted and played back at once, 199 brings the hint to keep the button
    // pressed.
    if (dlugosc >= 200) {
        K_Play_Nagrane->show();
        K_Play_NagraneClick();
    } else {
        // The file was opened above to measure it, so it is released here before the message.
        odtwarzacz.close();
        PokazKomunikatTrenera(QStringLiteral(
            "W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!"));
    }
}

void TForm4::K_Play_NagraneClick()
{
    const PrzebiegCwiczenia &p = Przebieg();
    K_Nagraj->setEnabled(false);
    // The learner's recording comes first, then the model to compare it with: the question's sound
    // before the answer, the answer's sound after it.
    GrajPlik(PlikNagrania() + QStringLiteral(".Wav"), true);
    GrajPlik(p.Odpowiedziano ? p.DzwiekPo : p.DzwiekPrzed, false);
    K_Nagraj->setEnabled(true);
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    const PrzebiegCwiczenia &p = Przebieg();
    const int klawisz = event->key();
    if (klawisz == Qt::Key_Escape) {
        reject();
        return;
    }
    if (klawisz == Qt::Key_F5) {
        if (p.Odpowiedziano)
            EkranyTrenera().Form6->Pokaz(p.OdpowiedzUcznia);
        return;
    }
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        if (B_OK->isVisible())
            B_OKClick();
        // Enter ends here even when the button is hidden, so that QDialog does not press a default
        // button with it.
        return;
    }
    if (klawisz >= Qt::Key_1 && klawisz <= Qt::Key_4 && !p.Odpowiedziano) {
        // Key_3 - Key_1 + 1 gives row 3. Rows not in use are sorted out in L_OdpClick.
        L_OdpClick(klawisz - Qt::Key_1 + 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm4::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == E_Wpisana && event->type() == QEvent::KeyPress) {
        auto *klawisz = static_cast<QKeyEvent *>(event);
        if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) {
            if (B_OK->isVisible())
                B_OKClick();
            // Enter is consumed here. Passed on, it would reach keyPressEvent as well and call
            // B_OKClick a second time, which would skip the answer just shown.
            return true;
        }
        const Qt::KeyboardModifiers m = klawisz->modifiers();
        // Windows reports AltGr as Ctrl with Alt; leaving Alt out keeps the Polish letters typed
        // with AltGr working.
        if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) {
            const QChar znak =
                ZnakAkcentowany(Trener().Jezyk, klawisz->key(), m & Qt::ShiftModifier);
            // Ctrl with a letter that has no accent in this language goes on to the line edit, so
            // its shortcuts work there. In language 2, Ctrl+O inserts ö and Ctrl+Shift+O inserts
            // Ö.
            if (!znak.isNull()) {
                E_Wpisana->insert(znak);
                return true;
            }
        }
    }
    return QDialog::eventFilter(obiekt, event);
}

// Accepting and rejecting both end here, so a run broken off keeps its result like a finished one.
void TForm4::done(int wynik)
{
    // Cleared first, so that the next show event starts a new run.
    m_trwa = false;
    if (Rejestrator.Nagrywa())
        koniecNagrywania();
    Timer1->stop();
    EkranyTrenera().Form6->hide();
    const PrzebiegCwiczenia &p = Przebieg();
    L_Poprawna->clear();
    const int odpowiedzi = p.LiczbaDobrych + p.LiczbaBlednych;
    QDialog::done(wynik);
    // Comes after QDialog::done, when the screen is already closed. The limits differ: three
    // answers are needed for the announcement, two for storing the result, so a run of two is
    // stored without being announced.
    if (Trener().PokazWynik && odpowiedzi > 2)
        OglosWynik(p.LiczbaDobrych, p.LiczbaBlednych);
    // A list of the main screen keeps its result; the reviews of the day are no such list (their
    // answers went to the review schedule one by one).
    if (odpowiedzi > 1 && !Wybrana().KluczListy.isEmpty())
        ZapiszWynik(Wybrana().KluczListy, p.WynikProcent, QDate::currentDate(), p.TypCwiczenia);
    // Lets go of the large background picture; showEvent loads another for the next run.
    Image1->clear();
}

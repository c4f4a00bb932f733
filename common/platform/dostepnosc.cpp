/*
 * Lets a screen reader and the keyboard use controls that paint themselves. PrzygotujDostepnosc
 * installs a factory, which wraps a widget that is also a Dostepny in an accessible interface, and
 * an event filter on the application, which watches window shows, focus changes and Tab. The
 * interfaces hold no text of their own: they ask the Dostepny for its name, role and Elementy()
 * when queried, so answers follow the control's present state. On the keyboard side the filter
 * sets klawiszTab before the control sees its focus event; FokusZKlawiatury reads it there, and
 * m_fokusWidoczny then decides whether the mark is drawn and whether Enter or Space clicks.
 */
#include "common/platform/dostepnosc.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// The dynamic property that marks a window as an alert: OglaszajJakoAlert sets it, the factory and
// the event filter read it.
const char *const WlasciwoscAlertu = "orl_alert";
// Set by the event filter and cleared by a zero timer, so it holds until control returns to the
// event loop. It tells a focus change made by the key from code that merely passes a Tab reason to
// setFocus.
bool klawiszTab = false;  // a Tab or Shift+Tab is being handled

// The label's text as it reads on screen, with runs of white space folded into one space. Rich
// text goes through a document to lose its tags: "<b>Tak</b><br>Nie" becomes "Tak Nie".
QString tekstEtykiety(const QLabel &etykieta)
{
    const QString tekst = etykieta.text();
    if (etykieta.textFormat() == Qt::PlainText ||
        (etykieta.textFormat() == Qt::AutoText && !Qt::mightBeRichText(tekst)))
        return tekst.simplified();
    QTextDocument dokument;
    dokument.setHtml(tekst);
    return dokument.toPlainText().simplified();
}

class DostepnaKontrolka;

// One painted part of a control (a question, an option, a gap, a dialogue line): a child of the
// control's interface without an object of its own.
class MalowanyElement : public QAccessibleInterface {
public:
    MalowanyElement(QWidget *kontrolka, Dostepny *dostepny, int indeks)
        : m_kontrolka(kontrolka), m_dostepny(dostepny), m_indeks(indeks)
    {
    }

    // The element list may shrink after this interface was handed out, so the index is checked at
    // each query. The widget must be tested first: m_dostepny is part of the same object and
    // dangles once the widget is gone.
    bool isValid() const override
    {
        return m_kontrolka && m_indeks < int(m_dostepny->Elementy().size());
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_kontrolka ? m_kontrolka->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_kontrolka ? QAccessible::queryAccessibleInterface(m_kontrolka.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return m_dostepny->Elementy()[size_t(m_indeks)].tekst;
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Elements keep their place in the control's coordinates, while accessibility asks for
        // screen coordinates; the size needs no change.
        const QRect r = m_dostepny->Elementy()[size_t(m_indeks)].miejsce;
        return QRect(m_kontrolka->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return isValid() ? m_dostepny->Elementy()[size_t(m_indeks)].rola
                         : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_kontrolka || !m_kontrolka->isVisible())
            s.invisible = true;
        if (isValid()) {
            const Dostepny::Element &e = m_dostepny->Elementy()[size_t(m_indeks)];
            s.checkable = e.zaznaczalny;
            s.checked = e.zaznaczalny && e.zaznaczony;
            // A part counts as focused while it is the one pointed at and the control itself has
            // the focus, because a painted part cannot hold Qt's focus.
            s.focused = e.wskazany && m_kontrolka->hasFocus();
        }
        return s;
    }

private:
    // Becomes null when the widget is destroyed, and so also guards the raw pointer below.
    QPointer<QWidget> m_kontrolka;
    Dostepny *m_dostepny;
    int m_indeks;
};

// The interface of a whole control. Its children are numbered with the real child widgets first
// and the painted elements after them; child(), indexOfChild(), childAt() and OglosWskazanyElement
// all rely on that order.
class DostepnaKontrolka : public QAccessibleWidget {
public:
    DostepnaKontrolka(QWidget *widzet, Dostepny *dostepny)
        : QAccessibleWidget(widzet, dostepny->RolaDostepna()), m_dostepny(dostepny)
    {
    }
    ~DostepnaKontrolka() override { zwolnijElementy(); }

    // Asked anew each time, since the role handed to the base at construction goes stale when a
    // click handler is connected or a check state is set later.
    QAccessible::Role role() const override { return m_dostepny->RolaDostepna(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_dostepny->NazwaDostepna();
        // The base falls back to the tool tip for an empty description. Where the tool tip already
        // serves as the name, that would have it read twice.
        if (t == QAccessible::Description && widget()->toolTip() == m_dostepny->NazwaDostepna())
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (m_dostepny->Zaznaczalny()) {
            s.checkable = true;
            s.checked = m_dostepny->Zaznaczony();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList nazwy = QAccessibleWidget::actionNames();
        // Put first, as the control's main action. A disabled or unclickable control offers no
        // such action, and doAction checks the same conditions again because the state may have
        // changed in between.
        if (m_dostepny->Klikalny() && widget()->isEnabled()) {
            nazwy.prepend(m_dostepny->Zaznaczalny() ? toggleAction() : pressAction());
        }
        return nazwy;
    }
    void doAction(const QString &nazwa) override
    {
        if ((nazwa == pressAction() || nazwa == toggleAction()) && m_dostepny->Klikalny() &&
            widget()->isEnabled()) {
            m_dostepny->Nacisnij();
            return;
        }
        QAccessibleWidget::doAction(nazwa);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(m_dostepny->Elementy().size());
    }
    // Interfaces for the elements are made on first request, and the gaps before the requested one
    // are filled so that the position in m_elementy equals the element's number. With 2 child
    // widgets and 3 elements, index 3 gives e = 1 and creates elements 0 and 1. Entries stay when
    // the list shrinks; they report themselves invalid until it grows again.
    QAccessibleInterface *child(int indeks) const override
    {
        const int widzety = QAccessibleWidget::childCount();
        if (indeks < widzety)
            return QAccessibleWidget::child(indeks);
        const int e = indeks - widzety;
        if (e < 0 || e >= int(m_dostepny->Elementy().size()))
            return nullptr;
        while (int(m_elementy.size()) <= e) {
            auto *element = new MalowanyElement(widget(), m_dostepny, int(m_elementy.size()));
            m_elementy.push_back(QAccessible::registerAccessibleInterface(element));
        }
        return QAccessible::accessibleInterface(m_elementy[size_t(e)]);
    }
    // Finds the elements child() has already made; other interfaces are left to the base class,
    // which knows the child widgets.
    int indexOfChild(const QAccessibleInterface *dziecko) const override
    {
        const int widzety = QAccessibleWidget::childCount();
        for (size_t i = 0; i < m_elementy.size(); ++i)
            if (QAccessible::accessibleInterface(m_elementy[i]) == dziecko)
                return widzety + int(i);
        return QAccessibleWidget::indexOfChild(dziecko);
    }
    // Takes screen coordinates. Painted elements are tried before child widgets, and where two
    // elements overlap the earlier one wins.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint punkt = widget()->mapFromGlobal(QPoint(x, y));
        const auto &elementy = m_dostepny->Elementy();
        for (size_t i = 0; i < elementy.size(); ++i)
            if (elementy[i].miejsce.contains(punkt))
                return child(QAccessibleWidget::childCount() + int(i));
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // Registering an interface hands it to QAccessible's cache, which keeps it until it is deleted
    // by id. Without this the elements would outlive their control's interface.
    void zwolnijElementy()
    {
        for (QAccessible::Id id : m_elementy)
            QAccessible::deleteAccessibleInterface(id);
        m_elementy.clear();
    }

    Dostepny *m_dostepny;
    // Mutable because child() is const yet fills it on demand.
    mutable std::vector<QAccessible::Id> m_elementy;
};

// A window read as an alert: named by what its labels say, unless it has a name of its own.
class OknoAlertu : public QAccessibleWidget {
public:
    explicit OknoAlertu(QWidget *okno) : QAccessibleWidget(okno, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        QStringList teksty;
        // Visibility is judged relative to the window, so the labels count even while the window
        // itself is not shown yet, and those hidden on purpose are left out.
        for (const QLabel *etykieta : widget()->findChildren<QLabel *>())
            if (etykieta->isVisibleTo(widget()))
                if (const QString tekst = tekstEtykiety(*etykieta); !tekst.isEmpty())
                    teksty << tekst;
        return teksty.isEmpty() ? QAccessibleWidget::text(t) : teksty.join(QLatin1Char(' '));
    }
};

// Returning null leaves the object to Qt's other factories, so ordinary widgets keep their
// standard interfaces. The cast from QObject to Dostepny goes sideways between two bases of one
// object, hence dynamic_cast.
QAccessibleInterface *fabryka(const QString &, QObject *obiekt)
{
    auto *widzet = qobject_cast<QWidget *>(obiekt);
    if (!widzet)
        return nullptr;
    if (auto *dostepny = dynamic_cast<Dostepny *>(obiekt))
        return new DostepnaKontrolka(widzet, dostepny);
    if (widzet->isWindow() && widzet->property(WlasciwoscAlertu).toBool())
        return new OknoAlertu(widzet);
    return nullptr;
}

// Tells whether a box takes Tab as a character to type: it must be editable and not set to pass
// Tab on as a focus change.
bool przyjmujeTab(const QWidget *w)
{
    if (const auto *edycja = qobject_cast<const QTextEdit *>(w))
        return !edycja->tabChangesFocus() && !edycja->isReadOnly();
    if (const auto *edycja = qobject_cast<const QPlainTextEdit *>(w))
        return !edycja->tabChangesFocus() && !edycja->isReadOnly();
    return false;
}

// The control the focus fell to without the keyboard or the mouse putting it there (its screen
// came to the front, or the control that had it hid), as long as it holds it. A box to type in
// shows its caret, so the focus there is always seen.
QPointer<QWidget> fokusBezZnaku;

// Runs at each focus-in the filter sees, so the pointer is either set to the new holder or
// cleared, and never keeps naming an earlier one. PierwszyTab compares it with the present focus.
void ZapamietajFokus(QWidget *w, Qt::FocusReason powod)
{
    const bool pole = qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
                      qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w);
    const bool widoczny = pole || FokusZKlawiatury(powod) || powod == Qt::MouseFocusReason;
    fokusBezZnaku = widoczny ? nullptr : w;
}

// Puts a window's controls in reading order for Tab and Shift+Tab when the key comes, and announces
// the alert windows when they show.
class StrazDostepnosci : public QObject {
public:
    using QObject::QObject;

protected:
    // Watches without consuming: false is returned on every path, so the widget still gets the
    // event. The isWidgetType() checks protect the static casts, as windows and other objects pass
    // through here too.
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Show && obiekt->isWidgetType()) {
            auto *okno = static_cast<QWidget *>(obiekt);
            // A window that waits for an answer (the score window, a message) takes the keys
            // itself: with no window manager nothing else hands them to it, and the window
            // behind it no longer takes them.
            if (okno->isWindow() && okno->isModal())
                okno->activateWindow();
            if (okno->property(WlasciwoscAlertu).toBool()) {
                QAccessibleEvent alert(obiekt, QAccessible::Alert);
                QAccessible::updateAccessibility(&alert);
            }
            return false;
        }
        if (zdarzenie->type() == QEvent::FocusIn && obiekt->isWidgetType())
            ZapamietajFokus(static_cast<QWidget *>(obiekt),
                            static_cast<QFocusEvent *>(zdarzenie)->reason());
        if (zdarzenie->type() != QEvent::KeyPress || !obiekt->isWidgetType())
            return false;
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift. Tab with other modifiers,
        // such as Ctrl+Tab, is left alone.
        const bool wstecz = klawisz->key() == Qt::Key_Backtab ||
                            (klawisz->key() == Qt::Key_Tab &&
                             klawisz->modifiers() == Qt::ShiftModifier);
        if (!wstecz && !(klawisz->key() == Qt::Key_Tab && klawisz->modifiers() == Qt::NoModifier))
            return false;
        // An ignored key press travels up through the parents and can pass here several times; the
        // check keeps it to one timer. Qt moves the focus while the key is being handled, before
        // the timer can fire.
        if (!klawiszTab) {
            klawiszTab = true;
            QTimer::singleShot(0, [] { klawiszTab = false; });
        }
        // The window's own way of Tab (a screen that moves over its gaps) still comes first:
        // only the order Qt follows when the control passes Tab on is set here.
        auto *widzet = static_cast<QWidget *>(obiekt);
        QWidget *fokus = QApplication::focusWidget();
        // Goes on for the focused widget itself, or when nothing has the focus. This skips the
        // repeats at the parents, and a text box that types the tab keeps the focus.
        if ((fokus && fokus != widzet) || (fokus && przyjmujeTab(fokus)))
            return false;
        // Worked out again at each Tab, since controls move, hide and become disabled. Neighbours
        // are linked in pairs from the front, so A, B, C needs A-B and then B-C; a list of one or
        // none links nothing.
        const std::vector<QWidget *> kolejnosc = KolejnoscTab(widzet->window());
        for (size_t i = 1; i < kolejnosc.size(); ++i)
            QWidget::setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
        return false;
    }

};

}  // namespace

// The first non-empty of the accessible name, the tool tip and, for a label, its text. An empty
// result means a control with nothing to announce.
QString Dostepny::NazwaDostepna() const
{
    const QWidget *w = widzet();
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (!w->toolTip().isEmpty())
        return w->toolTip();
    if (const auto *etykieta = qobject_cast<const QLabel *>(w))
        return tekstEtykiety(*etykieta);
    return {};
}

// An explicit role wins. The order of the rest matters: a checkable control is usually clickable
// too and must read as a check box, and a clickable label as a button rather than as plain text.
QAccessible::Role Dostepny::RolaDostepna() const
{
    if (m_rola)
        return *m_rola;
    if (Zaznaczalny())
        return QAccessible::CheckBox;
    if (m_klikalny)
        return QAccessible::Button;
    if (qobject_cast<const QLabel *>(widzet()))
        return QAccessible::StaticText;
    return m_elementy.empty() ? QAccessible::Graphic : QAccessible::Client;
}

void Dostepny::UstawZaznaczenie(bool zaznaczony)
{
    // The first call counts as a change even with false, because it turns the control into a
    // checkable one.
    const bool zmiana = !m_zaznaczalny || m_zaznaczony != zaznaczony;
    m_zaznaczalny = true;
    m_zaznaczony = zaznaczony;
    if (!zmiana || !QAccessible::isActive())
        return;
    QAccessible::State stan;
    // In a change event this flag names which state changed, not its new value. The reader fetches
    // the value through state(), so the fields above must be set before the event goes out.
    stan.checked = true;
    QAccessibleStateChangeEvent zdarzenie(widzet(), stan);
    QAccessible::updateAccessibility(&zdarzenie);
}

void OglosWskazanyElement(QWidget *kontrolka, int indeks)
{
    auto *dostepny = dynamic_cast<Dostepny *>(kontrolka);
    if (!dostepny || !QAccessible::isActive() || indeks < 0 ||
        indeks >= int(dostepny->Elementy().size()))
        return;
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(kontrolka);
    if (!i)
        return;
    // The child count covers widgets and elements together, so taking the elements off leaves the
    // offset of the first one. With 7 children of which 5 are elements, element 3 is child 2 + 3 =
    // 5.
    const int widzety = i->childCount() - int(dostepny->Elementy().size());
    QAccessibleEvent zdarzenie(kontrolka, QAccessible::Focus);
    zdarzenie.setChild(widzety + indeks);
    QAccessible::updateAccessibility(&zdarzenie);
}

void Dostepny::oznaczKlikalny()
{
    m_klikalny = true;
    QWidget *w = widzet();
    // A control with a focus policy of its own keeps it. TabFocus lets the keyboard in while a
    // mouse click leaves the focus where it is.
    if (w->focusPolicy() == Qt::NoFocus)
        w->setFocusPolicy(Qt::TabFocus);
}

void Dostepny::odznaczKlikalny()
{
    m_klikalny = false;
    QWidget *w = widzet();
    // Undoes exactly the policy oznaczKlikalny sets; a wider one, such as StrongFocus, stays.
    if (w->focusPolicy() == Qt::TabFocus)
        w->setFocusPolicy(Qt::NoFocus);
}

void Dostepny::fokusWszedl(const QFocusEvent &event)
{
    const Qt::FocusReason powod = event.reason();
    QWidget *w = widzet();
    // Back in its window, the control keeps the focus the keyboard gave it before.
    if (FokusZKlawiatury(powod) || (powod == Qt::ActiveWindowFocusReason && m_fokusWidoczny)) {
        m_fokusWidoczny = true;
        w->update();
        return;
    }
    // Focus that came any other way is given straight back, so the control shows no mark and keys
    // go to its screen.
    m_fokusWidoczny = false;
    w->clearFocus();
}

void Dostepny::fokusWyszedl(const QFocusEvent &event)
{
    // Losing the focus because the window went inactive keeps the flag, which fokusWszedl needs to
    // restore the mark on return.
    if (event.reason() != Qt::ActiveWindowFocusReason)
        m_fokusWidoczny = false;
    widzet()->update();
}

// Returns true when the key was used up, and Control::keyPressEvent then skips the base class. The
// keypad modifier is masked out so that the keypad's Enter works like the main one.
bool Dostepny::klawiszNaciska(QKeyEvent &event)
{
    const int key = event.key();
    if (!m_fokusWidoczny || !m_klikalny || !widzet()->isEnabled() ||
        (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    event.accept();
    // Repeats of a held key are swallowed without a click, so holding Enter presses once.
    if (!event.isAutoRepeat())
        Nacisnij();
    return true;
}

void Dostepny::rysujFokus(QPainter &painter)
{
    if (m_fokusWidoczny && widzet()->hasFocus())
        RysujZnakFokusu(painter, widzet()->rect());
}

// A shortcut is proof enough of the keyboard. The Tab reasons count only while a Tab key is being
// handled, since code can pass them as well.
bool FokusZKlawiatury(Qt::FocusReason powod)
{
    if (powod == Qt::ShortcutFocusReason)
        return true;
    return klawiszTab && (powod == Qt::TabFocusReason || powod == Qt::BacktabFocusReason);
}

void RysujZnakFokusu(QPainter &painter, const QRect &obszar)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Leaves room for the 2-pixel pen, which straddles the outline: a 100x40 area gives a 97x37
    // rectangle, drawn 99x39, so nothing is cut off at the edges.
    const QRect r = obszar.adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(r);
    // Dashes as long as the gaps, with flat ends: long dashes with square ends left a small mark
    // on a white panel all but white.
    QPen kreski(Qt::white, 2, Qt::SolidLine, Qt::FlatCap);
    // Dash lengths are in pen widths, so this means 2 pixels white and 2 pixels of the black
    // below, visible on light and dark grounds alike.
    kreski.setDashPattern({1, 1});
    painter.setPen(kreski);
    painter.drawRect(r);
    painter.restore();
}

void RysujZnakPodniesienia(QPainter &painter, const QRect &obszar)
{
    painter.save();
    // The fill is translucent and lets what lies beneath show through, so the part has to be
    // painted before this is called.
    painter.fillRect(obszar, QColor(255, 170, 0, 70));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(230, 120, 0), 1));
    // A 1-pixel outline is drawn one pixel wider and higher than its rectangle; the cut keeps it
    // inside the area.
    painter.drawRect(obszar.adjusted(0, 0, -1, -1));
    painter.restore();
}

// May be called any number of times; every Control constructor does so. The factory goes in once
// per process. The filter needs an application object, so without one it waits for a later call,
// and as a child of the application it dies with it, after which the null pointer lets a new one
// be installed.
void PrzygotujDostepnosc()
{
    static bool fabrykaGotowa = false;
    if (!fabrykaGotowa) {
        QAccessible::installFactory(fabryka);
        fabrykaGotowa = true;
    }
    static QPointer<QObject> straz;
    if (!straz && qApp) {
        straz = new StrazDostepnosci(qApp);
        qApp->installEventFilter(straz);
    }
}

// Call it before the window is shown: the filter reads the property at the show event, and that is
// when the alert is announced.
void OglaszajJakoAlert(QWidget *okno)
{
    PrzygotujDostepnosc();
    okno->setProperty(WlasciwoscAlertu, true);
}

// Joins painted words into lines. Words whose top equals that of the last line extend it, so the
// words must come in reading order: "Ala" and "ma" at top 10 and "kota" at top 30 give "Ala ma"
// and "kota". Blank words and those with a negative top are skipped.
std::vector<Dostepny::Element> WierszeSlow(const std::vector<SlowoMalowane> &slowa)
{
    std::vector<Dostepny::Element> wiersze;
    for (const SlowoMalowane &slowo : slowa) {
        const QString tekst = slowo.tekst.simplified();
        if (slowo.miejsce.top() < 0 || tekst.isEmpty())
            continue;
        if (wiersze.empty() || wiersze.back().miejsce.top() != slowo.miejsce.top()) {
            wiersze.push_back({slowo.miejsce, tekst});
            continue;
        }
        wiersze.back().miejsce |= slowo.miejsce;
        wiersze.back().tekst += u' ' + tekst;
    }
    return wiersze;
}

std::vector<QWidget *> KolejnoscTab(QWidget *okno)
{
    std::vector<std::pair<QRect, QWidget *>> kontrolki;
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        // The search also reaches into child windows, whose controls belong to their own Tab
        // order. A control with a focus proxy is passed over because its focus would land on the
        // proxy.
        if (w->window() != okno || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() ||
            !w->isEnabled() || w->focusProxy())
            continue;
        kontrolki.emplace_back(QRect(w->mapTo(okno, QPoint(0, 0)), w->size()), w);
    }
    std::stable_sort(kontrolki.begin(), kontrolki.end(),
                     [](const auto &a, const auto &b) { return a.first.top() < b.first.top(); });
    // A line holds the controls that begin above the middle of its first control.
    std::vector<QWidget *> kolejnosc;
    for (size_t poczatek = 0; poczatek < kontrolki.size();) {
        const QRect &pierwszy = kontrolki[poczatek].first;
        // For a first control at top 100 and 40 high the limit is 120: a neighbour at 115 joins
        // the line, one at 120 starts the next. The minimum of 1 keeps controls of equal top
        // together even when the first has hardly any height. It must be computed before the sort
        // below, which moves the entries that pierwszy refers to.
        const int granica = pierwszy.top() + std::max(1, pierwszy.height() / 2);
        size_t koniec = poczatek + 1;
        while (koniec < kontrolki.size() && kontrolki[koniec].first.top() < granica)
            ++koniec;
        std::stable_sort(kontrolki.begin() + long(poczatek), kontrolki.begin() + long(koniec),
                         [](const auto &a, const auto &b) {
                             return a.first.left() < b.first.left();
                         });
        for (size_t i = poczatek; i < koniec; ++i)
            kolejnosc.push_back(kontrolki[i].second);
        poczatek = koniec;
    }
    return kolejnosc;
}

// Moves the focus to the first control, or to the last when dalej is false, if no control visibly
// holds it. False means nothing was done. Call it while the Tab key is being handled, otherwise
// FokusZKlawiatury rejects the reason and a Control drops the focus again.
bool PierwszyTab(QWidget *okno, bool dalej)
{
    QWidget *fokus = QApplication::focusWidget();
    // A control the focus merely fell to is treated as if nothing had the focus.
    if (fokus && fokus != fokusBezZnaku)
        return false;
    const std::vector<QWidget *> kolejnosc = KolejnoscTab(okno);
    if (kolejnosc.empty())
        return false;
    QWidget *cel = dalej ? kolejnosc.front() : kolejnosc.back();
    fokusBezZnaku = nullptr;
    // Taken again, so that the control learns the keyboard put the focus there.
    if (cel == fokus)
        cel->clearFocus();
    // Makes the styles of standard widgets draw their focus frames in this window, as after a Tab
    // handled by Qt.
    okno->setAttribute(Qt::WA_KeyboardFocusChange);
    cel->setFocus(dalej ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace platform

/*
 * Carries a word from a source widget to one of a list of places by keyboard, with a single mark
 * widget that stands on the current place and holds the focus. Podnies stores the source, the
 * places and the drop, then an event filter on the application steps the mark or ends the carry.
 * Both endings, upusc and Anuluj, go through zakoncz, and m_zrodlo being set is what means that a
 * word is carried. The rest stands focusable fields over painted words and loudspeakers, whose
 * presses run a stored function.
 */
#include "course/exercises/frame/klawisze_przeciagania.h"

#include "course/exercises/frame/klawisze_wyboru.h"

#include "common/widgets/etykieta_przeciagana.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A field or label shown as carried, or no more.
void oznaczPodniesione(QWidget *zrodlo, bool podniesione)
{
    // A source of another class is carried without a mark of its own.
    if (auto *etykieta = qobject_cast<TEtykietaPrzeciagana *>(zrodlo))
        etykieta->setPodniesiona(podniesione);
    else if (auto *pole = qobject_cast<TPoleKlawiatury *>(zrodlo))
        pole->setPodniesione(podniesione);
}

QString nazwaDostepna(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

bool przyjmujeTab(const QWidget *w)
{
    // The null test comes first, because callers pass a QPointer that empties when a drop destroys
    // the word.
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

TPoleKlawiatury::TPoleKlawiatury(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::PrzygotujDostepnosc();
}

void TPoleKlawiatury::Ustaw(const QRect &obszar, const QString &nazwa, QAccessible::Role rola)
{
    setGeometry(obszar);
    m_rola = rola;
    // The change is announced only when the name differs, so standing a field again with the same
    // name tells a screen reader nothing new.
    if (nazwa != m_nazwa) {
        m_nazwa = nazwa;
        QAccessibleEvent zmiana(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&zmiana);
    }
    update();
}

void TPoleKlawiatury::setNacisniecie(std::function<void()> nacisniecie)
{
    m_nacisniecie = std::move(nacisniecie);
    // An empty function also takes away the clickable state; UstawPola and zakoncz use this to
    // disarm a field they hide.
    if (m_nacisniecie)
        oznaczKlikalny();
    else
        odznaczKlikalny();
}

void TPoleKlawiatury::setPodniesione(bool podniesione)
{
    if (m_podniesione == podniesione)
        return;
    m_podniesione = podniesione;
    update();
}

void TPoleKlawiatury::Nacisnij()
{
    if (m_nacisniecie && isVisible())
        m_nacisniecie();
}

void TPoleKlawiatury::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_podniesione)
        platform::RysujZnakPodniesienia(painter, rect());
    rysujFokus(painter);
}

void TPoleKlawiatury::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    fokusWszedl(*event);
}

void TPoleKlawiatury::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    fokusWyszedl(*event);
}

void TPoleKlawiatury::keyPressEvent(QKeyEvent *event)
{
    // Keys that do not press go to QWidget, which ignores them, so the parent still gets a chance
    // at them.
    if (!klawiszNaciska(*event))
        QWidget::keyPressEvent(event);
}

namespace {
constexpr int MarginesPola = 3;
}

void UstawPola(std::vector<TPoleKlawiatury *> &pola, QWidget *plotno, const QList<QRect> &obszary,
               const QStringList &nazwy, QAccessible::Role rola,
               const std::function<void(int)> &nacisniecie)
{
    for (qsizetype k = 0; k < obszary.size(); ++k) {
        // The canvas is the parent and owns the fields; the vector only grows, and its fields are
        // used again for later texts.
        if (size_t(k) >= pola.size())
            pola.push_back(new TPoleKlawiatury(plotno));
        // A name list shorter than the areas leaves the remaining fields with an empty name, since
        // value(k) does not fail past the end.
        TPoleKlawiatury *pole = pola[size_t(k)];
        // A little larger than the word, so that the focus mark goes around it: inside, its
        // lines would cover a one-letter word.
        pole->Ustaw(obszary[k].adjusted(-MarginesPola, -MarginesPola, MarginesPola, MarginesPola),
                    nazwy.value(k), rola);
        pole->setNacisniecie([nacisniecie, k] { nacisniecie(int(k)); });
        pole->setPodniesione(false);
        pole->show();
        pole->raise();
    }
    // With five fields made and three words now, fields 3 and 4 hide and lose their press, but
    // stay for a longer text.
    for (size_t k = size_t(obszary.size()); k < pola.size(); ++k) {
        pola[k]->hide();
        pola[k]->setNacisniecie({});
    }
}

void TPolaGlosnikow::Ustaw(QWidget *plotno, const QList<QRect> &spoty,
                           const std::function<void(QPoint)> &klik)
{
    QList<QRect> obszary;
    QStringList nazwy;
    for (qsizetype k = 0; k < spoty.size(); ++k) {
        // Skipped loudspeakers still count in the numbering: with the first two scrolled away, the
        // next one is named with 3.
        if (!plotno->rect().intersects(spoty[k]))
            continue;
        obszary << spoty[k];
        nazwy << QStringLiteral("Głośnik %1").arg(k + 1);
    }
    // On this return the fields also keep the click function handed over when the loudspeakers
    // last moved.
    if (obszary == m_obszary && nazwy == m_nazwy)
        return;
    m_obszary = obszary;
    m_nazwy = nazwy;
    // The index here counts the shown loudspeakers, not all of spoty, so the function keeps its
    // own copy of the matching areas.
    UstawPola(m_pola, plotno, obszary, nazwy, QAccessible::Button,
              [klik, obszary](int k) { klik(obszary[k].center()); });
}

TKlawiszePrzeciagania::TKlawiszePrzeciagania(QWidget *ekran)
    : QObject(ekran), m_ekran(ekran), m_znak(new TPoleKlawiatury(ekran))
{
    m_znak->setObjectName(QStringLiteral("miejsce_upuszczenia"));
    m_znak->hide();
    m_znak->installEventFilter(this);
    // The screen is watched for its Hide event, the mark for its keys and focus.
    m_ekran->installEventFilter(this);
}

void TKlawiszePrzeciagania::Dodaj(TEtykietaPrzeciagana *etykieta, Miejsca miejsca)
{
    connect(etykieta, &TEtykietaPrzeciagana::OnPodniesienie, this,
            [this, etykieta, miejsca = std::move(miejsca)] {
                Podnies(etykieta, miejsca(), [this, etykieta](const MiejsceUpuszczenia &m) {
                    // Places are in the screen's coordinates, but the label's drag takes a point
                    // in those of its parent, so a label in a nested container needs the mapping.
                    // mapFrom requires the screen to be an ancestor of that container.
                    QWidget *rodzic = etykieta->parentWidget();
                    etykieta->PrzeciagnijDo(rodzic == m_ekran
                                                ? m.PunktUpuszczenia()
                                                : rodzic->mapFrom(m_ekran, m.PunktUpuszczenia()));
                });
            });
}

void TKlawiszePrzeciagania::Podnies(QWidget *zrodlo, std::vector<MiejsceUpuszczenia> miejsca,
                                    std::function<void(const MiejsceUpuszczenia &)> upuszczenie)
{
    // One word is carried at a time, so a second pick-up first puts the earlier word back.
    if (Niesie())
        Anuluj();
    if (miejsca.empty() || !zrodlo)
        return;
    const std::vector<QWidget *> kolejnosc = platform::KolejnoscTab(m_ekran->window());
    // The position is taken before the drop can change the order. A source missing from the order
    // gets the list's size, which upusc later limits to the last control.
    m_pozycjaZrodla = int(std::find(kolejnosc.begin(), kolejnosc.end(), zrodlo) - kolejnosc.begin());
    m_zrodlo = zrodlo;
    m_miejsca = std::move(miejsca);
    m_upusc = std::move(upuszczenie);
    m_biezace = 0;
    oznaczPodniesione(zrodlo, true);
    m_znak->setAccessibleDescription(QStringLiteral("Niesiony wyraz: %1").arg(nazwaDostepna(zrodlo)));
    m_znak->setNacisniecie([this] { upusc(); });
    // Filtering the whole application lets a mouse press on another widget end the carry too;
    // zakoncz removes this filter.
    qApp->installEventFilter(this);
    // The mark must be shown before it is given the focus, as a hidden widget cannot take it at
    // once.
    pokazBiezace();
    klawisze_wyboru::DajFokus(m_znak);
}

const MiejsceUpuszczenia *TKlawiszePrzeciagania::Biezace() const
{
    // The pointer leads into m_miejsca, so it must not be kept past the next pick-up, which
    // replaces the list.
    return Niesie() && m_biezace < m_miejsca.size() ? &m_miejsca[m_biezace] : nullptr;
}

void TKlawiszePrzeciagania::pokazBiezace()
{
    const MiejsceUpuszczenia &m = m_miejsca[m_biezace];
    m_znak->Ustaw(m.obszar.adjusted(-3, -3, 3, 3), m.nazwa, m.rola);
    m_znak->show();
    m_znak->raise();
    if (m_znak->hasFocus()) {
        // The same control stands on another place: a screen reader says the new one.
        QAccessibleEvent fokus(m_znak, QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
    }
}

void TKlawiszePrzeciagania::zakoncz()
{
    QWidget *zrodlo = m_zrodlo;
    // Cleared before the mark hides: hiding a focused mark sends FocusOut to the filter, which
    // would otherwise take it for a new cancel.
    m_zrodlo = nullptr;
    qApp->removeEventFilter(this);
    m_znak->setNacisniecie({});
    m_znak->hide();
    if (zrodlo)
        oznaczPodniesione(zrodlo, false);
}

void TKlawiszePrzeciagania::upusc()
{
    if (!Niesie())
        return;
    QPointer<QWidget> zrodlo = m_zrodlo;
    // The place is copied, the drop moved out and the carry ended before the drop runs, so the
    // screen's code may rebuild its words or start another pick-up without disturbing what is used
    // here.
    const MiejsceUpuszczenia miejsce = m_miejsca[m_biezace];
    const auto upuszczenie = std::move(m_upusc);
    zakoncz();
    upuszczenie(miejsce);
    // The keyboard goes on from the word, or from its turn in the reading order when it left.
    if (przyjmujeTab(zrodlo)) {
        klawisze_wyboru::DajFokus(zrodlo);
        return;
    }
    // The order is read again after the drop. If the word stood at 5 and three controls remain,
    // min(5, 2) picks the last; if it stood at 1, the control that moved up into 1 gets the focus.
    const std::vector<QWidget *> kolejnosc = platform::KolejnoscTab(m_ekran->window());
    if (!kolejnosc.empty() && m_ekran->isVisible())
        klawisze_wyboru::DajFokus(
            kolejnosc[std::min(size_t(m_pozycjaZrodla), kolejnosc.size() - 1)]);
}

void TKlawiszePrzeciagania::Anuluj()
{
    if (!Niesie())
        return;
    QPointer<QWidget> zrodlo = m_zrodlo;
    zakoncz();
    if (przyjmujeTab(zrodlo))
        klawisze_wyboru::DajFokus(zrodlo);
}

bool TKlawiszePrzeciagania::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Events of the mark and the screen can come twice, through the application's filter and their
    // own; after the first has ended the carry, the second stops here.
    if (!Niesie())
        return false;
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The mouse takes over: the carried word goes back first.
        Anuluj();
        // The press is not consumed, so it still reaches the widget under the mouse.
        return false;
    case QEvent::Hide:
        if (obiekt == m_ekran)
            Anuluj();
        return false;
    // Switching to another window or opening a popup keeps the word carried; losing the focus for
    // another reason cancels.
    case QEvent::FocusOut:
        if (obiekt == m_znak &&
            static_cast<QFocusEvent *>(zdarzenie)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent *>(zdarzenie)->reason() != Qt::PopupFocusReason)
            Anuluj();
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        if (obiekt != m_znak)
            return false;
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        const Qt::KeyboardModifiers mod = klawisz->modifiers() & ~Qt::KeypadModifier;
        // Shift+Tab can arrive as Backtab or as Tab with Shift, so both count as a step back.
        const bool wstecz = klawisz->key() == Qt::Key_Backtab ||
                            (klawisz->key() == Qt::Key_Tab && mod == Qt::ShiftModifier);
        const bool naprzod = klawisz->key() == Qt::Key_Tab && mod == Qt::NoModifier;
        const bool wroc = klawisz->key() == Qt::Key_Escape && mod == Qt::NoModifier;
        // Space and Enter leave here too and reach the mark's own key handler, whose press calls
        // upusc.
        if (!wstecz && !naprzod && !wroc)
            return false;
        klawisz->accept();
        // Accepting the override keeps a shortcut from taking the key. The step waits for the
        // KeyPress that follows, or one press would move the mark twice.
        if (zdarzenie->type() == QEvent::ShortcutOverride)
            return true;
        if (wroc) {
            Anuluj();
        } else {
            const size_t ile = m_miejsca.size();
            // The step back adds ile - 1 because size_t has no negative values: with four places,
            // back from 0 gives 3 % 4 = 3, and forward from 3 gives 4 % 4 = 0.
            m_biezace = (m_biezace + (naprzod ? 1 : ile - 1)) % ile;
            pokazBiezace();
        }
        return true;
    }
    default:
        return false;
    }
}

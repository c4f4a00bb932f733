#pragma once

// What a screen reader and a learner without a mouse get from the screens' own controls: a name
// and a role for every control, a focus mark drawn once the keyboard moved the focus there, Enter
// and Space pressing the focused control, and Tab moving over a window's controls in reading order.

#include <QAccessible>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFocusEvent;
class QKeyEvent;
class QPainter;
class QWidget;

namespace platform {

// The face of one of the screens' controls to the accessibility layer. A control is clickable once
// something listens to its clicks; it then takes the focus from the keyboard (never from the mouse,
// so a click leaves the focus where it was).
class Dostepny {
public:
    virtual ~Dostepny() = default;

    // Its caption, hint or the text it shows, in that order.
    virtual QString NazwaDostepna() const;
    virtual QAccessible::Role RolaDostepna() const;
    // Checked, for controls that show a state of their own (the picture check box, a choice
    // mark). By default what the screen last said with UstawZaznaczenie.
    virtual bool Zaznaczony() const { return m_zaznaczony; }
    virtual bool Zaznaczalny() const { return m_zaznaczalny; }
    // The control is a choice mark, checked or not: its role becomes a check box, and a change of
    // the state is told to the screen reader.
    void UstawZaznaczenie(bool zaznaczony);
    // What a press from the keyboard or a screen reader does: the control's click.
    virtual void Nacisnij() = 0;
    bool Klikalny() const { return m_klikalny; }
    // A role of the screen's own choosing, for a control that is pressed and held rather than
    // clicked (a recording button): it takes the place of the role the control would have.
    void UstawRole(QAccessible::Role rola) { m_rola = rola; }

    // The painted parts of the control a screen reader reads as its children (questions, options,
    // gap texts, dialogue lines), in the control's coordinates. Empty: none.
    struct Element {
        QRect miejsce;
        QString tekst;
        QAccessible::Role rola = QAccessible::StaticText;
        // A painted option: read as checkable, with its mark's state.
        bool zaznaczalny = false;
        bool zaznaczony = false;
        // The part the keys point at now (the control has the focus).
        bool wskazany = false;
    };
    void UstawElementy(std::vector<Element> elementy) { m_elementy = std::move(elementy); }
    const std::vector<Element> &Elementy() const { return m_elementy; }

protected:
    virtual QWidget *widzet() = 0;
    const QWidget *widzet() const { return const_cast<Dostepny *>(this)->widzet(); }
    void oznaczKlikalny();
    // Pressed no more (a word frozen after the check): no press action, and Tab passes it by.
    void odznaczKlikalny();
    // Called from a control's own focus, key and paint handlers: the focus the
    // keyboard gave shows the mark, one that only fell to the control is given up; Space or Enter
    // on the keyboard's focus press it (true: the key is taken); the mark drawn over its painting.
    void fokusWszedl(const QFocusEvent &event);
    void fokusWyszedl(const QFocusEvent &event);
    bool klawiszNaciska(QKeyEvent &event);
    void rysujFokus(QPainter &painter);
    // The focus came from the keyboard (Tab, Shift+Tab or a shortcut): the mark is drawn and
    // Enter and Space press.
    bool m_fokusWidoczny = false;

private:
    bool m_klikalny = false;
    bool m_zaznaczalny = false;
    bool m_zaznaczony = false;
    std::optional<QAccessible::Role> m_rola;
    std::vector<Element> m_elementy;
};

// Draws the focus mark over a control's own painting: a white line over a black one, dashed so
// that half of it is each, seen on any background and around the smallest mark.
void RysujZnakFokusu(QPainter &painter, const QRect &obszar);
// Draws over a word the mark of its being carried from the keyboard: a light amber wash the word
// shows through, and an amber line around it.
void RysujZnakPodniesienia(QPainter &painter, const QRect &obszar);

// Whether a control that takes the focus for `powod` got it from the learner's keyboard: Tab and
// Shift+Tab only while such a key is being handled (a control that hides passes its focus on
// "by Tab" too), and shortcuts.
bool FokusZKlawiatury(Qt::FocusReason powod);

// Installs, once, what the controls need from the application: the accessibility interfaces of
// the controls and the windows read as alerts, and the reading-order Tab.
void PrzygotujDostepnosc();

// A window (the score window, a message) a screen reader reads as an alert: its role is an alert
// message and showing it announces it.
void OglaszajJakoAlert(QWidget *okno);

// Tells the screen reader that the keys now point at painted part `indeks` of a control (its
// Elementy), which has the focus.
void OglosWskazanyElement(QWidget *kontrolka, int indeks);

// Painted words as the lines a screen reader reads: the words of one top, in their order, as one
// text over their joined places. Words above the control (scrolled away) and blank ones are left
// out.
struct SlowoMalowane {
    QRect miejsce;
    QString tekst;
};
std::vector<Dostepny::Element> WierszeSlow(const std::vector<SlowoMalowane> &slowa);

// The controls of a window in reading order that Tab reaches: visible, enabled, taking the focus
// from the keyboard, top to bottom and left to right.
std::vector<QWidget *> KolejnoscTab(QWidget *okno);

// Tab (dalej) or Shift+Tab on a window where no control holds the focus, or the control that
// holds it only got it as the window came to the front or another control hid: the focus goes to
// the first control of the reading order, or the last, and true; false, with nothing done, where
// the keyboard put the focus (Tab goes on from there). Going on from a control the focus only
// fell to passed over that control unseen.
bool PierwszyTab(QWidget *okno, bool dalej);

}  // namespace platform

#pragma once

// What a window offers a learner without a mouse, as the accessibility layer and the keyboard see
// it: its focusable or clickable controls, which of them have a name a screen reader says, and
// which of them Tab reaches.

#include "tests/support/window_input.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace dostepnosc {

// What a screen offers a learner without a mouse, as the accessibility layer and the keyboard
// see it.
struct Przeglad {
    int kontrolki = 0;      // focusable or clickable
    int nazwane = 0;
    int osiagalne = 0;      // reached by Tab from the first control
    QStringList bezNazwy;   // class and place of each control without a name
    QStringList pozaTab;    // clickable controls Tab never reaches
};

inline bool klikalny(QAccessibleInterface *i)
{
    const QStringList akcje = i->actionInterface() ? i->actionInterface()->actionNames()
                                                   : QStringList();
    return akcje.contains(QAccessibleActionInterface::pressAction()) ||
           akcje.contains(QAccessibleActionInterface::toggleAction());
}

inline void obejdz(QAccessibleInterface *i, QList<QWidget *> &kontrolki, Przeglad &p)
{
    if (!i || !i->isValid())
        return;
    auto *w = qobject_cast<QWidget *>(i->object());
    if (w && !w->isVisible())
        return;
    const QAccessible::State s = i->state();
    // A disabled control (an example's solved row) takes neither the focus nor a click.
    if (w && !w->isWindow() && !s.invisible && !s.disabled && (s.focusable || klikalny(i))) {
        ++p.kontrolki;
        kontrolki.append(w);
        if (i->text(QAccessible::Name).trimmed().isEmpty())
            p.bezNazwy << QStringLiteral("%1 %2 at %3,%4")
                              .arg(QString::fromLatin1(w->metaObject()->className()),
                                   w->objectName())
                              .arg(w->mapTo(w->window(), QPoint()).x())
                              .arg(w->mapTo(w->window(), QPoint()).y());
        else
            ++p.nazwane;
    }
    for (int k = 0; k < i->childCount(); ++k)
        obejdz(i->child(k), kontrolki, p);
}

// Walks the window's accessibility tree, then presses Tab on it until the focus comes round.
// A screen whose one typing box Tab moves over many gaps or cells first needs that many
// presses more (dodatkoweTaby).
inline Przeglad przejrzyj(QWidget *okno, int dodatkoweTaby = 0)
{
    Przeglad p;
    QList<QWidget *> kontrolki;
    obejdz(QAccessible::queryAccessibleInterface(okno), kontrolki, p);
    QSet<QWidget *> osiagniete;
    for (int k = 0; k < 2 * kontrolki.size() + 2 + dodatkoweTaby && okno->isVisible(); ++k) {
        okno::klawisz(okno, Qt::Key_Tab);
        if (QWidget *f = QApplication::focusWidget(); f && f->window() == okno)
            osiagniete.insert(f);
    }
    for (QWidget *w : kontrolki) {
        if (osiagniete.contains(w))
            ++p.osiagalne;
        else
            p.pozaTab << QString::fromLatin1(w->metaObject()->className());
    }
    return p;
}

// Presses Tab on the window until the control has the focus; false when it never came to it in
// `najwiecej` presses.
inline bool tabDo(QWidget *okno, QWidget *kontrolka, int najwiecej = 200)
{
    for (int k = 0; k < najwiecej && QApplication::focusWidget() != kontrolka; ++k)
        okno::klawisz(okno, Qt::Key_Tab);
    return QApplication::focusWidget() == kontrolka;
}

}  // namespace dostepnosc

#pragma once

#include <QPointer>
#include <QScreen>
#include <QWidget>

// The black backdrop: shown behind every screen for the life of the program, it hides the desktop
// around the 800x600 screens and takes no input.
class TPodkladForm : public QWidget {
    Q_OBJECT
public:
    // The title is the program's own, as every window of it carries.
    explicit TPodkladForm(const QString &tytul, QWidget *parent = nullptr);

    // Shows the backdrop over the whole of the primary screen and keeps it there when that
    // screen changes its size (a new resolution). It sets its geometry
    // itself, since without a window manager nobody else would; it asks a window manager for
    // the full-screen state rather than a maximised one, which a window manager keeps off the
    // strip its panels take.
    void PokazNaCalymEkranie();

private:
    QPointer<QScreen> m_ekran;
    QMetaObject::Connection m_zmianaEkranu;
};

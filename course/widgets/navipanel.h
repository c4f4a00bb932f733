#pragma once

#include "common/platform/controls.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

// One tab of the navigation strip.
struct TZakladki {
    QString Nazwa;  // the label: the tab's number
    int X = 0;      // where the tab was drawn last (valid while Narysowana)
    int Y = 0;
    bool Aktywna = true;
    bool Narysowana = false;  // shown by the last painting
};

// Where everything of the strip goes for its current state: the painting draws it and a press
// is tested against it. Rectangles of arrows that are not shown are empty.
struct TUkladNawigacji {
    struct Zakladka {
        int Numer;        // 1-based
        QPoint Pozycja;   // (x, Zaklad_y), the tab's remembered position
        QPoint Rysunek;   // top-left of its bitmap
        QRect Pole;       // the part that takes a press: the normal tab's size, edges included
        QPoint Etykieta;  // top-left of its label
    };
    QRect PoprzednieCwiczenie;
    QRect NastepneCwiczenie;
    QRect PrzewinLewo;
    QRect PrzewinPrawo;
    QPoint Napis;              // top-left of "exercise n / m"
    QList<Zakladka> Zakladki;  // the tabs shown, left to right
};

// The strip of numbered tabs on every exercise screen: one tab per exercise of the section, a
// window of Ile_zakl_wysw of them with arrows to scroll it, the exercise counter and the
// arrows to the previous and the next exercise. Choosing a tab or an exercise arrow reports
// Wybrano_Zakladke; the screen then launches the exercise of tab Aktualna.
class TnaviPanel : public platform::Control<TnaviPanel, QWidget> {
    Q_OBJECT
public:
    explicit TnaviPanel(QWidget *parent = nullptr);

    // The pictures are copied; each is drawn without its transparent colour (the colour of its
    // bottom-left pixel).
    const QImage &Rys_Zakladka_normal() const { return m_rysunki[Normalna].obraz; }
    void setRys_Zakladka_normal(const QImage &bitmap) { ustawRysunek(Normalna, bitmap); }
    const QImage &Rys_Zakladka_disabled() const { return m_rysunki[Wylaczona].obraz; }
    void setRys_Zakladka_disabled(const QImage &bitmap) { ustawRysunek(Wylaczona, bitmap); }
    const QImage &Rys_Zakladka_click() const { return m_rysunki[Wybrana].obraz; }
    void setRys_Zakladka_click(const QImage &bitmap) { ustawRysunek(Wybrana, bitmap); }
    const QImage &Rys_Zakladka_nast() const { return m_rysunki[Nast].obraz; }
    void setRys_Zakladka_nast(const QImage &bitmap) { ustawRysunek(Nast, bitmap); }
    const QImage &Rys_Zakladka_poprzed() const { return m_rysunki[Poprzed].obraz; }
    void setRys_Zakladka_poprzed(const QImage &bitmap) { ustawRysunek(Poprzed, bitmap); }
    const QImage &Rys_Zakladka_nast_cwicz() const { return m_rysunki[NastCwicz].obraz; }
    void setRys_Zakladka_nast_cwicz(const QImage &bitmap) { ustawRysunek(NastCwicz, bitmap); }
    const QImage &Rys_Zakladka_poprzed_cwicz() const { return m_rysunki[PoprzedCwicz].obraz; }
    void setRys_Zakladka_poprzed_cwicz(const QImage &bitmap) { ustawRysunek(PoprzedCwicz, bitmap); }

    // Filled behind the strip.
    QColor KolorTla() const { return m_kolorTla; }
    void setKolorTla(const QColor &kolor);
    // The caption of the running exercise; kept for the screen, not drawn by the strip.
    const QString &NazwaCwiczenia() const { return m_nazwaCwiczenia; }
    void SetNazwaCwiczenia(const QString &tekst);
    // The origin of the drawing.
    int Zaklad_x() const { return m_zakladX; }
    void setZaklad_x(int x);
    int Zaklad_y() const { return m_zakladY; }
    void setZaklad_y(int y);
    // How many tabs are shown at once.
    int Ile_zakl_wysw() const { return m_ileWyswietlanych; }
    void setIle_zakl_wysw(int ile);

    // The selected tab, 1-based; -1 until one is chosen.
    int Aktualna() const { return m_aktualna; }
    // How many tabs are scrolled out of view on the left.
    int Przesuniecie() const { return m_przesuniecie; }
    void setPrzesuniecie(int przesuniecie);
    const QList<TZakladki> &Zakladki() const { return m_zakladki; }
    int IleZakladek() const { return int(m_zakladki.size()); }

    // Removes every tab.
    void KasujZakladki();
    // Appends a tab labelled with its number, enabled or not.
    void DodajZakladke(bool aktywna);
    // Selects tab n and scrolls it into view. A number outside 1..IleZakladek() is refused and
    // nothing changes.
    void UstawAktualna(int n);
    // Takes back the choice of the last press that fired Wybrano_Zakladke (its exercise could not
    // be opened): the selected tab and the scroll are again as they were before it.
    void CofnijWybor();

    // The layout for the current state.
    TUkladNawigacji Uklad() const;
    // The arrows as the last painting drew them (empty when not drawn).
    const TUkladNawigacji &OstatnieRysowanie() const { return m_ostatnie; }

    // The text of the exercise counter.
    QString NapisLicznika() const;

Q_SIGNALS:
    void Wybrano_Zakladke(QWidget *sender);
    void OnClick(QWidget *sender);
    void OnDblClick(QWidget *sender);
    void OnMouseDown(Qt::MouseButton button, int x, int y);
    void OnMouseUp(Qt::MouseButton button, int x, int y);
    void OnMouseMove(Qt::MouseButtons buttons, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void MouseDown(Qt::MouseButton button, int x, int y) override;
    void MouseMove(Qt::MouseButtons buttons, int x, int y) override;

private:
    enum Rysunek {
        Normalna,
        Wylaczona,
        Wybrana,
        Nast,
        Poprzed,
        NastCwicz,
        PoprzedCwicz,
        IleRysunkow
    };
    struct Bitmapa {
        QImage obraz;
        QPixmap doRysowania;  // without the transparent colour
    };

    void ustawRysunek(Rysunek ktory, const QImage &bitmap);
    void nacisnieto(QPoint p);
    bool nadCzymsKlikalnym(QPoint p) const;

    Bitmapa m_rysunki[IleRysunkow];
    QColor m_kolorTla = Qt::white;
    QString m_nazwaCwiczenia;
    int m_zakladX = 10;
    int m_zakladY = 10;
    int m_ileWyswietlanych = 4;
    QList<TZakladki> m_zakladki;
    int m_aktualna = -1;
    int m_przesuniecie = 0;
    // The state before the last press, for CofnijWybor.
    int m_aktualnaPrzedWyborem = -1;
    int m_przesunieciePrzedWyborem = 0;
    TUkladNawigacji m_ostatnie;
};

// Loads the seven pictures of the strip from the program folder (the names of
// navipanel_pliki.h). A picture that cannot be read is reported and the strip keeps the one it
// had.
void ZaladujRysunkiNawigacji(TnaviPanel &panel, const QString &katalogProgramu);

#include "course/widgets/wspolne.h"

#include "course/core/konfiguracja.h"

#include "common/platform/bitmaps.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// The screens take the keyboard as they come to the front. A window manager gives the focus to a
// window that maps and, when the window in front goes, to the one below; with none, a screen
// that follows the login (a modal window that had the focus) would show, and the screen a closed
// one leaves in front would stay, with the keys going to nobody.
class AktywacjaEkranu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (!obiekt->isWidgetType())
            return false;
        auto *ekran = static_cast<QWidget *>(obiekt);
        if (zdarzenie->type() == QEvent::Show) {
            zdejmij(ekran);
            kolejnosc().push_back(ekran);
            ekran->activateWindow();
        } else if (zdarzenie->type() == QEvent::Hide) {
            zdejmij(ekran);
            // The screen shown before it, when the keys were the hidden screen's.
            QWidget *aktywne = QApplication::activeWindow();
            if (aktywne && aktywne != ekran && aktywne->isVisible())
                return false;
            for (auto w = kolejnosc().rbegin(); w != kolejnosc().rend(); ++w)
                if (*w && (*w)->isVisible()) {
                    (*w)->activateWindow();
                    break;
                }
        }
        return false;
    }

private:
    // The screens shown, the one in front last.
    static std::vector<QPointer<QWidget>> &kolejnosc()
    {
        static std::vector<QPointer<QWidget>> ekrany;
        return ekrany;
    }
    static void zdejmij(QWidget *ekran)
    {
        auto &k = kolejnosc();
        k.erase(std::remove_if(k.begin(), k.end(),
                               [ekran](const QPointer<QWidget> &w) { return !w || w == ekran; }),
                k.end());
    }
};

}  // namespace

platform::Label *ObszarKlikalny(QWidget *rodzic, const QRect &miejsce, const QString &nazwa)
{
    auto *obszar = new platform::Label(rodzic);
    obszar->setGeometry(miejsce);
    obszar->setAccessibleName(nazwa);
    obszar->setCursor(Qt::PointingHandCursor);
    return obszar;
}

TTransparentButton *PrzyciskMenu(QWidget *rodzic, QPoint miejsce, const QString &podpowiedz)
{
    auto *przycisk = new TTransparentButton(rodzic);
    przycisk->move(miejsce);
    przycisk->setStyle(tbs_Highlighted);
    przycisk->setHideNormal(false);
    przycisk->setCursor(Qt::PointingHandCursor);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

void UstawIkone(TTransparentButton &przycisk, TMyImageList *ikony, int ikona)
{
    if (!przycisk.ImageList() && ikony) {
        przycisk.setImageList(ikony);
        przycisk.setBitmapNormal(ikona);
    }
}

platform::Label *EtykietaKoniec(QWidget *ekran, int gora)
{
    auto *koniec = new platform::Label(ekran);
    koniec->setText(QStringLiteral("KONIEC"));
    QFont f = platform::fontPt(QStringLiteral("Arial"), 10);
    f.setBold(true);
    koniec->setFont(f);
    koniec->setStyleSheet(QStringLiteral("color: white; background: rgb(176,60,60); "
                                         "border-radius: 4px; padding: 2px 8px;"));
    koniec->adjustSize();
    koniec->move(ekran->width() - koniec->width() - 10, gora);
    koniec->setCursor(Qt::PointingHandCursor);
    return koniec;
}

void ZaladujObraz(platform::Picture &obraz, QStringView nazwa)
{
    obraz.setPicture(platform::loadBitmap(SciezkaProgramu(nazwa)));
}

void UstawEkranMenu(QWidget &ekran)
{
    ekran.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ekran.setWindowTitle(QStringLiteral("ORL & UMB Course"));
    ekran.setFixedSize(800, 600);
    ekran.setAutoFillBackground(true);
    QPalette tlo = ekran.palette();
    tlo.setColor(QPalette::Window, Qt::black);
    ekran.setPalette(tlo);
    platform::centreOnScreen(ekran);
    ZabierajKlawiature(ekran);
}

void ZabierajKlawiature(QWidget &okno)
{
    okno.installEventFilter(new AktywacjaEkranu(&okno));
}

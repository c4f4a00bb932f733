#include "course/widgets/wspolne.h"

#include "course/core/konfiguracja.h"

#include "common/platform/bitmaps.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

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
}

/*
 * Shows a picture menu whose six areas each open the about screen with a picture and a page picked
 * by topic and level. The constructor connects the areas once, but the level word is read only at
 * the click or at the show, so a level chosen later still takes effect. The background lives from
 * showEvent to closeEvent.
 */
#include "course/menus/oegzform.h"

#include "course/core/konfiguracja.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/aboutform.h"
#include "course/menus/ekrany.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_informacji.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/controls.h"
#include "common/platform/shell.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>

TOEgzForm::TOEgzForm(QWidget *parent) : QWidget(parent)
{
    UstawEkranMenu(*this);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(0, 0, 800, 600);
    Label1 = ObszarKlikalny(this, uklad_informacji::egzaminEgzamin, QStringLiteral("Egzamin"));
    Label2 = ObszarKlikalny(this, uklad_informacji::egzaminReading, QStringLiteral("Reading"));
    Label3 = ObszarKlikalny(this, uklad_informacji::egzaminWriting, QStringLiteral("Writing"));
    Label4 = ObszarKlikalny(this, uklad_informacji::egzaminUse, QStringLiteral("Use of English"));
    Label5 = ObszarKlikalny(this, uklad_informacji::egzaminListening, QStringLiteral("Listening"));
    Label6 = ObszarKlikalny(this, uklad_informacji::egzaminSpeaking, QStringLiteral("Speaking"));
    btn_exit = PrzyciskMenu(this, uklad_informacji::egzaminWyjscie, QStringLiteral("Wstecz"));
    lbl_korvansite = ObszarKlikalny(this, uklad_informacji::egzaminKorvansite, QStringLiteral("Strona wydawcy"));

    // The picture's topic word and the page after the level word.
    const std::tuple<platform::Label *, const char16_t *, const char16_t *> tematy[] = {
        {Label1, u"exam", nullptr},           {Label2, u"reading", u"reading"},
        {Label3, u"writing", u"writing"},     {Label4, u"use", u"use"},
        {Label5, u"listening", u"listening"}, {Label6, u"speaking", u"speaking"}};
    for (auto [obszar, temat, strona] : tematy) {
        // The init-captures copy the two pointers out of the table row, because the table is gone
        // when the constructor returns; the string literals they point at remain.
        connect(obszar, &platform::Label::OnClick, this, [temat = temat, strona = strona] {
            const QString poziom = SlowoPoziomu();
            const QString nazwa = strona ? QString(poziom + QString::fromUtf16(strona) + u".html")
                                         : QString(u"about" + poziom + u".html");
            Ekrany().AboutForm->Pokaz(
                QString(u"Gfx\\tla\\about_" + poziom + u'_' + QString::fromUtf16(temat) + u".bmp"),
                QString(u"htm\\" + nazwa));
        });
    }
    connect(btn_exit, &TTransparentButton::OnClick, this, &QWidget::close);
    WyjscieKlawiszemEscape(*this, *btn_exit);
    connect(lbl_korvansite, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().Producent); });
}

void TOEgzForm::showEvent(QShowEvent *event)
{
    // Loaded at each show, since closeEvent cleared the picture and the level may have changed in
    // between.
    ZaladujObraz(*img_tlo, QString(u"gfx\\tla\\about_" + SlowoPoziomu() + u".bmp"));
    UstawIkone(*btn_exit, uklad_menu::ikonaWstecz);
    QWidget::showEvent(event);
}

void TOEgzForm::closeEvent(QCloseEvent *event)
{
    // Drops the background while the screen is closed; showEvent loads it again.
    img_tlo->clear();
    QWidget::closeEvent(event);
}

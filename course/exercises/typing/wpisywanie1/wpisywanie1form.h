#pragma once

// The dictation: a text with gaps the learner types what he hears into, from the exercise's
// recording or from the loudspeakers in the text; letter case does not count. The block's
// Polish translation opens from its button outside mock tests. Its marks count in a mock test.

#include "course/exercises/frame/ramka_luk.h"
#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"

class TCW_Wpisywanie1Form : public TRamkaLuk {
    Q_OBJECT
public:
    explicit TCW_Wpisywanie1Form(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    TTransparentButton *btn_translation;
    QList<_HS_Glosniki> Glosniki;  // in text order; loudspeaker n belongs to gap n
    QString Tlumaczenie;

    void btn_translationClick();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    UkladLuk Uloz() override;
    void KliknietoTekst(QPoint punkt) override;
    void PrzytnijTokeny(QStringList &braki) override;
    PorownanieLuki Porownanie() const override;
    QString DrukLuki(const TokenLuki &luka) const override;
    std::optional<int> PunktyTestu(int dzial, int zakladka, int poprawne) override;
    void PrzedNawigacja() override;
    void PoZamknieciu() override;
    // Ctrl+Space in a gap plays its loudspeaker as a click on it does.
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    // Plays loudspeaker k (from 0) when its gap's answer (or the check) lets it.
    void GrajGlosnik(int k, const QString &odpowiedz);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_wpisywanie1();

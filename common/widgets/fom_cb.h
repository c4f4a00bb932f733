#pragma once

#include "common/platform/controls.h"
#include "common/widgets/hover.h"

#include <QImage>

// A check box drawn as a picture: it shows Rysunek_Checked while active and Rysunek otherwise,
// and takes the size of the picture shown. It does not toggle itself; its owner's click handler
// sets Aktywny. Rysunek_Om, the picture under the mouse, is kept for the owner and not shown here.
// A double click counts as two clicks.
class TFOM_Cb : public HoverEvents<TFOM_Cb, platform::Picture> {
    Q_OBJECT
public:
    explicit TFOM_Cb(QWidget *parent = nullptr);

    const QImage &Rysunek() const { return m_rysunek; }
    void setRysunek(const QImage &bitmap) { m_rysunek = bitmap; }
    const QImage &Rysunek_Om() const { return m_rysunekOm; }
    void setRysunek_Om(const QImage &bitmap) { m_rysunekOm = bitmap; }
    const QImage &Rysunek_Checked() const { return m_rysunekChecked; }
    void setRysunek_Checked(const QImage &bitmap) { m_rysunekChecked = bitmap; }

    bool Aktywny() const { return m_aktywny; }
    // Stores the value and shows its picture again, even when the value does not change.
    void setAktywny(bool aktywny);

    bool Zaznaczalny() const override { return true; }
    bool Zaznaczony() const override { return m_aktywny; }

Q_SIGNALS:
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);

protected:
    void DblClick() override { Click(); }

private:
    QImage m_rysunek;
    QImage m_rysunekOm;
    QImage m_rysunekChecked;
    bool m_aktywny = false;
};

#pragma once

#include "common/platform/controls.h"
#include "common/widgets/myimagelist.h"

#include <QFlags>
#include <QPointer>
#include <QWidget>

enum TTransparentButtonStyle {
    tbs_Highlighted = 0x1,  // the mouse over the button shows the highlighted frame
    tbs_Pressed = 0x2,      // the left button held down shows the pressed frame
    tbs_DefPos = 0x4,       // the button stands where its picture's position says
};
Q_DECLARE_FLAGS(TTransparentButtonStyles, TTransparentButtonStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTransparentButtonStyles)

// A button drawn as one frame of a picture strip from an image list, over whatever the screen
// painted behind it (the strip's transparent colour lets it show through). It takes the size of
// a frame, follows the mouse with the highlighted frame and reports clicks like any control.
class TTransparentButton : public platform::Control<TTransparentButton, QWidget> {
    Q_OBJECT
public:
    explicit TTransparentButton(QWidget *parent = nullptr);

    int BitmapNormal() const { return m_bitmapNormal; }
    void setBitmapNormal(int index);
    // 0 normal, 1 highlighted, 2 pressed.
    int Stan() const { return m_stan; }
    void setStan(int stan);
    TMyImageList *ImageList() const { return m_imageList; }
    void setImageList(TMyImageList *list);
    TTransparentButtonStyles Style() const { return m_style; }
    void setStyle(TTransparentButtonStyles style);
    // Draw nothing in the normal state.
    bool HideNormal() const { return m_hideNormal; }
    void setHideNormal(bool on);

    // The frame the current state shows: the state itself, except that a pressed button
    // without a highlighted frame shows frame 1 (a strip of two frames is normal and pressed).
    int Klatka() const;

    // Its caption or hint, else what its picture says (TMyImageList::Opis).
    QString NazwaDostepna() const override;

Q_SIGNALS:
    void OnClick(QWidget *sender);
    void OnDblClick(QWidget *sender);
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);
    void OnMouseDown(Qt::MouseButton button, int x, int y);
    void OnMouseUp(Qt::MouseButton button, int x, int y);
    void OnMouseMove(Qt::MouseButtons buttons, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void MouseDown(Qt::MouseButton button, int x, int y) override;
    void MouseUp(Qt::MouseButton button, int x, int y) override;

private:
    // Places and sizes the button after its picture.
    void dopasuj();

    int m_bitmapNormal = 0;
    int m_stan = 0;
    QPointer<TMyImageList> m_imageList;
    TTransparentButtonStyles m_style;
    bool m_hideNormal = false;
};

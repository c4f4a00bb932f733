#pragma once

#include <QStringList>
#include <QWidget>

namespace platform {
class HtmlView;
class Label;
class Picture;
}  // namespace platform
class QUrl;
class TTransparentButton;

// The about screen: an HTML page of the course or the exam over a background, with links, a way
// back along the links followed, and printing.
class TAboutForm : public QWidget {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::HtmlView *HTMLViewer1;
    TTransparentButton *btn_back;
    TTransparentButton *btn_print;
    TTransparentButton *B_zamknij;
    platform::Label *lbl_korvansite;

    static constexpr int PojemnoscHistorii = 100;

    // Loads the background and the page (Windows-style names below the program folder) and
    // shows the screen.
    void Pokaz(const QString &tlo, const QString &strona);
    // Shows a page file (a real path) in the viewer, at its top.
    void WczytajStrone(const QString &sciezka);
    // The page shown now (a real path) and the pages to go back to, the latest last.
    const QString &Strona() const { return m_strona; }
    const QStringList &Historia() const { return m_historia; }

    void HTMLViewer1HotSpotClick(const QUrl &adres);
    void btn_backClick();
    void btn_printClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_strona;
    QStringList m_historia;
};

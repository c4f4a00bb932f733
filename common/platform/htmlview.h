#pragma once

#include <QTextBrowser>

class QTextDocument;

namespace platform {

// The HTML viewer of the screens and of printing. Pages name their style sheets and pictures with
// Windows-style paths (backslashes, any letter case), absolute or relative to the page's folder;
// they are found as every other installation file is.
class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    // Shows HTML text; relative names in it are taken from folder (a real path).
    void setPage(const QString &html, const QString &folder);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_folder;
};

// The page as the rich-text engine needs it: a "<link ...>" that is not closed would swallow the
// rest of the page, so it is closed.
QString closeLinkTags(const QString &html);

// A relative font size (<font size="+1">) is taken from the size its text has by the style
// sheet; the rich-text engine alone would take it from its default font and so print a caption
// meant to be larger smaller than the body around it.
void sizeRelativeFontsByTheirText(QTextDocument &document);

}  // namespace platform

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
    // Shows a page file (a real path) at its top; false, with the viewer emptied, when it cannot
    // be read. Pages are in the Central European code page unless they say they are UTF-8.
    bool loadFile(const QString &path);
    // The page file shown (a real path; empty for HTML text).
    const QString &file() const { return m_file; }

    // Where a clicked link leads.
    struct Link {
        enum class Kind { Web, SamePage, File };
        Kind kind = Kind::File;
        QString target;  // the address (Web), the anchor (SamePage) or the real path (File)
        QString anchor;  // a place in the file
    };
    // A link of the page shown: a web or mail address, a place on the same page, or a file named
    // with a Windows-style path (backslashes, any letter case) absolute or relative to the page.
    Link link(const QUrl &address) const;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_folder;
    QString m_file;
};

// A page file's text: UTF-8 when it starts with the byte order mark or declares that charset,
// otherwise the Central European code page.
QString decodePage(const QByteArray &bytes);

// The page as the rich-text engine needs it: a "<link ...>" that is not closed would swallow the
// rest of the page, so it is closed.
QString closeLinkTags(const QString &html);

// A relative font size (<font size="+1">) is taken from the size its text has by the style
// sheet; the rich-text engine alone would take it from its default font and so print a caption
// meant to be larger smaller than the body around it.
void sizeRelativeFontsByTheirText(QTextDocument &document);

}  // namespace platform

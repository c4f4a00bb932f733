#pragma once

#include <QTextBrowser>
#include <QUrl>

#include <functional>
#include <optional>

class QTextDocument;

namespace platform {

// The HTML viewer of the screens and of printing. Pages name their style sheets and pictures with
// Windows-style paths (backslashes, any letter case), absolute or relative to the page's folder;
// they are found as every other installation file is.
//
// A page reaches only the files of its folder tree (setRoot): its pictures, style sheets and
// linked pages. A name that leads elsewhere ("..\..\etc\passwd", "/etc/shadow",
// "file:///etc/passwd", "C:\boot.ini", "%2e%2e/x"), or that uses another scheme than http(s)
// or file, is refused quietly: a picture or style sheet is left out, a link does nothing. Only
// http(s) links leave the tree, and only on a click, to the desktop's browser.
class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    // Shows HTML text; relative names in it are taken from folder (a real path).
    void setPage(const QString &html, const QString &folder);
    // Shows a page file (a real path) at its top; false, with the viewer emptied, when it cannot
    // be read. Pages are in the Central European code page unless they say they are UTF-8.
    // `adjust`, when given, changes the page's HTML before it is shown.
    bool loadFile(const QString &path,
                  const std::function<QString(const QString &)> &adjust = {});
    // The page file shown (a real path; empty for HTML text).
    const QString &file() const { return m_file; }

    // The folder whose tree the pages may reach (a real path). Without one, the folder of the
    // page shown, or the folder given with HTML text.
    void setRoot(const QString &folder) { m_root = folder; }
    QString root() const;
    // The real path of the file of the tree that a name of the page shown leads to (a picture,
    // a style sheet, a linked page; the place on it left aside); nothing when it leads outside
    // the tree or is no file name.
    std::optional<QString> fileOf(const QUrl &address) const;

    // Where a clicked link leads.
    struct Link {
        enum class Kind { Web, SamePage, File, Refused };
        Kind kind = Kind::File;
        QString target;  // the address (Web), the anchor (SamePage) or the real path (File)
        QString anchor;  // a place in the file
    };
    // A link of the page shown: an http(s) address, a place on the same page, or a file of the
    // tree named with a Windows-style path (backslashes, any letter case) absolute or relative
    // to the page; anything else is Refused, and the screens do nothing with it.
    Link link(const QUrl &address) const;

protected:
    // Files of the tree only (see fileOf). Whatever else a page names is given as empty data,
    // so that neither QTextBrowser's own loading (which looks in the current directory and the
    // search paths) nor the document's (which opens local names itself) reads it.
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString pageFolder() const;
    // fileOf for the name as the address writes it without the parts leftOut says.
    std::optional<QString> fileNamed(const QUrl &address, QUrl::FormattingOptions leftOut) const;

    QString m_root;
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

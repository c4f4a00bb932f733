#include "common/platform/htmlview.h"

#include "common/platform/bitmaps.h"
#include "common/platform/codepage.h"
#include "common/platform/paths.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace platform {

QString closeLinkTags(const QString &html)
{
    // The last character before ">" must not be a slash, so tags already closed stay as they are;
    // "<link rel=a>" becomes "<link rel=a/>".
    static const QRegularExpression openLink(QStringLiteral("<link\\b([^>]*[^/>])>"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString closed = html;
    closed.replace(openLink, QStringLiteral("<link\\1/>"));
    return closed;
}

HtmlView::HtmlView(QWidget *parent) : QTextBrowser(parent) {}

void sizeRelativeFontsByTheirText(QTextDocument &document)
{
    // The factors of the relative HTML sizes -2 .. +4 around the normal size 3.
    static constexpr qreal factors[7] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // The text's own size (from the style sheet) is what the relative size grows from;
            // without one the document's default font already is.
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment) ||
                !format.hasProperty(QTextFormat::FontPointSize))
                continue;
            // A heading's size is its own in the style sheet; the engine's heading step is not
            // meant to multiply it.
            if (block.blockFormat().headingLevel() == 0) {
                // Shifts the adjustment to an index and clamps it: +1 gives step 3, so 10-point
                // text becomes 12 points; anything below -2 counts as -2.
                const int step =
                    qBound(0, format.intProperty(QTextFormat::FontSizeAdjustment) + 2, 6);
                format.setFontPointSize(format.fontPointSize() * factors[step]);
            }
            // Cleared for headings too, otherwise the engine would still scale the size set here.
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // The format is set whole, since merging it would leave the removed adjustment in the
            // text.
            cursor.setCharFormat(format);
        }
    }
}

void HtmlView::setPage(const QString &html, const QString &folder)
{
    // Must be set before setHtml(), which already asks loadResource() for the page's style sheets.
    m_folder = folder;
    m_file.clear();
    setHtml(closeLinkTags(html));
    sizeRelativeFontsByTheirText(*document());
}

QString decodePage(const QByteArray &bytes)
{
    static const QRegularExpression utf8(QStringLiteral("charset\\s*=\\s*[\"']?utf-?8"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so an ASCII charset declaration can be searched for
    // before the encoding is known. One beyond the first 1024 bytes is not seen.
    const QString start = QString::fromLatin1(bytes.left(1024));
    if (bytes.startsWith("\xEF\xBB\xBF") || utf8.match(start).hasMatch()) {
        QStringDecoder decoder(QStringConverter::Utf8);
        return decoder(bytes);
    }
    return decode(bytes);
}

bool HtmlView::loadFile(const QString &path,
                        const std::function<QString(const QString &)> &adjust)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        m_file.clear();
        return false;
    }
    const QString page = decodePage(file.readAll());
    setPage(adjust ? adjust(page) : page, QFileInfo(path).absolutePath());
    m_file = path;
    verticalScrollBar()->setValue(0);
    return true;
}

QString HtmlView::root() const
{
    return m_root.isEmpty() ? pageFolder() : m_root;
}

QString HtmlView::pageFolder() const
{
    return m_file.isEmpty() ? m_folder : QFileInfo(m_file).absolutePath();
}

std::optional<QString> HtmlView::fileOf(const QUrl &address) const
{
    return fileNamed(address, QUrl::RemoveFragment | QUrl::RemoveQuery);
}

std::optional<QString> HtmlView::fileNamed(const QUrl &address,
                                           QUrl::FormattingOptions leftOut) const
{
    const QString scheme = address.scheme().toLower();
    QString name;
    if (scheme == u"file")
        name = address.toLocalFile();
    else if (scheme.isEmpty())
        name = QUrl::fromPercentEncoding(address.toString(leftOut).toUtf8());
    else
        return std::nullopt;  // another scheme, or a drive letter ("C:\...")
    name.replace(u'\\', u'/');
    const QString tree = root();
    if (name.isEmpty() || tree.isEmpty())
        return std::nullopt;
    // The name as the tree's root sees it, decided on the names as written.
    QString belowRoot;
    if (QDir::isAbsolutePath(name)) {
        const QString clean = QDir::cleanPath(name) + u'/';
        const QString top = withTrailingSlash(QDir::cleanPath(tree));
        if (!clean.startsWith(top))
            return std::nullopt;
        belowRoot = clean.sliced(top.size());
        belowRoot.chop(1);
    } else {
        const QString folder = QDir(tree).relativeFilePath(pageFolder());
        belowRoot = folder.isEmpty() || folder == u"." ? name : folder + u'/' + name;
    }
    if (!insideComponents(belowRoot))
        return std::nullopt;
    return resolvePath(tree, belowRoot);
}

HtmlView::Link HtmlView::link(const QUrl &address) const
{
    const QString scheme = address.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return {Link::Kind::Web, address.toString(), {}};
    if (address.toString(QUrl::RemoveFragment).isEmpty())
        return {Link::Kind::SamePage, address.fragment(), address.fragment()};
    if (const std::optional<QString> path = fileOf(address))
        return {Link::Kind::File, *path, address.fragment()};
    return {Link::Kind::Refused, {}, {}};
}

QVariant HtmlView::loadResource(int type, const QUrl &name)
{
    // A picture or a style sheet has no place on it to point at: a "#" or "?" in its name is
    // part of a folder's or file's name ("/home/ala/Kurs #2/htm/orl.css", as the print names
    // its sheet), not a fragment or a query to leave out.
    const std::optional<QString> path = fileNamed(name, QUrl::None);
    if (type == QTextDocument::ImageResource) {
        // A picture that is not there is one transparent pixel: for any picture it cannot
        // have, the rich-text engine would load the name itself, from the current directory.
        if (path) {
            const QImage image = loadBitmap(*path);
            if (!image.isNull())
                return image;
        }
        QImage none(1, 1, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    if (QFile file(path.value_or(QString())); path && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // A sheet that starts with a byte order mark is UTF-8, and the mark no rule of it.
        if (type == QTextDocument::StyleSheetResource)
            return bytes.startsWith(byteOrderMark) ? QString::fromUtf8(withoutByteOrderMark(bytes))
                                                   : decode(bytes);
        if (type == QTextDocument::HtmlResource)
            return closeLinkTags(decodePage(bytes));
        return bytes;
    }
    // Empty, not nothing: with nothing the document would open the name itself.
    return QByteArray();
}

}  // namespace platform

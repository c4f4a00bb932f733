/*
 * Shows HTML pages in a text browser and finds their style sheets, pictures and link targets on
 * disk. loadFile() decodes a page and hands it to setPage(), which closes its link tags, sets the
 * HTML and then corrects relative font sizes in the finished document. While the engine builds the
 * page it calls back into loadResource(), which resolves relative names against m_folder; link()
 * resolves a clicked address against the folder of m_file, or m_folder when no file is shown.
 */
#include "common/platform/htmlview.h"

#include "common/platform/bitmaps.h"
#include "common/platform/codepage.h"
#include "common/platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringDecoder>
#include <QUrl>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

bool HtmlView::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        m_file.clear();
        return false;
    }
    setPage(decodePage(file.readAll()), QFileInfo(path).absolutePath());
    // Set after setPage(), which clears it.
    m_file = path;
    verticalScrollBar()->setValue(0);
    return true;
}

HtmlView::Link HtmlView::link(const QUrl &address) const
{
    const QString scheme = address.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        return {Link::Kind::Web, address.toString(), {}};
    QString name = QUrl::fromPercentEncoding(address.toString(QUrl::RemoveFragment).toUtf8());
    // Nothing but a fragment was given: "#top" yields the anchor "top" as the target.
    if (name.isEmpty())
        return {Link::Kind::SamePage, address.fragment(), address.fragment()};
    name.replace(u'\\', u'/');
    if (name.startsWith(u"file:", Qt::CaseInsensitive))
        name = QUrl(name).toLocalFile();
    const QString folder = m_file.isEmpty() ? m_folder : QFileInfo(m_file).absolutePath();
    const QString path = QFileInfo(name).isAbsolute() ? resolvePath(QStringLiteral("/"), name)
                                                       : resolvePath(folder, name);
    return {Link::Kind::File, path, address.fragment()};
}

QVariant HtmlView::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::ImageResource) {
        QString path = name.isLocalFile() ? name.toLocalFile()
                                          : QUrl::fromPercentEncoding(name.toString().toUtf8());
        path.replace(u'\\', u'/');
        // Absolute names are resolved from the root, the others from the page's folder.
        const QString real = QDir::isAbsolutePath(path) ? resolvePath(QStringLiteral("/"), path)
                                                        : resolvePath(m_folder, path);
        if (type == QTextDocument::StyleSheetResource) {
            QFile file(real);
            if (file.open(QIODevice::ReadOnly))
                return decode(file.readAll());
        } else {
            const QImage image = loadBitmap(real);
            // A picture that cannot be loaded falls through to the base class, as does a style
            // sheet that cannot be opened.
            if (!image.isNull())
                return image;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace platform

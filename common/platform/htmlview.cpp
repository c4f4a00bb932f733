#include "common/platform/htmlview.h"

#include "common/platform/bitmaps.h"
#include "common/platform/codepage.h"
#include "common/platform/paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

namespace platform {

QString closeLinkTags(const QString &html)
{
    static const QRegularExpression openLink(QStringLiteral("<link\\b([^>]*[^/>])>"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString closed = html;
    closed.replace(openLink, QStringLiteral("<link\\1/>"));
    return closed;
}

HtmlView::HtmlView(QWidget *parent) : QTextBrowser(parent) {}

void HtmlView::setPage(const QString &html, const QString &folder)
{
    m_folder = folder;
    setHtml(closeLinkTags(html));
}

QVariant HtmlView::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::ImageResource) {
        QString path = name.isLocalFile() ? name.toLocalFile()
                                          : QUrl::fromPercentEncoding(name.toString().toUtf8());
        path.replace(u'\\', u'/');
        const QString real = QDir::isAbsolutePath(path) ? resolvePath(QStringLiteral("/"), path)
                                                        : resolvePath(m_folder, path);
        if (type == QTextDocument::StyleSheetResource) {
            QFile file(real);
            if (file.open(QIODevice::ReadOnly))
                return decode(file.readAll());
        } else {
            const QImage image = loadBitmap(real);
            if (!image.isNull())
                return image;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace platform

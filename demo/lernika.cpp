#include "demo/lernika.h"

#include "demo/content.h"
#include "demo/demofolder.h"
#include "demo/lernika_bubbles.h"
#include "demo/lernika_content.h"
#include "demo/lernika_discovery.h"
#include "demo/lernika_media.h"
#include "demo/lernika_vocabulary.h"


namespace demo {

namespace {

using namespace demo::lernika;

// orl.ini: read by position; line 2 names the media root of this installation.
void writeOrlIni(DemoFolder &out)
{
    out.writeLines(QStringLiteral("orl.ini"), {
                                                  QStringLiteral("[program]"),
                                                  QStringLiteral("CD=") + out.path("on_cd/"),
                                                  QStringLiteral("Sound=1"),
                                                  QStringLiteral("Umbinfo=1"),
                                              });
}

// The media root. Pictures, recordings and films below it come with the issues that show them.
void writeMediaRoot(DemoFolder &out)
{
    out.makeFolder(QStringLiteral("on_cd"));
}

}  // namespace

bool generateLernika(const QString &folder, QStringList *errors)
{
    DemoFolder out(folder);
    // What the course says is checked after the build by lernika-check, the authors' checker.
    if (loadCourse(out))
        checkCourseIsWhole(out);
    if (out.errors().isEmpty()) {
        out.makeFolder(QString());
        writeOrlIni(out);
        writeMediaRoot(out);
        for (const ContentFile &file : contentFiles())
            installContent(out, QStringLiteral("lernika"), QLatin1String(file.name));
        writeLernikaMedia(out);
        writeVocabularyPictures(out);
        writeComprehensionPictures(out);
        writeBubblePictures(out);
        writeDiscoveryPictures(out);
    }
    if (errors)
        *errors = out.errors();
    return out.errors().isEmpty();
}

}  // namespace demo

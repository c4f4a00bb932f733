#include "demo/lernika.h"

#include "demo/content.h"
#include "demo/demofolder.h"
#include "demo/lernika_bubbles.h"
#include "demo/lernika_content.h"
#include "demo/lernika_discovery.h"
#include "demo/lernika_media.h"
#include "demo/lernika_vocabulary.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/messages.h"

#include <QDir>
#include <QSet>

namespace demo {

namespace {

using namespace demo::lernika;

constexpr int sectionCount = 20;
constexpr int maxMemoryPairs = 15;
constexpr int maxChoiceQuestions = 11;
const QString crosswordGap = QStringLiteral("999999");

int typeCodeOf(const QString &exerciseId)
{
    bool ok = false;
    const int code = exerciseId.mid(4, 2).toInt(&ok);
    return ok && exerciseId.size() >= 6 ? code : -1;
}

// The item ids a file offers.
QSet<QString> idsOf(Source source)
{
    QSet<QString> ids;
    for (const QString &line : itemLines(source))
        ids.insert(isIdFile(source) ? line.left(5) : line.section(u'=', 0, 0));
    return ids;
}

// Checks that every reference between the tables leads somewhere, so the demo never shows
// "Nie znalazlem polecenia" or an empty exercise because of a typing slip here.
void checkContent(DemoFolder &out)
{
    if (sections().size() != sectionCount)
        out.fail(QStringLiteral("kurs.uni needs %1 sections, the table has %2")
                     .arg(sectionCount)
                     .arg(sections().size()));

    QSet<int> instructionNumbers;
    for (const Instruction &instruction : instructions())
        instructionNumbers.insert(instruction.number);

    QSet<QString> catalogue;
    for (const Exercise &exercise : exercises()) {
        const QString &id = exercise.id;
        if (catalogue.contains(id))
            out.fail(exercise.place + QStringLiteral(": exercise %1 is catalogued twice").arg(id));
        catalogue.insert(id);
        if (!instructionNumbers.contains(exercise.instruction))
            out.fail(exercise.place + QStringLiteral(": exercise %1: no instruction %2 in kurs.pol")
                                          .arg(id)
                                          .arg(exercise.instruction));

        const std::optional<Source> source = sourceOfType(typeCodeOf(id));
        if (!source) {
            out.fail(
                exercise.place +
                QStringLiteral(": exercise %1: no engine has type code %2").arg(id, id.mid(4, 2)));
            continue;
        }
        if (*source == Source::Rmc && exercise.elements.size() > maxChoiceQuestions)
            out.fail(exercise.place +
                     QStringLiteral(": exercise %1: the multiple-choice screen holds %2 items, "
                                    "more end the program")
                         .arg(id)
                         .arg(maxChoiceQuestions));
        switch (*source) {
        case Source::None:
            break;
        case Source::Inline:
            if (exercise.elements.size() % 4 != 0 || exercise.elements.size() > 4 * maxMemoryPairs)
                out.fail(exercise.place +
                         QStringLiteral(": exercise %1: pairs come in groups of four fields, "
                                        "at most %2 of them")
                             .arg(id)
                             .arg(maxMemoryPairs));
            break;
        case Source::Wyb:
        case Source::Rwp:
        case Source::Fre: {
            bool found = false;
            for (const Block &block : blocks(*source))
                found = found || (exercise.elements.size() == 1 &&
                                  exercise.elements.first() == QString::number(block.number));
            if (!found)
                out.fail(exercise.place + QStringLiteral(": exercise %1: no block %2")
                                              .arg(id, exercise.elements.join(u',')));
            break;
        }
        default: {
            const ContentFile *file = contentFileOf(*source);
            const QSet<QString> ids = idsOf(*source);
            for (const QString &item : exercise.elements) {
                if (*source == Source::Krz && item == crosswordGap)
                    continue;
                if (!ids.contains(item) || (isIdFile(*source) && item.size() != 5))
                    out.fail(exercise.place + QStringLiteral(": exercise %1: item %2 is not in %3")
                                                  .arg(id, item, QLatin1String(file->name)));
            }
        }
        }
    }

    for (const Section &section : sections()) {
        for (qsizetype i = 0; i < section.exercises.size(); ++i) {
            const QString &id = section.exercises[i];
            if (!catalogue.contains(id))
                out.fail(contentPlace(QStringLiteral("lernika/cw/kurs.uni"), section.lines[i]) +
                         QStringLiteral(": section \"%1\": exercise %2 is not catalogued")
                             .arg(section.title, id));
        }
    }
}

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

// The course player's own loaders read the written course without a single message.
void checkWithTheLoaders(DemoFolder &out)
{
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(out.root())) {
        out.fail(QStringLiteral("cannot enter ") + out.root());
        return;
    }
    QStringList said;
    const platform::MessageHandler before =
        platform::setMessageHandler([&said](const platform::Message &message) {
            said.append(message.text);
            return platform::Answer::Ok;
        });
    WczytajKonfiguracje();
    WczytajTresciKursu();
    platform::setMessageHandler(before);
    QDir::setCurrent(previous);
    for (const QString &message : said)
        out.fail(QStringLiteral("the course player says on loading the course: ") + message);
}

}  // namespace

bool generateLernika(const QString &folder, QStringList *errors)
{
    DemoFolder out(folder);
    if (loadCourse(out))
        checkContent(out);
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
        checkWithTheLoaders(out);
    }
    if (errors)
        *errors = out.errors();
    return out.errors().isEmpty();
}

}  // namespace demo

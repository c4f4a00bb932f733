// orl_demo_gen PROGRAM FOLDER: writes the demo installation of one program into FOLDER. The
// vocabulary trainer has one per language: wordelle (English), wordelle-de, -fr, -es, -it, -ru.

#include "demo/lernika.h"
#include "demo/wordelle.h"
#include "demo/wordelle_language.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

using Generator = bool (*)(const QString &folder, QStringList *errors);

struct Program {
    const char *name;
    Generator generate;
};

// One line per program that has a demo installation.
const Program programs[] = {
    {"lernika", demo::generateLernika},
};

}  // namespace

int main(int argc, char *argv[])
{
    // Pictures are drawn with their texts, which needs fonts but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: orl_demo_gen PROGRAM FOLDER\n";
        return 2;
    }
    QStringList errors;
    bool known = false, written = false;
    for (const Program &program : programs)
        if (args[1] == QLatin1String(program.name)) {
            known = true;
            written = program.generate(args[2], &errors);
        }
    if (const demo::DemoLanguage *language = demo::demoLanguage(args[1]);
        language && args[1] == demo::installationName(*language)) {
        known = true;
        written = demo::generateWordelle(args[2], *language, &errors);
    }
    if (written)
        return 0;
    for (const QString &error : errors)
        err << "orl_demo_gen: " << error << '\n';
    if (known)
        return 1;
    err << "orl_demo_gen: unknown program: " << args[1] << '\n';
    return 1;
}

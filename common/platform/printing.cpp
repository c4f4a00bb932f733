/*
 * Prints a range of a text document's pages and turns the result into a message for the learner. A
 * print takes one of three routes, checked in order: a PDF file set as an override, the default
 * printer, or a newly named PDF file when there is no printer. The override is shared by the whole
 * process and stays until it is set again. The kind stored in the returned outcome later decides
 * which message is shown.
 */
#include "common/platform/printing.h"

#include "common/platform/messages.h"
#include "common/platform/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace platform {

namespace {

// The one copy of the override path, handed out by reference so that setPrintToPdfFile() can
// assign it; empty means no override.
QString &pdfOverride()
{
    static QString path;
    return path;
}

bool printTo(QPrinter &printer, QTextDocument &document, int fromPage, int toPage)
{
    printer.setFromTo(fromPage, toPage);
    document.print(&printer);
    // print() returns nothing, so the printer's state afterwards is what tells success from
    // failure.
    return printer.printerState() != QPrinter::Error;
}

PrintOutcome printToPdf(QTextDocument &document, int fromPage, int toPage, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A missing file has size 0 here, so a print that wrote nothing counts as failed even when the
    // printer state shows no error.
    if (printTo(printer, document, fromPage, toPage) && QFileInfo(path).size() > 0)
        return {PrintOutcome::Kind::SavedAsPdf, path, {}};
    return {PrintOutcome::Kind::Failed, path,
            QStringLiteral("nie można zapisać pliku ") + QDir::toNativeSeparators(path)};
}

}  // namespace

PrintOutcome printDocument(QTextDocument &document, int fromPage, int toPage,
                           const QString &pdfFolder)
{
    if (!pdfOverride().isEmpty()) {
        PrintOutcome outcome = printToPdf(document, fromPage, toPage, pdfOverride());
        if (outcome.kind == PrintOutcome::Kind::SavedAsPdf)
            outcome.kind = PrintOutcome::Kind::Printed;  // the file stands for the printer
        return outcome;
    }

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // An error from an existing printer ends in Failed; the PDF below is for having no printer,
    // not a second try.
    if (!defaultPrinter.isNull()) {
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        // On this route the outcome's path holds the printer's name, not a file.
        if (printTo(printer, document, fromPage, toPage))
            return {PrintOutcome::Kind::Printed, defaultPrinter.printerName(), {}};
        return {PrintOutcome::Kind::Failed,
                {},
                QStringLiteral("drukarka „%1” zgłosiła błąd i nie przyjęła stron")
                    .arg(defaultPrinter.printerName())};
    }
    const QString name =
        QStringLiteral("wydruk_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
        QStringLiteral(".pdf");
    return printToPdf(document, fromPage, toPage, withTrailingSlash(pdfFolder) + name);
}

void setPrintToPdfFile(const QString &path)
{
    pdfOverride() = path;
}

void reportPrintOutcome(const PrintOutcome &outcome, const QString &sentText)
{
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        Komunikat(sentText);
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        Komunikat(QStringLiteral("Nie znaleziono drukarki. Strona została zapisana w pliku ") +
                  outcome.path);
        break;
    case PrintOutcome::Kind::Failed:
        Komunikat(QStringLiteral("Nie udało się wydrukować strony: ") + outcome.error, Buttons::Ok,
                  Icon::Error);
        break;
    }
}

}  // namespace platform

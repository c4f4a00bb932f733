#pragma once

#include <QString>

class QTextDocument;

namespace platform {

struct PrintOutcome {
    enum class Kind {
        Printed,     // sent to the default printer
        SavedAsPdf,  // no printer is installed: the pages are in the PDF file path
        Failed,      // neither worked; error says what failed (in the learner's language)
    };
    Kind kind = Kind::Failed;
    QString path;
    QString error;
};

// Prints pages fromPage..toPage of the document (pages past its end are simply not there) on the
// default printer. With no printer installed nothing pretends to print: the pages go to a new PDF
// file in pdfFolder.
PrintOutcome printDocument(QTextDocument &document, int fromPage, int toPage,
                           const QString &pdfFolder);

// Tells the learner how a print went: sentText when it reached the printer, the PDF file when
// there was no printer, what failed otherwise.
void reportPrintOutcome(const PrintOutcome &outcome, const QString &sentText);

// Sends every print to this PDF file as if it were the printer (tests); empty restores printers.
void setPrintToPdfFile(const QString &path);

}  // namespace platform

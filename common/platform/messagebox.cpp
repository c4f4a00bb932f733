/*
 * Shows a message as a modal box and returns the learner's answer. installMessageBox() registers
 * showMessageBox() as the presenter behind the message call, and from there one of three ways is
 * taken: printed text without a QApplication, the program's own frameless box when a style sheet
 * has been set, or else the system's QMessageBox. The style sheet is shared state read anew for
 * each message, so setting it affects the boxes shown afterwards.
 */
#include "common/platform/messagebox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace platform {

namespace {

// An empty sheet doubles as the sign that the system's box is wanted.
QString &boxStyleSheet()
{
    static QString sheet;
    return sheet;
}

// The caption of a button: the message's own, or the usual one.
QString napis(const Message &message, Answer answer, const QString &usual)
{
    // The first caption given for an answer wins; later ones for the same answer are ignored here.
    for (const auto &[a, text] : message.napisy)
        if (a == answer)
            return text;
    return usual;
}

// The box in the program's look: a frameless window named "Komunikat" (the style sheet's
// selector) with the text word-wrapped above a row of buttons.
Answer showStyledBox(const Message &message)
{
    QDialog box(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    box.setObjectName(QStringLiteral("Komunikat"));
    box.setWindowTitle(message.caption.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                 : message.caption);
    box.setAttribute(Qt::WA_StyledBackground);
    box.setStyleSheet(boxStyleSheet());
    // The layout, label and buttons belong to the box through Qt's parent chain and go with it
    // when the function returns.
    auto *layout = new QVBoxLayout(&box);
    layout->setContentsMargins(26, 22, 26, 18);
    layout->setSpacing(18);
    auto *text = new QLabel(message.text, &box);
    // Plain text keeps characters such as "<" in a message from being read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFixedWidth(380);
    layout->addWidget(text);
    auto *row = new QHBoxLayout;
    // This stretch and the one added after the buttons keep the row centred.
    row->addStretch();
    layout->addLayout(row);

    // The order of this table is the order of the buttons from left to right. For YesNoCancel the
    // Ok entry is skipped and the row reads Tak, Nie, Anuluj.
    const struct {
        Answer answer;
        const char16_t *label;
    } all[] = {{Answer::Ok, u"OK"},
               {Answer::Yes, u"Tak"},
               {Answer::No, u"Nie"},
               {Answer::Cancel, u"Anuluj"}};
    // The order matters in each list: the first answer becomes the default button, the last is the
    // one given when the box is dismissed without a click.
    QList<Answer> offered;
    switch (message.buttons) {
    case Buttons::Ok:
        offered = {Answer::Ok};
        break;
    case Buttons::OkCancel:
        offered = {Answer::Ok, Answer::Cancel};
        break;
    case Buttons::YesNo:
        offered = {Answer::Yes, Answer::No};
        break;
    case Buttons::YesNoCancel:
        offered = {Answer::Yes, Answer::No, Answer::Cancel};
        break;
    }
    // Escape gives the last button's answer (Cancel, No, or the only OK).
    Answer answer = offered.last();
    for (const auto &b : all) {
        if (!offered.contains(b.answer))
            continue;
        auto *button = new QPushButton(napis(message, b.answer, QString::fromUtf16(b.label)), &box);
        button->setCursor(Qt::PointingHandCursor);
        // Enter gives the first offered answer, for example Yes for YesNo and Ok for OkCancel.
        button->setDefault(b.answer == offered.first());
        // The answer is captured by reference, which works because exec() below keeps this
        // function's locals alive while the buttons can be clicked; the button's own answer is
        // copied. It must be stored before accept() ends the box.
        QObject::connect(button, &QPushButton::clicked, &box, [&box, &answer, a = b.answer] {
            answer = a;
            box.accept();
        });
        row->addWidget(button);
    }
    row->addStretch();
    box.exec();
    return answer;
}

Answer showMessageBox(const Message &message)
{
    // The cast gives null both without an application object and with a plain QCoreApplication,
    // where no widget may be created. The text then goes to stderr and a YesNo question, for
    // instance, gets Yes.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
        return firstButtonOf(message.buttons);
    }
    if (!boxStyleSheet().isEmpty())
        return showStyledBox(message);
    QMessageBox box;
    box.setWindowTitle(message.caption.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                 : message.caption);
    box.setText(message.text);
    switch (message.icon) {
    case Icon::None:
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (message.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Captions can be changed only once the standard buttons exist. One meant for a button this
    // box lacks finds null and is skipped.
    for (const auto &[answer, text] : message.napisy) {
        const QMessageBox::StandardButton standard = answer == Answer::Yes  ? QMessageBox::Yes
                                                     : answer == Answer::No ? QMessageBox::No
                                                     : answer == Answer::Ok ? QMessageBox::Ok
                                                                            : QMessageBox::Cancel;
        if (QAbstractButton *button = box.button(standard))
            button->setText(text);
    }
    // exec() returns the standard button that ended the box; Ok has no case of its own and comes
    // out of the default.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

}  // namespace

void installMessageBox()
{
    setMessagePresenter(showMessageBox);
}

void setMessageBoxStyleSheet(const QString &styleSheet)
{
    boxStyleSheet() = styleSheet;
}

}  // namespace platform

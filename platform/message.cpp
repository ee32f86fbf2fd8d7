// The message box on Qt: QMessageBox, right to left, with Arabic captions.
#include "platform/message.h"

#include "platform/windows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace platform
{

// Builds a box from the style bits and returns IDYES or IDNO for a Yes/No box and IDOK for any
// other, whatever closed it.
int ShowMessage(const QString& prompt, unsigned styleValue, const QString& title,
                const QString& accessibleName)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setAccessibleName(accessibleName);
    box.setTextFormat(Qt::PlainText);
    // Each CR LF pair in the prompt becomes one newline, so a prompt written with Windows line
    // ends shows one break per line.
    QString lines = prompt;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(lines);
    if (styleValue & style::RtlReading)
        box.setLayoutDirection(Qt::RightToLeft);

    // Only one icon is shown, in the order error, question, information: style::Question carries
    // bit 0x20, so it gets the question icon.
    if (styleValue & style::IconError)
        box.setIcon(QMessageBox::Critical);
    else if (styleValue & style::IconQuestion)
        box.setIcon(QMessageBox::Question);
    else if (styleValue & style::IconInformation)
        box.setIcon(QMessageBox::Information);

    QAbstractButton* yes = nullptr;
    QAbstractButton* ok = nullptr;
    if (styleValue & style::YesNo) {
        yes = box.addButton(QStringLiteral("نعم"), QMessageBox::YesRole);
        QAbstractButton* no = box.addButton(QStringLiteral("لا"), QMessageBox::NoRole);
        box.setEscapeButton(no);
    } else {
        ok = box.addButton(QStringLiteral("موافق"), QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
    }

    // When no child of the box has this object name, the text keeps Qt's own alignment.
    if (styleValue & style::Right) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }

    RunModal(box);
    // Escape, the close box and any other way out leave clickedButton different from yes, so they
    // all answer IDNO.
    if (yes)
        return box.clickedButton() == yes ? IDYES : IDNO;
    return IDOK;
}

} // namespace platform

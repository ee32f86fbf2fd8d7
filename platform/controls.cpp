#include "platform/controls.h"

#include "platform/number_text.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform
{

namespace
{

// Room for text inside a box, as its style lays it out.
qreal textWidth(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 4; // Qt's inner margin
}

// A result cut off at the box's edge reads as a shorter, different number.
void fitText(QLineEdit* box, const QString& text)
{
    const char* const base = "layoutBaseFont";
    if (!box->property(base).isValid())
        box->setProperty(base, box->font());
    QFont font = box->property(base).value<QFont>();
    const qreal room = textWidth(box);
    constexpr qreal smallest = 6.0;
    qreal width = QFontMetricsF(font).horizontalAdvance(text);
    while (font.pointSizeF() > smallest && width > room) {
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
        width = QFontMetricsF(font).horizontalAdvance(text);
    }
    // Setting an unchanged font still relays the box out.
    if (box->font() != font)
        box->setFont(font);
    const QString tip = width > room ? text : QString();
    if (box->toolTip() != tip)
        box->setToolTip(tip);
}

} // namespace

void SetText(QLineEdit* box, const QString& text)
{
    if (box->isReadOnly())
        fitText(box, text);
    box->setText(text);
    // Show the start of a long text rather than its end.
    box->setCursorPosition(0);
}

bool MayBeCut(const QLineEdit* box)
{
    return box->text().size() >= box->maxLength();
}

bool IsNumericText(const QLineEdit* box)
{
    return !MayBeCut(box) && IsNumericText(GetText(box));
}

Rational ValueOf(const QLineEdit* box)
{
    return TextToReal(GetText(box)).value();
}

} // namespace platform

// Layout conventions shared by every window; see layout.h.
#include "platform/layout.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QWidget>
#include <qdrawutil.h>

#include <climits>

namespace platform
{

QIcon ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {32, 48, 64, 128, 256})
            i.addFile(QStringLiteral(":/assets/icon-%1.png").arg(size), QSize(size, size));
        return i;
    }();
    return icon;
}

QString FontFamilyFor(const QString& layoutFamily)
{
    // Serif faces become a Naskh face, sans faces a sans Arabic face: both
    // carry Arabic and Latin digits, so the equations render alike.
    if (layoutFamily == QLatin1String("Times New Roman") ||
        layoutFamily == QLatin1String("Simplified Arabic"))
        return QStringLiteral("Noto Naskh Arabic");
    return QStringLiteral("Noto Sans Arabic");
}

QFont LayoutFont(const QString& description)
{
    const QStringList parts = description.split(QLatin1Char(','));
    QFont font;
    if (parts.isEmpty())
        return font;
    const QString family = parts.at(0).trimmed();
    font.setFamilies({FontFamilyFor(family), family});
    if (parts.size() > 1)
        font.setPointSizeF(parts.at(1).trimmed().toDouble());
    font.setBold(parts.size() > 2 && parts.at(2).trimmed() == QLatin1String("bold"));
    return font;
}

QColor SystemColour(int index, const QPalette& palette)
{
    switch (index) {
    case 5:
        return palette.color(QPalette::Base);
    case 8:
        return palette.color(QPalette::Text);
    case 10:
        return palette.color(QPalette::Button);
    case 13:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::WindowText);
    }
}

namespace
{

std::optional<QColor> colourProperty(const QWidget* widget, const char* name, int* systemIndex)
{
    const QString value = widget->property(name).toString();
    if (value.isEmpty())
        return std::nullopt;
    if (value.startsWith(QLatin1String("system:"))) {
        *systemIndex = value.mid(7).toInt();
        return SystemColour(*systemIndex, QApplication::palette(widget));
    }
    *systemIndex = -1;
    return QColor::fromString(value);
}

// The installed faces are not the ones the layout was measured with, and
// Arabic faces stand taller: a label grows about its centre rather than cut
// off its text.
// A title wider than its window would lose both ends: its type shrinks
// until it fits within the window's margins.
void fitLabel(QLabel* label)
{
    if (label->text().isEmpty())
        return;
    QRect area = label->geometry();
    const QPoint centre = area.center();
    const int room = label->parentWidget() ? label->parentWidget()->width() - 8 : INT_MAX;
    while (label->sizeHint().width() > room && label->font().pointSizeF() > 6) {
        QFont smaller = label->font();
        smaller.setPointSizeF(smaller.pointSizeF() - 0.25);
        label->setFont(smaller);
    }
    const QSize hint = label->sizeHint();
    if (hint.width() <= area.width() && hint.height() <= area.height())
        return;
    area.setSize(area.size().expandedTo(hint));
    area.moveCenter(centre);
    if (label->parentWidget()) {
        const int width = label->parentWidget()->width();
        if (area.right() > width - 4)
            area.moveRight(width - 4);
        if (area.left() < 4)
            area.moveLeft(4);
    }
    label->setGeometry(area);
}

// Frames draw their border through the middle of the caption, with a gap
// behind it, as the windows were laid out for; a border below the caption
// would run through the first row of boxes.
class FrameStyle : public QProxyStyle
{
  public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxFrame) {
            const QRect caption =
                QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
            rect.setTop(caption.isEmpty() ? option->rect.top() : caption.center().y());
        } else if (control == CC_GroupBox && part == SC_GroupBoxLabel) {
            // Inset from the corner, on the side where reading starts.
            rect.translate(option->direction == Qt::RightToLeft ? -6 : 6, 0);
        }
        return rect;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        QRegion outside(option->rect);
        if (!box->text.isEmpty())
            outside -= caption.adjusted(-3, 0, 3, 0);
        painter->setClipRegion(outside);
        // An etched line in the palette's shades, so any theme shows it.
        qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
        painter->restore();
        if (!box->text.isEmpty())
            proxy()->drawItemText(painter, caption, Qt::AlignCenter, box->palette,
                                  box->state & State_Enabled, box->text, QPalette::WindowText);
    }
};

void applyTo(QWidget* widget)
{
    if (const QString font = widget->property("layoutFont").toString(); !font.isEmpty())
        widget->setFont(LayoutFont(font));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A text of signs and digits alone ("= 0") has no direction of its
        // own and would read left to right; the mark makes it read as the
        // Arabic equation around it does.
        const QChar rlm(0x200F);
        if (label->layoutDirection() == Qt::RightToLeft && !label->text().isEmpty() &&
            !label->text().startsWith(rlm))
            label->setText(rlm + label->text());
        fitLabel(label);
    }

    const bool box = qobject_cast<QLineEdit*>(widget) != nullptr;
    int foreIndex = -1;
    int backIndex = -1;
    const auto fore = colourProperty(widget, "foreColour", &foreIndex);
    const auto back = colourProperty(widget, "backColour", &backIndex);
    if (!fore && !back)
        return;
    QPalette palette = widget->palette();
    if (back) {
        palette.setColor(box ? QPalette::Base : QPalette::Window, *back);
        if (!box)
            widget->setAutoFillBackground(true);
    }
    QColor text = fore.value_or(QColor());
    // Text on a box's fixed or tooltip background keeps a colour that reads
    // on it whatever the desktop theme, unless the layout names another.
    if (box && back && (!fore || foreIndex == 8))
        text = backIndex == 24 ? QApplication::palette().color(QPalette::ToolTipText)
                               : QColor(Qt::black);
    if (text.isValid())
        palette.setColor(box ? QPalette::Text : QPalette::WindowText, text);
    widget->setPalette(palette);
}

} // namespace

void ApplyLayout(QWidget* window)
{
    applyTo(window);
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        applyTo(child);
}

void InitProgram(QApplication& app)
{
    QApplication::setStyle(new FrameStyle(QApplication::style()->name()));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setWindowIcon(ProgramIcon());
    QFont font(FontFamilyFor(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(9);
    QApplication::setFont(font);

    // The text boxes' context menu and the like, where Qt ships Arabic.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ar"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace platform

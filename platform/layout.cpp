// Layout conventions shared by every window; see layout.h.
#include "platform/layout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTranslator>
#include <QWidget>

namespace platform
{

void InitProgram(QApplication& app)
{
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

QFont LayoutFont(const QString& spec)
{
    const QStringList parts = spec.split(QLatin1Char(','));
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
void fitLabel(QLabel* label)
{
    if (label->text().isEmpty())
        return;
    const QSize hint = label->sizeHint();
    QRect area = label->geometry();
    if (hint.width() <= area.width() && hint.height() <= area.height())
        return;
    const QPoint centre = area.center();
    area.setSize(area.size().expandedTo(hint));
    area.moveCenter(centre);
    label->setGeometry(area);
}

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
    QPalette palette = widget->palette();
    int foreIndex = -1;
    int backIndex = -1;
    const auto fore = colourProperty(widget, "foreColour", &foreIndex);
    const auto back = colourProperty(widget, "backColour", &backIndex);
    if (back) {
        palette.setColor(box ? QPalette::Base : QPalette::Window, *back);
        if (!box)
            widget->setAutoFillBackground(true);
        // Text on a fixed or tooltip background keeps a colour that reads on
        // it whatever the desktop theme, unless the layout names one.
        if (box && (!fore || foreIndex == 8))
            palette.setColor(QPalette::Text,
                             backIndex == 24 ? QApplication::palette().color(QPalette::ToolTipText)
                                             : QColor(Qt::black));
    }
    if (fore && !(back && box && foreIndex == 8)) {
        palette.setColor(box ? QPalette::Text : QPalette::WindowText, *fore);
        if (qobject_cast<QFrame*>(widget) && !qobject_cast<QLabel*>(widget))
            palette.setColor(QPalette::WindowText, *fore);
    }
    if (fore || back)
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

} // namespace platform

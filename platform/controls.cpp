#include "platform/controls.h"

#include "numbers/number_text.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform
{

namespace
{

// Qt 6.4's AT-SPI bridge tells a change of description with a reference to
// the object where AT-SPI clients expect the new text, and Orca, given an
// object to speak, stops presenting anything. So the bridge is told nothing
// while the description changes, and the change goes to the accessibility
// bus with its text, on the bridge's own connection. A handler installed in
// the bridge's place (a test's) is told as Qt tells it.
void TellDescription(QWidget* widget, const QString& description)
{
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    if (!bus.isConnected() || !object)
        return;
    const QString root = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage change = QDBusMessage::createSignal(
        root + QString::number(QAccessible::uniqueId(object)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(root + QStringLiteral("root"));
    application.endStructure();
    change << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(description)) << QVariant::fromValue(application);
    bus.send(change);
}

void Describe(QWidget* widget, const QString& description)
{
    const QAccessible::UpdateHandler handler =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    widget->setAccessibleDescription(description);
    QAccessible::installUpdateHandler(handler);
    if (handler) {
        QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    } else {
        TellDescription(widget, description);
    }
}

} // namespace

void SetSpokenResult(QWidget* button, const QString& words)
{
    // Orca says a new description only when it differs from the last one it
    // was told of: an empty one between two equal results says it again.
    if (!button->accessibleDescription().isEmpty())
        Describe(button, QString());
    if (!words.isEmpty())
        Describe(button, words);
}

namespace
{

class EnterPresses : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                modifiers == Qt::NoModifier) {
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void PressWithEnter(QWidget* window)
{
    auto* filter = new EnterPresses(window);
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->installEventFilter(filter);
}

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
// The locked boxes are laid out wide enough for every text the solvers write
// in their usual form (15 digits, sign, point and a three-digit exponent) at
// a readable type; only a longer text gets a smaller type, as small as it
// needs to show every character, and then a tooltip with the text.
void fitText(QLineEdit* box, const QString& text)
{
    const char* const base = "layoutBaseFont";
    if (!box->property(base).isValid())
        box->setProperty(base, box->font());
    QFont font = box->property(base).value<QFont>();
    const qreal room = textWidth(box);
    const auto widthAt = [&text](const QFont& f) {
        return QFontMetricsF(f).horizontalAdvance(text);
    };
    const qreal width = widthAt(font);
    if (width > room && room > 0) {
        // A first guess in proportion, then down by quarter points.
        qreal size = std::floor(font.pointSizeF() * room / width * 4) / 4;
        font.setPointSizeF(std::max(1.0, size));
        while (font.pointSizeF() > 1 && widthAt(font) > room)
            font.setPointSizeF(std::max(1.0, font.pointSizeF() - 0.25));
    }
    // Setting an unchanged font still relays the box out.
    if (box->font() != font)
        box->setFont(font);
    const QString tip = font.pointSizeF() < ReadableType ? text : QString();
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
    return !MayBeCut(box) && numbers::IsNumericText(GetText(box));
}

numbers::Rational ValueOf(const QLineEdit* box)
{
    return numbers::TextToReal(GetText(box)).value();
}

} // namespace platform

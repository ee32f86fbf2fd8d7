#include "windows/notation_look.h"

#include "platform/layout.h"
#include "solvers/working_parts.h"
#include "typeset/line_layout.h"
#include "windows/notation_settings.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace windows
{

using working::Math;
using working::Notation;

namespace
{

// The texts as the layout wrote them, before any notation.
constexpr const char* kOwnText = "notationOwnText";
// Set on a picture label while the typesetter draws it.
constexpr const char* kTypeset = "pictureTypeset";
// A widget's place as the layout put it, before any mirroring.
constexpr const char* kOwnPlace = "notationOwnPlace";
constexpr const char* kOwnAlignment = "notationOwnAlignment";

const QChar kLeftToRightMark(0x200E);
const QChar kRightToLeftMark(0x200F);

// An equation's text read left to right, also where its letters are Arabic:
// each of its words set left to right after the one before.
// A space that kept the text off what follows it (" س =" beside its box)
// moves to the end that now faces it.
QString LabelLeftToRight(QString text)
{
    text.remove(kRightToLeftMark);
    qsizetype before = 0;
    while (before < text.size() && text[before] == QLatin1Char(' '))
        ++before;
    qsizetype after = 0;
    while (after < text.size() - before && text[text.size() - 1 - after] == QLatin1Char(' '))
        ++after;
    QStringList words = text.trimmed().split(QLatin1Char(' '));
    for (QString& word : words) {
        if (!word.isEmpty())
            word.prepend(kLeftToRightMark);
    }
    return QString(after, QLatin1Char(' ')) + words.join(QLatin1Char(' ')) +
           QString(before, QLatin1Char(' '));
}

// The widgets of an equation frame in their own places, or each mirrored
// within the frame.
void Mirror(QWidget* frame, bool mirrored)
{
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVariant own = child->property(kOwnPlace);
        if (!own.isValid()) {
            if (!mirrored)
                continue;
            own = child->geometry();
            child->setProperty(kOwnPlace, own);
        }
        QRect place = own.toRect();
        if (mirrored)
            place.moveLeft(frame->width() - place.left() - place.width());
        child->setGeometry(place);
        // A label's text keeps to the side of it that faces its box.
        if (auto* label = qobject_cast<QLabel*>(child)) {
            QVariant ownAlignment = label->property(kOwnAlignment);
            if (!ownAlignment.isValid()) {
                ownAlignment = static_cast<int>(label->alignment());
                label->setProperty(kOwnAlignment, ownAlignment);
            }
            Qt::Alignment alignment(ownAlignment.toInt());
            if (mirrored) {
                alignment = QStyle::visualAlignment(label->layoutDirection(), alignment);
                if (alignment & (Qt::AlignLeft | Qt::AlignRight))
                    alignment ^= Qt::AlignLeft | Qt::AlignRight;
                alignment |= Qt::AlignAbsolute;
            }
            label->setAlignment(alignment);
        }
    }
}

// A letter standing alone ("(س)", "أ س + ب"), not a letter of a word.
QString LatinLetters(const QString& text)
{
    static const std::map<QChar, Math::Role> roles = {
        {QChar(0x0633), Math::Role::Unknown},     {QChar(0x0635), Math::Role::Unknown},
        {QChar(0x0639), Math::Role::Unknown},     {QChar(0x0623), Math::Role::Coefficient},
        {QChar(0x0628), Math::Role::Coefficient}, {QChar(0x062C), Math::Role::Coefficient},
    };
    QString written = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto role = roles.find(text[i]);
        if (role == roles.end())
            continue;
        const bool alone = (i == 0 || !text[i - 1].isLetter()) &&
                           (i + 1 == text.size() || !text[i + 1].isLetter());
        if (alone)
            written[i] =
                working::LetterText(QString(text[i]), role->second, Notation::Letters::Latin)[0];
    }
    return written;
}

// The formula picture, typeset to the label's size in its palette's ink.
void DrawFormula(QLabel* label, const Notation& notation)
{
    const QColor ink = platform::ReadableOn(label->palette().color(QPalette::WindowText),
                                            platform::BackgroundBehind(label));
    typeset::WorkingStyle style{platform::LayoutFont(QStringLiteral("Times New Roman,16")),
                                ink,
                                ink,
                                ink,
                                ink,
                                notation.numbers,
                                notation.direction == Notation::Direction::LeftToRight};
    const working::Line line{working::Line::Style::Step,
                             {working::Lettered(QuadraticFormula(), notation.letters)}};
    const qreal scale = label->devicePixelRatioF();
    QPixmap pixmap(label->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    auto layout = std::make_unique<typeset::LineLayout>(line, style, &pixmap);
    // As large as the picture's room allows, and no larger.
    const qreal fits =
        std::min(label->width() / layout->width(), label->height() / layout->height());
    if (fits < 1) {
        style.font.setPointSizeF(style.font.pointSizeF() * fits * 0.97);
        layout = std::make_unique<typeset::LineLayout>(line, style, &pixmap);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // In the middle of the picture's room.
    layout->paint(painter, (label->width() + layout->width()) / 2,
                  (label->height() - layout->height()) / 2);
    painter.end();
    label->setPixmap(pixmap);
}

void Restyle(QWidget* window, const WindowMathematics& mathematics)
{
    const Notation& notation = CurrentNotation();
    const bool own = notation == Notation{};
    const bool leftToRight = notation.direction == Notation::Direction::LeftToRight;
    const auto& latin = mathematics.latin;
    for (QWidget* frame : mathematics.rows)
        Mirror(frame, leftToRight);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->property("picture").toString() == QLatin1String("formula")) {
            label->setProperty(kTypeset, !own);
            if (own)
                label->setPixmap(platform::ProgramPicture(QStringLiteral("formula"), label));
            else
                DrawFormula(label, notation);
            continue;
        }
        if (label->text().isEmpty())
            continue;
        QVariant kept = label->property(kOwnText);
        if (!kept.isValid()) {
            if (own)
                continue; // never changed: today's text as it stands
            kept = label->text();
            label->setProperty(kOwnText, kept);
        }
        QString text = kept.toString();
        if (notation.letters == Notation::Letters::Latin) {
            const auto given = latin.find(label);
            text = given != latin.end() ? given->second : LatinLetters(text);
            if (given != latin.end() && kept.toString().startsWith(QChar(0x200F)))
                text.prepend(QChar(0x200F));
        }
        const bool equation = std::find(mathematics.formulas.begin(), mathematics.formulas.end(),
                                        label) != mathematics.formulas.end() ||
                              std::find(mathematics.rows.begin(), mathematics.rows.end(),
                                        label->parentWidget()) != mathematics.rows.end();
        if (leftToRight && equation)
            text = LabelLeftToRight(text);
        label->setText(working::StyledDigits(text, notation.numbers));
    }
}

// Draws a typeset picture again when its palette, font or scale changes.
class PictureWatch : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        const QEvent::Type type = event->type();
        if (label && label->property(kTypeset).toBool() &&
            (type == QEvent::PaletteChange || type == QEvent::Show || type == QEvent::Resize))
            DrawFormula(label, CurrentNotation());
        return false;
    }
};

} // namespace

void FollowNotation(QWidget* window, WindowMathematics mathematics)
{
    const auto watch = new PictureWatch(window);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->property("picture").toString() == QLatin1String("formula"))
            label->installEventFilter(watch);
    }
    if (CurrentNotation() != Notation{})
        Restyle(window, mathematics);
    QObject::connect(
        &NotationSignal(), &NotationChanges::changed, window,
        [window, mathematics = std::move(mathematics)] { Restyle(window, mathematics); });
}

Math QuadraticFormula()
{
    using namespace solvers::parts;
    return Equals(X(), Math::Fraction(Math::Row({Negated(B()), S("±"),
                                                 Math::Root(Math::Row({Math::Power(B(), N(2)),
                                                                       S("−"), N(4), A(), C()}))}),
                                      Math::Row({N(2), A()})));
}

} // namespace windows

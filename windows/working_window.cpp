// The worked-solution window: one label per line of the working, each
// drawn by the typesetter in the window's colours; copying, and saving as a
// PDF page on white paper.
#include "windows/working_window.h"

#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/message.h"
#include "platform/save_file.h"
#include "platform/speech.h"
#include "platform/windows.h"
#include "typeset/line_layout.h"
#include "typeset/pdf.h"
#include "windows/graph_window.h"
#include "windows/notation_settings.h"
#include "working/spoken_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace windows
{

using namespace platform;
using namespace working;

namespace
{

// The working's look on `palette`: its text colour, and colours for the
// messages, asides and ticks that read on its background; its numbers
// written in `numbers`, its mathematics left to right where asked.
typeset::WorkingStyle StyleFor(const QPalette& palette, const NumberStyle& numbers,
                               bool mathLeftToRight)
{
    const QColor background = palette.color(QPalette::Base);
    return {LayoutFont(QStringLiteral("Times New Roman,13")),
            palette.color(QPalette::Text),
            ReadableOn(QColor(192, 0, 0), background),
            ReadableOn(QColor(80, 80, 140), background),
            ReadableOn(QColor(0, 128, 0), background),
            numbers,
            mathLeftToRight};
}

QString ReadCaption()
{
    return QStringLiteral("ا&قرأ الحل");
}

QString MethodKey(solvers::EquationKind kind)
{
    return QStringLiteral("methods/") + solvers::KindWord(kind);
}

// Kept for the next start, in the one settings file; a file that cannot be
// written keeps nothing.
void RememberMethod(solvers::EquationKind kind, const solvers::MethodName& method)
{
    StoreSetting(MethodKey(kind), QString::fromLatin1(method.english));
}

const QString kRoundingKey = QStringLiteral("working/rounding");

// The rounding last chosen; as the windows round where none was, or the
// settings cannot be read or name none.
working::Rounding RememberedRounding()
{
    return working::RoundingOfWord(StoredSetting(kRoundingKey).toString())
        .value_or(working::Rounding::AsWindow);
}

// The text a screen reader reads of a line shown beside other controls:
// the plain text without its direction marks, which a reader does not need.
QString Spoken(const QString& plain)
{
    QString spoken = plain;
    for (QChar mark : {QChar(0x200E), QChar(0x200F), QChar(0x2066), QChar(0x2069)})
        spoken.remove(mark);
    return spoken;
}

// How a line is read: its plain text beside other controls, or its Arabic
// words as an item of the worked solution that the student reads line by
// line.
enum class Reading { Plain, Item };

// The worked solution's lines as assistive technology sees them: a list
// whose items are the lines, each selectable, the one with the focus
// selected, so that a screen reader says the line the arrows reach.
QString SpokenOf(QWidget* line);

class LineItem : public QAccessibleWidget
{
  public:
    explicit LineItem(QWidget* line) : QAccessibleWidget(line, QAccessible::ListItem) {}

    // The words, made when first asked for: a line of a number of thousands
    // of digits is long to say.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? SpokenOf(widget()) : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = widget()->hasFocus();
        return state;
    }
};

const QString& LinesName()
{
    static const QString name = QStringLiteral("workingLines");
    return name;
}

bool IsLineItem(QObject* object);

QAccessibleInterface* LineItems(const QString&, QObject* object)
{
    if (IsLineItem(object))
        return new LineItem(static_cast<QWidget*>(object));
    if (object && object->objectName() == LinesName() && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::List);
    return nullptr;
}

void InstallLineItems()
{
    static const bool installed = [] {
        QAccessible::installFactory(LineItems);
        return true;
    }();
    Q_UNUSED(installed);
}

// One line of the working on screen: a label, so that screen readers take
// its text. It wraps to the label's width, or to the part of it in view
// when a piece that never breaks (a wide table) makes the page wider than
// the window: only that piece then needs the scroll bar. It is laid out when
// first measured or drawn at a width, and again when the colours or the font
// change.
class LineLabel : public QLabel
{
  public:
    LineLabel(const Line& line, const NumberStyle& numbers, bool mathLeftToRight, QWidget* parent,
              Reading reading = Reading::Plain)
        : QLabel(parent), line_(line), numbers_(numbers), mathLeftToRight_(mathLeftToRight),
          item_(reading == Reading::Item)
    {
        // Items before the first text is told, which makes the interface.
        if (reading == Reading::Item)
            InstallLineItems();
        // The text as drawn; the words a screen reader says.
        setText(Spoken(PlainText(line, numbers, mathLeftToRight)));
        if (reading == Reading::Plain)
            setAccessibleName(text());
        setTextInteractionFlags(Qt::NoTextInteraction);
        if (reading == Reading::Item)
            setFocusPolicy(Qt::ClickFocus);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // On one row.
    QSize sizeHint() const override
    {
        const typeset::LineLayout& layout = laidOut(typeset::kUnbounded);
        return {static_cast<int>(std::ceil(layout.width() + margin())),
                static_cast<int>(std::ceil(layout.height())) + kPad};
    }
    // As narrow as its widest piece that never breaks; its height comes
    // from heightForWidth.
    QSize minimumSizeHint() const override
    {
        const typeset::LineLayout& layout = laidOut(typeset::kUnbounded);
        return {static_cast<int>(std::ceil(layout.minimumWidth() + margin())),
                static_cast<int>(std::ceil(layout.height())) + kPad};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return static_cast<int>(std::ceil(laidOut(wrapped(width)).height())) + kPad;
    }

    // The width in view, which the line wraps to when the label is wider.
    void setViewWidth(int width)
    {
        if (width == view_)
            return;
        view_ = width;
        updateGeometry();
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A number of thousands of digits is drawn only where it shows.
        p.setClipRect(event->rect());
        qreal right = width() - kSide;
        if (line_.style == Line::Style::Aside) {
            // Set apart: a rule at the right and an indent.
            p.setPen(QPen(StyleFor(palette(), numbers_, mathLeftToRight_).aside, 2));
            p.drawLine(QPointF(right - 2, 2), QPointF(right - 2, height() - 2));
            right -= kAsideIndent;
        }
        laidOut(wrapped(width())).paint(p, right, kPad / 2);
        if (hasFocus()) {
            // Round the part in view, where the line is drawn.
            const int shown = std::min(width(), view_);
            PaintFocusRing(p, QRect(width() - shown, 0, shown, height()), palette(),
                           palette().color(QPalette::Base));
        }
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // The line with the focus is the one Tab comes back to.
        for (LineLabel* line : siblings())
            line->setFocusPolicy(line == this ? Qt::StrongFocus : Qt::ClickFocus);
        QLabel::focusInEvent(event);
        for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(this, 0, 0);
                break;
            }
        }
        update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLabel::focusOutEvent(event);
        update();
    }

    // Up and Down go line by line, Home and End to the first and the last.
    void keyPressEvent(QKeyEvent* event) override
    {
        const std::vector<LineLabel*> lines = siblings();
        const auto at =
            static_cast<qsizetype>(std::find(lines.begin(), lines.end(), this) - lines.begin());
        qsizetype to = at;
        switch (event->key()) {
        case Qt::Key_Up:
            to = std::max<qsizetype>(at - 1, 0);
            break;
        case Qt::Key_Down:
            to = std::min<qsizetype>(at + 1, std::ssize(lines) - 1);
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = std::ssize(lines) - 1;
            break;
        default:
            QLabel::keyPressEvent(event);
            return;
        }
        if (to != at)
            lines[static_cast<std::size_t>(to)]->setFocus(Qt::OtherFocusReason);
        event->accept();
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
            natural_.reset();
            wrapped_.reset();
            updateGeometry();
        }
        QLabel::changeEvent(event);
    }

  private:
    static constexpr int kSide = 8;
    static constexpr int kAsideIndent = 24;
    static constexpr int kPad = 6;

    // The lines read one by one, this one among them, in order.
    std::vector<LineLabel*> siblings() const
    {
        std::vector<LineLabel*> lines;
        for (QObject* child : parentWidget()->children()) {
            auto* line = dynamic_cast<LineLabel*>(child);
            if (line && line->isItem())
                lines.push_back(line);
        }
        return lines;
    }

    // The label's width beside the line's own.
    qreal margin() const
    {
        return 2 * kSide + (line_.style == Line::Style::Aside ? kAsideIndent : 0);
    }

    // The width the line wraps to in a label `width` wide.
    qreal wrapped(int width) const { return std::min(width, view_) - margin(); }

    const typeset::LineLayout& laidOut(qreal width) const
    {
        if (width == typeset::kUnbounded) {
            if (!natural_)
                natural_.emplace(line_, StyleFor(palette(), numbers_, mathLeftToRight_), this);
            return *natural_;
        }
        // Wider than the line on one row: that row.
        const typeset::LineLayout& natural = laidOut(typeset::kUnbounded);
        if (width >= natural.width())
            return natural;
        if (!wrapped_ || wrapped_->first != width)
            wrapped_.emplace(
                width, typeset::LineLayout(line_, StyleFor(palette(), numbers_, mathLeftToRight_),
                                           this, width));
        return wrapped_->second;
    }

  public:
    bool isItem() const { return item_; }
    // The words a screen reader says of the line.
    QString spoken() const
    {
        if (!item_)
            return accessibleName();
        if (!spoken_)
            spoken_ = SpokenText(line_);
        return *spoken_;
    }

  private:
    Line line_;
    NumberStyle numbers_;
    bool mathLeftToRight_;
    bool item_;
    mutable std::optional<QString> spoken_;
    int view_ = std::numeric_limits<int>::max();
    mutable std::optional<typeset::LineLayout> natural_;
    mutable std::optional<std::pair<qreal, typeset::LineLayout>> wrapped_;
};

QString SpokenOf(QWidget* line)
{
    const auto* label = dynamic_cast<LineLabel*>(line);
    return label ? label->spoken() : QString();
}

bool IsLineItem(QObject* object)
{
    const auto* line = dynamic_cast<LineLabel*>(object);
    return line && line->isItem();
}

} // namespace

// Tells the lines the width of the page in view whenever it changes.
class ViewWidth : public QObject
{
  public:
    ViewWidth(QScrollArea* area, QVBoxLayout* lines) : QObject(area), area_(area), lines_(lines)
    {
        area->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            apply(area_->viewport()->width());
        return false;
    }

    // The lines in a view `view` wide.
    void apply(int view) const
    {
        const QMargins margins = lines_->contentsMargins();
        const int width = view - margins.left() - margins.right();
        for (int i = 0; i < lines_->count(); ++i) {
            if (auto* line = dynamic_cast<LineLabel*>(lines_->itemAt(i)->widget()))
                line->setViewWidth(width);
        }
    }

  private:
    QScrollArea* area_;
    QVBoxLayout* lines_;
};

QLabel* NewLineLabel(const Line& line, QWidget* parent, const NumberStyle& numbers,
                     bool mathLeftToRight)
{
    return new LineLabel(line, numbers, mathLeftToRight, parent);
}

WorkingWindow::WorkingWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("خطوات الحل - ") + owner->windowTitle());
    setAccessibleName(windowTitle());

    auto* area = new QScrollArea(this);
    // The focus goes to the lines themselves, never to the frame around them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setBackgroundRole(QPalette::Base);
    area->setAccessibleName(QStringLiteral("خطوات الحل"));
    InstallLineItems();
    page_ = new QWidget;
    page_->setObjectName(LinesName());
    page_->setAccessibleName(QStringLiteral("خطوات الحل"));
    page_->setBackgroundRole(QPalette::Base);
    page_->setAutoFillBackground(true);
    lines_ = new QVBoxLayout(page_);
    lines_->setSpacing(2);
    area->setWidget(page_);
    area_ = area;
    view_ = new ViewWidth(area, lines_);

    auto* copy = new QPushButton(QStringLiteral("&نسخ"), this);
    auto* save = new QPushButton(QStringLiteral("&حفظ PDF"), this);
    auto* read = new QPushButton(ReadCaption(), this);
    auto* close = new QPushButton(QStringLiteral("إ&غلاق"), this);
    copy->setObjectName(QStringLiteral("copyButton"));
    save->setObjectName(QStringLiteral("saveButton"));
    read->setObjectName(QStringLiteral("readButton"));
    close->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* b : {copy, save, read, close})
        b->setAutoDefault(false);
    read_ = read;
    connect(read, &QPushButton::clicked, this, &WorkingWindow::readAloud);
    connect(copy, &QPushButton::clicked, this, &WorkingWindow::copyAndConfirm);
    connect(save, &QPushButton::clicked, this, &WorkingWindow::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, &WorkingWindow::copyAndConfirm);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->hide();
    noticeTime_ = new QTimer(this);
    noticeTime_->setSingleShot(true);
    noticeTime_->setInterval(3000);
    connect(noticeTime_, &QTimer::timeout, this, &WorkingWindow::endNotice);

    // Beside the method, at the right where reading starts.
    auto* roundingLabel = new QLabel(QStringLiteral("التقريب:"), this);
    auto* rounding = new QComboBox(this);
    rounding->setObjectName(QStringLiteral("roundingChoice"));
    rounding->setAccessibleName(QStringLiteral("التقريب"));
    roundingLabel->setBuddy(rounding);
    rounding_ = RememberedRounding();
    for (working::Rounding r : working::kRoundings) {
        rounding->addItem(working::RoundingName(r), static_cast<int>(r));
        if (r == rounding_)
            rounding->setCurrentIndex(rounding->count() - 1);
    }
    connect(rounding, &QComboBox::currentIndexChanged, this,
            [this, rounding](int index) { chooseRounding(rounding->itemData(index).toInt()); });

    auto* buttons = new QHBoxLayout;
    buttons_ = buttons;
    buttons->addWidget(roundingLabel);
    buttons->addWidget(rounding);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addWidget(read);
    buttons->addWidget(notice_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addLayout(buttons);

    connect(&NotationSignal(), &NotationChanges::changed, this, &WorkingWindow::rebuild);
    PressWithEnter(this);
}

void WorkingWindow::setWorking(const Working& working)
{
    working_ = working;
    rebuild();
}

void WorkingWindow::setExplainer(solvers::EquationKind kind, Explainer explain)
{
    explain_ = std::move(explain);
    if (!methods_ || kind != kind_) {
        kind_ = kind;
        std::vector<solvers::MethodName> choices;
        for (const solvers::MethodName& m : solvers::MethodsOf(kind)) {
            if (m.available)
                choices.push_back(m);
        }
        method_ = choices.size() > 1 ? RememberedMethod(kind) : solvers::DefaultMethod(kind);
        if (methods_)
            delete methods_->parentWidget();
        methods_ = nullptr;
        if (choices.size() > 1) {
            // Beside the buttons, at the right where reading starts.
            auto* box = new QWidget(this);
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(0, 0, 0, 0);
            auto* label = new QLabel(QStringLiteral("طريقة الحل:"), box);
            methods_ = new QComboBox(box);
            methods_->setObjectName(QStringLiteral("methodChoice"));
            methods_->setAccessibleName(QStringLiteral("طريقة الحل"));
            label->setBuddy(methods_);
            for (const solvers::MethodName& m : choices) {
                methods_->addItem(m.arabic, static_cast<int>(m.method));
                if (m.method == method_)
                    methods_->setCurrentIndex(methods_->count() - 1);
            }
            row->addWidget(label);
            row->addWidget(methods_);
            buttons_->insertWidget(0, box);
            connect(methods_, &QComboBox::currentIndexChanged, this, &WorkingWindow::choose);
        }
    }
    setWorking(explain_(method_));
}

void WorkingWindow::choose(int index)
{
    const auto chosen = static_cast<solvers::Method>(methods_->itemData(index).toInt());
    if (chosen == method_)
        return;
    method_ = chosen;
    for (const solvers::MethodName& m : solvers::MethodsOf(kind_)) {
        if (m.method == chosen)
            RememberMethod(kind_, m);
    }
    setWorking(explain_(method_));
}

void WorkingWindow::chooseRounding(int value)
{
    const auto chosen = static_cast<working::Rounding>(value);
    if (chosen == rounding_)
        return;
    rounding_ = chosen;
    StoreSetting(kRoundingKey, working::RoundingWord(chosen));
    rebuild();
}

Working WorkingWindow::shown() const
{
    return working::Rounded(Lettered(working_, CurrentNotation().letters), rounding_);
}

void WorkingWindow::rebuild()
{
    // What is being read aloud is no longer what is shown.
    if (reader_)
        reader_->stop();
    const bool reading = IsLineItem(focusWidget());
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const Notation& notation = CurrentNotation();
    const bool leftToRight = notation.direction == Notation::Direction::LeftToRight;
    Line title{Line::Style::Heading, {working_.title}};
    auto* first = new LineLabel(title, notation.numbers, leftToRight, page_, Reading::Item);
    lines_->addWidget(first);
    for (const Line& line : shown().lines)
        lines_->addWidget(new LineLabel(line, notation.numbers, leftToRight, page_, Reading::Item));
    lines_->addStretch();
    view_->apply(area_->viewport()->width());

    // Shown at once rather than by the layout later, so that the focus can
    // go to them now.
    for (int i = 0; isVisible() && i < lines_->count(); ++i) {
        if (QWidget* line = lines_->itemAt(i)->widget())
            line->show();
    }
    first->setFocusPolicy(Qt::StrongFocus);
    if (reading)
        first->setFocus(Qt::OtherFocusReason);
}

bool WorkingWindow::focusNextPrevChild(bool next)
{
    // Tab goes from the line being read to the controls below the lines in
    // reading order, and round to that line again.
    std::vector<QWidget*> order;
    for (int i = 0; i < lines_->count(); ++i) {
        QWidget* line = lines_->itemAt(i)->widget();
        if (line && line->focusPolicy() == Qt::StrongFocus)
            order.push_back(line);
    }
    if (methods_)
        order.push_back(methods_);
    for (const char* name :
         {"roundingChoice", "copyButton", "saveButton", "readButton", "closeButton"})
        order.push_back(findChild<QWidget*>(QLatin1String(name)));
    const auto at = std::find(order.begin(), order.end(), focusWidget());
    if (at == order.end())
        return QWidget::focusNextPrevChild(next);
    const auto index = static_cast<std::size_t>(at - order.begin());
    order[next ? (index + 1) % order.size() : (index + order.size() - 1) % order.size()]->setFocus(
        next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void WorkingWindow::readFromTheTop()
{
    if (QLayoutItem* item = lines_->itemAt(0))
        item->widget()->setFocus(Qt::OtherFocusReason);
}

void WorkingWindow::confirm(const QString& words)
{
    endNotice();
    // Said by the control with the focus, as a solve's result is: the
    // window's, to which it comes back once a dialog has closed.
    told_ = focusWidget();
    if (told_)
        SetSpokenResult(told_, words);
    notice_->setText(words);
    notice_->show();
    noticeTime_->start();
}

void WorkingWindow::endNotice()
{
    noticeTime_->stop();
    notice_->hide();
    if (told_)
        SetSpokenResult(told_, QString());
    told_ = nullptr;
}

void WorkingWindow::readAloud()
{
    if (reader_ && reader_->reading()) {
        reader_->stop();
        return;
    }
    if (!reader_) {
        reader_ = new Reader(this);
        connect(reader_, &Reader::finished, this, [this] { read_->setText(ReadCaption()); });
    }
    QStringList lines;
    for (int i = 0; i < lines_->count(); ++i) {
        if (QWidget* line = lines_->itemAt(i)->widget())
            lines << SpokenOf(line);
    }
    QString why;
    if (!reader_->read(lines, &why)) {
        ShowMessage(why, style::Information, QStringLiteral("اقرأ الحل"));
        return;
    }
    read_->setText(QStringLiteral("إي&قاف القراءة"));
}

void WorkingWindow::copyAndConfirm()
{
    copy();
    confirm(QStringLiteral("تم النسخ"));
}

void WorkingWindow::fitToContent()
{
    // As wide as the longest line, within most of the screen; as tall as
    // the lines need at that width. On a small screen the room is the
    // limit, even below the smallest size that is otherwise kept.
    const QSize frame(48, 72);
    QSize room(1024, 768);
    if (const QScreen* s = screen())
        room = s->availableGeometry().size() * 0.85;
    const int width = std::clamp(page_->sizeHint().width() + frame.width(),
                                 std::min(480, room.width()), room.width());
    // The lines wrap to the view the window will have, not to the one it
    // has before it is shown.
    view_->apply(width - frame.width());
    const int height = page_->heightForWidth(width - frame.width()) + frame.height();
    resize(width, std::clamp(height, std::min(320, room.height()), room.height()));
}

QString WorkingWindow::plainText() const
{
    const Notation& notation = CurrentNotation();
    return PlainText(shown(), notation.numbers,
                     notation.direction == Notation::Direction::LeftToRight);
}

void WorkingWindow::copy() const
{
    QGuiApplication::clipboard()->setText(plainText());
}

bool WorkingWindow::savePdf(const QString& path, QString* error) const
{
    return WriteFile(
        path, [this](QIODevice& file, QString* why) { return writePdf(file, why); }, error);
}

bool WorkingWindow::writePdf(QIODevice& file, QString* error) const
{
    // Paper is white whatever the desktop's theme.
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    // The graph goes on the page when it is open beside the working.
    QImage graph;
    if (const GraphWindow* open = OpenGraph(parentWidget()))
        graph = open->image(3);
    const Notation& notation = CurrentNotation();
    return typeset::WritePdf(
        shown(), windowTitle(),
        StyleFor(paper, notation.numbers, notation.direction == Notation::Direction::LeftToRight),
        &file, error, graph);
}

void WorkingWindow::save()
{
    // Plain text besides the PDF: the PDF cannot say its language and
    // structure to a reader that reads it aloud; the text is what "نسخ"
    // copies, in UTF-8.
    const QString title = QStringLiteral("خطوات الحل");
    const QString caption = QStringLiteral("حفظ خطوات الحل");
    const std::vector<SaveFormat> formats = {
        {caption, title, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
         QStringLiteral("خطوات الحل.pdf")},
        {caption, title, QStringLiteral("نص (*.txt)"), QStringLiteral("txt"),
         QStringLiteral("خطوات الحل.txt")},
    };
    std::size_t chosen = 0;
    const std::optional<QString> path = AskSavePath(this, formats, &chosen);
    if (!path)
        return;
    const Writer pdf = [this](QIODevice& file, QString* why) { return writePdf(file, why); };
    const Writer text = [this](QIODevice& file, QString* why) {
        const QByteArray bytes = plainText().toUtf8();
        if (file.write(bytes) == bytes.size())
            return true;
        *why = file.errorString();
        return false;
    };
    QString error;
    if (!WriteFile(*path, chosen == 1 ? text : pdf, &error)) {
        ShowMessage(QStringLiteral("تعذّر حفظ الملف: ") + error, style::Error, title);
        return;
    }
    confirm(QStringLiteral("تم الحفظ"));
}

solvers::Method RememberedMethod(solvers::EquationKind kind)
{
    const auto found = solvers::FindMethod(kind, StoredSetting(MethodKey(kind)).toString());
    return found && found->available ? found->method : solvers::DefaultMethod(kind);
}

WorkingWindow* OpenWorking(QWidget* owner)
{
    return OpenChild<WorkingWindow>(owner);
}

namespace
{

// The worked solution of `owner`, a new one when none is open: closed with
// its solver window, even when that one is deleted later.
std::pair<WorkingWindow*, bool> Opened(QWidget* owner)
{
    WorkingWindow* window = OpenWorking(owner);
    const bool created = !window;
    if (created) {
        window = new WorkingWindow(owner);
        if (auto* solver = qobject_cast<Window*>(owner))
            QObject::connect(solver, &Window::closed, window, &QWidget::close);
    }
    return {window, created};
}

void Present(WorkingWindow* window, bool created)
{
    if (created) {
        window->fitToContent();
        window->readFromTheTop();
    }
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

WorkingWindow* ShowWorking(QWidget* owner, solvers::EquationKind kind, Explainer explain)
{
    const auto [window, created] = Opened(owner);
    window->setExplainer(kind, std::move(explain));
    Present(window, created);
    return window;
}

WorkingWindow* ShowWorking(QWidget* owner, const Working& working)
{
    const auto [window, created] = Opened(owner);
    window->setWorking(working);
    Present(window, created);
    return window;
}

} // namespace windows

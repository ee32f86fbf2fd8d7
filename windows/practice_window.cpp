/*
 * A practice window where the student types an answer for each unknown, checks it, and uncovers
 * the worked solution one line at a time. Each action calls read_ for a fresh PracticeProblem;
 * follow notices whether the equation changed, and on a change it clears the revealed count, the
 * feedback and the cached working. The working is made lazily from problem_.explain. rebuild
 * redraws the whole scroll page from changed_, feedback_ and revealed_, and it runs after each
 * action and each notation change. ShowPractice opens or reuses the window of an owner, and
 * FollowPractice lets an open window track the owner's later edits.
 */
#include "windows/practice_window.h"

#include "platform/controls.h"
#include "platform/message.h"
#include "platform/windows.h"
#include "windows/notation_settings.h"
#include "windows/working_window.h"
#include "working/plain_text.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace windows
{

using namespace platform;
using working::Line;

PracticeWindow::PracticeWindow(QWidget* owner, const QStringList& unknowns,
                               std::function<PracticeProblem()> read)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint),
      read_(std::move(read)), unknowns_(unknowns)
{
    // With WA_DeleteOnClose the window is freed after closing; closeEvent sets closed_, which
    // check, hint and showAll test first.
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("تحقق من إجابتي - ") + owner->windowTitle());
    setAccessibleName(windowTitle());

    auto* intro = new QLabel(
        QStringLiteral("حلّ المعادلة في دفترك، واكتب إجابتك كما كتبتها، ثم اضغط «تحقق»."), this);
    intro->setWordWrap(true);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // One box and one label per unknown, in the given order, so boxes_, names_ and unknowns_ stay
    // parallel; relabel and check pair them by index. Return in a box runs check.
    for (int i = 0; i < unknowns.size(); ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        connect(box, &QLineEdit::returnPressed, this, &PracticeWindow::check);
        auto* name = new QLabel(this);
        name->setBuddy(box);
        form->addRow(name, box);
        boxes_ << box;
        names_ << name;
    }

    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Buttons are not auto-default, so Return in an answer box reaches check through
        // returnPressed.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* checkButton = button(QStringLiteral("تحقق"), "checkButton");
    hintButton_ = button(QStringLiteral("تلميح"), "hintButton");
    allButton_ = button(QStringLiteral("الحل كاملاً"), "wholeButton");
    QPushButton* close = button(QStringLiteral("إغلاق"), "closeButton");
    connect(checkButton, &QPushButton::clicked, this, &PracticeWindow::check);
    connect(hintButton_, &QPushButton::clicked, this, &PracticeWindow::hint);
    connect(allButton_, &QPushButton::clicked, this, &PracticeWindow::showAll);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("linesArea"));
    area->setWidgetResizable(true);
    area->setBackgroundRole(QPalette::Base);
    area->setAccessibleName(QStringLiteral("نتيجة التحقق وخطوات الحل"));
    // page_ holds the lines that rebuild empties and refills; because the area is
    // widget-resizable, page_ follows the viewport's size.
    page_ = new QWidget;
    page_->setBackgroundRole(QPalette::Base);
    page_->setAutoFillBackground(true);
    lines_ = new QVBoxLayout(page_);
    lines_->setSpacing(2);
    area->setWidget(page_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("revealedLabel"));
    status_->setWordWrap(true);

    auto* actions = new QHBoxLayout;
    actions->addWidget(checkButton);
    actions->addWidget(hintButton_);
    actions->addWidget(allButton_);
    actions->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(actions);
    layout->addWidget(area, 1);
    layout->addLayout(bottom);

    // Tab order runs from the last answer box through the four buttons; with no unknowns the chain
    // starts at the check button.
    QWidget* previous = boxes_.isEmpty() ? nullptr : boxes_.last();
    for (QWidget* next : {static_cast<QWidget*>(checkButton), static_cast<QWidget*>(hintButton_),
                          static_cast<QWidget*>(allButton_), static_cast<QWidget*>(close)}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    PressWithEnter(this);
    // Labels and lines are written now and again on every notation change, because both depend on
    // the letters, digits and direction in effect.
    relabel();
    rebuild();
    connect(&NotationSignal(), &NotationChanges::changed, this, [this] {
        relabel();
        rebuild();
    });
}

void PracticeWindow::relabel()
{
    const working::Notation::Letters letters = CurrentNotation().letters;
    for (int i = 0; i < boxes_.size(); ++i) {
        // Each name is the unknown in the notation's letters, then its digits; the accessible name
        // reuses it so a screen reader hears what is shown.
        const QString name = working::StyledDigits(
            working::LetterText(unknowns_.at(i), working::Math::Role::Unknown, letters),
            CurrentNotation().numbers);
        names_.at(i)->setText(name + QStringLiteral(" ="));
        boxes_.at(i)->setAccessibleName(QStringLiteral("إجابة ") + name);
    }
}

QString PracticeWindow::revealedText() const
{
    // Three cases: nothing revealed, every line revealed, or a count; for example 2 of 5 lines
    // gives the count form with 2 and 5.
    if (revealed_ == 0)
        return QStringLiteral("لم تُكشف أي خطوة من الحل.");
    const int steps = static_cast<int>(working().lines.size());
    if (revealed_ >= steps)
        return QStringLiteral("عُرض الحل كاملاً.");
    return QStringLiteral("الخطوات المكشوفة من الحل: %1 من %2.").arg(revealed_).arg(steps);
}

const working::Working& PracticeWindow::working() const
{
    // Made on first need and cached; a problem without explain gives an empty Working with no
    // lines. follow drops the cache on a change of equation.
    if (!working_)
        working_ = problem_.explain ? problem_.explain() : working::Working{};
    return *working_;
}

bool PracticeWindow::read()
{
    // A refusal is shown as an error and stops the action; otherwise the problem is adopted
    // without a redraw, which the calling action does.
    PracticeProblem problem = read_();
    if (!problem.refusal.isEmpty()) {
        ShowMessage(problem.refusal, style::Error, problem.refusalTitle);
        return false;
    }
    follow(std::move(problem));
    return true;
}

bool PracticeWindow::follow()
{
    // The quiet form, run when the owner's equation changes: a refusal is ignored and the last
    // problem stays; otherwise the problem is adopted and the page redrawn.
    PracticeProblem problem = read_();
    if (!problem.refusal.isEmpty())
        return false;
    follow(std::move(problem));
    rebuild();
    return true;
}

void PracticeWindow::follow(PracticeProblem problem)
{
    // changed_ is true only after a first read and only when the numbers differ, so the first read
    // never shows the notice; a later read with the same numbers clears it. Revealed lines and
    // feedback are dropped only on a change.
    changed_ = readOnce_ && problem.numbers != problem_.numbers;
    if (changed_) {
        revealed_ = 0;
        feedback_ = {};
    }
    // The cached working is dropped on the first read and on a change, so the next use builds it
    // from the new problem; an unchanged problem keeps it.
    if (changed_ || !readOnce_)
        working_.reset();
    readOnce_ = true;
    // The equation's worked solution stays; the way to check follows the
    // boxes as they are.
    problem_ = std::move(problem);
}

void PracticeWindow::check()
{
    if (closed_ || !read())
        return;
    QStringList answers;
    // Answers are collected in box order, matching unknowns_; the feedback stays on the page until
    // the next check or a change of equation.
    for (const QLineEdit* box : boxes_)
        answers << box->text();
    feedback_ = problem_.check(answers).feedback();
    rebuild();
}

void PracticeWindow::hint()
{
    if (closed_ || !read())
        return;
    const int steps = static_cast<int>(working().lines.size());
    // One more line per hint, capped at the line count: with 3 lines, hints give 1, 2, 3 and then
    // stay at 3.
    revealed_ = std::min(revealed_ + 1, steps);
    rebuild();
}

void PracticeWindow::showAll()
{
    if (closed_ || !read())
        return;
    // Reveals every line at once; with an empty working this stays 0.
    revealed_ = static_cast<int>(working().lines.size());
    rebuild();
}

void PracticeWindow::rebuild()
{
    // Every item is taken and deleted, including the stretch added by the last call, so the page
    // is built from nothing each time.
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int widest = 0;
    const working::Notation& notation = CurrentNotation();
    // Each line is written in the notation's letters, digits and direction; widest keeps the
    // largest hinted width for the resize below, and the returned label lets the last revealed
    // line be scrolled to.
    const auto add = [this, &widest, &notation](const Line& line) {
        QLabel* label =
            NewLineLabel(working::Lettered(line, notation.letters), page_, notation.numbers,
                         notation.direction == working::Notation::Direction::LeftToRight);
        lines_->addWidget(label);
        widest = std::max(widest, label->sizeHint().width());
        return label;
    };
    if (changed_)
        add(Line{Line::Style::Aside, {}} << "تغيّرت المعادلة في النافذة: الحل والتحقق من جديد.");
    if (!feedback_.lines.empty()) {
        add(Line{Line::Style::Heading, {feedback_.title}});
        for (const Line& line : feedback_.lines)
            add(line);
    }
    QWidget* last = nullptr;
    if (revealed_ > 0) {
        add(Line{Line::Style::Heading, {working().title}});
        for (int i = 0; i < revealed_; ++i)
            last = add(working().lines[static_cast<std::size_t>(i)]);
    }
    lines_->addStretch();

    // Before the first hint the working is not made: there is more to see.
    const bool more = revealed_ == 0 || revealed_ < static_cast<int>(working().lines.size());
    hintButton_->setEnabled(more);
    allButton_->setEnabled(more);
    status_->setText(revealedText());
    status_->setAccessibleName(status_->text());

    auto* area = findChild<QScrollArea*>(QStringLiteral("linesArea"));
    // Lines wider than the window widen it, as far as the screen lets them.
    const QMargins margins = lines_->contentsMargins();
    // The extra width needed is the widest line plus the margins and 4 pixels, less the viewport's
    // width; widest 600, margins 9 and 9 and a viewport of 500 give 122.
    const int wanting = widest + margins.left() + margins.right() + 4 - area->viewport()->width();
    if (wanting > 0 && isVisible() && !isMaximized()) {
        // Growth is capped at 85% of the screen's available width, or 1024 without a screen, and
        // happens only for a visible, unmaximised window narrower than that cap.
        int room = 1024;
        if (const QScreen* s = screen())
            room = static_cast<int>(s->availableGeometry().width() * 0.85);
        if (width() < room)
            resize(std::min(width() + wanting, room), height());
    }
    // The line just revealed in sight.
    if (last) {
        // Deferred to the event loop so the new labels are laid out first; the QPointer skips the
        // scroll if a later rebuild has already deleted the label.
        QTimer::singleShot(0, area, [area, last = QPointer<QWidget>(last)] {
            if (last)
                area->ensureWidgetVisible(last);
        });
    }
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // closed_ stays true once a close has been accepted; a refused close leaves it as it was.
    closed_ = closed_ || event->isAccepted();
}

PracticeWindow* OpenPractice(QWidget* owner)
{
    return OpenChild<PracticeWindow>(owner);
}

PracticeWindow* ShowPractice(QWidget* owner, const QStringList& unknowns,
                             const std::function<PracticeProblem()>& read)
{
    // The problem is read before any window exists, so a refusal opens nothing and returns null.
    PracticeProblem problem = read();
    if (!problem.refusal.isEmpty()) {
        ShowMessage(problem.refusal, style::Error, problem.refusalTitle);
        return nullptr;
    }
    PracticeWindow* window = OpenPractice(owner);
    // An open window of this owner is reused, keeping its answers and revealed lines unless follow
    // sees a changed equation.
    const bool created = !window;
    if (created) {
        window = new PracticeWindow(owner, unknowns, read);
        // Closed with its solver window, even when that one is deleted later.
        if (auto* solver = qobject_cast<Window*>(owner))
            QObject::connect(solver, &Window::closed, window, &QWidget::close);
    }
    window->follow(std::move(problem));
    window->rebuild();
    if (created) {
        // First size: the size hint, at least 520 by 480, at most 85% of the screen's available
        // size, or of 1024 by 768 without a screen.
        QSize room(1024, 768);
        if (const QScreen* s = window->screen())
            room = s->availableGeometry().size() * 0.85;
        window->resize(window->sizeHint().expandedTo(QSize(520, 480)).boundedTo(room));
        if (!window->boxes_.isEmpty())
            window->boxes_.first()->setFocus();
    }
    // A minimised window is restored before it is shown, raised and activated, so asking again
    // brings it to the front.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void FollowPractice(QWidget* owner)
{
    // Only an open window follows; with none open, nothing is read.
    if (PracticeWindow* window = OpenPractice(owner))
        window->follow();
}

} // namespace windows

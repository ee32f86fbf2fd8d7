// Window services on Qt Widgets. Windows are top-level widgets without a
// parent, so closing the menu leaves the solver windows usable; Qt ends the
// program when the last of them closes.
#include "platform/windows.h"

#include "platform/layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace platform
{

namespace
{
QPointer<QWidget>& startWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// The windows held while holds are taken. An application-wide event filter
// sees every window close, whatever its class, so a window added later
// needs nothing of its own; it watches only while a hold is taken.
class Holder : public QObject
{
  public:
    static Holder& instance()
    {
        static Holder* holder = new Holder;
        return *holder;
    }

    void take()
    {
        if (holds_++ == 0)
            qApp->installEventFilter(this);
    }

    void release()
    {
        if (--holds_ > 0)
            return;
        qApp->removeEventFilter(this);
        // Called from the code that took the first hold: deleteLater then
        // waits until that code has returned to the event loop.
        const std::vector<QPointer<QWidget>> held = std::move(held_);
        held_.clear();
        for (const QPointer<QWidget>& window : held) {
            if (!window)
                continue;
            if (window->isHidden())
                window->deleteLater();
            else
                window->setAttribute(Qt::WA_DeleteOnClose); // it refused to close
        }
    }

    bool holding() const { return holds_ > 0; }

    // A window of the program that has closed while held.
    bool closedWhileHeld(const QWidget* window) const
    {
        return window && window->isHidden() &&
               std::find(held_.begin(), held_.end(), window) != held_.end();
    }

    void running(QDialog* dialog) { dialogs_.emplace_back(dialog); }
    void done(QDialog* dialog)
    {
        dialogs_.erase(std::remove(dialogs_.begin(), dialogs_.end(), dialog), dialogs_.end());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close && event->type() != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() ||
            (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
            return false;
        if (event->type() == QEvent::Close) {
            // Before the window decides: Qt reads the attribute afterwards.
            if (window->testAttribute(Qt::WA_DeleteOnClose)) {
                window->setAttribute(Qt::WA_DeleteOnClose, false);
                held_.emplace_back(window);
            }
        } else if (!event->spontaneous() &&
                   std::find(held_.begin(), held_.end(), window) != held_.end()) {
            // Hidden after a close it accepted: closed.
            window->setEnabled(false);
            rejectDialogsOf(window);
        }
        return false;
    }

  private:
    void rejectDialogsOf(const QWidget* window)
    {
        const std::vector<QPointer<QDialog>> dialogs = dialogs_;
        for (const QPointer<QDialog>& dialog : dialogs) {
            if (!dialog || !dialog->isVisible())
                continue;
            for (const QWidget* w = dialog->parentWidget(); w; w = w->parentWidget()) {
                if (w != window)
                    continue;
                // A question the dialog itself asks first (Qt's file dialog
                // asks before it replaces a file), the innermost first.
                const QList<QDialog*> inner = dialog->findChildren<QDialog*>();
                for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
                    if ((*it)->isVisible())
                        (*it)->reject();
                }
                dialog->reject();
                break;
            }
        }
    }

    int holds_ = 0;
    std::vector<QPointer<QWidget>> held_;
    std::vector<QPointer<QDialog>> dialogs_;
};

} // namespace

WindowHold::WindowHold()
{
    Holder::instance().take();
}

WindowHold::~WindowHold()
{
    Holder::instance().release();
}

bool WindowsAreHeld()
{
    return Holder::instance().holding();
}

int RunModal(QDialog& dialog)
{
    Holder& holder = Holder::instance();
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (holder.closedWhileHeld(owner))
        return QDialog::Rejected;
    const WindowHold hold;
    holder.running(&dialog);
    const int result = dialog.exec();
    holder.done(&dialog);
    return result;
}

Window::Window(int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    resize(Twips(widthTwips), Twips(heightTwips));
}

void Window::finishLayout()
{
    applyingColours_ = true;
    ApplyLayout(this);
    applyingColours_ = false;
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The layout's colours were chosen to read on the palette of the time.
    if (event->type() == QEvent::PaletteChange && !applyingColours_) {
        applyingColours_ = true;
        ApplyLayoutColours(this);
        applyingColours_ = false;
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    closed_ = true;
    Q_EMIT closed();
}

namespace detail
{

// The frame of a window about to open, with decorations like those of the
// windows already on screen.
static QRect expectedFrame(const QWidget* window, const QWidget* like)
{
    QRect frame = window->geometry();
    if (like && like->isVisible()) {
        const QRect outer = like->frameGeometry();
        const QRect inner = like->geometry();
        frame.adjust(outer.left() - inner.left(), outer.top() - inner.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    return frame;
}

// Moves a frame into the available area, its title bar first when the area
// is too small to hold it whole.
static QRect keptInside(QRect frame, const QRect& area)
{
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

// A window larger than the free area of its screen (a small screen at a
// large scale) scrolls inside: its controls keep their places on a page of
// the window's size, the window takes the room there is, and Tab scrolls
// each control it reaches into view, so none is out of reach.
static void fitOnScreen(QWidget* window, const QRect& area, const QRect& frame)
{
    const QSize decorations = frame.size() - window->size();
    const QSize room = area.size() - decorations;
    auto* scroll =
        window->findChild<QScrollArea*>(QStringLiteral("page"), Qt::FindDirectChildrenOnly);
    const QSize content = scroll ? scroll->widget()->size() : window->size();
    if (!scroll && content.width() <= room.width() && content.height() <= room.height())
        return;
    if (!scroll) {
        auto* page = new QWidget;
        page->setFixedSize(content);
        const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            const bool shown = !child->isHidden();
            child->setParent(page);
            child->setVisible(shown);
        }
        scroll = new QScrollArea(window);
        scroll->setObjectName(QStringLiteral("page"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(page);
        scroll->show();
    }
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    QSize size = content;
    if (size.height() > room.height())
        size.rwidth() += bar;
    if (size.width() > room.width())
        size.rheight() += bar;
    size = size.boundedTo(room);
    scroll->setGeometry(QRect(QPoint(), size));
    window->setFixedSize(size);
}

static void placeCentred(QWidget* window)
{
    // Over the menu while it is open, otherwise over the screen the window
    // will appear on.
    QWidget* start = startWindow();
    const bool overMenu = start && start != window && start->isVisible();
    QScreen* screen =
        overMenu ? QGuiApplication::screenAt(start->frameGeometry().center()) : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    fitOnScreen(window, area, expectedFrame(window, overMenu ? start : nullptr));
    QRect frame = expectedFrame(window, overMenu ? start : nullptr);
    frame.moveCenter(overMenu ? start->frameGeometry().center() : area.center());
    window->move(keptInside(frame, area).topLeft());
}

// Once shown, the real decorations are known; a window that still reaches
// off the screen moves in.
static void keepOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    fitOnScreen(window, screen->availableGeometry(), window->frameGeometry());
    const QRect frame = window->frameGeometry();
    const QRect inside = keptInside(frame, screen->availableGeometry());
    if (inside != frame)
        window->move(inside.topLeft());
}

bool showWindow(Window* window, Show how, bool created)
{
    if (!created) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        return true;
    }
    bool refused = false;
    const auto connection =
        QObject::connect(window, &Window::closed, [&refused] { refused = true; });
    window->Form_Load();
    QObject::disconnect(connection);
    if (refused) {
        delete window; // never shown, so no event of its is pending
        return false;
    }
    placeCentred(window);
    if (how == Show::Modeless) {
        window->show();
        keepOnScreen(window);
        window->activateWindow();
        return true;
    }
    window->setWindowModality(Qt::ApplicationModal);
    const WindowHold hold;
    QEventLoop loop;
    QObject::connect(window, &Window::closed, &loop, &QEventLoop::quit);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    keepOnScreen(window);
    window->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    return true;
}

} // namespace detail

void CloseWindow(QWidget* window)
{
    if (window)
        window->close();
}

void EndProgram()
{
    // No window is asked anything. Closing a modal window also ends the wait
    // of the handler that opened it; exit() then stops every running loop.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible())
            window->close();
    }
    QCoreApplication::exit(0);
}

void SetStartWindow(QWidget* window)
{
    startWindow() = window;
}

} // namespace platform

// Window services on Qt Widgets. Windows are top-level widgets without a
// parent, so closing the menu leaves the solver windows usable; Qt ends the
// program when the last of them closes.
#include "platform/windows.h"

#include "platform/layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>

namespace platform
{

namespace
{
QPointer<QWidget>& startWindow()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

Window::Window(int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowIcon(ProgramIcon());
    resize(Twips(widthTwips), Twips(heightTwips));
}

void Window::finishLayout()
{
    ApplyLayout(this);
}

void Window::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    closed_ = true;
    // Qt would delete the window at the next turn of the message box's loop,
    // under the handler that opened the box.
    if (running_ > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        deleteWhenDone_ = true;
    }
    Q_EMIT closed();
}

namespace detail
{

static void placeCentred(QWidget* window)
{
    // Over the menu while it is open, otherwise over the screen the window
    // will appear on.
    QRect over;
    if (QWidget* start = startWindow(); start && start != window && start->isVisible())
        over = start->frameGeometry();
    else if (QScreen* screen = window->screen())
        over = screen->availableGeometry();
    if (over.isValid()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(over.center());
        window->move(frame.topLeft());
    }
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
        window->activateWindow();
        return true;
    }
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(window, &Window::closed, &loop, &QEventLoop::quit);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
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

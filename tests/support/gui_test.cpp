/*
 * Test helpers that drive the program's real windows from inside the test process, and that
 * prepare the process itself. AnswerMessage and HandleModals both start a 5 ms timer before
 * running the action. The timer therefore fires inside whatever nested event loop a modal window
 * runs, looks at QApplication::activeModalWidget, answers it, and is stopped once the action
 * returns. WatchModalWindows installs an application-wide filter that aborts on any modal show
 * while platform::WindowsAreHeld is false. The namespace and /proc/net/unix helpers are Linux-only
 * and work through the kernel's unshare call and its socket table.
 */
#include "tests/support/gui_test.h"

#include "platform/windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <sched.h>
#include <unistd.h>

namespace testing
{

std::optional<SeenMessage> AnswerMessage(const std::function<void()>& action, const QString& button,
                                         Answer how, const std::function<void()>& meanwhile)
{
    // The timer only fires while an event loop runs, which for a modal box means the box's own
    // loop inside action; the captured references stay valid because poll is destroyed before this
    // function returns.
    std::optional<SeenMessage> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Once the first box is recorded, seen stops every later tick from answering a second one,
        // even a tick that was already queued when poll.stop ran.
        if (!box || !box->isVisible() || seen)
            return;
        SeenMessage m;
        m.title = box->windowTitle();
        m.text = box->text();
        m.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            m.buttons << b->text();
        m.direction = box->layoutDirection();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            m.textAlignment = label->alignment();
        // grab paints the box as it is now, before any answer, so the picture shows the box the
        // student would see.
        m.picture = box->grab().toImage();
        seen = m;
        poll.stop();
        // meanwhile runs while the box is still open and modal, before any button is pressed.
        if (meanwhile)
            meanwhile();
        switch (how) {
        case Answer::Button:
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button) {
                    b->click();
                    return;
                }
            }
            box->reject(); // no such button: end the box so the test goes on
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Answer::CloseBox:
            box->close();
            break;
        }
    });
    poll.start();
    action();
    // Stopped again for the case where no box ever opened, so the lambda never stopped it.
    poll.stop();
    return seen;
}

int HandleModals(const std::function<void()>& action,
                 const std::function<void(QWidget* modal)>& handle)
{
    // The modal windows handed over and still shown: one shown again after
    // it was hidden counts as opened again.
    QList<QPointer<QWidget>> shown;
    int handed = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Pruning first lets a window that was hidden, or deleted (its QPointer then reads null),
        // count as new the next time it is active and visible.
        shown.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || shown.contains(modal))
            return;
        shown << modal;
        ++handed;
        // handle runs inside the tick, so it may click, close or leave the window; a window it
        // leaves open stays in shown and is not handed over again.
        handle(modal);
    });
    poll.start();
    action();
    poll.stop();
    return handed;
}

void WatchModalWindows()
{
    class Watch : public QObject
    {
      public:
        using QObject::QObject;

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Every object's Show event passes through this filter; only top-level modal windows
            // are checked.
            if (event->type() == QEvent::Show && watched->isWidgetType()) {
                const auto* window = static_cast<QWidget*>(watched);
                if (window->isWindow() && window->isModal() && !platform::WindowsAreHeld())
                    qFatal("%s shown modally outside RunModal and OpenWindow",
                           window->metaObject()->className());
            }
            // Returning false lets the event reach the window as usual; the filter only watches.
            return false;
        }
    };
    // Parented to qApp, the filter lives until the application object is destroyed; each call
    // installs one more filter.
    qApp->installEventFilter(new Watch(qApp));
}

void PressAccessibly(QWidget* button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    // A widget without an accessible interface or action interface is not pressed, though the wait
    // below still runs.
    if (accessible && accessible->actionInterface())
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Some styles animate the press; let it land.
    QTest::qWait(200);
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Printable ASCII goes through keyClick, which maps the character to its key; any other
        // character is sent with Qt::Key_unknown, carrying the character as the event's text.
        if (c.unicode() < 0x80 && c.isPrint())
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void RecoverFromEndProgram()
{
    // The exit is posted, so it runs from inside the loop that exec starts; exec then makes one
    // pass and returns 0.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void CloseAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    // close only schedules the deletion of windows that delete on close; sending the posted
    // DeferredDelete events deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string OneCopyTestTag()
{
    return "test-" + std::to_string(QCoreApplication::applicationPid());
}

bool EnterPrivateNetworkNamespace()
{
    // Root may create a network namespace directly.
    if (::geteuid() == 0)
        return ::unshare(CLONE_NEWNET) == 0;
    // Others need a user namespace too, in which they stay who they are.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // After this call the process is in a new user namespace where its ids stay unmapped until the
    // writes below, so a failed write cannot be undone and ends the test instead.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return false;
    const auto write = [](const char* file, const std::string& text) {
        QFile f(QString::fromLatin1(file));
        return f.open(QIODevice::WriteOnly) &&
               f.write(text.data(), qint64(text.size())) == qint64(text.size());
    };
    // The kernel requires setgroups to be denied before an unprivileged process may write gid_map;
    // each map line maps one id to the same id, e.g. "1000 1000 1".
    if (!write("/proc/self/setgroups", "deny") ||
        !write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
        !write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
        qFatal("cannot keep this user's id in a new user namespace");
    return true;
}

bool AbstractNameBound(const std::string& name)
{
    // /proc/net/unix writes an abstract name's leading NUL as '@', last on
    // its line; connections waiting to be accepted are listed under the
    // name too, and go with it.
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // The leading space ties the match to a whole name: for name "ab", a line ending in " @xab"
    // does not match, while one ending in " @ab" does.
    const QByteArray wanted = " @" + QByteArray::fromStdString(name);
    for (QByteArray line = table.readLine(); !line.isEmpty(); line = table.readLine()) {
        // trimmed drops the newline, so endsWith looks at the name column.
        if (line.trimmed().endsWith(wanted))
            return true;
    }
    return false;
}

int VisibleWindowCount()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A QMessageBox top-level is left out even when shown; every other visible top-level
        // counts.
        if (w->isVisible() && !qobject_cast<QMessageBox*>(w))
            ++count;
    }
    return count;
}

QPalette DarkPalette()
{
    const QColor window(0x2a, 0x2e, 0x32);
    const QColor text(0xfc, 0xfc, 0xfc);
    QPalette palette(text, QColor(0x31, 0x36, 0x3b), QColor(0x40, 0x46, 0x4c),
                     QColor(0x14, 0x16, 0x18), QColor(0x25, 0x29, 0x2c), text,
                     QColor(0xff, 0xff, 0xff), QColor(0x1b, 0x1e, 0x20), window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    return palette;
}

} // namespace testing

// What the GUI tests and tools share: the program's start-up for a test, and
// driving its real windows and message boxes as a student would.
#pragma once

#include "platform/layout.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QTest>

#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace testing
{

struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // captions, in the box's order
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::Alignment textAlignment;
    QImage picture;
};

enum class Answer { Button, Escape, CloseBox };

// The one-copy tag of a test process: its own, so the windows of the test
// never meet a copy the user runs or a test running beside it.
std::string OneCopyTestTag();

// Stops the test, naming the window, when a modal window shows while no
// window is held: it runs a loop outside RunModal and OpenWindow, where a
// window closed behind it would be deleted under the code that waits.
void WatchModalWindows();

// Starts the test as the program starts, under the test's own one-copy tag.
template <class Test> int RunGuiTest(int argc, char* argv[])
{
    platform::SetOneCopyTag(OneCopyTestTag());
    QApplication app(argc, argv);
    platform::InitProgram(app);
    WatchModalWindows();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Moves this process, and every program it starts from now on, into a
// network namespace of its own, where abstract socket names (the one-copy
// name among them) meet no process outside: the program can then be started
// for real, under its own name, beside a copy the user runs and beside other
// test runs. Call it first in main, while the process has one thread. False
// when the system does not allow it.
bool EnterPrivateNetworkNamespace();

// True while some process has the abstract socket name bound (the one-copy
// test's name is one), as the kernel lists them.
bool AbstractNameBound(const std::string& name);

// Runs action; answers the first message box it opens by clicking the button
// whose caption is `button` (or by Escape / the close box). Returns what the
// box showed, pictured, or nothing when no box opened.
std::optional<SeenMessage> AnswerMessage(const std::function<void()>& action,
                                         const QString& button = QStringLiteral("موافق"),
                                         Answer how = Answer::Button,
                                         const std::function<void()>& meanwhile = {});

// Runs action; each modal window it opens (a dialog, a message box, a
// question a dialog asks) is handed to `handle` each time it shows, in the
// order they open, to answer, to close, or to leave open. Returns how many
// times one was.
int HandleModals(const std::function<void()>& action,
                 const std::function<void(QWidget* modal)>& handle);

// Presses a button as a screen reader or automation does: through its
// accessible action, which a modal message box does not block.
void PressAccessibly(QWidget* button);

// Types text into a widget key by key, like QTest::keyClicks, but also
// Arabic and other non-ASCII characters.
void TypeText(QWidget* widget, const QString& text);

// EndProgram stops every event loop, later ones included, as a program that
// ends must. A test that goes on afterwards runs the main loop once, which
// clears that state.
void RecoverFromEndProgram();

// Closes every window and lets Qt delete them, so the next test starts
// from no window at all.
void CloseAllWindows();

// The open top-level windows that are shown, message boxes excluded.
int VisibleWindowCount();

// A dark desktop theme's palette (the colours of KDE's Breeze Dark), for
// looking at the windows as a student with a dark desktop sees them.
QPalette DarkPalette();

} // namespace testing

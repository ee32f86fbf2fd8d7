// What the GUI tests and tools share: the program's start-up for a test, and
// driving its real windows and message boxes as a student would.
#pragma once

#include "platform/layout.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

// Starts the test as the program starts, with a runtime folder of its own so
// the one-copy lock of the test never meets a copy the user runs or a test
// running beside it.
template <class Test> int RunGuiTest(int argc, char* argv[])
{
    static QTemporaryDir runtime; // the lock lives until the process ends
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    platform::InitProgram(app);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Runs action; answers the first message box it opens by clicking the button
// whose caption is `button` (or by Escape / the close box). Returns what the
// box showed, pictured, or nothing when no box opened.
std::optional<SeenMessage> AnswerMessage(const std::function<void()>& action,
                                         const QString& button = QStringLiteral("موافق"),
                                         Answer how = Answer::Button);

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

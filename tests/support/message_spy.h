// Drives the program's real message boxes from a test or a tool: while an
// action runs, the next message box that opens is recorded (and pictured, if
// asked) and then answered by pressing one of its buttons.
#pragma once

#include <QImage>
#include <QMessageBox>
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

// Runs action; answers the first message box it opens by clicking the button
// whose caption is `button` (or by Escape / the close box). Returns what the
// box showed, or nothing when no box opened.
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

} // namespace testing

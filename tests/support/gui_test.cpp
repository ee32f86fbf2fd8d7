#include "tests/support/gui_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace testing
{

std::optional<SeenMessage> AnswerMessage(const std::function<void()>& action, const QString& button,
                                         Answer how, const std::function<void()>& meanwhile)
{
    std::optional<SeenMessage> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
        m.picture = box->grab().toImage();
        seen = m;
        poll.stop();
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
    poll.stop();
    return seen;
}

void PressAccessibly(QWidget* button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    if (accessible && accessible->actionInterface())
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Some styles animate the press; let it land.
    QTest::qWait(200);
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && c.isPrint())
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void RecoverFromEndProgram()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void CloseAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int VisibleWindowCount()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMessageBox*>(w))
            ++count;
    }
    return count;
}

} // namespace testing

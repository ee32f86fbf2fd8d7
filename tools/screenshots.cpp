// Renders every window of the program, and its message boxes, to PNG files
// on the offscreen platform, with a worked example typed in where that helps
// to judge the layout.
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots <output-dir>
#include "platform/layout.h"
#include "platform/message.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "solvers/eq_v1_d1.h"
#include "tests/support/message_spy.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace platform;

namespace
{

QDir out;

void save(QWidget* window, const QString& name)
{
    const QString path = out.filePath(name + QLatin1String(".png"));
    window->grab().save(path);
    QTextStream(stdout) << path << '\n';
}

void saveMessage(const std::function<void()>& action, const QString& name,
                 const QString& button = QStringLiteral("موافق"))
{
    if (const auto seen = testing::AnswerMessage(action, button)) {
        const QString path = out.filePath(name + QLatin1String(".png"));
        seen->picture.save(path);
        QTextStream(stdout) << path << '\n';
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InitProgram(app);
    out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    out.mkpath(QStringLiteral("."));

    auto* menu = OpenWindow<shell::main>(Show::Modeless);
    save(menu, QStringLiteral("main"));
    saveMessage([menu] { menu->Command4_Click(); }, QStringLiteral("about"));
    saveMessage([menu] { menu->Command5_Click(); }, QStringLiteral("exit-question"),
                QStringLiteral("لا"));
    saveMessage(
        [] {
            ShowMessage(QStringLiteral("عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج"),
                        style::Error, text::ProgramTitle);
        },
        QStringLiteral("another-copy"));

    auto* first = OpenWindow<solvers::Eq_V1_D1>(Show::Modeless);
    save(first, QStringLiteral("Eq_V1_D1"));
    first->ui.Text1->setText(QStringLiteral("-4"));
    first->ui.Text2->setText(QStringLiteral("2"));
    first->Command1_Click();
    save(first, QStringLiteral("Eq_V1_D1-solved"));
    saveMessage(
        [first] {
            first->ui.Text1->clear();
            first->Command1_Click();
        },
        QStringLiteral("not-numeric"));
    return 0;
}

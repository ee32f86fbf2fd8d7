#include "shell/main.h"

#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/message.h"
#include "platform/single_instance.h"
#include "solvers/messages.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/settings_dialog.h"
#include "windows/worksheet_dialog.h"

#include <QStringList>

namespace shell
{

using namespace platform;
using namespace windows;
namespace text = solvers::text;

QString AboutText()
{
    const QStringList lines = {
        QStringLiteral("تلمراز إهداء للأخوة والأخوات الطلبة والطالبات"),
        QStringLiteral("إعداد: فريق تطوير تلمراز"),
        QStringLiteral("صُنع للطلبة في كل مكان"),
        QStringLiteral("للملاحظات: صفحة المشروع"),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

main::main() : Window(6495, 5130)
{
    ui.setupUi(this);
    finishLayout();
    setFont(StartWindowFont());
    SetStartWindow(this);

    connect(ui.Command1, &QPushButton::clicked, this, &main::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &main::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &main::Command3_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &main::Command6_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &main::Command4_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &main::Command5_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &main::Command7_Click);
    connect(ui.Command8, &QPushButton::clicked, this, &main::Command8_Click);
    PressWithEnter(this);
    ui.Command1->setFocus();
}

void main::Form_Load()
{
    if (AnotherCopyRunning()) {
        ShowMessage(QStringLiteral("عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج"), style::Error,
                    text::ProgramTitle);
        CloseWindow(this);
    }
}

void main::Command1_Click()
{
    OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
}

void main::Command2_Click()
{
    OpenWindow<windows::Eq_V2_D1>(Show::Modeless);
}

void main::Command3_Click()
{
    OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
}

void main::Command6_Click()
{
    OpenWindow<windows::frm1>(Show::Modal);
}

void main::Command4_Click()
{
    ShowMessage(AboutText(), style::Information, text::ProgramTitle);
}

void main::Command5_Click()
{
    // The title shows no words; a screen reader says what the question is.
    if (ShowMessage(QStringLiteral("هل ترغب في الخروج من البرنامج ؟"), style::Question,
                    QStringLiteral(" "), QStringLiteral("الخروج من البرنامج")) == IDYES)
        EndProgram();
}

// Created only now: the menu shows without it.
void main::Command7_Click()
{
    WorksheetDialog dialog(this);
    RunModal(dialog);
}

// Created only now, and the notation read only now: the menu shows
// without either.
void main::Command8_Click()
{
    SettingsDialog dialog(this);
    RunModal(dialog);
}

} // namespace shell

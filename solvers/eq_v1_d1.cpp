#include "solvers/eq_v1_d1.h"

#include "platform/controls.h"
#include "platform/message.h"
#include "platform/number_text.h"
#include "solvers/skip_rule.h"

namespace solvers
{

using namespace platform;

Eq_V1_D1::Eq_V1_D1() : Window(5220, 3825)
{
    ui.setupUi(this);
    finishLayout();
    connect(ui.Command1, &QPushButton::clicked, this, &Eq_V1_D1::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Eq_V1_D1::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Eq_V1_D1::Command3_Click);
    ui.Text1->setFocus();
}

void Eq_V1_D1::Command1_Click()
{
    if (!IsNumericText(GetText(ui.Text1)) || !IsNumericText(GetText(ui.Text2))) {
        ShowMessage(text::NotNumeric, style::Error, text::ProgramTitle);
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        return;
    }
    const QString coefficient = GetText(ui.Text1);
    const QString constant = GetText(ui.Text2);
    if (Read(coefficient).value() == 0) {
        ShowMessage(text::ZeroRefused, style::Error, text::ProgramTitle);
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        return;
    }
    Working result;
    result = Read(constant) / Read(coefficient) * -1;
    SetText(ui.Text3, result.text());
}

void Eq_V1_D1::Command2_Click()
{
    SetText(ui.Text1, {});
    SetText(ui.Text2, {});
}

void Eq_V1_D1::Command3_Click()
{
    CloseWindow(this);
}

} // namespace solvers

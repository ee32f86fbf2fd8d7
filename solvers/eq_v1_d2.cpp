#include "solvers/eq_v1_d2.h"

#include "platform/controls.h"
#include "platform/message.h"
#include "platform/number_text.h"
#include "solvers/skip_rule.h"

namespace solvers
{

using namespace platform;

namespace
{
const QString NoRealSolution = QStringLiteral("عفواً لا يوجد حل حقيقي لهذه المعادلة !!");

// A coefficient box's text as a number, read afresh by each statement.
Real value(const QLineEdit* box)
{
    return Read(GetText(box));
}
} // namespace

Eq_V1_D2::Eq_V1_D2() : Window(6660, 5190)
{
    ui.setupUi(this);
    finishLayout();
    connect(ui.Command1, &QPushButton::clicked, this, &Eq_V1_D2::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Eq_V1_D2::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Eq_V1_D2::Command3_Click);
    ui.Text1->setFocus();
}

void Eq_V1_D2::Command1_Click()
{
    if (!IsNumericText(GetText(ui.Text1)) || !IsNumericText(GetText(ui.Text2)) ||
        !IsNumericText(GetText(ui.Text3))) {
        ShowMessage(text::NotNumeric, style::Error, text::ErrorTitle);
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        SetText(ui.Text3, {});
        return;
    }
    // With a = 0 both divisions would fail and leave the roots of an earlier
    // equation beside this one.
    if (value(ui.Text1).value() == 0) {
        ShowMessage(text::ZeroRefused, style::Error, text::ErrorTitle);
        return;
    }
    Working D;
    D = value(ui.Text2) * value(ui.Text2) - value(ui.Text3) * (value(ui.Text1) * 4);
    // An empty D would pass for 0 and give -b / 2a as both roots: wrong.
    if (D.empty()) {
        SetText(ui.Text4, {});
        SetText(ui.Text5, {});
        return;
    }
    if (D.number() < 0) {
        ShowMessage(NoRealSolution, style::Error, text::ErrorTitle);
        return;
    }
    // A root that fails empties its box rather than keep an earlier root.
    Working first;
    first = (-value(ui.Text2) + Sqrt(D())) / (value(ui.Text1) * 2);
    Working second;
    second = (-value(ui.Text2) - Sqrt(D())) / (value(ui.Text1) * 2);
    // When b² dwarfs 4ac, -b and √D nearly cancel in one of the two sums and
    // that root keeps few true digits (1, -1E+8, 1 would give 7.45E-09 for
    // 1E-08). The roots multiply to c / a, so that root comes from the other.
    const double b = value(ui.Text2).value();
    if (b > 0 && second.number() != 0)
        first = value(ui.Text3) / (value(ui.Text1) * second());
    if (b < 0 && first.number() != 0)
        second = value(ui.Text3) / (value(ui.Text1) * first());
    SetText(ui.Text4, first.text());
    SetText(ui.Text5, second.text());
}

void Eq_V1_D2::Command2_Click()
{
    CloseWindow(this);
}

void Eq_V1_D2::Command3_Click()
{
    SetText(ui.Text1, {});
    SetText(ui.Text2, {});
    SetText(ui.Text3, {});
    SetText(ui.Text4, {});
    SetText(ui.Text5, {});
}

} // namespace solvers

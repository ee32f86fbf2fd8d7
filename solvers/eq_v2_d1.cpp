#include "solvers/eq_v2_d1.h"

#include "platform/controls.h"
#include "platform/message.h"
#include "platform/number_text.h"
#include "solvers/skip_rule.h"

#include <initializer_list>

namespace solvers
{

using namespace platform;

namespace
{
const QString NoUniqueSolution = QStringLiteral("عفواً .. لا يوجد حل وحيد لهاتين المعادلتين");
} // namespace

Eq_V2_D1::Eq_V2_D1() : Window(6825, 4380)
{
    ui.setupUi(this);
    finishLayout();
    connect(ui.Command1, &QPushButton::clicked, this, &Eq_V2_D1::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Eq_V2_D1::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Eq_V2_D1::Command3_Click);
    ui.Text1->setFocus();
}

void Eq_V2_D1::Command1_Click()
{
    const auto inputs = {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6};
    bool numeric = true;
    for (const QLineEdit* box : inputs)
        numeric = IsNumericText(GetText(box)) && numeric;
    if (!numeric) {
        ShowMessage(text::NotNumeric, style::Error, text::ErrorTitle);
        for (QLineEdit* box : inputs)
            SetText(box, {});
        return;
    }
    // T(ui.Text1) is T1, read afresh: each statement reads its own four boxes
    // and fails or succeeds alone.
    const auto T = [](const QLineEdit* box) { return Read(GetText(box)); };
    Working D;
    D = T(ui.Text1) * T(ui.Text4) - T(ui.Text2) * T(ui.Text3);
    // Parallel or identical rows: say so rather than leave an earlier
    // solution on screen. A D that could not be computed has no value and is
    // no zero: the divisions below fail and empty both results.
    if (!D.empty() && D.number() == 0) {
        ShowMessage(NoUniqueSolution, style::Error, text::ErrorTitle);
        return;
    }
    Working x;
    x = (T(ui.Text5) * T(ui.Text4) - T(ui.Text2) * T(ui.Text6)) / D();
    SetText(ui.Text7, x.text());
    Working y;
    y = (T(ui.Text1) * T(ui.Text6) - T(ui.Text5) * T(ui.Text3)) / D();
    SetText(ui.Text8, y.text());
}

void Eq_V2_D1::Command2_Click()
{
    CloseWindow(this);
}

void Eq_V2_D1::Command3_Click()
{
    for (QLineEdit* box :
         {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8})
        SetText(box, {});
}

} // namespace solvers

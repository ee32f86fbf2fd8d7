#include "windows/eq_v2_d1.h"

#include "numbers/number_text.h"
#include "platform/controls.h"
#include "platform/message.h"
#include "solvers/cramer.h"
#include "solvers/graph.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"
#include "windows/graph_window.h"
#include "windows/working_window.h"

#include <initializer_list>

namespace windows
{

using namespace numbers;
using namespace platform;
using namespace solvers;
using namespace working;

Eq_V2_D1::Eq_V2_D1() : Window(6825, 4965)
{
    ui.setupUi(this);
    finishLayout();
    onClick(ui.Command1, &Eq_V2_D1::Command1_Click);
    onClick(ui.Command2, &Eq_V2_D1::Command2_Click);
    onClick(ui.Command3, &Eq_V2_D1::Command3_Click);
    onClick(ui.Command4, &Eq_V2_D1::Command4_Click);
    onClick(ui.Command5, &Eq_V2_D1::Command5_Click);
    ui.Text1->setFocus();
}

void Eq_V2_D1::Command1_Click()
{
    FollowWorking(this, [this] { return explain(); });
    FollowGraph(this, [this] { return graph(); });
    const auto inputs = {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6};
    bool numeric = true;
    for (const QLineEdit* box : inputs)
        numeric = IsNumericText(box) && numeric;
    if (!numeric) {
        ShowMessage(text::NotNumeric, style::Error, text::ErrorTitle);
        if (isClosed())
            return;
        for (QLineEdit* box : inputs)
            SetText(box, {});
        return;
    }
    // أ س + ب ص = ع and ج س + د ص = ق.
    const Cramer system = SolveByCramer(ValueOf(ui.Text1), ValueOf(ui.Text2), ValueOf(ui.Text5),
                                        ValueOf(ui.Text3), ValueOf(ui.Text4), ValueOf(ui.Text6));
    switch (system.kind) {
    case Cramer::Kind::NoSolution:
        ShowMessage(text::TwoNoSolution, style::Error, text::ErrorTitle);
        return;
    case Cramer::Kind::Infinite:
        ShowMessage(text::TwoInfinitelyMany, style::Error, text::ErrorTitle);
        return;
    case Cramer::Kind::Unique:
        SetText(ui.Text7, RealToText(system.x));
        SetText(ui.Text8, RealToText(system.y));
        return;
    }
}

void Eq_V2_D1::Command2_Click()
{
    CloseWindow(this);
}

void Eq_V2_D1::Command4_Click()
{
    ShowWorking(this, explain());
}

void Eq_V2_D1::Command5_Click()
{
    ShowGraph(this, graph());
}

working::Graph Eq_V2_D1::graph() const
{
    for (const QLineEdit* box : {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6}) {
        if (!IsNumericText(box))
            return RefusedGraph(text::NotNumeric);
    }
    return GraphOf(SolveByCramer(ValueOf(ui.Text1), ValueOf(ui.Text2), ValueOf(ui.Text5),
                                 ValueOf(ui.Text3), ValueOf(ui.Text4), ValueOf(ui.Text6)));
}

Working Eq_V2_D1::explain() const
{
    for (const QLineEdit* box : {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6}) {
        if (!IsNumericText(box))
            return parts::Refusal(QStringLiteral("خطوات الحل بقاعدة كرامر"), text::NotNumeric);
    }
    return Explain(SolveByCramer(ValueOf(ui.Text1), ValueOf(ui.Text2), ValueOf(ui.Text5),
                                 ValueOf(ui.Text3), ValueOf(ui.Text4), ValueOf(ui.Text6)));
}

void Eq_V2_D1::Command3_Click()
{
    for (QLineEdit* box :
         {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8})
        SetText(box, {});
}

} // namespace windows

#include "windows/eq_v1_d1.h"

#include "numbers/number_text.h"
#include "platform/controls.h"
#include "platform/message.h"
#include "solvers/first_degree.h"
#include "solvers/graph.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"
#include "windows/graph_window.h"
#include "windows/working_window.h"

namespace windows
{

using namespace numbers;
using namespace platform;
using namespace solvers;
using namespace working;

Eq_V1_D1::Eq_V1_D1() : Window(5220, 4320)
{
    ui.setupUi(this);
    finishLayout();
    onClick(ui.Command1, &Eq_V1_D1::Command1_Click);
    onClick(ui.Command2, &Eq_V1_D1::Command2_Click);
    onClick(ui.Command3, &Eq_V1_D1::Command3_Click);
    onClick(ui.Command4, &Eq_V1_D1::Command4_Click);
    onClick(ui.Command5, &Eq_V1_D1::Command5_Click);
    ui.Text1->setFocus();
}

void Eq_V1_D1::Command1_Click()
{
    FollowWorking(this, [this] { return explain(); });
    FollowGraph(this, [this] { return graph(); });
    if (!IsNumericText(ui.Text1) || !IsNumericText(ui.Text2)) {
        ShowMessage(text::NotNumeric, style::Error, text::ProgramTitle);
        if (isClosed())
            return;
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        return;
    }
    const FirstDegree equation = SolveFirstDegree(ValueOf(ui.Text1), ValueOf(ui.Text2));
    if (!equation.solvable) {
        ShowMessage(text::ZeroRefused, style::Error, text::ProgramTitle);
        if (isClosed())
            return;
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        return;
    }
    SetText(ui.Text3, RealToText(equation.x));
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

void Eq_V1_D1::Command4_Click()
{
    ShowWorking(this, explain());
}

void Eq_V1_D1::Command5_Click()
{
    ShowGraph(this, graph());
}

working::Graph Eq_V1_D1::graph() const
{
    if (!IsNumericText(ui.Text1) || !IsNumericText(ui.Text2))
        return RefusedGraph(text::NotNumeric);
    return GraphOf(SolveFirstDegree(ValueOf(ui.Text1), ValueOf(ui.Text2)));
}

Working Eq_V1_D1::explain() const
{
    if (!IsNumericText(ui.Text1) || !IsNumericText(ui.Text2))
        return parts::Refusal(QStringLiteral("خطوات الحل"), text::NotNumeric);
    return Explain(SolveFirstDegree(ValueOf(ui.Text1), ValueOf(ui.Text2)));
}

} // namespace windows

// Window Eq_V2_D1: the system a س + b ص = e, c س + d ص = f in two variables.
// The six numbers are typed into boxes that stand as in the two written rows
// (a, b, e in Text1, Text2, Text5; c, d, f in Text3, Text4, Text6); the solve
// button writes س and ص by Cramer's rule into the locked Text7 and Text8, or
// a message says why it cannot.
#pragma once

#include "platform/windows.h"
#include "solvers/cramer.h"
#include "ui_eq_v2_d1.h"
#include "working/graph.h"
#include "working/working.h"

#include <optional>

namespace windows
{

struct PracticeProblem;

class Eq_V2_D1 : public platform::Window
{
    Q_OBJECT

  public:
    Eq_V2_D1();

    void Command1_Click(); // "الحل": solves into Text7 and Text8
    void Command2_Click(); // "عودة": closes the window
    void Command3_Click(); // "بداية جديدة": empties the boxes
    void Command4_Click(); // "خطوات الحل": opens the worked solution
    void Command5_Click(); // "الرسم البياني": opens the graph
    void Command6_Click(); // "تحقق من إجابتي": opens the practice window

    Ui::Eq_V2_D1 ui;

  private:
    // The system of the boxes, solved; nothing when a box holds no number.
    std::optional<solvers::Cramer> solved() const;
    // Its worked solution, or the solve button's refusal.
    static working::Working explain(const std::optional<solvers::Cramer>& system,
                                    solvers::Method method);
    // Its graph, or the solve button's refusal.
    static working::Graph graph(const std::optional<solvers::Cramer>& system);
    // The equation to practise on, or the solve button's refusal.
    PracticeProblem practice() const;
};

} // namespace windows

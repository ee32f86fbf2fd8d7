// Window Eq_V1_D2: the quadratic equation a س² + b س + c = 0. The
// coefficients a, b and c are typed into Text1, Text2 and Text3; the solve
// button computes the discriminant and writes the two real roots into the
// locked Text4 ("إما") and Text5 ("أو"), or a message says why it cannot.
#pragma once

#include "platform/windows.h"
#include "solvers/quadratic.h"
#include "ui_eq_v1_d2.h"
#include "working/graph.h"
#include "working/working.h"

#include <optional>

namespace windows
{

struct PracticeProblem;

class Eq_V1_D2 : public platform::Window
{
    Q_OBJECT

  public:
    Eq_V1_D2();

    void Command1_Click(); // "إظهار الحل": solves into Text4 and Text5
    void Command2_Click(); // "عودة": closes the window
    void Command3_Click(); // "بداية جديدة": empties the boxes
    void Command4_Click(); // "خطوات الحل": opens the worked solution
    void Command5_Click(); // "الرسم البياني": opens the graph
    void Command6_Click(); // "تحقق من إجابتي": opens the practice window

    Ui::Eq_V1_D2 ui;

  private:
    // The equation of the boxes, solved; nothing when a box holds no number.
    std::optional<solvers::Quadratic> solved() const;
    // Its worked solution in `method`, or the solve button's refusal.
    static working::Working explain(const std::optional<solvers::Quadratic>& equation,
                                    solvers::Method method);
    // Its graph, or the solve button's refusal.
    static working::Graph graph(const std::optional<solvers::Quadratic>& equation);
    // The equation to practise on, or the solve button's refusal.
    PracticeProblem practice() const;
};

} // namespace windows

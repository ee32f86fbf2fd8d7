// Window Eq_V1_D2: the quadratic equation a س² + b س + c = 0. The
// coefficients a, b and c are typed into Text1, Text2 and Text3; the solve
// button computes the discriminant and writes the two real roots into the
// locked Text4 ("إما") and Text5 ("أو"), or a message says why it cannot.
#pragma once

#include "platform/windows.h"
#include "ui_eq_v1_d2.h"
#include "working/graph.h"
#include "working/working.h"

namespace windows
{

class Eq_V1_D2 : public platform::Window
{
    Q_OBJECT

  public:
    Eq_V1_D2();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click(); // "الرسم البياني": opens the graph

    Ui::Eq_V1_D2 ui;

  private:
    // The worked solution of the boxes as the solve button reads them.
    working::Working explain() const;
    // The graph of the boxes as the solve button reads them.
    working::Graph graph() const;
};

} // namespace windows

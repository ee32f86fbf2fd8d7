// Window Eq_V2_D1: the system a س + b ص = e, c س + d ص = f in two variables.
// The six numbers are typed into boxes that stand as in the two written rows
// (a, b, e in Text1, Text2, Text5; c, d, f in Text3, Text4, Text6); the solve
// button writes س and ص by Cramer's rule into the locked Text7 and Text8, or
// a message says why it cannot.
#pragma once

#include "platform/windows.h"
#include "ui_eq_v2_d1.h"
#include "working/graph.h"
#include "working/working.h"

namespace windows
{

class Eq_V2_D1 : public platform::Window
{
    Q_OBJECT

  public:
    Eq_V2_D1();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click(); // "الرسم البياني": opens the graph

    Ui::Eq_V2_D1 ui;

  private:
    // The worked solution of the boxes as the solve button reads them.
    working::Working explain() const;
    // The graph of the boxes as the solve button reads them.
    working::Graph graph() const;
};

} // namespace windows

// Window Eq_V1_D1: the first-degree equation a س + b = 0. The coefficient a
// is typed into Text1 and the constant b into Text2; the solve button writes
// س = -b / a into the locked Text3, or a message says why it cannot.
#pragma once

#include "platform/windows.h"
#include "ui_eq_v1_d1.h"
#include "working/graph.h"
#include "working/working.h"

namespace windows
{

class Eq_V1_D1 : public platform::Window
{
    Q_OBJECT

  public:
    Eq_V1_D1();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click(); // "الرسم البياني": opens the graph

    Ui::Eq_V1_D1 ui;

  private:
    // The worked solution of the boxes as the solve button reads them.
    working::Working explain() const;
    // The graph of the boxes as the solve button reads them.
    working::Graph graph() const;
};

} // namespace windows

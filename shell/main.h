// The main menu `main`: the program's start-up window. It refuses to run
// beside another copy, opens the four solver windows, shows the about box
// and asks before ending the program. It holds no data of its own.
#pragma once

#include "platform/windows.h"
#include "ui_main.h"

namespace shell
{

// Line 1, CR LF, line 2, CR LF, line 3, CR LF, line 4, CR LF.
QString AboutText();

class main : public platform::Window
{
    Q_OBJECT

  public:
    main();

    void Form_Load() override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Command4_Click();
    void Command5_Click();

    Ui::main ui;
};

} // namespace shell

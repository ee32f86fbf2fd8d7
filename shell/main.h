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

    void Command1_Click(); // "معادلات الدرجة الأولى بمتغير واحد": opens Eq_V1_D1
    void Command2_Click(); // "معادلات الدرجة الأولى بمتغيرين": opens Eq_V2_D1
    void Command3_Click(); // "معادلات الدرجة الثانية بمتغير واحد": opens Eq_V1_D2
    void Command6_Click(); // "معادلات الدرجة الأولى بثلاثة متغيرات": opens frm1
    void Command4_Click(); // "حول البرنامج": the about box
    void Command5_Click(); // "الخروج من البرنامج": asks, then ends the program
    void Command7_Click(); // "أوراق التمارين": the worksheet dialog
    void Command8_Click(); // "الإعدادات": the notation dialog

    Ui::main ui;
};

} // namespace shell

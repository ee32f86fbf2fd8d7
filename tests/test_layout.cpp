// The five windows as a student sees them. One table pins what each layout
// gives: every control's kind, caption, place, size, font and colours, and
// the Tab order. Checks over every window look at what the windows show, at
// the screen scale the test runs with (CTest runs them at 1, 1.5 and 2): no
// box, button or picture over another, no text cut off or touching a box or
// another text, results shown whole at a readable type, numbers with their
// minus sign at the left, pictures drawn for the screen, every text readable
// on a dark desktop too, and every window on the screen.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "solvers/messages.h"
#include "tests/support/gui_test.h"
#include "tests/support/typical_solves.h"
#include "tests/support/window_look.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/notation_settings.h"
#include "windows/working_window.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <vector>

using namespace platform;
using namespace windows;
using testing::Element;

namespace
{

// ---------------------------------------------------------------------------
// The layouts

enum class Kind { Label, Picture, Box, LockedBox, Button, Frame, Line, Shape };

// One control of a window as the window shows it. Texts are UTF-8.
struct Control {
    // Object name of the widget: controls() looks it up with findChild, which searches the whole
    // tree, so a control inside a frame is found as well. The same name builds the test row name
    // and appears in the window's tabOrder.
    const char* name;
    // Chooses the Qt class the widget must cast to and how its caption is read. Label and Picture
    // are QLabel, told apart by whether a pixmap is set. Box and LockedBox are QLineEdit, told
    // apart by read-only. Button is QPushButton, Frame is QGroupBox, and Line and Shape are QFrame
    // with an HLine/VLine or a Box shape.
    Kind kind;
    // Compared code point by code point. Buttons lose their '&' marks and labels lose a leading
    // U+200F before the comparison. A picture's name comes from its "picture" property, and Line
    // and Shape rows must hold "" because nothing is read for them.
    const char* caption; // a label's, button's or frame's text; a picture's name
    // Compared exactly with QWidget::geometry(), so a control inside a frame is placed in the
    // frame's coordinates. For example, Eq_V1_D1's Text1 at 232,34 sits inside Frame1, not at that
    // point of the window. A negative y such as -1 is allowed.
    QRect geometry;      // pixels, in its parent
    const char* font;    // "family,points[,bold]" as shown; "" for the window's own
    // Matched as a string against the widget's "foreColour" property, where "" means the property
    // is empty or unset. A "system:" prefix is resolved against the palette in
    // textsReadOnTheirBackground.
    const char* fore;    // the layout's colours, as the form names them
    // Matched as a string against the widget's "backColour" property, under the same rules as
    // fore.
    const char* back;
};

// The expected look of one window: its title, client size, every control, and the focus chain.
struct Layout {
    // Key for openWindow, and the data row name in windowCaptionSizeAndTabOrder.
    const char* window;
    // Compared with windowTitle().
    const char* caption;
    // Compared with QWidget::size(), the client area without the window manager's frame.
    QSize size;
    // Listed in creation and painting order, which differs from the Tab order. The index into this
    // vector is the "control" data column.
    std::vector<Control> controls;
    // The first name must hold the focus once the window is active. The test presses Tab size()+1
    // times and expects to land on the first name again.
    std::vector<const char*> tabOrder;
};

// Labels stand as fitted to the installed faces: a label sized to its text
// takes the size of its text, and a label whose text needs more room grows
// from the edge that faces its box. One more control of a window is one
// more line here, and its name in the window's Tab order.
const std::vector<Layout>& layouts()
{
    // clang-format off
    static const std::vector<Layout> all = {
        {"main", "تلمراز", QSize(433, 342),
         {
          {"Image1", Kind::Picture, "banner", {88, 0, 250, 75}, "", "", ""},
          {"Frame1", Kind::Frame, "", {8, 80, 417, 253}, "", "", ""},
          {"Command1", Kind::Button, "معادلات الدرجة الأولى بمتغير واحد", {224, 32, 185, 41}, "", "", ""},
          {"Command2", Kind::Button, "معادلات الدرجة الأولى بمتغيرين", {8, 32, 185, 41}, "", "", ""},
          {"Command6", Kind::Button, "معادلات الدرجة الأولى بثلاثة متغيرات", {224, 84, 185, 41}, "", "", ""},
          {"Command3", Kind::Button, "معادلات الدرجة الثانية بمتغير واحد", {8, 84, 185, 41}, "", "", ""},
          {"Command4", Kind::Button, "حول البرنامج", {224, 136, 185, 41}, "", "", ""},
          {"Command5", Kind::Button, "الخروج من البرنامج", {8, 136, 185, 41}, "", "", ""},
          {"Command7", Kind::Button, "أوراق التمارين", {224, 188, 185, 41}, "", "", ""},
          {"Command8", Kind::Button, "الإعدادات", {8, 188, 185, 41}, "", "", ""},
         },
         {"Command1", "Command2", "Command6", "Command3", "Command4", "Command5", "Command7", "Command8"}},
        {"Eq_V1_D1", "حل معادلة من الدرجة الأولى", QSize(348, 288),
         {
          {"Label5", Kind::Label, "حل معادلة من الدرجة الأولى", {20, -1, 303, 50}, "Noto Naskh Arabic,21.75,bold", "", ""},
          {"Label6", Kind::Label, "أ س + ب = 0", {122, 30, 105, 41}, "Noto Sans Arabic,14.25", "#008000", ""},
          {"Frame1", Kind::Frame, "المعطيات :", {16, 80, 313, 73}, "", "", ""},
          {"Text1", Kind::Box, "", {232, 34, 49, 19}, "", "", ""},
          {"Label2", Kind::Label, "س", {204, 30, 25, 21}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label1", Kind::Label, "+", {152, 32, 25, 17}, "Noto Sans Arabic,13.5", "#c00000", ""},
          {"Text2", Kind::Box, "", {80, 34, 49, 19}, "", "", ""},
          {"Label3", Kind::Label, "= 0", {24, 29, 41, 23}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Command1", Kind::Button, "إبدأ الحل", {240, 160, 73, 25}, "", "", ""},
          {"Command2", Kind::Button, "بداية جديدة", {136, 160, 73, 25}, "", "", ""},
          {"Command3", Kind::Button, "عودة", {32, 160, 73, 25}, "", "", ""},
          {"Frame2", Kind::Frame, "النتيجة", {16, 188, 313, 57}, "", "", ""},
          {"Label4", Kind::Label, "قيمة (س) =", {168, 25, 89, 25}, "Noto Naskh Arabic,14.25,bold", "system:13", ""},
          {"Text3", Kind::LockedBox, "", {8, 26, 153, 19}, "", "", "system:24"},
          {"Command4", Kind::Button, "خطوات الحل", {240, 253, 73, 25}, "", "", ""},
          {"Command5", Kind::Button, "الرسم البياني", {132, 253, 81, 25}, "", "", ""},
          {"Command6", Kind::Button, "تحقق من إجابتي", {24, 253, 89, 25}, "", "", ""},
         },
         {"Text1", "Text2", "Command1", "Command2", "Command3", "Text3", "Command4", "Command5", "Command6"}},
        {"Eq_V2_D1", "معادلات الدرجة الأولى بمتغيرين", QSize(455, 331),
         {
          {"Label7", Kind::Label, "معادلات الدرجة الأولى بمتغيرين", {5, 1, 440, 41}, "Noto Sans Arabic,24.25,bold", "system:13", ""},
          {"Label8_0", Kind::Label, "(أ) س + (ب) ص = ع", {144, 38, 161, 29}, "Noto Sans Arabic,14.25", "#000080", ""},
          {"Label8_1", Kind::Label, "(ج) س + (د) ص = ق", {144, 62, 161, 29}, "Noto Sans Arabic,14.25", "#000080", ""},
          {"Frame2", Kind::Frame, "المعطيات :", {8, 88, 441, 105}, "", "", ""},
          {"Text1", Kind::Box, "", {360, 24, 49, 19}, "", "system:13", ""},
          {"Label1", Kind::Label, "س", {335, 18, 22, 33}, "Noto Naskh Arabic,14.25,bold", "system:13", ""},
          {"Label10", Kind::Label, "+", {280, 24, 25, 17}, "Noto Naskh Arabic,14.25,bold", "#c00000", ""},
          {"Text2", Kind::Box, "", {200, 24, 57, 19}, "", "system:13", ""},
          {"Label2", Kind::Label, "ص", {174, 18, 23, 33}, "Noto Naskh Arabic,14.25,bold", "system:13", ""},
          {"Label5", Kind::Label, "=", {128, 18, 12, 33}, "Noto Naskh Arabic,14.25,bold", "system:13", ""},
          {"Text5", Kind::Box, "", {40, 24, 65, 19}, "", "system:13", "#ffffc0"},
          {"Text3", Kind::Box, "", {360, 64, 49, 19}, "", "system:13", ""},
          {"Label3", Kind::Label, "س", {335, 58, 22, 33}, "Noto Naskh Arabic,14.25,bold", "system:13", ""},
          {"Label11", Kind::Label, "+", {280, 64, 25, 17}, "Noto Naskh Arabic,14.25,bold", "#c00000", ""},
          {"Text4", Kind::Box, "", {200, 64, 57, 19}, "", "system:13", ""},
          {"Label4", Kind::Label, "ص", {174, 58, 23, 33}, "Noto Naskh Arabic,14.25,bold", "system:13", ""},
          {"Label6", Kind::Label, "=", {128, 58, 12, 33}, "Noto Naskh Arabic,14.25,bold", "system:13", ""},
          {"Text6", Kind::Box, "", {40, 64, 65, 19}, "", "system:13", "#ffffc0"},
          {"Command1", Kind::Button, "الحل", {312, 200, 81, 31}, "", "", ""},
          {"Command3", Kind::Button, "بداية جديدة", {192, 200, 81, 33}, "", "", ""},
          {"Command2", Kind::Button, "عودة", {64, 200, 81, 31}, "", "", ""},
          {"Frame1", Kind::Frame, "الحل :", {8, 232, 441, 49}, "", "", ""},
          {"Label9_0", Kind::Label, " س =", {370, 18, 65, 25}, "Noto Sans Arabic,14.25,bold", "#000040", ""},
          {"Text7", Kind::LockedBox, "", {240, 20, 145, 19}, "", "", "system:24"},
          {"Label9_1", Kind::Label, " ص =", {147, 18, 57, 25}, "Noto Sans Arabic,14.25,bold", "#000040", ""},
          {"Text8", Kind::LockedBox, "", {8, 20, 145, 19}, "", "", "system:24"},
          {"Command4", Kind::Button, "خطوات الحل", {312, 289, 81, 31}, "", "", ""},
          {"Command5", Kind::Button, "الرسم البياني", {192, 289, 81, 31}, "", "", ""},
          {"Command6", Kind::Button, "تحقق من إجابتي", {60, 289, 89, 31}, "", "", ""},
         },
         {"Text1", "Text2", "Text5", "Text3", "Text4", "Text6", "Command1", "Command3", "Command2", "Text7", "Text8", "Command4", "Command5", "Command6"}},
        {"Eq_V1_D2", "حل معادلات الدرجة الثانية", QSize(444, 379),
         {
          {"Label7", Kind::Label, "حل معادلات الدرجة الثانية", {16, -1, 417, 45}, "Noto Sans Arabic,27.75,bold", "", ""},
          {"Line5", Kind::Line, "", {64, 40, 321, 1}, "", "#c00000", ""},
          {"Image1", Kind::Picture, "formula", {96, 40, 252, 77}, "", "", ""},
          {"Frame2", Kind::Frame, "معطيات المعادلة :", {16, 112, 409, 57}, "", "", ""},
          {"Text1", Kind::Box, "", {352, 24, 41, 19}, "", "", ""},
          {"Label1", Kind::Label, "س", {324, 22, 25, 25}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label8", Kind::Label, "2", {312, 16, 17, 17}, "", "", ""},
          {"Label9", Kind::Label, "+", {280, 24, 25, 25}, "Noto Naskh Arabic,14.25,bold", "#c00000", ""},
          {"Text2", Kind::Box, "", {224, 24, 41, 19}, "", "", ""},
          {"Label3", Kind::Label, "س", {196, 24, 25, 25}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label10", Kind::Label, "+", {152, 24, 17, 25}, "Noto Naskh Arabic,14.25,bold", "#c00000", ""},
          {"Text3", Kind::Box, "", {64, 24, 65, 19}, "", "", "#ffffc0"},
          {"Label2", Kind::Label, "= 0", {24, 21, 33, 25}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Command1", Kind::Button, "إظهار الحل", {352, 176, 73, 25}, "", "", ""},
          {"Command3", Kind::Button, "بداية جديدة", {176, 176, 81, 25}, "", "", ""},
          {"Command2", Kind::Button, "عودة", {16, 176, 73, 25}, "", "", ""},
          {"Frame1", Kind::Frame, "جذور المعادلة :", {16, 208, 409, 129}, "", "", "system:10"},
          {"Shape2", Kind::Shape, "", {176, 24, 49, 25}, "", "", ""},
          {"Label4", Kind::Label, "س", {184, 22, 33, 21}, "Noto Sans Arabic,12,bold", "", ""},
          {"Label5", Kind::Label, "إما", {326, 32, 22, 25}, "Noto Naskh Arabic,14.25,bold", "#c00000", ""},
          {"Label6", Kind::Label, "أو", {64, 30, 17, 29}, "Noto Naskh Arabic,14.25,bold", "#c00000", ""},
          {"Line4", Kind::Line, "", {200, 48, 1, 17}, "", "", ""},
          {"Line2", Kind::Line, "", {64, 64, 281, 1}, "", "", ""},
          {"Line1", Kind::Line, "", {344, 64, 1, 25}, "", "", ""},
          {"Line3", Kind::Line, "", {64, 64, 1, 25}, "", "", ""},
          {"Text4", Kind::LockedBox, "", {240, 88, 153, 19}, "", "", "system:24"},
          {"Text5", Kind::LockedBox, "", {16, 88, 153, 19}, "", "", "system:24"},
          {"Command4", Kind::Button, "خطوات الحل", {352, 345, 73, 25}, "", "", ""},
          {"Command5", Kind::Button, "الرسم البياني", {176, 345, 81, 25}, "", "", ""},
          {"Command6", Kind::Button, "تحقق من إجابتي", {16, 345, 89, 25}, "", "", ""},
         },
         {"Text1", "Text2", "Text3", "Command1", "Command3", "Command2", "Text4", "Text5", "Command4", "Command5", "Command6"}},
        {"frm1", "معادلات الدرجة الأولى بثلاثة متغيرات", QSize(503, 436),
         {
          {"Label19", Kind::Label, "معادلات الدرجة الأولى بثلاثة متغيرات", {2, 5, 495, 66}, "Noto Sans Arabic,23.5,bold", "#004000", ""},
          {"Line1", Kind::Line, "", {24, 63, 448, 3}, "", "#c00000", ""},
          {"Frame1", Kind::Frame, "معطيات المعادلة :", {16, 112, 473, 97}, "", "", ""},
          {"Text1_1", Kind::Box, "", {416, 19, 33, 19}, "", "", ""},
          {"Label4", Kind::Label, "س", {389, 16, 24, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label21", Kind::Label, "+", {333, 16, 17, 17}, "Noto Sans Arabic,13.5,bold", "#c00000", ""},
          {"Text1_2", Kind::Box, "", {264, 19, 33, 19}, "", "", ""},
          {"Label7", Kind::Label, "ص", {238, 16, 23, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label22", Kind::Label, "+", {197, 16, 17, 17}, "Noto Sans Arabic,13.5,bold", "#c00000", ""},
          {"Text1_3", Kind::Box, "", {133, 19, 33, 19}, "", "", ""},
          {"Label11", Kind::Label, "ع", {116, 16, 13, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label1", Kind::Label, "=", {77, 16, 25, 25}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"b_1", Kind::Box, "", {24, 19, 41, 19}, "", "", "#ffffc0"},
          {"Text1_5", Kind::Box, "", {416, 43, 33, 19}, "", "", ""},
          {"Label5", Kind::Label, "س", {389, 40, 24, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label23", Kind::Label, "+", {333, 40, 17, 17}, "Noto Sans Arabic,13.5,bold", "#c00000", ""},
          {"Text1_6", Kind::Box, "", {264, 43, 33, 19}, "", "", ""},
          {"Label8", Kind::Label, "ص", {238, 40, 23, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label24", Kind::Label, "+", {197, 40, 17, 17}, "Noto Sans Arabic,13.5,bold", "#c00000", ""},
          {"Text1_7", Kind::Box, "", {133, 43, 33, 19}, "", "", ""},
          {"Label12", Kind::Label, "ع", {116, 40, 13, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label3", Kind::Label, "=", {77, 40, 25, 25}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"b_2", Kind::Box, "", {24, 43, 41, 19}, "", "", "#ffffc0"},
          {"Text1_9", Kind::Box, "", {416, 67, 33, 19}, "", "", ""},
          {"Label6", Kind::Label, "س", {389, 64, 24, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label20", Kind::Label, "+", {333, 64, 17, 17}, "Noto Sans Arabic,13.5,bold", "#c00000", ""},
          {"Text1_10", Kind::Box, "", {264, 67, 33, 19}, "", "", ""},
          {"Label9", Kind::Label, "ص", {238, 64, 23, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label25", Kind::Label, "+", {197, 64, 17, 17}, "Noto Sans Arabic,13.5,bold", "#c00000", ""},
          {"Text1_11", Kind::Box, "", {133, 67, 33, 19}, "", "", ""},
          {"Label13", Kind::Label, "ع", {116, 64, 13, 24}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"Label2", Kind::Label, "=", {77, 64, 25, 25}, "Noto Naskh Arabic,14.25,bold", "", ""},
          {"b_3", Kind::Box, "", {24, 67, 41, 19}, "", "", "#ffffc0"},
          {"Command1", Kind::Button, "الحل", {376, 224, 81, 33}, "", "", ""},
          {"Command2", Kind::Button, "بداية جديدة", {208, 224, 81, 33}, "", "", ""},
          {"Command3", Kind::Button, "عودة", {40, 224, 81, 33}, "", "", ""},
          {"Frame2", Kind::Frame, "الحل :", {16, 264, 473, 121}, "", "", ""},
          {"Label10", Kind::Label, "س =", {420, 24, 44, 24}, "Noto Sans Arabic,14.25,bold", "system:13", ""},
          {"ans_1", Kind::LockedBox, "", {264, 26, 153, 19}, "", "system:8", "system:24"},
          {"Label15", Kind::Label, "ص =", {420, 52, 44, 24}, "Noto Sans Arabic,14.25,bold", "system:13", ""},
          {"ans_2", Kind::LockedBox, "", {264, 54, 153, 19}, "", "system:8", "system:24"},
          {"Label17", Kind::Label, "ع =", {420, 77, 44, 30}, "Noto Sans Arabic,14.25,bold", "system:13", ""},
          {"ans_3", Kind::LockedBox, "", {264, 82, 153, 19}, "", "system:8", "system:24"},
          {"Command4", Kind::Button, "خطوات الحل", {376, 393, 81, 33}, "", "", ""},
          {"Command6", Kind::Button, "تحقق من إجابتي", {36, 393, 89, 33}, "", "", ""},
         },
         {"Text1_1", "Text1_2", "Text1_3", "b_1", "Text1_5", "Text1_6", "Text1_7", "b_2", "Text1_9", "Text1_10", "Text1_11", "b_3", "Command1", "Command2", "Command3", "ans_1", "ans_2", "ans_3", "Command4", "Command6"}},
    };
    // clang-format on
    return all;
}

// Maps a layout name to its window class and opens it modeless, so several windows can be open at
// once; cleanup closes them all after each test. Any name other than the first four opens frm1.
Window* openWindow(const QString& name)
{
    // QLatin1String comparisons avoid building a QString for each literal.
    if (name == QLatin1String("main"))
        return OpenWindow<shell::main>(Show::Modeless);
    if (name == QLatin1String("Eq_V1_D1"))
        return OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
    if (name == QLatin1String("Eq_V2_D1"))
        return OpenWindow<windows::Eq_V2_D1>(Show::Modeless);
    if (name == QLatin1String("Eq_V1_D2"))
        return OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
    // Modeless here, so that the test can look at it beside the others.
    return OpenWindow<windows::frm1>(Show::Modeless);
}

// Same order as layouts(). Tests that need result boxes or equation inputs take mid(1) to skip
// "main".
const QStringList windowNames = {QStringLiteral("main"), QStringLiteral("Eq_V1_D1"),
                                 QStringLiteral("Eq_V2_D1"), QStringLiteral("Eq_V1_D2"),
                                 QStringLiteral("frm1")};

// The longest texts the result formats write (15 digits, sign, point and a
// three-digit exponent), and longer ones that extreme inputs can give.
const QStringList longestResults = {
    QStringLiteral("-1.23456789012345E+300"), QStringLiteral("-8.88888888888888E-308"),
    QStringLiteral(" 1.23456789012345E+300"), QStringLiteral("-0.000123456789012345")};
// Longer than any result format writes; resultBoxesShowTheirLongestText lets these shrink below
// ReadableType only if the tooltip carries the whole text.
const QStringList longerResults = {QStringLiteral("-1.23456789012345E+1234"),
                                   QStringLiteral("-1.23456789012345E-123456789")};

// Where a box draws its cursor at a position of its text, as it tells an
// input method; the box scrolls its text when it paints.
int cursorX(QLineEdit* box, int position)
{
    // Moving the cursor and repainting first matters because the box updates its horizontal scroll
    // while it paints. Without the repaint, the queried rectangle could reflect an old scroll
    // offset.
    box->setCursorPosition(position);
    box->repaint();
    // The horizontal centre of the cursor rectangle in the box's own coordinates, rounded to whole
    // pixels.
    return qRound(box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x());
}

// The rectangle inside a framed QLineEdit where its text can be drawn, asked of the box's style
// the way QLineEdit does for itself.
QRect textRoom(const QLineEdit* box)
{
    // initFrom copies state, palette, direction and rect from the box, but not a frame width.
    QStyleOptionFrame option;
    option.initFrom(box);
    // lineWidth stays 0 unless it is set here. Setting it to the style's default frame width lets
    // the contents rect leave room for the frame, as a framed QLineEdit does.
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

// The faces outside the font's own chain that would draw a text: whatever
// fontconfig falls back to, which differs from machine to machine.
QStringList ForeignFaces(const QString& text, const QFont& font)
{
    // Laid out with the given font, so Qt's font merging chooses a face per script run as it would
    // on screen.
    QTextLayout layout(text, font);
    // The empty loop creates lines until createLine returns an invalid line, meaning all the text
    // is laid out. glyphRuns() only covers laid-out lines, so stopping early would leave text
    // unchecked.
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    // Each foreign family is listed once, even if several runs use it.
    QStringList foreign;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Each glyph run carries the raw font that actually drew it, which may be a fallback the
        // font did not name.
        const QString face = run.rawFont().familyName();
        // A face counts as foreign only when it is missing from the font's whole families() list,
        // not just when it differs from the first family.
        if (!font.families().contains(face) && !foreign.contains(face))
            foreign << face;
    }
    // Empty when every glyph came from the font's own chain, and also for an empty text, which
    // makes no runs.
    return foreign;
}

} // namespace

// Qt Test runs each private slot once per row of its matching _data slot. cleanup() runs after
// every row, so each row starts with no windows open, the desktop palette, and the default
// notation.
class TestLayout : public QObject
{
    Q_OBJECT

    QPalette desktopPalette;

    // Switches the whole application between the test's dark palette and the palette saved in
    // initTestCase.
    void setDark(bool dark)
    {
        // QApplication::setPalette reaches every open widget through palette-change events, so
        // open windows follow too.
        QApplication::setPalette(dark ? testing::DarkPalette() : desktopPalette);
    }

    // The palette and the notation of a row of readsCleanly_data.
    void setLook()
    {
        // QFETCH needs "dark" and "preset" columns in the current row, so setLook only works in
        // tests whose rows come from readsCleanly_data.
        QFETCH(bool, dark);
        // Stored as an int in the data table and cast back to working::Preset here.
        QFETCH(int, preset);
        setDark(dark);
        // The notation is set before any window opens, so the window builds its texts in that
        // style.
        windows::SetNotation(working::PresetNotation(static_cast<working::Preset>(preset)));
    }

  private Q_SLOTS:
    // Runs once, before any test function.
    void initTestCase()
    {
        // Sends QStandardPaths locations to test directories, so settings the windows write do not
        // land in the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Saved before any test changes the palette, so setDark(false) restores the real desktop
        // look.
        desktopPalette = QApplication::palette();
    }

    // Windows are closed before the palette and notation are reset, so no open window has to react
    // to the reset.
    void cleanup()
    {
        testing::CloseAllWindows();
        setDark(false);
        // A default-constructed notation, as the program starts with.
        windows::SetNotation({});
    }

    // -----------------------------------------------------------------------
    // The table

    void windowCaptionSizeAndTabOrder_data()
    {
        // Each row holds only an index into layouts(); the window name becomes the row name.
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < layouts().size(); ++i)
            QTest::newRow(layouts()[i].window) << int(i);
    }

    // Opens the window of one layout and compares its title, client size, direction, icon and
    // focus chain with the table.
    void windowCaptionSizeAndTabOrder()
    {
        QFETCH(int, index);
        const Layout& layout = layouts()[index];
        // openWindow always opens a window, so the QVERIFY below catches only a window that failed
        // to construct.
        Window* w = openWindow(QString::fromUtf8(layout.window));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString::fromUtf8(layout.caption));
        QCOMPARE(w->size(), layout.size);
        // Every layout is mirrored; the x values in the table assume this direction.
        QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
        // Every window shows the program's icon, set once for them all.
        QCOMPARE(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // The focus only moves to the first control once the window is active; waiting makes
        // focusWidget() reliable before it is read.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The focus starts on the first control and Tab runs through the
        // others back to it.
        QStringList order;
        // Runs tabOrder.size()+1 times. For main, eight buttons give nine names, and the ninth
        // must be Command1 again, which shows the chain wraps around.
        for (size_t i = 0; i <= layout.tabOrder.size(); ++i) {
            order << QApplication::focusWidget()->objectName();
            // The Tab goes to the focused widget itself, as a keyboard would send it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList expected;
        for (const char* name : layout.tabOrder)
            expected << QLatin1String(name);
        // The first name is appended again to match the extra Tab press.
        expected << expected.first();
        QCOMPARE(order, expected);
    }

    // One row per control per window, named such as "Eq_V1_D1 Text1", so a failure names its
    // control.
    void controls_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("control");
        for (size_t i = 0; i < layouts().size(); ++i) {
            const Layout& layout = layouts()[i];
            // i and j index layouts() and the controls vector; controls() reads them back from the
            // same static table.
            for (size_t j = 0; j < layout.controls.size(); ++j)
                QTest::addRow("%s %s", layout.window, layout.controls[j].name) << int(i) << int(j);
        }
    }

    // Kind, caption to the code point, place and size, font and colours.
    void controls()
    {
        // Compares one table row with the live widget: kind, caption, geometry, font, and the two
        // colour properties.
        QFETCH(int, window);
        QFETCH(int, control);
        const Layout& layout = layouts()[window];
        const Control& c = layout.controls[control];
        // A fresh window per row; cleanup closes it afterwards.
        Window* w = openWindow(QString::fromUtf8(layout.window));
        QWidget* widget = w->findChild<QWidget*>(QLatin1String(c.name));
        QVERIFY(widget);

        QString caption;
        // Stays false when the qobject_cast fails, so a widget of the wrong class fails the check
        // below with its class name as the message.
        bool kindMatches = false;
        switch (c.kind) {
        case Kind::Label:
        case Kind::Picture:
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                // A Picture needs a pixmap and a Label must have none, so a label that lost its
                // image, or gained one, fails.
                kindMatches = (c.kind == Kind::Picture) == !label->pixmap().isNull();
                // A picture's caption is its "picture" property; pixels are not compared here.
                caption =
                    c.kind == Kind::Picture ? label->property("picture").toString() : label->text();
                // The mark that makes a label read right to left is no part
                // of its caption.
                if (caption.startsWith(QChar(0x200F)))
                    caption.remove(0, 1);
            }
            break;
        case Kind::Box:
        case Kind::LockedBox:
            if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                // The box must be read-only exactly when the table says LockedBox.
                kindMatches = box->isReadOnly() == (c.kind == Kind::LockedBox);
                caption = box->text(); // every box opens empty
            }
            break;
        case Kind::Button:
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                kindMatches = true;
                // '&' marks a shortcut letter in a button's text and is not shown, so it is
                // removed before the comparison.
                caption = QString(button->text()).remove(QLatin1Char('&'));
            }
            break;
        case Kind::Frame:
            // A Frame is a QGroupBox whose title is its caption.
            if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
                kindMatches = true;
                caption = frame->title();
            }
            break;
        case Kind::Line:
        case Kind::Shape:
            // Lines and shapes carry no text, so their caption stays empty and must match the
            // table's "".
            if (auto* frame = qobject_cast<QFrame*>(widget)) {
                const QFrame::Shape shape = frame->frameShape();
                kindMatches = c.kind == Kind::Shape
                                  ? shape == QFrame::Box
                                  : shape == QFrame::HLine || shape == QFrame::VLine;
            }
            break;
        }
        // The class name in the failure tells which kind the widget really is.
        QVERIFY2(kindMatches, widget->metaObject()->className());
        const QString expected = QString::fromUtf8(c.caption);
        // Shows a text as its code points, uppercase hex padded to four digits; 'س' becomes
        // U+0633. Two captions that look alike can then be told apart in the failure message.
        const auto codePoints = [](const QString& text) {
            QStringList points;
            for (const char32_t u : text.toUcs4())
                points << QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
            return points.join(QLatin1Char(' '));
        };
        QVERIFY2(
            caption == expected,
            qPrintable(codePoints(caption) + QLatin1String(" instead of ") + codePoints(expected)));

        // Exact equality, with no tolerance for a pixel's shift.
        QCOMPARE(widget->geometry(), c.geometry);

        const QFont font = widget->font();
        // An empty font string in the table means the control inherits the window's font.
        if (*c.font == '\0') {
            // The window's default font: the program's, or the start
            // window's with its one face.
            QCOMPARE(font, w->font());
            // Point size and first family are checked against the application font as well as the
            // window's.
            QCOMPARE(font.pointSizeF(), QApplication::font().pointSizeF());
            QCOMPARE(font.families().value(0), QApplication::font().families().value(0));
        } else {
            // "family,points[,bold]" is split into its parts.
            const QStringList parts = QString::fromUtf8(c.font).split(QLatin1Char(','));
            QCOMPARE(font.families().value(0), parts.at(0));
            // Exact float comparison; the table writes sizes as the widget reports them, such as
            // 14.25.
            QCOMPARE(font.pointSizeF(), parts.at(1).toDouble());
            // Bold is required exactly when a third field exists, and forbidden when there is
            // none.
            QCOMPARE(font.bold(), parts.size() > 2);
        }
        // toString of an unset property gives "", which matches a table entry of "".
        QCOMPARE(widget->property("foreColour").toString(), QString::fromUtf8(c.fore));
        QCOMPARE(widget->property("backColour").toString(), QString::fromUtf8(c.back));
    }

    // -----------------------------------------------------------------------
    // What every window shows

    void readsCleanly_data()
    {
        // Rows are stored by name, not by index into layouts(), since openWindow takes a name.
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("preset");
        // Default is the preset used for both palette rows of every window.
        const int own = static_cast<int>(working::Preset::Default);
        // The main window gets two rows, light and dark. Each of the four equation windows gets
        // five: light, dark, Mashriq, Maghreb, and Maghreb dark. That makes 22 rows, named such as
        // "frm1, Maghreb, dark palette".
        for (const QString& name : windowNames) {
            QTest::newRow(qPrintable(name + QLatin1String(", light palette")))
                << name << false << own;
            QTest::newRow(qPrintable(name + QLatin1String(", dark palette")))
                << name << true << own;
            // The other styles' letters, digits, formulas and mirrored rows.
            if (name == QLatin1String("main"))
                continue;
            QTest::newRow(qPrintable(name + QLatin1String(", Mashriq")))
                << name << false << static_cast<int>(working::Preset::Mashriq);
            QTest::newRow(qPrintable(name + QLatin1String(", Maghreb")))
                << name << false << static_cast<int>(working::Preset::Maghreb);
            QTest::newRow(qPrintable(name + QLatin1String(", Maghreb, dark palette")))
                << name << true << static_cast<int>(working::Preset::Maghreb);
        }
    }

    // Checks the painted window: solid controls do not overlap, button captions fit, and every
    // text shows whole and keeps clear of other elements. All faults are gathered and reported
    // together.
    void readsCleanly()
    {
        QFETCH(QString, window);
        setLook();
        Window* w = openWindow(window);
        QVERIFY(w);
        // Waiting for exposure means the window has painted, so LookAt sees real ink.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Captures the window's elements with their kinds, areas, visible rects and ink bounds, as
        // testing::LookAt reports them.
        const testing::WindowLook look = testing::LookAt(w);
        QStringList faults;

        // Pairs are checked once: j starts after i, and the solid condition in the loop test skips
        // the inner loop when a is not solid.
        for (int i = 0; i < look.elements.size(); ++i) {
            const Element& a = look.elements.at(i);
            // No box, button or picture over another.
            const bool solid = a.kind == Element::Kind::Box || a.kind == Element::Kind::Button ||
                               a.kind == Element::Kind::Picture;
            for (int j = i + 1; j < look.elements.size() && solid; ++j) {
                const Element& b = look.elements.at(j);
                const bool otherSolid = b.kind == Element::Kind::Box ||
                                        b.kind == Element::Kind::Button ||
                                        b.kind == Element::Kind::Picture;
                // Any shared pixel of the two areas counts as an overlap.
                if (otherSolid && a.area.intersects(b.area))
                    faults << a.name + QLatin1String(" overlaps ") + b.name;
            }
            // A button's caption fits inside it.
            if (auto* button = qobject_cast<QPushButton*>(a.widget)) {
                // The style's contents rect is the room the style leaves for the caption inside
                // the bevel.
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect room =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                // Only the width is checked: the caption's advance, without its '&' marks, in the
                // button's own font, against the contents width.
                if (QFontMetricsF(button->font())
                        .horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) >
                    room.width())
                    faults << a.name + QLatin1String(" cuts its caption");
            }
            // The rest applies only to text elements.
            if (a.kind != Element::Kind::Text)
                continue;
            // A text shows whole: its ink lies where nothing cuts it off.
            if (a.inkBounds.isEmpty())
                faults << a.name + QLatin1String(" shows no text");
            else if (!look.toCanvas(a.visible).contains(a.inkBounds))
                faults << a.name + QLatin1String(" is cut off");
            // It keeps clear of boxes, buttons, shapes, pictures and texts.
            for (const Element& b : look.elements) {
                // Lines are left out of the touch check; every other element is compared.
                if (&b == &a || b.kind == Element::Kind::Line)
                    continue;
                // What counts as touching is decided by WindowLook::touches.
                if (look.touches(a, b))
                    faults << a.name + QLatin1String(" touches ") + b.name;
            }
        }
        // Joining the faults gives one message that lists every problem in the window, not just
        // the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // Same 22 rows of window, palette and preset.
    void textsReadOnTheirBackground_data() { readsCleanly_data(); }

    // Checks contrast: text and line ink against what shows around them, box text against the box
    // base, and, in dark rows, picture strokes against the window.
    void textsReadOnTheirBackground()
    {
        QFETCH(QString, window);
        QFETCH(bool, dark);
        // setLook reads dark and preset again; dark is also fetched above for the picture check.
        setLook();
        Window* w = openWindow(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const testing::WindowLook look = testing::LookAt(w);
        QStringList faults;
        // Records a fault when the ratio falls below ReadableContrast. The ratio is printed with
        // two decimals, so 3.456 reads "3.46 : 1".
        const auto check = [&faults](const QString& what, const QColor& ink, const QColor& behind) {
            const double ratio = ContrastRatio(ink, behind);
            if (ratio < ReadableContrast)
                faults << QStringLiteral("%1: %2 on %3, %4 : 1")
                              .arg(what, ink.name(), behind.name())
                              .arg(ratio, 0, 'f', 2);
        };
        for (const Element& e : look.elements) {
            // What shows around the element is what stands behind it.
            const QColor behind = look.backgroundIn(e.visible.adjusted(-4, -4, 4, 4));
            if (e.kind == Element::Kind::Text || e.kind == Element::Kind::Line) {
                // The ink is the widget's foreground role, such as WindowText for a label, in its
                // current palette.
                const QColor ink = e.widget->palette().color(e.widget->foregroundRole());
                check(e.name, ink, behind);
                // A colour the layout names stays where it reads already.
                const QString named = e.widget->property("foreColour").toString();
                QColor layout;
                // "system:" is seven characters, so mid(7) leaves the index, which SystemColour
                // resolves against the current application palette.
                if (named.startsWith(QLatin1String("system:")))
                    layout = SystemColour(named.mid(7).toInt(), QApplication::palette());
                else if (!named.isEmpty())
                    layout = QColor::fromString(named);
                // When the colour the layout names already reads against this background, the
                // widget must show that exact colour. Only a colour that would not read may be
                // replaced. Elements whose names end in "caption" are exempt.
                if (layout.isValid() && !e.name.endsWith(QLatin1String("caption")) &&
                    ContrastRatio(layout, behind) >= ReadableContrast && ink != layout)
                    faults << e.name + QLatin1String(" changed a colour that read");
            } else if (e.kind == Element::Kind::Box) {
                // A box draws its own Base behind its text, so its palette pair is checked, not
                // the sampled background.
                const QPalette palette = e.widget->palette();
                check(e.name, palette.color(QPalette::Text), palette.color(QPalette::Base));
            } else if (e.kind == Element::Kind::Picture && dark) {
                // Every stroke, where it covers its pixels whole. (The light
                // banner is shaded lettering, light fill in a dark outline.)
                const QImage strokes =
                    static_cast<QLabel*>(e.widget)->pixmap().toImage().convertToFormat(
                        QImage::Format_ARGB32);
                // Starts at 21, so any opaque pixel with a lower ratio replaces it. If no opaque
                // pixel falls below 21, worst stays invalid and no check runs.
                double least = 21;
                QColor worst;
                for (int y = 0; y < strokes.height(); ++y) {
                    for (int x = 0; x < strokes.width(); ++x) {
                        const QRgb pixel = strokes.pixel(x, y);
                        // Pixels under alpha 250 are antialiased edges or transparent areas, whose
                        // colour mixes with the background, so they are skipped.
                        if (qAlpha(pixel) < 250)
                            continue;
                        const QColor colour(qRed(pixel), qGreen(pixel), qBlue(pixel));
                        // Keeps the single least-contrasting opaque colour; the picture passes
                        // only if that colour reads.
                        if (const double r = ContrastRatio(colour, behind); r < least) {
                            least = r;
                            worst = colour;
                        }
                    }
                }
                // Checks that weakest colour with the same rule as texts, so the fault message
                // names it.
                if (worst.isValid())
                    check(e.name, worst, behind);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // Every locked result box shows the longest text its format writes whole,
    // at a readable type and without a tooltip; a longer text gets a smaller
    // type but loses no character.
    void resultBoxesShowTheirLongestText_data()
    {
        // One row per equation window and sample text; usual is true for results a format can
        // write.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usual");
        // mid(1) skips main, which has no result boxes. Four windows with six texts each make 24
        // rows.
        for (const QString& name : windowNames.mid(1)) {
            for (const QString& text : longestResults)
                QTest::newRow(qPrintable(name + QLatin1String(", ") + text))
                    << name << text << true;
            for (const QString& text : longerResults)
                QTest::newRow(qPrintable(name + QLatin1String(", ") + text))
                    << name << text << false;
        }
    }

    // Checks that every locked result box shows the whole text.
    void resultBoxesShowTheirLongestText()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(bool, usual);
        Window* w = openWindow(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        int locked = 0;
        // Every read-only QLineEdit in the window is treated as a result box.
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isReadOnly())
                continue;
            ++locked;
            // Read before SetText, which may shrink the font to fit a long text.
            const qreal layoutType = box->font().pointSizeF();
            // The round trip through SetText and GetText must keep every character.
            SetText(box, text);
            QCOMPARE(GetText(box), text);
            const QRect room = textRoom(box);
            // The text's width in the box's current font, which may already be smaller.
            const qreal width = QFontMetricsF(box->font()).horizontalAdvance(text);
            // The x of the cursor before the first character, after the box has scrolled.
            const qreal start = cursorX(box, 0);
            // QRect::right() is left+width-1, so right()+1 is the exclusive edge. For room 2..150,
            // a text starting at 5 and 140 wide ends at 145 ≤ 151 and passes.
            QVERIFY2(start >= room.left() && start + width <= room.right() + 1,
                     qPrintable(box->objectName() +
                                QStringLiteral(" cuts its text: %1 + %2 in %3..%4 at %5 pt")
                                    .arg(start)
                                    .arg(width)
                                    .arg(room.left())
                                    .arg(room.right())
                                    .arg(box->font().pointSizeF())));
            // A usual result must keep a readable size and need no tooltip.
            if (usual) {
                QVERIFY2(box->font().pointSizeF() >= ReadableType, qPrintable(box->objectName()));
                QVERIFY(box->toolTip().isEmpty());
            } else if (box->font().pointSizeF() < ReadableType) {
                QCOMPARE(box->toolTip(), text);
            }
            // A short result again has the layout's type.
            SetText(box, QStringLiteral("2"));
            QCOMPARE(box->font().pointSizeF(), layoutType);
        }
        // Without this, a window with no locked box would pass an empty loop.
        QVERIFY(locked > 0);
    }

    // The same number looks the same in every box, its minus sign at the left
    // of its digits, also after a key that switches a box to right-to-left
    // (as some desktops send when the keyboard switches to Arabic); the box
    // holds the text as typed and keeps its alignment.
    void numbersKeepTheirMinusAtTheLeft_data()
    {
        // Rows are per box, so each equation window is opened here just to list its QLineEdits,
        // named such as "Eq_V1_D1 Text1".
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        for (const QString& name : windowNames.mid(1)) {
            Window* w = openWindow(name);
            for (const QLineEdit* box : w->findChildren<QLineEdit*>())
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + box->objectName()))
                    << name << box->objectName();
            // cleanup() runs after test functions, not after _data, so windows opened here must be
            // closed here.
            testing::CloseAllWindows();
        }
    }

    // Checks each box: after a right-to-left switch, the minus stays left of the digits, the text
    // stays where the alignment puts it, and the alignment itself is kept.
    void numbersKeepTheirMinusAtTheLeft()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        Window* w = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* edit = w->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // Saved before the key press, so the final compare shows whether the key changed it.
        const Qt::Alignment alignment = edit->alignment();
        // A Qt key QLineEdit handles by switching its own text to right-to-left.
        QTest::keyClick(edit, Qt::Key_Direction_R);
        for (const QString& number : {QStringLiteral("-1"), QStringLiteral("-1.5")}) {
            // Read-only boxes cannot be typed into, so they get their text through SetText.
            // Editable boxes are cleared and typed key by key, as a student would.
            if (edit->isReadOnly()) {
                SetText(edit, number);
            } else {
                SetText(edit, {});
                testing::TypeText(edit, number);
            }
            QCOMPARE(GetText(edit), number);
            // The cursor before position 0 must stand left of the cursor after the minus. That
            // holds only if the minus is drawn at the left of the digits.
            const int beforeMinus = cursorX(edit, 0);
            const int afterMinus = cursorX(edit, 1);
            QVERIFY2(beforeMinus < afterMinus, qPrintable(number));
            // The text still stands where the box's alignment puts it.
            const int end = cursorX(edit, number.size());
            // For a right-aligned box of width 49, the end must pass 49*3/4 = 36 in integer
            // division.
            if (alignment & Qt::AlignRight)
                QVERIFY(end > edit->width() * 3 / 4);
            else if (alignment & Qt::AlignHCenter)
                QVERIFY(qAbs((beforeMinus + end) / 2 - edit->width() / 2) <= 3);
        }
        // The direction key must not have changed the alignment.
        QCOMPARE(edit->alignment(), alignment);
    }

    // Pictures are drawn for the screen's scale, not blown up from a smaller
    // one.
    void picturesMatchTheScreenScale_data()
    {
        // Only these two windows hold an Image1 picture.
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        QTest::newRow("Eq_V1_D2") << QStringLiteral("Eq_V1_D2");
    }

    // Checks that Image1's pixmap carries the window's device pixel ratio and, divided by it, has
    // the size the layout gives.
    void picturesMatchTheScreenScale()
    {
        QFETCH(QString, window);
        Window* w = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QPixmap picture = w->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
        // The window's device pixel ratio; CTest runs the suite at 1, 1.5 and 2.
        const qreal scale = w->devicePixelRatioF();
        // A pixmap blown up from a smaller scale would keep its old ratio, so the ratios must
        // match.
        QCOMPARE(picture.devicePixelRatio(), scale);
        // At scale 2, a 500×150 pixmap gives 250×75, the size main expects. QSizeF::toSize rounds
        // to whole pixels.
        const QSize shown = (QSizeF(picture.size()) / scale).toSize();
        QCOMPARE(shown, window == QLatin1String("main") ? QSize(250, 75) : QSize(252, 77));
    }

    // Wherever the menu stands, even partly off the screen, every window
    // opens wholly inside the screen's available area.
    void windowsOpenOnTheScreen_data()
    {
        // Four equation windows times five menu positions make 20 rows.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("corner");
        const char* corners[] = {"menu at the top left", "menu at the top right",
                                 "menu at the bottom left", "menu at the bottom right",
                                 "menu partly off the top left"};
        for (const QString& name : windowNames.mid(1))
            for (int c = 0; c < 5; ++c)
                QTest::newRow(
                    qPrintable(name + QLatin1String(", menu at the ") + QLatin1String(corners[c])))
                    << name << c;
    }

    // Moves the menu to a corner of the screen, or partly off it, then opens the window and
    // requires it to lie wholly in the available area.
    void windowsOpenOnTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(int, corner);
        Window* menu = openWindow(QStringLiteral("main"));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // The available geometry leaves out panels and docks, so a window over a panel fails.
        const QRect area = menu->screen()->availableGeometry();
        // The menu itself must open on the screen before it is moved.
        QVERIFY(area.contains(menu->frameGeometry()));
        QRect frame = menu->frameGeometry();
        switch (corner) {
        case 0:
            frame.moveTopLeft(area.topLeft());
            break;
        case 1:
            frame.moveTopRight(area.topRight());
            break;
        case 2:
            frame.moveBottomLeft(area.bottomLeft());
            break;
        case 3:
            frame.moveBottomRight(area.bottomRight());
            break;
        default:
            // The fifth position puts the frame 60 pixels left of and 40 above the area's
            // top-left, partly off the screen.
            frame.moveTopLeft(area.topLeft() - QPoint(60, 40));
        }
        // For a top-level window, move() places the frame's top-left, which is why the frame rect
        // is used.
        menu->move(frame.topLeft());
        // The window manager applies the move later, so the position is polled until it matches.
        QTRY_COMPARE(menu->frameGeometry().topLeft(), frame.topLeft());
        Window* w = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // On failure, prints the window's frame and the area as x,y wxh.
        QVERIFY2(area.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // The control with the focus is ringed two pixels wide, the ring at
    // least 3 : 1 against the control's face, on every side; in each window
    // and palette, for every control that Tab reaches.
    void focusRingIsSeen_data() { readsCleanly_data(); }

    // Walks the Tab chain and samples the ring on each focused control.
    void focusRingIsSeen()
    {
        QFETCH(QString, window);
        setLook();
        Window* w = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The first focused control marks where the chain ends.
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        int rings = 0;
        do {
            QWidget* focus = QApplication::focusWidget();
            const bool box = qobject_cast<QLineEdit*>(focus) != nullptr;
            // A box's face is its Base colour; every other control counts its Button colour as its
            // face.
            const QColor face = focus->palette().color(box ? QPalette::Base : QPalette::Button);
            // grab() renders at the device pixel ratio, so image coordinates are in device pixels.
            const QImage image = focus->grab().toImage();
            const qreal scale = image.devicePixelRatio();
            // The ring's width in device pixels, rounded down. A width of 2 at scale 1.5 gives 3
            // rows to sample on each side.
            const int across = int(std::floor(FocusRingWidth * scale));
            // Off the middle, where a box's caret may cross the ring.
            const int x = image.width() / 3;
            const int y = image.height() / 3;
            // Samples i pixels in from the top, bottom, left and right edges, for each i across
            // the ring's width.
            for (int i = 0; i < across; ++i) {
                for (const QPoint p : {QPoint(x, i), QPoint(x, image.height() - 1 - i),
                                       QPoint(i, y), QPoint(image.width() - 1 - i, y)}) {
                    const double contrast = ContrastRatio(image.pixelColor(p), face);
                    // Each sample must reach at least 3 : 1 against the face; the failure names
                    // the control, the pixel and the ratio.
                    QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1 at %2,%3: %4 : 1")
                                                           .arg(focus->objectName())
                                                           .arg(p.x())
                                                           .arg(p.y())
                                                           .arg(contrast)));
                }
            }
            ++rings;
            QTest::keyClick(focus, Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && rings < 50);
        // Requires more than two ringed controls, so a window whose focus never moved fails.
        QVERIFY(rings > 2);
    }

    // However small the screen for the scale, every window opens on it and
    // every control that takes the focus can be reached: Tab brings each one
    // wholly into the window's view, scrolling inside the window if it must.
    void everyControlWithinReach_data()
    {
        // All five windows, main included.
        QTest::addColumn<QString>("window");
        for (const QString& name : windowNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Walks the Tab chain and requires each focused control to lie wholly within view. Every
    // visible control that takes Tab must be reached.
    void everyControlWithinReach()
    {
        QFETCH(QString, window);
        Window* w = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect area = w->screen()->availableGeometry();
        // The window must open inside the screen's available area before reach is tested.
        QVERIFY(area.contains(w->frameGeometry()));
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        QList<QWidget*> reached;
        do {
            QWidget* focus = QApplication::focusWidget();
            reached << focus;
            // With a scroll area, the visible part is its viewport. Without one, it is the whole
            // window.
            const auto* scroll = w->findChild<QScrollArea*>();
            QWidget* view = scroll ? scroll->viewport() : w;
            // The control's rect in the view's coordinates, taken after Tab has had the chance to
            // scroll.
            const QRect shown(focus->mapTo(view, QPoint()), focus->size());
            QVERIFY2(view->rect().contains(shown), qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && reached.size() < 50);
        // Fails when the 50-step guard, not a return to the first control, ended the walk.
        QCOMPARE(QApplication::focusWidget(), first);
        int focusable = 0;
        const QList<QWidget*> children = w->findChildren<QWidget*>();
        for (QWidget* child : children)
            focusable += child->focusPolicy() & Qt::TabFocus && child->isVisibleTo(w);
        // The same count shows that no focusable control is left out of the Tab chain.
        QCOMPARE(reached.size(), focusable);
    }

    // A palette change while a window is open reaches the layout's own
    // colours and the formula picture.
    // Every text the program shows takes its glyphs from the faces its font
    // names, none from a fallback that another machine would not have: the
    // windows' captions and boxes (with numbers as a student types them and
    // the longest results), the message boxes, and the worked solutions in
    // each of their line styles, on screen and in the PDF.
    void everyGlyphFromItsFontsChain_data()
    {
        // Five window rows plus two that check texts not tied to one window.
        QTest::addColumn<QString>("window");
        for (const QString& name : windowNames)
            QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("message boxes") << "messages";
        QTest::newRow("worked solutions") << "working";
    }

    // Lays out each text the program shows and records any glyph drawn from a face outside its
    // font's family list.
    void everyGlyphFromItsFontsChain()
    {
        QFETCH(QString, window);
        QStringList faults;
        auto check = [&faults](const QString& text, const QFont& font) {
            const QStringList foreign = ForeignFaces(text, font);
            if (!foreign.isEmpty())
                faults << text + QLatin1String(": ") + foreign.join(QLatin1String(", "));
        };
        // Solver messages, the about text and three fixed prompts, all in the application font.
        if (window == "messages") {
            namespace text = solvers::text;
            for (const QString& message :
                 {text::NotNumeric, text::ZeroRefused, text::TwoNoSolution, text::TwoInfinitelyMany,
                  text::NoRealSolution, text::ThreeNoSolution, text::ThreeInfinitelyMany,
                  text::TooLarge, text::ErrorTitle, shell::AboutText(),
                  QStringLiteral("هل ترغب في الخروج من البرنامج ؟"),
                  QStringLiteral("الملف «⁨notes.v2.pdf⁩» موجود. هل تريد "
                                 "استبداله؟"),
                  QStringLiteral("تعذّر حفظ الملف: لم يكتمل الحفظ (File name too long)")})
                check(message, QApplication::font());
        } else if (window == "working") {
            // Worked solutions are checked in this layout font; the style flags are set on it
            // below.
            QFont font = LayoutFont(QStringLiteral("Times New Roman,13"));
            // Both the typical and the demanding sets of solves are used.
            for (const auto* table : {&testing::TypicalSolves(), &testing::DemandingSolves()}) {
                for (const testing::TypicalSolve& s : *table) {
                    Window* w = s.open();
                    // Each named input box gets its text before the steps are shown.
                    for (const auto& [name, text] : s.typed)
                        w->findChild<QLineEdit*>(QLatin1String(name))
                            ->setText(QString::fromUtf8(text));
                    s.showSteps(w);
                    // The worked solution as plain text, as the working window holds it.
                    const QString plain = working::PlainText(OpenWorking(w)->working());
                    // All four bold and italic combinations are checked, since each style may
                    // resolve to a different face.
                    for (bool bold : {false, true}) {
                        for (bool italic : {false, true}) {
                            font.setBold(bold);
                            font.setItalic(italic);
                            check(plain, font);
                        }
                    }
                    // Closed before the next solve, which opens its own window.
                    testing::CloseAllWindows();
                }
            }
        } else {
            // For a window row: labels, button captions without '&', frame titles, and sample
            // numbers in each box's font.
            Window* w = openWindow(window);
            QVERIFY(w);
            for (const QLabel* label : w->findChildren<QLabel*>())
                check(label->text(), label->font());
            for (const QAbstractButton* button : w->findChildren<QAbstractButton*>())
                check(QString(button->text()).remove(QLatin1Char('&')), button->font());
            for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
                check(frame->title(), frame->font());
            for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
                // Besides the longest results, boxes get numbers in Arabic-Indic digits with a
                // minus sign, in Extended Arabic-Indic digits, and one led by a right-to-left
                // mark.
                for (const QString& text :
                     longestResults + QStringList{QStringLiteral("−١٢٣٫٥"), QStringLiteral("۱۲۳,۴"),
                                                  QStringLiteral("‏-2.5e+3")})
                    check(text, box->font());
            }
        }
        // One line per text whose glyphs came from a foreign face.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // With a palette change while windows are open, labels the layout colours and the formula
    // picture must follow, and must return exactly when the palette is restored.
    void followsAPaletteChangeWhileOpen()
    {
        // static_cast is used to reach the ui members of the two windows.
        auto* system = static_cast<windows::Eq_V2_D1*>(openWindow(QStringLiteral("Eq_V2_D1")));
        auto* quadratic = static_cast<windows::Eq_V1_D2*>(openWindow(QStringLiteral("Eq_V1_D2")));
        // Only the last window opened is awaited before the light colours are read.
        QVERIFY(QTest::qWaitForWindowExposed(quadratic));
        // The light ink of one guide label is recorded, to compare after both switches.
        const QColor lightGuide = system->findChild<QLabel*>(QStringLiteral("Label8_0"))
                                      ->palette()
                                      .color(QPalette::WindowText);
        // The formula picture as first drawn, in the light palette.
        const QImage lightFormula = quadratic->ui.Image1->pixmap().toImage();
        setDark(true);
        // Delivers the palette-change events, so the windows react before they are read.
        QCoreApplication::processEvents(); // the change reaches the windows
        // The dark palette's window colour is the background the labels must read against.
        const QColor background = testing::DarkPalette().color(QPalette::Window);
        // Three labels the layout colours, across both windows.
        for (QLabel* label : {system->findChild<QLabel*>(QStringLiteral("Label8_0")),
                              system->ui.Label10, quadratic->ui.Label5}) {
            const QColor ink = label->palette().color(QPalette::WindowText);
            QVERIFY2(ContrastRatio(ink, background) >= ReadableContrast,
                     qPrintable(label->objectName()));
        }
        // The guide's ink must differ from its light colour.
        QVERIFY(system->findChild<QLabel*>(QStringLiteral("Label8_0"))
                    ->palette()
                    .color(QPalette::WindowText) != lightGuide);
        // The formula must have been redrawn for the dark palette.
        QVERIFY(quadratic->ui.Image1->pixmap().toImage() != lightFormula);
        setDark(false);
        QCoreApplication::processEvents();
        // Back in the light palette, the guide returns to exactly its first colour.
        QCOMPARE(system->findChild<QLabel*>(QStringLiteral("Label8_0"))
                     ->palette()
                     .color(QPalette::WindowText),
                 lightGuide);
        // The light formula image must match the first one exactly.
        QCOMPARE(quadratic->ui.Image1->pixmap().toImage(), lightFormula);
    }
};

// Hands the argument list and the test class to the project's GUI test runner.
int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestLayout>(argc, argv);
}

#include "test_layout.moc"

// How a window's layout becomes Qt widgets: twips to pixels, the layout's font
// names to installed families that show Arabic, system colour indices to the
// desktop palette, labels fitted to the text of the installed faces, and the
// program's pictures at the screen's scale and in the palette's colours.
//
// Forms carry the layout's values as dynamic properties that ApplyLayout reads:
//   layoutFont  "Times New Roman,14.25,bold"  (family, points, optional bold)
//   foreColour  "system:13" or "#c00000"
//   backColour  "system:24" or "#ffffc0"
//   autoSize    true: a label sized to its text
//   picture     "formula": a picture label showing assets/formula.png
// Positions are plain geometry in pixels (Twips below); Qt does not mirror
// the geometry of children placed by hand, so left counts from the left edge.
//
// Colours: every text and line colour that a layout sets is kept where it
// reads on what is behind it (contrast of at least 4.5 : 1) and otherwise
// made lighter or darker until it does, so a dark desktop theme keeps the
// layouts readable. Windows apply this again when the palette changes.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QApplication;
class QLabel;
class QPainter;
class QWidget;

namespace platform
{

// 15 twips make one device-independent pixel; Qt's scaling does the rest.
constexpr int Twips(int twips)
{
    return (twips + 7) / 15;
}

// Program-wide set-up shared by the program, its tests and its tools: default
// font, right-to-left reading, Qt's own strings in Arabic, the icon.
void InitProgram(QApplication& app);

QIcon ProgramIcon();

// The installed families that stand in for a family named by a layout, in
// the order Qt looks in them for each character: all from fonts-noto-core,
// and between them every character the program writes, so that no glyph
// comes from whatever other font a machine has (its fallback would change
// the program's measures from one machine to the next). Every font the
// program sets, in a window, a message or a PDF, names one of these chains.
QStringList FontFamiliesFor(const QString& layoutFamily);
QFont LayoutFont(const QString& description);

// The start window's face: the program's default font with Noto Sans
// Arabic alone. The main menu shows Arabic words only; a chain would make
// Qt ask fontconfig for all its fallbacks before the menu shows, some
// 100 KiB and milliseconds of every start, which the other windows pay when
// they first open.
QFont StartWindowFont();

// A desktop colour by its system colour index (5, 8, 10, 13, 14, 24).
QColor SystemColour(int index, const QPalette& palette);

// The WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Colours for a student who sees poorly: black on white, or white on black
// (`dark`), every text at least 7 : 1 from what is behind it, the focus and
// the selection in a colour that stands out as strongly (yellow on black).
QPalette HighContrastPalette(bool dark);

// The width, in device-independent pixels, of the ring that marks the
// control with the focus.
constexpr int FocusRingWidth = 2;

// That ring along the inside of `rect`, in the palette's highlight made to
// read on `face`.
void PaintFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette,
                    const QColor& face);

// Least contrast of a text or a stroke with what is behind it.
constexpr double ReadableContrast = 4.5;
// What the colours below keep: ReadableContrast, or HighContrast while the
// student asks for high contrast.
constexpr double HighContrast = 7;
double LeastContrast();
void SetLeastContrast(double ratio);

// colour itself when it reads on background (LeastContrast), else the nearest lighter or
// darker colour of the same hue that does.
QColor ReadableOn(const QColor& colour, const QColor& background);

// The colour that shows behind a widget: the nearest background that is
// painted, up to its window's.
QColor BackgroundBehind(const QWidget* widget);

// Where a label's text leaves ink, in the label's coordinates, for the
// label's font, alignment and size; the text may reach outside the label.
QRectF LabelInk(const QLabel* label);

// One of the program's pictures ("banner", "formula") for a widget: drawn
// for the widget's screen scale, and in colours that read on the widget's
// background.
QPixmap ProgramPicture(const QString& name, const QWidget* widget);

// Applies the dynamic layout properties of the window and all its children.
void ApplyLayout(QWidget* window);

// Sets the layout's colours again from the current palette.
void ApplyLayoutColours(QWidget* window);

} // namespace platform

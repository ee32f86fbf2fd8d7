// How a window's layout becomes Qt widgets: twips to pixels, the layout's font
// names to installed families that show Arabic, and system colour indices to
// the desktop palette, so a dark theme stays readable.
//
// Forms carry the layout's values as dynamic properties that ApplyLayout reads:
//   layoutFont  "Times New Roman,14.25,bold"  (family, points, optional bold)
//   foreColour  "system:13" or "#c00000"
//   backColour  "system:24" or "#ffffc0"
// Positions are plain geometry in pixels (Twips below); Qt does not mirror
// the geometry of children placed by hand, so left counts from the left edge.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QApplication;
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

// The installed family that stands in for a family named by a layout.
QString FontFamilyFor(const QString& layoutFamily);
QFont LayoutFont(const QString& description);

// A desktop colour by its system colour index (5, 8, 10, 13, 14, 24).
QColor SystemColour(int index, const QPalette& palette);

// Applies the dynamic layout properties of the window and all its children.
void ApplyLayout(QWidget* window);

} // namespace platform

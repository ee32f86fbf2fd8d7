// How large and in what colours the program shows itself, for a student who
// sees poorly: kept in the settings file beside the notation. The text size
// scales every window with its text, since the windows' rows are laid out
// for their text; Qt fixes that scale when the program starts, so a new size
// takes effect at the next start. High contrast takes effect at once.
#pragma once

#include <QByteArray>

namespace windows
{

enum class Contrast { Normal, BlackOnWhite, WhiteOnBlack };

struct DisplaySettings {
    int textPercent = 100; // 100, 125, 150 or 200
    Contrast contrast = Contrast::Normal;
    bool operator==(const DisplaySettings&) const = default;
};

constexpr int kTextPercents[] = {100, 125, 150, 200};

// The stored settings; the defaults where the file is missing or not ours
// to read. Cheap when there is no file, as at a first start.
DisplaySettings LoadDisplaySettings();
// False, leaving the file as it was, where it is not ours to write.
bool StoreDisplaySettings(const DisplaySettings& settings);

// The value of QT_SCALE_FACTOR that shows text at `percent` of its size on
// a desktop that already asks for `desktop` (empty where it asks nothing).
QByteArray ScaleFactorFor(const QByteArray& desktop, int percent);
// Before the application exists: the stored text size for Qt to apply.
void PrepareTextSize(const DisplaySettings& settings);

// The text size in effect since this run started.
int RunningTextPercent();

// The application's colours for `contrast`, at once in every window.
void ApplyContrast(Contrast contrast);

} // namespace windows

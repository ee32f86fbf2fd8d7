/*
 * Keeps the text size and contrast in the settings file under the two keys below, and applies
 * them. The text size reaches Qt through QT_SCALE_FACTOR, set before the application exists.
 * PrepareTextSize also records it in a function-local static that RunningTextPercent reports for
 * the rest of the run, so a size stored later does not change that value. ApplyContrast changes
 * the application palette at once, and saves the desktop's palette the first time it leaves Normal
 * so that it can go back to it.
 */
#include "windows/display_settings.h"

#include "platform/layout.h"
#include "windows/notation_settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace windows
{

namespace
{

const QString kTextKey = QStringLiteral("display/text-percent");
const QString kContrastKey = QStringLiteral("display/contrast");

struct ContrastName {
    const char* name;
    Contrast contrast;
};
// Each contrast's name in the file; StoreDisplaySettings starts from the first, "normal", before
// searching.
const ContrastName kContrasts[] = {{"normal", Contrast::Normal},
                                   {"black-on-white", Contrast::BlackOnWhite},
                                   {"white-on-black", Contrast::WhiteOnBlack}};

int& Running()
{
    static int percent = 100;
    return percent;
}

} // namespace

DisplaySettings LoadDisplaySettings()
{
    DisplaySettings settings;
    // With no file, the defaults come back without reading any key.
    if (!QFileInfo::exists(SettingsPath()))
        return settings;
    bool number = false;
    const int percent = StoredSetting(kTextKey).toInt(&number);
    // A stored value that is not a number, or not one of kTextPercents, leaves the default 100.
    if (number && std::ranges::find(kTextPercents, percent) != std::end(kTextPercents))
        settings.textPercent = percent;
    const QString contrast = StoredSetting(kContrastKey).toString();
    // An unknown name leaves the contrast at Normal.
    for (const ContrastName& known : kContrasts) {
        if (contrast == QLatin1String(known.name))
            settings.contrast = known.contrast;
    }
    return settings;
}

bool StoreDisplaySettings(const DisplaySettings& settings)
{
    const char* contrast = kContrasts[0].name;
    for (const ContrastName& known : kContrasts) {
        if (settings.contrast == known.contrast)
            contrast = known.name;
    }
    // The && stops at the first failure, so the contrast is not written when the text size could
    // not be.
    return StoreSetting(kTextKey, settings.textPercent) &&
           StoreSetting(kContrastKey, QLatin1String(contrast));
}

QByteArray ScaleFactorFor(const QByteArray& desktop, int percent)
{
    bool number = false;
    // For example, a desktop factor of "1.5" at 125 percent gives "1.875". An empty, unreadable or
    // non-positive factor counts as 1, so 150 percent then gives "1.5".
    double factor = desktop.toDouble(&number);
    if (!number || factor <= 0)
        factor = 1;
    return QByteArray::number(factor * percent / 100.0, 'g', 6);
}

void PrepareTextSize(const DisplaySettings& settings)
{
    Running() = settings.textPercent;
    // At 100 percent the environment is left as the desktop set it.
    if (settings.textPercent == 100)
        return;
    qputenv("QT_SCALE_FACTOR", ScaleFactorFor(qgetenv("QT_SCALE_FACTOR"), settings.textPercent));
}

int RunningTextPercent()
{
    return Running();
}

namespace
{

// Qt tells a new application palette to the widgets inside windows but not
// always to the windows themselves, which would keep the old background.
void SetPalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QEvent changed(QEvent::ApplicationPaletteChange);
    for (QWidget* window : QApplication::topLevelWidgets())
        QCoreApplication::sendEvent(window, &changed);
}

} // namespace

void ApplyContrast(Contrast contrast)
{
    // The desktop's own colours, to go back to.
    static std::optional<QPalette> desktop;
    platform::SetLeastContrast(contrast == Contrast::Normal ? platform::ReadableContrast
                                                            : platform::HighContrast);
    if (contrast == Contrast::Normal) {
        // Returning to Normal before any high contrast was applied leaves the palette untouched.
        if (desktop)
            SetPalette(*desktop);
        return;
    }
    // Only the first change away from Normal saves the palette. A switch between the two high
    // contrasts therefore keeps the desktop's colours, not a high-contrast palette, to return to.
    if (!desktop)
        desktop = QApplication::palette();
    SetPalette(platform::HighContrastPalette(contrast == Contrast::WhiteOnBlack));
}

} // namespace windows

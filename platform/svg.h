// Saving a drawing as SVG. Qt's SVG writer is a library of its own, which a
// program linked to it loads at every start; here it is loaded the first
// time a drawing is saved as SVG, from the program's module folder.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;

namespace platform
{

// Writes what `paint` draws on a `size` canvas (pixels at 96 dots per
// inch) to `device` as SVG; on failure says why in `error`.
bool WriteSvg(QIODevice* device, QSize size, const QString& title,
              const std::function<void(QPainter&)>& paint, QString* error = nullptr);

} // namespace platform

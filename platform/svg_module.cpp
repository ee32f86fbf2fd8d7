// The module that holds Qt's SVG writer, loaded by platform::WriteSvg when
// it is first needed. Its one entry point draws through a callback, so that
// nothing of the program is linked into it.
#include <QIODevice>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT bool talmraz_write_svg(QIODevice* device, int width, int height,
                                                const QString* title,
                                                void (*paint)(QPainter*, void*), void* context)
{
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(96);
    generator.setTitle(*title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paint(&painter, context);
    return painter.end();
}

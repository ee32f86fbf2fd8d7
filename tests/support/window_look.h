// Looks at a window as its pixels show it: where the text of each label and
// frame caption leaves ink (drawn by the widget itself, without the clip of
// its own rectangle, so a cut text shows as ink outside it), where pictures,
// boxes, buttons and shapes stand, and the colour behind each of them.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace testing
{

struct Element {
    enum class Kind { Text, Picture, Box, Button, Shape, Line };
    Kind kind;
    QWidget* widget = nullptr;
    QString name;    // the control's name, and "caption" for a frame's caption
    QRect area;      // logical pixels, window coordinates
    QRect visible;   // the part of area its containers do not cut off
    QImage ink;      // device pixels over the canvas; alpha is ink
    QRect inkBounds; // device pixels of the canvas, empty when no ink
};

struct WindowLook {
    QWidget* window = nullptr;
    qreal scale = 1;
    QPoint canvasOrigin; // window coordinates of the canvas' top-left corner
    QImage picture;      // the window as shown, device pixels of the window
    QList<Element> elements;

    // Device pixels of the canvas for a rectangle in window coordinates.
    QRect toCanvas(const QRect& area) const;
    // Whether ink of a comes within one device pixel of ink of b (or of b's
    // area when b is a box or a button).
    bool touches(const Element& a, const Element& b) const;
    // The colour most often seen in area (window coordinates) where no
    // element leaves ink: what stands behind the elements there.
    QColor backgroundIn(const QRect& area) const;
};

WindowLook LookAt(QWidget* window);

} // namespace testing

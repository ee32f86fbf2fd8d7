// A solver window's own mathematics in the notation in effect: the letters
// beside its boxes (س ص ع or x y z), the digits of its labels ("= 0"), the
// direction of its equation rows (the window's Arabic texts, buttons and
// groups stay right to left), and its formula picture, which in a style other than the program's
// own is typeset (crisp at every scale, in the palette's ink) instead of drawn from fixed pixels.
// In the program's own style nothing is touched.
#pragma once

#include "working/working.h"

#include <QString>

#include <map>
#include <vector>

class QLabel;
class QWidget;

namespace windows
{

// What of a window is mathematics written in the notation.
struct WindowMathematics {
    // The frames whose rows are equations: in a left-to-right notation each
    // row's boxes and labels are mirrored within the frame.
    std::vector<QWidget*> rows;
    // The labels that write an equation ("أ س + ب = 0"): read in the
    // notation's direction.
    std::vector<QLabel*> formulas;
    // A label's text in Latin letters where they are not the Arabic letters
    // one for one (the constants ع and ق of a system are not the unknown z).
    std::map<const QLabel*, QString> latin;
};

// Writes the labels of `window` in the notation in effect, its formula
// picture, and the direction of its equations, now and after every change
// of it.
void FollowNotation(QWidget* window, WindowMathematics mathematics = {});

// س = (−ب ± √(ب² − 4 أ ج)) ÷ (2 أ), as the formula picture shows it.
working::Math QuadraticFormula();

} // namespace windows

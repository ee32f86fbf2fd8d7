// A solver window's own mathematics in the notation in effect: the letters
// beside its boxes (س ص ع or x y z), the digits of its labels ("= 0"), and
// its formula picture, which in a style other than the program's own is
// typeset (crisp at every scale, in the palette's ink) instead of drawn
// from fixed pixels. In the program's own style nothing is touched.
#pragma once

#include "working/working.h"

#include <QString>

#include <map>

class QLabel;
class QWidget;

namespace windows
{

// Writes the labels of `window` in the notation in effect, now and after
// every change of it. `latin` gives a label's text in Latin letters where
// they are not the Arabic letters one for one (the constants ع and ق of a
// system are not the unknown z).
void FollowNotation(QWidget* window, std::map<const QLabel*, QString> latin = {});

// س = (−ب ± √(ب² − 4 أ ج)) ÷ (2 أ), as the formula picture shows it.
working::Math QuadraticFormula();

} // namespace windows

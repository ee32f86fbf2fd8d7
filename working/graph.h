// The graph of an equation as data: the curves, the points marked on them
// with their exact coordinates, and the words that say what the picture
// means. The solvers build it (solvers/graph), typeset/graph frames and
// paints it, and its lines are read beside the picture. Widget-free.
//
// Every decision about the picture (parallel, the same line, no real root,
// which points exist) is made here on exact values; the painter turns
// coordinates into doubles only to place pixels.
#pragma once

#include "numbers/exact.h"
#include "working/working.h"

#include <QString>

#include <optional>
#include <vector>

namespace working
{

struct Curve {
    enum class Kind {
        Line,     // a س + b ص = c, with a and b not both zero
        Parabola, // ص = a س² + b س + c, with a ≠ 0
    };

    Kind kind = Kind::Line;
    numbers::Rational a, b, c;
    // The curve's equation, written beside it.
    Math equation;
    // The same line as the curve before it, drawn over it so that both
    // show: one line drawn twice.
    bool sameAsPrevious = false;
};

struct Mark {
    enum class Role {
        Root,       // where a curve meets the س axis
        Meeting,    // where two lines meet
        Vertex,     // of a parabola
        YIntercept, // where a parabola meets the ص axis
    };

    Role role = Role::Root;
    numbers::Surd x, y;
    // The coordinates as the picture writes them beside the point: exact
    // where that is short, else a decimal after ≈.
    Math xText, yText;
    // A point that the picture may leave out when including it would make
    // the others too small to tell apart; the lines beside the picture
    // still give it.
    bool optional = false;
};

struct Graph {
    QString title;
    std::vector<Curve> curves;
    std::vector<Mark> marks;
    // A parabola's axis of symmetry, س = this.
    std::optional<numbers::Rational> symmetryAxis;
    // What the picture means, in one sentence.
    QString meaning;
    // The marked points as words, in the order a reader takes them; the
    // first line is the meaning.
    std::vector<Line> lines;
};

// "(x ، y)": a point's coordinates as the picture writes them, read right
// to left like every line of the program, x first; its numbers written in
// `numbers`.
QString PointText(const Mark& mark, const NumberStyle& numbers = {});

} // namespace working

// The graphs of the solvers' equations, free of widgets: the line
// ص = a س + b with its root, the two lines of a system with their meeting
// point (or parallel, or one line twice), and the parabola with its roots,
// vertex, axis of symmetry and the point where it meets the ص axis. Each
// point carries its exact coordinates; each graph one sentence saying what
// the picture means.
#pragma once

#include "solvers/cramer.h"
#include "solvers/first_degree.h"
#include "solvers/quadratic.h"
#include "working/graph.h"

namespace solvers
{

working::Graph GraphOf(const FirstDegree& equation);
working::Graph GraphOf(const Cramer& system);
working::Graph GraphOf(const Quadratic& equation);

// Nothing to draw: the window's own words for why.
working::Graph RefusedGraph(const QString& message);

} // namespace solvers

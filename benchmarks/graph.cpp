// The graph window's speed as a student meets it: from the click on
// "الرسم البياني" to the graph window drawn, and one frame of a drag (the
// mouse moved, the picture laid out again and painted), for each kind of
// picture. The drag must keep up with the screen's 60 frames a second.
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/graph_window.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// Each case opens its solver window with the boxes typed, then 30 times clicks the graph command,
// finds the graph window and grabs it, timing click to drawn. On the first of those rounds it also
// presses the mouse in the middle of the view and sends 200 moves, timing each move and repaint as
// one frame. After every round the graph window is closed and pending deletions are run, so each
// click opens a new window. The medians of both series are printed per case.
double MedianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // Picks the upper middle for even counts: with 30 times it returns the 16th smallest, and with
    // 200 frames the 101st.
    return v[v.size() / 2];
}

double Ms(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

struct Case {
    const char* name;
    std::function<QWidget*()> open; // the solver window, its boxes typed
    // Receives the window that open returned and casts it back, so open and click of one case must
    // use the same window type.
    std::function<void(QWidget*)> click;
};

void Type(QLineEdit* box, const char* text)
{
    box->setText(QString::fromUtf8(text));
}

} // namespace

int main(int argc, char* argv[])
{
    platform::SetOneCopyTag("bench-graph");
    QApplication app(argc, argv);
    platform::InitProgram(app);
    using namespace windows;
    const auto quadratic = [](const char* a, const char* b, const char* c) {
        return [=]() -> QWidget* {
            auto* w = platform::OpenWindow<Eq_V1_D2>(platform::Show::Modeless);
            // The comma operator types a, b and c into Text1, Text2 and Text3 in turn.
            Type(w->ui.Text1, a), Type(w->ui.Text2, b), Type(w->ui.Text3, c);
            return w;
        };
    };
    const auto system = [](std::vector<const char*> v) {
        return [=]() -> QWidget* {
            auto* w = platform::OpenWindow<Eq_V2_D1>(platform::Show::Modeless);
            // Boxes are listed in this order, so the six strings of each system case fill Text1,
            // Text2, Text5, Text3, Text4 and Text6 in turn; v needs at least six.
            const QList<QLineEdit*> boxes = {w->ui.Text1, w->ui.Text2, w->ui.Text5,
                                             w->ui.Text3, w->ui.Text4, w->ui.Text6};
            for (int i = 0; i < boxes.size(); ++i)
                Type(boxes[i], v[static_cast<std::size_t>(i)]);
            return w;
        };
    };
    const auto clickQuadratic = [](QWidget* w) { static_cast<Eq_V1_D2*>(w)->Command5_Click(); };
    const auto clickSystem = [](QWidget* w) { static_cast<Eq_V2_D1*>(w)->Command5_Click(); };
    const std::vector<Case> cases = {
        {"line 4 س − 6",
         [] {
             auto* w = platform::OpenWindow<Eq_V1_D1>(platform::Show::Modeless);
             Type(w->ui.Text1, "4"), Type(w->ui.Text2, "-6");
             return static_cast<QWidget*>(w);
         },
         [](QWidget* w) { static_cast<Eq_V1_D1*>(w)->Command5_Click(); }},
        {"two lines crossing", system({"3", "2", "7", "5", "-1", "3"}), clickSystem},
        {"one line twice", system({"2", "4", "6", "3", "6", "9"}), clickSystem},
        {"parabola, two roots", quadratic("2", "-4", "-3"), clickQuadratic},
        {"parabola, a = 1E+6", quadratic("1E+6", "0", "-1"), clickQuadratic},
        {"parabola, far roots", quadratic("1", "-2000001", "1000001000000"), clickQuadratic},
    };

    std::printf("Graph, click to window drawn / one frame of a drag, medians:\n");
    for (const Case& c : cases) {
        QWidget* solver = c.open();
        std::vector<double> appear, frames;
        for (int i = 0; i < 30; ++i) {
            const auto before = Clock::now();
            c.click(solver);
            GraphWindow* graph = OpenGraph(solver);
            if (!graph) {
                std::fprintf(stderr, "bench_graph: %s showed no graph\n", c.name);
                return 1;
            }
            (void)graph->grab();
            appear.push_back(Ms(before));
            // Only the first round drags, so frames holds 200 times per case.
            if (i == 0) {
                // A drag across the picture, one repaint a mouse move.
                GraphView* view = graph->view();
                const QPointF start(view->width() / 2.0, view->height() / 2.0);
                QMouseEvent press(QEvent::MouseButtonPress, start, view->mapToGlobal(start),
                                  Qt::LeftButton, Qt::LeftButton, {});
                QApplication::sendEvent(view, &press);
                for (int step = 1; step <= 200; ++step) {
                    // Offsets stay within −20..19 across and −15..14 down: step 1 gives (−19,
                    // −15), step 40 gives (−20, 5).
                    const QPointF at = start + QPointF(step % 40 - 20, (step / 2) % 30 - 15);
                    const auto frame = Clock::now();
                    // The move carries LeftButton among the held buttons, so the view treats it as
                    // a drag of the earlier press.
                    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                                     Qt::LeftButton, {});
                    QApplication::sendEvent(view, &move);
                    (void)view->grab();
                    frames.push_back(Ms(frame));
                }
            }
            graph->close();
            // Runs deletions that closing scheduled before the next click opens a graph again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("%-24s %7.2f ms   %6.2f ms\n", c.name, MedianMs(appear), MedianMs(frames));
        platform::CloseWindow(solver);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}

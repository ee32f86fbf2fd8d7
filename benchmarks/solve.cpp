// The time of one solve: Command1_Click of each solver window, from the
// click to the result written, with a typical equation typed in. Prints the
// median over many clicks, the medians of the first clicks and of late
// clicks, and whether late clicks cost what clicks in a fresh window cost:
// a solve must cost the same however many came before it.
//
// Usage: bench_solve [CLICKS]   (default 101000; "first" is clicks 0..999,
// "late" the last 1000, each of them followed by a click in a second, fresh
// window of the same kind, so that both see the same machine noise)
#include "platform/layout.h"
#include "platform/windows.h"
#include "solvers/eq_v1_d1.h"
#include "solvers/eq_v1_d2.h"
#include "solvers/eq_v2_d1.h"
#include "solvers/frm1.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace
{

struct Solver {
    const char* name;
    std::function<QWidget*()> open;
    std::function<QWidget*()> openFresh;
    std::function<void(QWidget*)> click;
    std::vector<std::pair<const char*, const char*>> typed; // box name, text
    std::vector<const char*> results;                       // boxes the solve writes
};

// Every window opens the way the menu opens it, but modeless, so that the
// benchmark keeps control; frm1's modality only changes who waits for it.
template <class W>
Solver solver(const char* name, std::vector<std::pair<const char*, const char*>> typed,
              std::vector<const char*> results)
{
    return {name, [] { return platform::OpenWindow<W>(platform::Show::Modeless); },
            // OpenWindow keeps one window of a kind; the control is a second.
            [] {
                auto* w = new W;
                w->show();
                return w;
            },
            [](QWidget* w) { static_cast<W*>(w)->Command1_Click(); }, std::move(typed),
            std::move(results)};
}

// One typical, solvable equation per window: no message box opens.
std::vector<Solver> solverTable()
{
    return {
        solver<solvers::Eq_V1_D1>("Eq_V1_D1", {{"Text1", "3"}, {"Text2", "-7.5"}}, {"Text3"}),
        solver<solvers::Eq_V2_D1>("Eq_V2_D1",
                                  {{"Text1", "2"},
                                   {"Text2", "3"},
                                   {"Text5", "8"},
                                   {"Text3", "1"},
                                   {"Text4", "-1.5"},
                                   {"Text6", "-1"}},
                                  {"Text7", "Text8"}),
        solver<solvers::Eq_V1_D2>("Eq_V1_D2", {{"Text1", "1"}, {"Text2", "-5"}, {"Text3", "6"}},
                                  {"Text4", "Text5"}),
        // x + y + z = 6, 2x - y + z = 3, x + 2y - z = 2: (1, 2, 3).
        solver<solvers::frm1>("frm1",
                              {{"Text1_1", "1"},
                               {"Text1_2", "1"},
                               {"Text1_3", "1"},
                               {"b_1", "6"},
                               {"Text1_5", "2"},
                               {"Text1_6", "-1"},
                               {"Text1_7", "1"},
                               {"b_2", "3"},
                               {"Text1_9", "1"},
                               {"Text1_10", "2"},
                               {"Text1_11", "-1"},
                               {"b_3", "2"}},
                              {"ans_1", "ans_2", "ans_3"}),
    };
}

QLineEdit* box(QWidget* window, const char* name)
{
    auto* found = window->findChild<QLineEdit*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "bench_solve: %s has no box %s\n", window->metaObject()->className(),
                     name);
        std::exit(1);
    }
    return found;
}

// A window with the equation typed in, ready to be clicked.
class Typed
{
  public:
    Typed(const Solver& solver, QWidget* window) : solver_(solver), window_(window)
    {
        for (const auto& [name, text] : solver.typed)
            box(window, name)->setText(QString::fromUtf8(text));
        for (const char* name : solver.results)
            results_.push_back(box(window, name));
    }

    // Nanoseconds from the click to the result written.
    long long click()
    {
        // The result boxes start empty, so every click writes its result.
        for (QLineEdit* result : results_)
            result->clear();
        const auto before = std::chrono::steady_clock::now();
        solver_.click(window_);
        const auto after = std::chrono::steady_clock::now();
        for (QLineEdit* result : results_) {
            if (result->text().isEmpty()) {
                std::fprintf(stderr, "bench_solve: %s wrote no result in %s\n", solver_.name,
                             qPrintable(result->objectName()));
                std::exit(1);
            }
        }
        return std::chrono::duration_cast<std::chrono::nanoseconds>(after - before).count();
    }

  private:
    const Solver& solver_;
    QWidget* window_;
    std::vector<QLineEdit*> results_;
};

double medianMicroseconds(std::vector<long long> ns)
{
    std::nth_element(ns.begin(), ns.begin() + ns.size() / 2, ns.end());
    return ns[ns.size() / 2] / 1000.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::InitProgram(app);
    const long clicks = argc > 1 ? std::atol(argv[1]) : 101000;
    constexpr long kBlock = 1000;
    if (clicks < 2 * kBlock) {
        std::fprintf(stderr, "bench_solve: at least %ld clicks\n", 2 * kBlock);
        return 2;
    }

    std::printf("%-9s %9s %9s %20s %9s %11s\n", "window", "median", "first", "late", "fresh",
                "late/fresh");
    bool steady = true;
    for (const Solver& s : solverTable()) {
        QWidget* window = s.open();
        QWidget* fresh = s.openFresh();
        Typed solving(s, window);
        Typed control(s, fresh);
        QCoreApplication::processEvents();

        std::vector<long long> all;
        all.reserve(static_cast<std::size_t>(clicks));
        for (long i = 0; i < clicks - kBlock; ++i) {
            all.push_back(solving.click());
            // The window repaints between clicks, as it does for a student.
            if (i % kBlock == kBlock - 1)
                QCoreApplication::processEvents();
        }
        std::vector<long long> late;
        std::vector<long long> first;
        for (long i = 0; i < kBlock; ++i) {
            late.push_back(solving.click());
            first.push_back(control.click());
        }
        all.insert(all.end(), late.begin(), late.end());

        const double lateMedian = medianMicroseconds(late);
        const double freshMedian = medianMicroseconds(first);
        const double ratio = lateMedian / freshMedian;
        // Wider than timer noise, far narrower than any growth with history.
        const bool same = ratio < 1.3;
        steady = steady && same;
        std::printf("%-9s %6.2f µs %6.2f µs %6.2f µs (%ld..) %6.2f µs %11.2f%s\n", s.name,
                    medianMicroseconds(all),
                    medianMicroseconds({all.begin(), all.begin() + kBlock}), lateMedian,
                    clicks - kBlock, freshMedian, ratio, same ? "" : "  grows");
        platform::CloseWindow(window);
        platform::CloseWindow(fresh);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return steady ? 0 : 1;
}

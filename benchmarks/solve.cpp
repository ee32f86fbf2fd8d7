// The time of one solve: Command1_Click of each solver window, from the
// click to the result written, with a typical equation typed in. Prints the
// median over many clicks, the medians of the first clicks and of late
// clicks, and whether late clicks cost what clicks in a fresh window cost:
// a solve must cost the same however many came before it.
//
// Usage: bench_solve [CLICKS]   (default 101000; "first" is clicks 0..999,
// "late" the last 1000, each of them followed by a click in a second, fresh
// window of the same kind, so that both see the same machine noise)
//        bench_solve --longest  (only the longest inputs of every window)
//        bench_solve --methods  (only the three-variable working by determinants)
#include "platform/layout.h"
#include "platform/windows.h"
#include "solvers/kinds.h"
#include "tests/support/typical_solves.h"
#include "windows/practice_window.h"
#include "windows/working_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace
{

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
    Typed(const testing::TypicalSolve& solver, platform::Window* window)
        : solver_(solver), window_(window)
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
        solver_.solve(window_);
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
    const testing::TypicalSolve& solver_;
    platform::Window* window_;
    std::vector<QLineEdit*> results_;
};

// The worked solution's choice of method, when its kind has one.
QComboBox* methodChoice(windows::WorkingWindow* working)
{
    for (QComboBox* box : working->findChildren<QComboBox*>()) {
        if (box->accessibleName() == QStringLiteral("طريقة الحل"))
            return box;
    }
    return nullptr;
}

double medianMicroseconds(std::vector<long long> ns)
{
    std::nth_element(ns.begin(), ns.begin() + ns.size() / 2, ns.end());
    return ns[ns.size() / 2] / 1000.0;
}

// Wall-clock and processor time of an action, in nanoseconds: on a machine
// shared with other work the second tells what the program itself costs.
struct Cost {
    long long wall = 0;
    long long processor = 0;
    Cost& max(const Cost& other)
    {
        wall = std::max(wall, other.wall);
        processor = std::max(processor, other.processor);
        return *this;
    }
};

long long threadNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

Cost costOf(const std::function<void()>& action)
{
    const long long processor = threadNanoseconds();
    const auto before = std::chrono::steady_clock::now();
    action();
    const auto after = std::chrono::steady_clock::now();
    return {std::chrono::duration_cast<std::chrono::nanoseconds>(after - before).count(),
            threadNanoseconds() - processor};
}

// The longest texts every box takes: the time a student waits for the
// solve, for the worked solution to appear, and for a solve while the
// worked solution is open and follows it, each until what changed is
// drawn (the events a click leaves are processed, as the event loop would;
// a new or rebuilt worked solution is drawn whole).
// The slowest of a few rounds counts: the window must never freeze, not
// only on average.
// The practice window of a solver window with the longest boxes: opened,
// the longest answers checked, and the whole worked solution shown, each
// until it is drawn; the slowest of a few rounds. Nothing when it fails.
std::vector<Cost> measurePractice(platform::Window* window)
{
    QPushButton* open = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("تحقق من إجابتي"))
            open = b;
    }
    if (!open) {
        std::fprintf(stderr, "bench_solve: %s has no practice button\n",
                     window->metaObject()->className());
        return {};
    }
    // One character less than a full box, which may be a cut paste.
    const QString answer = QStringLiteral("0.") + QString(32764, QLatin1Char('7'));
    Cost opened, checked, whole;
    for (int round = 0; round < 3; ++round) {
        windows::PracticeWindow* practice = nullptr;
        opened.max(costOf([&] {
            open->click();
            practice = windows::OpenPractice(window);
            if (practice)
                (void)practice->grab();
        }));
        if (!practice) {
            std::fprintf(stderr, "bench_solve: %s opened no practice window\n",
                         window->metaObject()->className());
            return {};
        }
        for (QLineEdit* box : practice->answerBoxes())
            box->setText(answer);
        checked.max(costOf([&] {
            practice->check();
            QCoreApplication::processEvents();
            (void)practice->grab();
        }));
        whole.max(costOf([&] {
            practice->showAll();
            QCoreApplication::processEvents();
            (void)practice->grab();
        }));
        practice->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return {opened, checked, whole};
}

int measureLongest()
{
    std::vector<std::vector<Cost>> practices;
    constexpr int kRounds = 3;
    std::printf("Longest inputs (32 766 characters in every box), slowest of %d rounds,\n"
                "wall clock (processor time of the program):\n",
                kRounds);
    std::printf("%-18s %22s %22s %22s\n", "window", "solve", "worked solution",
                "solve, working open");
    auto show = [](const Cost& c) {
        char text[64];
        std::snprintf(text, sizeof text, "%7.1f ms (%6.1f ms)", c.wall / 1e6, c.processor / 1e6);
        return std::string(text);
    };
    for (const testing::TypicalSolve& s : testing::LongestSolves()) {
        platform::Window* window = s.open();
        Typed solving(s, window);
        QCoreApplication::processEvents();
        Cost solve, steps, follow;
        for (int round = 0; round < kRounds; ++round) {
            solve.max(costOf([&] {
                solving.click();
                QCoreApplication::processEvents();
            }));
            windows::WorkingWindow* working = nullptr;
            steps.max(costOf([&] {
                s.showSteps(window);
                working = windows::OpenWorking(window);
                if (working)
                    (void)working->grab();
            }));
            if (!working) {
                std::fprintf(stderr, "bench_solve: %s showed no worked solution\n", s.name);
                return 1;
            }
            follow.max(costOf([&] {
                solving.click();
                QCoreApplication::processEvents();
                (void)working->grab();
            }));
            working->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("%-18s %22s %22s %22s\n", s.name, show(solve).c_str(), show(steps).c_str(),
                    show(follow).c_str());
        practices.push_back(measurePractice(window));
        if (practices.back().empty())
            return 1;
        platform::CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf(
        "\nPractice, the same boxes, a decimal of 32 766 characters in every answer box:\n");
    std::printf("%-18s %22s %22s %22s\n", "window", "opened", "checked", "whole solution");
    for (std::size_t i = 0; i < practices.size(); ++i) {
        const std::vector<Cost>& p = practices[i];
        std::printf("%-18s %22s %22s %22s\n", testing::LongestSolves()[i].name, show(p[0]).c_str(),
                    show(p[1]).c_str(), show(p[2]).c_str());
    }
    return 0;
}

// The three-variable working by determinants, from the choice of the
// method to the working drawn: a student waits for it as for the button.
// Median of 50 choices (3 for the longest boxes, of which the slowest);
// within 50 ms for every box a student types.
int measureDeterminants()
{
    constexpr double kLimitMs = 50;
    std::printf("\nfrm1 worked solution by determinants, choice to window drawn:\n");
    bool within = true;
    for (const auto* table :
         {&testing::TypicalSolves(), &testing::DemandingSolves(), &testing::LongestSolves()}) {
        const bool longest = table == &testing::LongestSolves();
        for (const testing::TypicalSolve& s : *table) {
            if (std::strncmp(s.name, "frm1", 4) != 0)
                continue;
            platform::Window* window = s.open();
            Typed typed(s, window);
            s.showSteps(window);
            windows::WorkingWindow* working = windows::OpenWorking(window);
            auto* choice =
                working ? working->findChild<QComboBox*>(QStringLiteral("methodChoice")) : nullptr;
            const int cramer = choice ? choice->findText(QStringLiteral("المحددات (كرامر)")) : -1;
            if (cramer < 0) {
                std::fprintf(stderr, "bench_solve: %s offers no determinants\n", s.name);
                return 1;
            }
            std::vector<long long> times;
            Cost slowest;
            for (int i = 0; i < (longest ? 3 : 50); ++i) {
                choice->setCurrentIndex(cramer == 0 ? 1 : 0);
                (void)working->grab();
                const Cost cost = costOf([&] {
                    choice->setCurrentIndex(cramer);
                    (void)working->grab();
                });
                times.push_back(cost.wall);
                slowest.max(cost);
            }
            if (longest) {
                std::printf("%-22s %8.2f ms (processor %.2f ms), slowest\n", s.name,
                            slowest.wall / 1e6, slowest.processor / 1e6);
            } else {
                const double ms = medianMicroseconds(times) / 1000;
                within = within && ms < kLimitMs;
                std::printf("%-22s %8.2f ms%s\n", s.name, ms, ms < kLimitMs ? "" : "  over 50 ms");
            }
            working->close();
            platform::CloseWindow(window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    return within ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The methods chosen while timing them are kept in a folder of the
    // run's own, not in the student's settings.
    QTemporaryDir settings;
    if (settings.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    platform::InitProgram(app);
    if (argc > 1 && std::strcmp(argv[1], "--longest") == 0)
        return measureLongest();
    if (argc > 1 && std::strcmp(argv[1], "--methods") == 0)
        return measureDeterminants();
    const long clicks = argc > 1 ? std::atol(argv[1]) : 101000;
    constexpr long kBlock = 1000;
    if (clicks < 2 * kBlock) {
        std::fprintf(stderr, "bench_solve: at least %ld clicks\n", 2 * kBlock);
        return 2;
    }

    std::printf("%-9s %9s %9s %20s %9s %11s\n", "window", "median", "first", "late", "fresh",
                "late/fresh");
    bool steady = true;
    for (const testing::TypicalSolve& s : testing::TypicalSolves()) {
        platform::Window* window = s.open();
        platform::Window* fresh = s.create();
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

    // The worked solution, from the click on its button to its window
    // drawn; a student waits for this one. A kind with a choice of methods
    // is timed in each: the window opens in the method last chosen.
    std::printf("\nWorked solution, click to window drawn, median of 50 clicks:\n");
    for (const auto* table : {&testing::TypicalSolves(), &testing::DemandingSolves()}) {
        for (const testing::TypicalSolve& s : *table) {
            platform::Window* window = s.open();
            Typed typed(s, window);
            int methods = 1;
            for (int method = 0; method < methods; ++method) {
                std::string name = s.name;
                if (method > 0) {
                    s.showSteps(window);
                    windows::WorkingWindow* working = windows::OpenWorking(window);
                    QComboBox* choice = working ? methodChoice(working) : nullptr;
                    if (!choice)
                        return 1;
                    choice->setCurrentIndex(method);
                    for (const solvers::MethodName& m : solvers::MethodsOf(working->kind())) {
                        if (m.method == working->method())
                            name += std::string(", ") + m.english;
                    }
                    working->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }
                std::vector<long long> times;
                for (int i = 0; i < 50; ++i) {
                    const auto before = std::chrono::steady_clock::now();
                    s.showSteps(window);
                    windows::WorkingWindow* working = windows::OpenWorking(window);
                    if (!working) {
                        std::fprintf(stderr, "bench_solve: %s showed no worked solution\n", s.name);
                        return 1;
                    }
                    (void)working->grab();
                    const auto after = std::chrono::steady_clock::now();
                    times.push_back(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(after - before)
                            .count());
                    if (const QComboBox* choice = methodChoice(working))
                        methods = choice->count();
                    working->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }
                std::printf("%-34s %8.2f ms\n", name.c_str(), medianMicroseconds(times) / 1000);
            }
            // The next window of the kind opens in its default method again.
            if (methods > 1) {
                s.showSteps(window);
                if (windows::WorkingWindow* working = windows::OpenWorking(window)) {
                    if (QComboBox* choice = methodChoice(working))
                        choice->setCurrentIndex(0);
                    working->close();
                }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            platform::CloseWindow(window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::printf("\nDemanding inputs, median of %ld clicks:\n", kBlock);
    for (const testing::TypicalSolve& s : testing::DemandingSolves()) {
        platform::Window* window = s.open();
        Typed solving(s, window);
        QCoreApplication::processEvents();
        std::vector<long long> times;
        for (long i = 0; i < kBlock; ++i)
            times.push_back(solving.click());
        std::printf("%-22s %8.2f µs\n", s.name, medianMicroseconds(times));
        platform::CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    if (measureDeterminants() != 0)
        return 1;
    std::printf("\n");
    if (measureLongest() != 0)
        return 1;
    return steady ? 0 : 1;
}

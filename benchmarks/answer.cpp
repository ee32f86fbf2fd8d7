// The time of checking one practice answer, from the box's text to the
// feedback's plain text, for the longest texts read (32 766 characters: a
// full box may be a paste cut short) of every kind the reader handles, and
// for a typical answer.
// Prints the median and the slowest of several runs of each.
//
// Usage: bench_answer [RUNS]   (default 21)
#include "solvers/practice.h"
#include "working/plain_text.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

QString Repeat(const QString& s, qsizetype length)
{
    QString out;
    while (out.size() + s.size() <= length)
        out += s;
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // The longest text read: one character more fills the box.
    const qsizetype n = 32766;
    struct Case {
        const char* name;
        QString text;
    };
    const std::vector<Case> cases{
        {"typical: (2 - sqrt 10)/2", QStringLiteral("(2 − √10)/2")},
        {"a decimal of 32 766 characters", "0." + Repeat(QStringLiteral("3"), n - 2)},
        {"a root of a long decimal", "√0." + Repeat(QStringLiteral("7"), n - 3)},
        {"a long decimal near a root",
         QStringLiteral("2.5811388300841896659994467722163592668597775696626") +
             Repeat(QStringLiteral("0"), n - 52)},
        {"64 numbers of 500 digits",
         Repeat("1" + Repeat(QStringLiteral("7"), 300) + "÷", n - 2) + "1"},
        {"sums of 8 roots multiplied", Repeat(QStringLiteral("(√2+√3+√5+√7)(√11+√13)"), 60)},
        {"nested parentheses", Repeat(QStringLiteral("("), n)},
        {"spaces and marks", Repeat(QStringLiteral(" \u200F"), n)},
        {"a phrase with tatweel", "لا يوجد حل" + Repeat(QStringLiteral("ـ"), n - 10)},
    };
    // 2 س² − 4 س − 3 = 0: surd roots, so every kind of grading is reached.
    const solvers::Quadratic equation = solvers::SolveQuadratic(2, -4, -3);
    std::printf("%-34s %12s %12s\n", "Practice answer", "median ms", "slowest ms");
    for (const Case& c : cases) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            const auto before = std::chrono::steady_clock::now();
            const solvers::PracticeCheck check = solvers::CheckAnswers(equation, c.text, c.text);
            const QString text = working::PlainText(check.feedback());
            const auto after = std::chrono::steady_clock::now();
            if (text.isEmpty())
                return 1;
            times.push_back(std::chrono::duration<double, std::milli>(after - before).count());
        }
        std::sort(times.begin(), times.end());
        std::printf("%-34s %12.3f %12.3f\n", c.name, times[times.size() / 2], times.back());
    }
    return 0;
}

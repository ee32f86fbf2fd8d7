// Hours of use leave the program as light as it started: each solver window
// is opened, solved in and closed many times, and afterwards no window, no
// widget and no heap memory is left over from those rounds.
//
// TALMRAZ_STEADINESS_ROUNDS sets the rounds per window (default 500); the
// run under valgrind, which also looks for leaked blocks and bad accesses,
// uses fewer.
#include "platform/layout.h"
#include "platform/windows.h"
#include "tests/support/gui_test.h"
#include "tests/support/typical_solves.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#define TALMRAZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALMRAZ_ASAN 1
#endif
#endif
#if TALMRAZ_ASAN
#include <sanitizer/allocator_interface.h>
#endif

#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;

namespace
{

// Bytes the program holds on the heap right now. Under AddressSanitizer,
// which brings its own allocator, glibc's figure would stand still.
size_t heapInUse()
{
#if TALMRAZ_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

class TestSteadiness : public QObject
{
    Q_OBJECT

    int rounds = 500;

    // One student's use of a window: open, type, (with `graph`) open the
    // graph, click solve, close. The window is gone when this returns.
    static bool useOnce(const testing::TypicalSolve& k, bool graph)
    {
        Window* window = k.open();
        if (!window)
            return false;
        for (const auto& [name, text] : k.typed) {
            auto* box = window->findChild<QLineEdit*>(QLatin1String(name));
            if (!box)
                return false;
            testing::TypeText(box, QString::fromUtf8(text));
        }
        // Its graph too, where it has one: drawn, then following the solve,
        // and closed with the window.
        auto* showGraph = window->findChild<QPushButton*>(QStringLiteral("Command5"));
        if (graph && showGraph)
            QTest::mouseClick(showGraph, Qt::LeftButton);
        QCoreApplication::processEvents(); // shown and painted
        auto* solve = window->findChild<QPushButton*>(QStringLiteral("Command1"));
        if (!solve)
            return false;
        QTest::mouseClick(solve, Qt::LeftButton);
        for (const char* name : k.results) {
            auto* box = window->findChild<QLineEdit*>(QLatin1String(name));
            if (!box || box->text().isEmpty())
                return false;
        }
        CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

  private Q_SLOTS:
    void initTestCase()
    {
        if (const int set = qEnvironmentVariableIntValue("TALMRAZ_STEADINESS_ROUNDS"); set > 0)
            rounds = set;
    }

    void windowsOpenSolveAndCloseWithoutTrace_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(testing::TypicalSolves().size()); ++i)
            QTest::newRow(testing::TypicalSolves()[static_cast<size_t>(i)].name) << i;
    }

    void windowsOpenSolveAndCloseWithoutTrace()
    {
        QFETCH(int, index);
        const testing::TypicalSolve& k = testing::TypicalSolves()[static_cast<size_t>(index)];
        const qsizetype topLevel = QApplication::topLevelWidgets().size();
        const qsizetype widgets = QApplication::allWidgets().size();

        // The first rounds fill what Qt keeps once per process (fonts,
        // glyphs, the icon); the heap is measured from there.
        const int warmUp = qMin(rounds, 10);
        // One round in fifty opens the graph as well, the first among them:
        // drawing is slow under valgrind.
        for (int i = 0; i < warmUp; ++i)
            QVERIFY2(useOnce(k, i % 50 == 0), "the window did not open, solve or close");
        const size_t heapBefore = heapInUse();
        for (int i = warmUp; i < rounds; ++i)
            QVERIFY2(useOnce(k, i % 50 == 0), qPrintable(QStringLiteral("round %1 failed").arg(i)));
        const size_t heapAfter = heapInUse();

        QCOMPARE(QApplication::topLevelWidgets().size(), topLevel);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        // Back to the block: one leaked block per round (32 bytes at least)
        // would add far more than this over the rounds.
        const qint64 growth = static_cast<qint64>(heapAfter) - static_cast<qint64>(heapBefore);
        QVERIFY2(growth <= 1024, qPrintable(QStringLiteral("heap grew by %1 bytes over %2 rounds")
                                                .arg(growth)
                                                .arg(rounds - warmUp)));
    }
};

int main(int argc, char* argv[])
{
    // glibc's per-thread cache keeps freed blocks that mallinfo2 counts as in
    // use, some hundred kilobytes that come and go; without the cache the
    // heap figure is exact. Tunables are read at start, hence the new start.
    // Not under valgrind: it replaces the allocator, and a new start would
    // run outside it.
    constexpr const char* kNoCache = "glibc.malloc.tcache_count=0";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const char* preload = std::getenv("LD_PRELOAD");
    if ((!tunables || !std::strstr(tunables, kNoCache)) &&
        !(preload && std::strstr(preload, "vgpreload"))) {
        const std::string value =
            tunables && *tunables ? std::string(tunables) + ':' + kNoCache : kNoCache;
        setenv("GLIBC_TUNABLES", value.c_str(), 1);
        execv("/proc/self/exe", argv);
    }

    return testing::RunGuiTest<TestSteadiness>(argc, argv);
}

#include "test_steadiness.moc"

/*
 * Installs a Qt message handler while a NoDisplayExit lives: a fatal message ends the process with
 * status 1, and any other message is queued along with copies of its context strings. The
 * destructor puts the previous handler back, then replays the queue through it in arrival order.
 * Both share one lazily built static state, whose mutex guards the queue.
 */
#include "platform/display.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace platform
{

namespace
{

struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct State {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

State& state()
{
    static State s;
    return s;
}

// Turns an empty copy back into a null pointer, so a context field that was null is passed on as
// null.
const char* orNull(const std::string& s)
{
    return s.empty() ? nullptr : s.c_str();
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Only Qt's start-up runs under the guard, and what it cannot survive
        // there is having no windowing platform to stand on.
        std::fputs("talmraz: cannot show its windows: no display could be opened "
                   "(started outside a desktop session?)\n",
                   stderr);
        std::fflush(stderr);
        // _Exit skips atexit handlers and static destructors, which is why stderr is flushed just
        // before it.
        std::_Exit(1);
    }
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.held.push_back({type, context.file ? context.file : "", context.line,
                      context.function ? context.function : "",
                      context.category ? context.category : "", text});
}

} // namespace

NoDisplayExit::NoDisplayExit()
{
    state().previous = qInstallMessageHandler(holdOrExit);
}

NoDisplayExit::~NoDisplayExit()
{
    State& s = state();
    // Restored first, so replayed messages reach the old handler instead of being queued again.
    qInstallMessageHandler(s.previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(s.mutex);
        // Swapping empties the shared queue under the lock; the replay then runs without holding
        // it.
        held.swap(s.held);
    }
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function),
                                         orNull(m.category));
        s.previous(m.type, context, m.text);
    }
}

} // namespace platform

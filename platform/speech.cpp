/*
 * Loads the speech module once and uses its four entry points to read a list of lines aloud, one
 * line at a time. Reader opens a voice on its first read and keeps it until it is destroyed. The
 * module calls Said each time a line has been said or stopped, and Said queues sayNext on the
 * reader's thread. next_ is the index of the next line while reading and -1 when idle. Both stop
 * and the end of the lines emit finished.
 */
#include "platform/speech.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMetaObject>

namespace platform
{

namespace
{

// Entry points resolved from the module; LoadModule hands this out only when all four were found.
struct Module {
    void* (*open)(void (*)(void*), void*, QString*) = nullptr;
    void (*say)(void*, const QString*) = nullptr;
    void (*stop)(void*) = nullptr;
    void (*close)(void*) = nullptr;
};

// The module folder lies beside the program's own folder, as installed
// (bin/ and lib/…/talmraz/) and as built (each program one folder down).
const Module* LoadModule()
{
    static Module module;
    // The load is tried once per process, so a module that failed to load keeps failing until
    // restart; the static QLibrary stays loaded for the program's life.
    static bool tried = false;
    if (!tried) {
        tried = true;
        static QLibrary library;
        library.setFileName(
            QDir(QCoreApplication::applicationDirPath())
                .filePath(QStringLiteral("../" TALMRAZ_MODULE_DIR "/talmraz_speech")));
        module.open =
            reinterpret_cast<decltype(module.open)>(library.resolve("talmraz_speech_open"));
        module.say = reinterpret_cast<decltype(module.say)>(library.resolve("talmraz_speech_say"));
        module.stop =
            reinterpret_cast<decltype(module.stop)>(library.resolve("talmraz_speech_stop"));
        module.close =
            reinterpret_cast<decltype(module.close)>(library.resolve("talmraz_speech_close"));
    }
    return module.open && module.say && module.stop && module.close ? &module : nullptr;
}

} // namespace

Reader::Reader(QObject* parent) : QObject(parent) {}

Reader::~Reader()
{
    // voice_ is set only after a successful open, so LoadModule is not null here.
    if (voice_)
        LoadModule()->close(voice_);
}

bool Reader::read(const QStringList& lines, QString* why)
{
    // An earlier reading is ended, and its finished emitted, before the new one starts.
    stop();
    if (!voice_) {
        const Module* module = LoadModule();
        QString reason;
        if (module)
            voice_ = module->open(&Reader::Said, this, &reason);
        if (!voice_) {
            // "voice" and "start" come from the module; any other reason, including an empty one
            // when the module did not load, gets the no-engine message.
            if (reason == QLatin1String("voice"))
                *why = QStringLiteral("لا يوجد صوت عربي مثبّت لقراءة الحل. ثبّت الحزمة "
                                      "speech-dispatcher-espeak-ng (صوت espeak-ng العربي) ثم أعد "
                                      "المحاولة.");
            else if (reason == QLatin1String("start"))
                *why = QStringLiteral("تعذّر الاتصال بمحرك الكلام speech-dispatcher لقراءة الحل. "
                                      "ثبّت الحزمة speech-dispatcher-espeak-ng ثم أعد المحاولة.");
            else
                *why = QStringLiteral("لا يوجد محرك كلام لقراءة الحل. ثبّت الحزمتين "
                                      "qt6-speech-speechd-plugin وspeech-dispatcher-espeak-ng ثم "
                                      "أعد المحاولة.");
            return false;
        }
    }
    lines_ = lines;
    next_ = 0;
    sayNext();
    return true;
}

void Reader::stop()
{
    // An idle reader emits nothing, so finished comes once per reading.
    if (next_ < 0)
        return;
    next_ = -1;
    LoadModule()->stop(voice_);
    Q_EMIT finished();
}

void Reader::Said(void* reader)
{
    // The engine may tell from its own thread: the next line is said from
    // the reader's.
    QMetaObject::invokeMethod(static_cast<Reader*>(reader), &Reader::sayNext, Qt::QueuedConnection);
}

void Reader::sayNext()
{
    // A call queued before stop arrives afterwards and does nothing.
    if (next_ < 0)
        return;
    // Lines without words are passed over.
    while (next_ < lines_.size() && lines_[next_].trimmed().isEmpty())
        ++next_;
    // With lines {"a", " "}, "a" is said and next_ becomes 1; the next call skips " ", reaches 2
    // and finishes.
    if (next_ >= lines_.size()) {
        next_ = -1;
        Q_EMIT finished();
        return;
    }
    // next_ moves on before saying, so the done callback continues from the following line.
    const QString line = lines_[next_++];
    LoadModule()->say(voice_, &line);
}

} // namespace platform

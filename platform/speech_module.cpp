// The module that holds Qt's text to speech, loaded by platform::Reader the
// first time the student asks for the working to be read aloud: linked to
// the program, Qt TextToSpeech and its engine would load at every start.
// Its entry points are plain functions with a callback, so that nothing of
// the program is linked into it.
#include <QLocale>
#include <QString>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

struct Voice {
    QTextToSpeech* speech = nullptr;
    void (*done)(void*) = nullptr;
    void* context = nullptr;
    bool speaking = false;
};

} // namespace

namespace
{

// What opening the engine found, shared with the thread that opens it.
struct Opening {
    std::mutex mutex;
    std::condition_variable opened;
    bool done = false;
    bool abandoned = false;
    QTextToSpeech* speech = nullptr;
    QString why;
};

// The engine with an Arabic voice chosen, or nothing and why not.
QTextToSpeech* OpenArabic(QString* why)
{
    auto* speech = new QTextToSpeech;
    if (speech->state() == QTextToSpeech::Error) {
        *why = QStringLiteral("start");
        delete speech;
        return nullptr;
    }
    for (const QLocale& locale : speech->availableLocales()) {
        if (locale.language() == QLocale::Arabic) {
            speech->setLocale(locale);
            if (!speech->availableVoices().isEmpty())
                return speech;
        }
    }
    *why = QStringLiteral("voice");
    delete speech;
    return nullptr;
}

} // namespace

// A voice that speaks Arabic, or nothing and in `why` the reason: no speech
// engine, an engine that does not start, or no Arabic voice. `done` is
// called when a text has been said, or its saying stopped.
extern "C" Q_DECL_EXPORT void* talmraz_speech_open(void (*done)(void*), void* context, QString* why)
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        *why = QStringLiteral("engine");
        return nullptr;
    }
    // A speech-dispatcher that has stopped answering holds its client
    // forever: the engine is opened on a thread of its own, and given up
    // after a while, so that the window never hangs. Opened, it moves to
    // the window's thread.
    auto opening = std::make_shared<Opening>();
    QThread* window = QThread::currentThread();
    std::thread([opening, window] {
        QString reason;
        QTextToSpeech* speech = OpenArabic(&reason);
        if (speech)
            speech->moveToThread(window);
        const std::lock_guard<std::mutex> lock(opening->mutex);
        if (opening->abandoned) {
            if (speech)
                speech->deleteLater();
            return;
        }
        opening->speech = speech;
        opening->why = reason;
        opening->done = true;
        opening->opened.notify_one();
    }).detach();
    std::unique_lock<std::mutex> lock(opening->mutex);
    if (!opening->opened.wait_for(lock, std::chrono::seconds(10), [&] { return opening->done; })) {
        opening->abandoned = true;
        *why = QStringLiteral("start");
        return nullptr;
    }
    if (!opening->speech) {
        *why = opening->why;
        return nullptr;
    }
    QTextToSpeech* speech = opening->speech;
    auto* voice = new Voice{speech, done, context};
    QObject::connect(speech, &QTextToSpeech::stateChanged, speech,
                     [voice](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Speaking) {
                             voice->speaking = true;
                         } else if (voice->speaking) {
                             voice->speaking = false;
                             voice->done(voice->context);
                         }
                     });
    return voice;
}

extern "C" Q_DECL_EXPORT void talmraz_speech_say(void* handle, const QString* text)
{
    static_cast<Voice*>(handle)->speech->say(*text);
}

extern "C" Q_DECL_EXPORT void talmraz_speech_stop(void* handle)
{
    auto* voice = static_cast<Voice*>(handle);
    voice->speaking = false;
    voice->speech->stop();
}

extern "C" Q_DECL_EXPORT void talmraz_speech_close(void* handle)
{
    auto* voice = static_cast<Voice*>(handle);
    voice->speaking = false;
    delete voice->speech;
    delete voice;
}

// Reading lines aloud in Arabic with the desktop's speech engine. Qt's text
// to speech and its engine are a module of their own (talmraz_speech),
// loaded the first time a reader is asked to read, never at start.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform
{

class Reader : public QObject
{
    Q_OBJECT

  public:
    explicit Reader(QObject* parent = nullptr);
    ~Reader() override;

    // Reads `lines` one after the other. False, with the reason in words a
    // student understands, when nothing can be read: no speech engine, or
    // no Arabic voice installed.
    bool read(const QStringList& lines, QString* why);
    void stop();
    bool reading() const { return next_ >= 0; }

  Q_SIGNALS:
    // The last line has been said, or the reading was stopped.
    void finished();

  private:
    static void Said(void* reader);
    void sayNext();

    void* voice_ = nullptr;
    QStringList lines_;
    qsizetype next_ = -1;
};

} // namespace platform

// The worked-solution window of a solver window: draws a Working (fractions
// stacked, roots with their bar, right to left), copies it as plain text and
// saves it as a PDF page. One per solver window, owned by it, closed with it.
// It is a child of its solver window, so a modal solver window leaves it
// usable while everything else waits.
#pragma once

#include "working/working.h"

#include <QString>
#include <QWidget>

class QIODevice;
class QPaintDevice;
class QPainter;
class QVBoxLayout;

namespace windows
{

using working::Line;
using working::Working;

class WorkingWindow : public QWidget
{
    Q_OBJECT

  public:
    explicit WorkingWindow(QWidget* owner);

    void setWorking(const Working& working);
    const Working& working() const { return working_; }

    // The window's text for the clipboard: PlainText of the working.
    void copy() const;
    // Writes the working as PDF pages, Arabic shaped, right to left; on
    // failure says why in `error`.
    bool savePdf(const QString& path, QString* error = nullptr) const;
    // Takes the size its lines need, within most of the screen.
    void fitToContent();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void save();
    bool writePdf(QIODevice& file, QString* error) const;
    void rebuild();

    Working working_;
    QWidget* page_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
};

// Opens the worked solution of `owner` with `working`, or brings the open
// one to the front with it.
WorkingWindow* ShowWorking(QWidget* owner, const Working& working);

// The open worked solution of `owner`, or none.
WorkingWindow* OpenWorking(QWidget* owner);

// An open worked solution follows each solve: `explain` is asked only then.
template <class Explain> void FollowWorking(QWidget* owner, Explain explain)
{
    if (WorkingWindow* window = OpenWorking(owner))
        window->setWorking(explain());
}

// Draws one line of a working: its height and width on `device`, and the
// line itself with its right edge at `right`. Shared by the window and the
// PDF, so both draw the same.
class LinePainter
{
  public:
    LinePainter(const Line& line, const QFont& font, const QPalette& palette, QPaintDevice* device);

    qreal width() const { return width_; }
    qreal height() const { return ascent_ + descent_; }
    void paint(QPainter& painter, qreal right, qreal top) const;

  private:
    const Line& line_;
    QFont font_;
    QPalette palette_;
    QPaintDevice* device_;
    qreal width_ = 0;
    qreal ascent_ = 0;
    qreal descent_ = 0;
};

} // namespace windows

// The worked-solution window of a solver window: draws a Working (fractions
// stacked, roots with their bar, right to left), copies it as plain text and
// saves it as a PDF page. One per solver window, owned by it, closed with it.
// It is a child of its solver window, so a modal solver window leaves it
// usable while everything else waits.
#pragma once

#include "working/number_style.h"
#include "working/plain_text.h"
#include "working/working.h"

#include <QString>
#include <QWidget>

class QIODevice;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace windows
{

class ViewWidth;

using working::Line;
using working::Working;

class WorkingWindow : public QWidget
{
    Q_OBJECT

  public:
    explicit WorkingWindow(QWidget* owner);

    void setWorking(const Working& working);
    const Working& working() const { return working_; }

    // The window's text for the clipboard: PlainText of the working in the
    // notation in effect.
    void copy() const;
    // Writes the working as PDF pages, Arabic shaped, right to left; on
    // failure says why in `error`.
    bool savePdf(const QString& path, QString* error = nullptr) const;
    // Takes the size its lines need, within most of the screen.
    void fitToContent();

  private:
    void save();
    bool writePdf(QIODevice& file, QString* error) const;
    void rebuild();

    Working working_;
    QWidget* page_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
    QScrollArea* area_ = nullptr;
    // Tells the lines the width in view.
    ViewWidth* view_ = nullptr;
};

// One line of a working drawn as this window draws it, as a label that a
// screen reader reads, for the other windows that show lines of working.
// Its numbers are written in `numbers`.
QLabel* NewLineLabel(const Line& line, QWidget* parent, const working::NumberStyle& numbers = {});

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

} // namespace windows

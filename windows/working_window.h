// The worked-solution window of a solver window: draws a Working (fractions
// stacked, roots with their bar, right to left), copies it as plain text and
// saves it as a PDF page. One per solver window, owned by it, closed with it.
// It is a child of its solver window, so a modal solver window leaves it
// usable while everything else waits.
#pragma once

#include "solvers/kinds.h"
#include "working/number_style.h"
#include "working/plain_text.h"
#include "working/rounding.h"
#include "working/working.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>

class QComboBox;
class QHBoxLayout;
class QIODevice;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace platform
{
class Reader;
}

namespace windows
{

class ViewWidth;

using working::Line;
using working::Working;

// The working of the boxes as they were solved, in a method of their kind.
using Explainer = std::function<Working(solvers::Method)>;

class WorkingWindow : public QWidget
{
    Q_OBJECT

  public:
    explicit WorkingWindow(QWidget* owner);

    void setWorking(const Working& working);
    const Working& working() const { return working_; }

    // The working of a kind that has a choice of methods: shown in the
    // method chosen for the kind, and again whenever another is chosen
    // ("طريقة الحل"). The choice is the student's last for the kind, kept
    // across starts; read when the first such working opens.
    void setExplainer(solvers::EquationKind kind, Explainer explain);
    solvers::Method method() const { return method_; }
    solvers::EquationKind kind() const { return kind_; }

    // How the working's approximations are rounded ("التقريب"): the
    // student's last choice, for every kind, kept across starts.
    working::Rounding rounding() const { return rounding_; }

    // The window's text for the clipboard and for a text file: PlainText of
    // the working in the notation in effect.
    QString plainText() const;
    void copy() const;
    // Writes the working as PDF pages, Arabic shaped, right to left; on
    // failure says why in `error`.
    bool savePdf(const QString& path, QString* error = nullptr) const;
    // Takes the size its lines need, within most of the screen.
    void fitToContent();
    // The focus on the first line, where reading starts.
    void readFromTheTop();

  protected:
    bool focusNextPrevChild(bool next) override;

  private:
    void save();
    void copyAndConfirm();
    // Reads the lines aloud, or stops reading them.
    void readAloud();
    // Shows `words` for a moment, and has a screen reader say them.
    void confirm(const QString& words);
    void endNotice();
    bool writePdf(QIODevice& file, QString* error) const;
    void rebuild();
    void choose(int index);
    void chooseRounding(int index);
    // The working as it is shown, copied and saved: its letters in the
    // notation, its approximations in the rounding chosen.
    Working shown() const;

    Working working_;
    Explainer explain_;
    solvers::EquationKind kind_ = solvers::EquationKind::Linear;
    solvers::Method method_ = solvers::Method::OneStep;
    QComboBox* methods_ = nullptr;
    working::Rounding rounding_ = working::Rounding::AsWindow;
    QHBoxLayout* buttons_ = nullptr;
    QWidget* page_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
    QScrollArea* area_ = nullptr;
    // Tells the lines the width in view.
    ViewWidth* view_ = nullptr;
    QLabel* notice_ = nullptr;
    QPushButton* read_ = nullptr;
    platform::Reader* reader_ = nullptr;
    QTimer* noticeTime_ = nullptr;
    // The control that said the last confirmation, until it is taken back.
    QPointer<QWidget> told_;
};

// One line of a working drawn as this window draws it, as a label that a
// screen reader reads, for the other windows that show lines of working.
// Its numbers are written in `numbers`, its mathematics read left to right
// where asked.
QLabel* NewLineLabel(const Line& line, QWidget* parent, const working::NumberStyle& numbers = {},
                     bool mathLeftToRight = false);

// Opens the worked solution of `owner` with `working`, or brings the open
// one to the front with it.
WorkingWindow* ShowWorking(QWidget* owner, const Working& working);
// The same for a kind with a choice of methods.
WorkingWindow* ShowWorking(QWidget* owner, solvers::EquationKind kind, Explainer explain);

// The method last chosen for the kind in a worked solution, kept across
// starts: what its practice hints are written in too. The kind's default
// when none was, or the settings cannot be read or name no method of the
// kind that is written.
solvers::Method RememberedMethod(solvers::EquationKind kind);

// The open worked solution of `owner`, or none.
WorkingWindow* OpenWorking(QWidget* owner);

// An open worked solution follows each solve: `explain` is asked only then,
// in the window's method when it takes one (it is then kept, and must hold
// what it needs by value).
template <class Explain> void FollowWorking(QWidget* owner, Explain explain)
{
    if (WorkingWindow* window = OpenWorking(owner)) {
        if constexpr (std::is_invocable_v<Explain, solvers::Method>)
            window->setExplainer(window->kind(), std::move(explain));
        else
            window->setWorking(explain());
    }
}

} // namespace windows

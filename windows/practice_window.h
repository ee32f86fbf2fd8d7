// The practice window of a solver window: the student types an answer into
// one box per unknown and has it checked exactly (solvers/practice.h); a
// hint reveals the worked solution one line at a time, from its first, and
// the window says how much of it was revealed. One per solver window, a
// child of it, closed with it, usable beside a modal solver window.
//
// It follows the solver window's boxes: each of its actions, and each
// solve in the solver window, reads them again as the solve button reads
// them. When the equation changed, the revealed lines and the last check
// go (they belong to the equation before) and the window says so; the
// typed answers stay. Boxes that hold no equation the solve button solves
// get the solve button's message from the practice window's own buttons;
// a solve of such boxes leaves the practice window as it was, since the
// solve button says why itself.
#pragma once

#include "solvers/practice.h"
#include "working/working.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace windows
{

// The equation of a solver window's boxes, as its solve button reads them.
struct PracticeProblem {
    // The solve button's message and title when it finds nothing to solve;
    // then nothing else is set.
    QString refusal;
    QString refusalTitle;
    // The numbers of the equation as read: equal numbers are the same
    // equation, however they were written ("2" and "2.0").
    std::vector<numbers::Rational> numbers;
    // The answers, in the order of the answer boxes, checked.
    std::function<solvers::PracticeCheck(const QStringList& answers)> check;
    // Its worked solution, the hints; asked for only when a hint is.
    std::function<working::Working()> explain;
};

class PracticeWindow : public QWidget
{
    Q_OBJECT

  public:
    // `unknowns`: the answer boxes' names ("س", or "س₁" and "س₂", …);
    // `read`: the solver window's boxes read now.
    PracticeWindow(QWidget* owner, const QStringList& unknowns,
                   std::function<PracticeProblem()> read);

    QList<QLineEdit*> answerBoxes() const { return boxes_; }
    // The worked solution of the equation last read, and how many of its
    // lines are shown.
    const working::Working& working() const;
    int revealed() const { return revealed_; }
    // The last check's feedback; no lines before a check and after the
    // equation changed.
    const working::Working& feedback() const { return feedback_; }
    // What the window says was revealed.
    QString revealedText() const;

    void check();   // "تحقق"
    void hint();    // "تلميح": one more line
    void showAll(); // "الحل كاملاً"
    // Reads the boxes again without a message, after a solve. False when
    // they hold no equation; the window then stays as it was.
    bool follow();
    // Takes the equation read: the same as before, or a new one.
    void follow(PracticeProblem problem);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    friend PracticeWindow* ShowPractice(QWidget*, const QStringList&,
                                        const std::function<PracticeProblem()>&);

    // Reads the boxes; says the solve button's message when they hold no
    // equation (the window may have closed behind it) and returns false.
    bool read();
    void rebuild();
    // The answer boxes' names in the notation in effect.
    void relabel();

    std::function<PracticeProblem()> read_;
    PracticeProblem problem_;
    bool readOnce_ = false;
    mutable std::optional<working::Working> working_; // of problem_, once asked for
    working::Working feedback_;
    int revealed_ = 0;
    bool changed_ = false; // the equation changed at the last reading
    bool closed_ = false;

    QStringList unknowns_;
    QList<QLineEdit*> boxes_;
    QList<QLabel*> names_;
    QPushButton* hintButton_ = nullptr;
    QPushButton* allButton_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* page_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
};

// Opens the practice window of `owner` for its boxes, or brings the open
// one to the front, following them; when the boxes hold no equation, says
// the solve button's message instead and returns nullptr.
PracticeWindow* ShowPractice(QWidget* owner, const QStringList& unknowns,
                             const std::function<PracticeProblem()>& read);

// The open practice window of `owner`, or none.
PracticeWindow* OpenPractice(QWidget* owner);

// An open practice window follows each solve.
void FollowPractice(QWidget* owner);

} // namespace windows

// Reading and writing the text of a box, and control arrays: boxes that
// share one name and are told apart by an integer index. In a form the box
// with index n of array Name is the widget named Name_n.
#pragma once

#include "numbers/exact.h"

#include <QLineEdit>
#include <QString>

#include <map>
#include <stdexcept>

namespace platform
{

inline QString GetText(const QLineEdit* box)
{
    return box->text();
}

// The smallest type, in points, that a result is written in when it has its
// usual form; only longer texts get a smaller one.
constexpr qreal ReadableType = 8;

// Locked boxes take it too; "" clears the box. A locked box shows every
// character of its result: a text wider than the box gets a smaller type.
void SetText(QLineEdit* box, const QString& text);

// What a screen reader says of a solve button after its solve. The focus
// stays on the button, where Orca ignores the result boxes changing; it
// presents a change of the focused object's description, so the words become
// the button's description with that change announced, again when a solve
// repeats them. "" takes them away: nothing stale is said after a refusal.
void SetSpokenResult(QWidget* button, const QString& words);

// Enter and Return press the focused push button of `window`, as Space does;
// Qt does so only in dialogs. Not for the solver windows, where Enter does
// nothing.
void PressWithEnter(QWidget* window);

// A box that has reached its length limit may hold a paste that was cut
// short without a word; nobody computes with such a text.
bool MayBeCut(const QLineEdit* box);

// IsNumericText of the box's text, and false for a box that may be cut.
bool IsNumericText(const QLineEdit* box);

// The exact value of a box that IsNumericText accepts.
numbers::Rational ValueOf(const QLineEdit* box);

template <class Control> class ControlArray
{
  public:
    // Collects the children of form named name_n; only those indices exist.
    ControlArray(QWidget* form, const QString& name)
    {
        const QString prefix = name + QLatin1Char('_');
        const QList<Control*> children = form->findChildren<Control*>();
        for (Control* child : children) {
            const QString objectName = child->objectName();
            if (!objectName.startsWith(prefix))
                continue;
            bool isIndex = false;
            const int index = objectName.mid(prefix.size()).toInt(&isIndex);
            if (isIndex)
                controls_[index] = child;
        }
    }

    // An index the layout does not have is a programming error.
    Control* operator()(int index) const
    {
        const auto found = controls_.find(index);
        if (found == controls_.end())
            throw std::out_of_range("no control with this index");
        return found->second;
    }

    bool contains(int index) const { return controls_.count(index) != 0; }

  private:
    std::map<int, Control*> controls_;
};

} // namespace platform

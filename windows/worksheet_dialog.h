// The dialog "أوراق التمارين": a teacher's settings for a worksheet (the
// kinds and how many of each, the kinds of answer, special cases and their
// share, the coefficients' range, the sheet's number, the key's style) and
// "إنشاء", which asks once where to save and writes the questions and the
// key (windows/worksheet_files.h). The main menu creates it when its button
// is pressed, never before, and runs it through platform::RunModal.
//
// Its boxes are read as a solver window reads its boxes (١٢٣ too); a value
// out of its range is refused on "إنشاء" with the reason, and nothing is
// asked or written.
#pragma once

#include "solvers/worksheet.h"

#include <QDialog>

#include <array>
#include <variant>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace windows
{

struct WorksheetRequest {
    solvers::WorksheetSettings settings;
    bool workedKey = false;
};

class WorksheetDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit WorksheetDialog(QWidget* parent);

    // The settings the boxes hold, or the first one out of its range.
    std::variant<WorksheetRequest, solvers::WorksheetProblem> request() const;

    // "إنشاء": checks, makes the exercises, asks where, writes both files;
    // says why when any of it fails. True when both files were saved.
    bool create();

    std::array<QCheckBox*, 4> kinds{};
    std::array<QLineEdit*, 4> counts{};
    std::array<QCheckBox*, 4> answers{};
    std::array<QCheckBox*, 4> specials{};
    QLineEdit* share = nullptr;
    QLineEdit* lowest = nullptr;
    QLineEdit* highest = nullptr;
    QLineEdit* number = nullptr;
    QRadioButton* keyAnswers = nullptr;
    QRadioButton* keyWorked = nullptr;
    QPushButton* createButton = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace windows

// A worksheet's two PDFs, the questions and the key, from the exercises
// solvers/worksheet.h makes: the dialog "أوراق التمارين" and the command
// line `talmraz worksheet` both write them through here.
#pragma once

#include "solvers/worksheet.h"
#include "typeset/sheet.h"
#include "working/notation.h"

#include <QString>

#include <cstdint>
#include <map>

namespace windows
{

struct SheetSet {
    typeset::Sheet questions;
    typeset::Sheet key;
};

// The key gives each exercise's answers, or with `worked` its full worked
// solution by the method `methods` names for its kind (DefaultMethod where
// none is named). Their letters are written in `letters`.
SheetSet SheetsOf(const std::vector<solvers::Exercise>& exercises, std::uint32_t number,
                  bool worked, const std::map<solvers::EquationKind, solvers::Method>& methods = {},
                  working::Notation::Letters letters = working::Notation::Letters::Arabic);

// The paper's look: the worked solution's font, black on white, its
// numbers written in `numbers`, its mathematics left to right where asked.
typeset::WorkingStyle PaperStyle(const working::NumberStyle& numbers = {},
                                 bool mathLeftToRight = false);

// Both PDFs are made before either file is written; each file is written
// through platform::WriteFile. On failure `error` says why, and which file
// was saved.
bool WriteSheets(const SheetSet& sheets, const QString& questionsPath, const QString& keyPath,
                 QString* error, const working::NumberStyle& numbers = {},
                 bool mathLeftToRight = false);

// The names of one save: "ورقة-7-أسئلة.pdf" and "ورقة-7-حل.pdf" from the
// name typed, whichever of the two endings it already has.
inline const QString kQuestionsEnding = QStringLiteral("-أسئلة");
inline const QString kKeyEnding = QStringLiteral("-حل");

} // namespace windows

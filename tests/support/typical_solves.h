// One typical, solvable equation per solver window, for the measurements
// that open, solve in and close the windows many times: no message box
// opens for any of them.
#pragma once

#include "platform/windows.h"

#include <functional>
#include <utility>
#include <vector>

namespace testing
{

struct TypicalSolve {
    const char* name;
    // As the menu opens it, but modeless for every window, so the caller
    // keeps control; frm1's modality only changes who waits for it.
    std::function<platform::Window*()> open;
    // A second window of the same kind beside the open one, shown.
    std::function<platform::Window*()> create;
    std::function<void(platform::Window*)> solve;           // Command1_Click
    std::function<void(platform::Window*)> showSteps;       // Command4_Click
    std::vector<std::pair<const char*, const char*>> typed; // box name, text
    std::vector<const char*> results;                       // boxes the solve writes
};

const std::vector<TypicalSolve>& TypicalSolves();

// Solvable equations that ask more of the exact arithmetic: 15 significant
// digits in every box, irrational roots, and exponents far beyond the range
// of a double.
const std::vector<TypicalSolve>& DemandingSolves();

// The longest texts a box takes as numbers: 32 766 characters in every box
// (a full box, 32 767, may be a cut paste and is refused), each a different
// decimal of tens of thousands of digits. What they cost is what a student
// who pastes the most a box holds waits.
const std::vector<TypicalSolve>& LongestSolves();

} // namespace testing

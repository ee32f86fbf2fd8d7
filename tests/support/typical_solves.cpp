#include "tests/support/typical_solves.h"

#include "solvers/eq_v1_d1.h"
#include "solvers/eq_v1_d2.h"
#include "solvers/eq_v2_d1.h"
#include "solvers/frm1.h"

namespace testing
{

namespace
{

template <class W>
TypicalSolve typical(const char* name, std::vector<std::pair<const char*, const char*>> typed,
                     std::vector<const char*> results)
{
    return {name,
            [] { return platform::OpenWindow<W>(platform::Show::Modeless); },
            [] {
                auto* w = new W;
                w->show();
                return w;
            },
            [](platform::Window* w) { static_cast<W*>(w)->Command1_Click(); },
            std::move(typed),
            std::move(results)};
}

} // namespace

const std::vector<TypicalSolve>& TypicalSolves()
{
    // clang-format off
    static const std::vector<TypicalSolve> table = {
        typical<solvers::Eq_V1_D1>("Eq_V1_D1", {{"Text1", "3"}, {"Text2", "-7.5"}}, {"Text3"}),
        typical<solvers::Eq_V2_D1>("Eq_V2_D1",
            {{"Text1", "2"}, {"Text2", "3"}, {"Text5", "8"},
             {"Text3", "1"}, {"Text4", "-1.5"}, {"Text6", "-1"}},
            {"Text7", "Text8"}),
        typical<solvers::Eq_V1_D2>("Eq_V1_D2", {{"Text1", "1"}, {"Text2", "-5"}, {"Text3", "6"}},
            {"Text4", "Text5"}),
        // x + y + z = 6, 2x - y + z = 3, x + 2y - z = 2: (1, 2, 3).
        typical<solvers::frm1>("frm1",
            {{"Text1_1", "1"}, {"Text1_2", "1"}, {"Text1_3", "1"}, {"b_1", "6"},
             {"Text1_5", "2"}, {"Text1_6", "-1"}, {"Text1_7", "1"}, {"b_2", "3"},
             {"Text1_9", "1"}, {"Text1_10", "2"}, {"Text1_11", "-1"}, {"b_3", "2"}},
            {"ans_1", "ans_2", "ans_3"}),
    };
    // clang-format on
    return table;
}

} // namespace testing

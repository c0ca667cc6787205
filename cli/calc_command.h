// zentu-cli calc: the calculation window's run without a window, through its
// own procedures (calc/driver.h): picks A and B as a click on a path box and
// then on a file does, and runs Command1_Click, which writes C ("Cal#.dat"
// in A's folder, or -o).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kCalcUsage;

}  // namespace cli

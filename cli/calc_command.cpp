/*
 * Runs the calculation window's procedures from the command line. RunCalc parses the arguments
 * into a Controls and a RunOptions, then plays the window's clicks in order: A's box and its file,
 * B's the same way when given, Option1, and the run button. A CalcHost sends messages to a stream
 * and offers no browser or settings file. The window's code does each reading and the run, so the
 * checks and messages match the window's. The exit code tells written, stopped by a message, or
 * wrong usage.
 */
#include "cli/calc_command.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "calc/driver.h"
#include "cli/grid_command.h"
#include "cli/stream_reporter.h"

namespace cli {

const char* const kCalcUsage =
    "usage: zentu-cli calc OP A [B] [--a TEXT] [--b TEXT] [--digits N] [-o OUTPUT]\n"
    "\n"
    "Combines the ijz grids A and B with the numbers a and b as the run button of\n"
    "the calculation window does, and writes the result C.\n"
    "\n"
    "  OP            the operation, its index in the window's list:\n"
    "                  0  C(i,j) = a*A(i,j) + b*B(i,j)\n"
    "                  1  C(i,j) = (a*A(i,j))*B(i,j)               (b not used)\n"
    "                  2  C(i,j) = (a*A(i,j))/B(i,j), and A(i,j)*(a*100000)\n"
    "                     where B(i,j) = 0                         (b not used)\n"
    "                  3  C(i,j) = a*ln|A(i,j)+b|, and -100000*a where A(i,j)+b = 0\n"
    "                  4  C(i,j) = a*A(i,j) + b\n"
    "                  5  C(i,j) = a*A(j,i) + b                    (A square)\n"
    "                  6  C(i,j) = a*A(nx+1-i,j) + b\n"
    "                  7  C(i,j) = a*A(i,ny+1-j) + b\n"
    "                  8  C(i,j) = a*A(nx+1-i,ny+1-j) + b\n"
    "                  9  C(i,j) = a*A(ny+1-j,nx+1-i) + b          (A square)\n"
    "                 10  profiles along j: for each column i a line with ny,\n"
    "                     then ny lines \"a+(j-1)*b A(i,j)\"\n"
    "                 11  profiles along i: for each row j a line with nx,\n"
    "                     then nx lines \"a+(i-1)*b A(i,j)\"\n"
    "                (i = 1..nx, j = 1..ny, i fastest, as in the ijz file)\n"
    "  A, B          ijz grid files; B is needed by operations 0, 1 and 2 only\n"
    "                (when given to another operation it is read all the same)\n"
    "  --a TEXT      the text of the a box, taken as it stands (default \"1\")\n"
    "  --b TEXT      the text of the b box (default \"-1\"); may be empty for 1 and 2\n"
    "                (a text such as -1E+2 is a value here, not an option)\n"
    "  --digits N    significant digits of the values written (default 15;\n"
    "                17 writes every double exactly)\n"
    "  -o OUTPUT     the file written (default: \"Cal#.dat\" in A's folder)\n"
    "  --            the arguments after it are OP, A and B even when they\n"
    "                start with \"-\"\n"
    "\n"
    "A is read, then B, each with the messages of the window's reading; then the\n"
    "window's run checks apply in its order (A and B set, a set, b set, A and B of\n"
    "the same size, A square). The first message goes to standard error as\n"
    "\"TITLE: MESSAGE\" and nothing is written. C is written whole and then put in\n"
    "place of an older file.\n"
    "Exit codes: 0 written; 1 a message stopped the run (nothing written);\n"
    "2 wrong usage.\n";

namespace {

// Prints the problem, then the whole usage text, and returns kUsage.
int Usage(std::ostream& err, const std::string& problem) {
  err << "zentu-cli calc: " << problem << "\n" << kCalcUsage;
  return kUsage;
}

bool ParseWhole(const std::string& text, int& v) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must parse: "12" passes, while "", " 12", "+12", "12x" and values out of int
  // range fail.
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The window's procedures without a window: messages to the stream, no
// browser, no settings file.
class CalcHost : public calc::Host {
 public:
  // Only reporter is overridden; every other Host call keeps its default. ProgramFolder is empty,
  // so no settings file is read or written.
  explicit CalcHost(StreamReporter& report) : report_(report) {}
  core::Reporter& reporter() override { return report_; }

 private:
  StreamReporter& report_;
};

// A pick of `path` as a click on its box (`clickBox`) and then on the file in the file
// list: the folder as the list holds it (with its last "/", empty for a bare
// name) and the name in it, which join back to `path` exactly.
bool Pick(calc::Controls& c, calc::CalcState& s, core::DataState& main, calc::Host& h,
          void (*clickBox)(calc::Controls&, calc::CalcState&), const std::string& path) {
  // The box click empties that box and C's and sets the pick target, which File1_Click then needs.
  clickBox(c, s);
  // Only '/' splits: "data/in/A.dat" gives "data/in/" and "A.dat", "A.dat" gives "" and "A.dat",
  // and a path with only backslashes stays whole as the name.
  const size_t slash = path.rfind('/');
  const size_t cut = slash == std::string::npos ? 0 : slash + 1;
  // Any read status other than Ok counts as a failed pick; File1_Click has already reported it.
  return calc::File1_Click(c, s, main, h, path.substr(0, cut), path.substr(cut)) ==
         core::ReadStatus::Ok;
}

}  // namespace

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> positional;
  calc::Controls c;
  calc::RunOptions run;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    // Empty arguments, a lone "-" and everything after "--" are positional. A value after --a or
    // --b is taken as it stands, so "--b -1E+2" sets b.
    if (optionsEnded || opt.empty() || opt[0] != '-' || opt == "-") {
      positional.push_back(opt);
    } else if (opt == "--") {
      optionsEnded = true;
    } else if (opt == "--help" || opt == "-h") {
      out << kCalcUsage;
      return kOk;
    } else if (opt == "--a" || opt == "--b" || opt == "--digits" || opt == "-o") {
      // An option that comes last, with no value after it, is a usage error.
      if (i + 1 >= args.size()) return Usage(err, opt + " needs a value");
      const std::string& v = args[++i];
      if (opt == "--a") {
        c.text21 = v;
      } else if (opt == "--b") {
        c.text22 = v;
      } else if (opt == "-o") {
        run.output = v;
      } else if (!ParseWhole(v, run.digits) || run.digits < 1 || run.digits > 17) {
        return Usage(err, "--digits takes a whole number from 1 to 17");
      }
    } else {
      return Usage(err, "unknown option " + opt);
    }
  }
  if (positional.size() < 2) return Usage(err, "OP and A are needed");
  if (positional.size() > 3) return Usage(err, "more than OP, A and B");
  // OP is parsed straight into combo1, the list index the run reads.
  if (!ParseWhole(positional[0], c.combo1) || c.combo1 < 0 || c.combo1 >= calc::kOperationCount)
    return Usage(err, "OP takes a whole number from 0 to 11");
  // An empty -o would name no file, so it is refused here, before anything is read.
  if (run.output && run.output->empty()) return Usage(err, "-o needs a file name");

  StreamReporter report(err);
  CalcHost host(report);
  core::DataState main;
  calc::CalcState state;
  // A is read before B, as the usage text states; a failed read ends with kDataError without
  // reading B.
  if (!Pick(c, state, main, host, calc::Text11_Click, positional[1])) return kDataError;
  if (positional.size() == 3 && !Pick(c, state, main, host, calc::Text12_Click, positional[2]))
    return kDataError;
  // C into A's folder, as a click on Option1 sets it.
  c.option1 = true;
  c.option2 = false;
  // An output named with -o must not be A or B itself.
  if (run.output) run.inputs.assign(positional.begin() + 1, positional.end());
  // Refused and failed runs alike end with kDataError; their message has already gone to err.
  if (calc::Command1_Click(c, state, main, host, run) != calc::CalcStatus::Written)
    return kDataError;
  // text13 and main's sizes are set by the run, so a 10 by 20 result prints "written to PATH
  // (TEXT, 10 x 20)".
  out << "written to " << c.text13 << " (" << calc::kOperationTexts[c.combo1] << ", " << main.inNx
      << " x " << main.inNy << ")\n";
  return kOk;
}

}  // namespace cli

/*
 * Runs the grid command in-process through RunCommand and, for exit status and memory limits, as a
 * separate program through the shell. Written grids are checked by reading them back with
 * DataRead1 in the ijz format, by byte comparison with a golden file, and by comparing runs that
 * differ only in threads, schedule or corner order. A table pins, for each failure, the exit code,
 * the exact error lines and whether an output file appears.
 */
#include "cli/grid_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/data_read.h"
#include "tests/support/command_outcome.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::ReadFile;
using testing_support::SamplePath;
using testing_support::TempFolder;

using testing_support::Outcome;

Outcome Grid(const std::vector<std::string>& args) {
  return testing_support::RunCommand(cli::RunGrid, args);
}

// The values of an ijz file, read as the window's "ijz→ijz" format does.
core::DataState ReadGrid(const std::string& path) {
  // DataRead1 reads the file named by dataFile; any status but Ok fails the calling test with the
  // path.
  core::DataState s;
  s.dataFile = path;
  core::ReadOptions opt;
  opt.format = core::Format::Ijz;
  core::RecordingReporter r;
  EXPECT_EQ(core::DataRead1(opt, s, r), core::ReadStatus::Ok) << path;
  return s;
}

std::string Line(core::Msg m) { return core::MessageLine(m) + "\n"; }

TEST(GridCommand, ConvertsTheSampleBesideTheInput) {
  TempFolder folder;
  const std::string input = folder.Write("g01.dat", ReadFile(SamplePath("g01.dat")));
  // With no -o the output goes beside the input as g01#.dat, and its path is printed.
  const Outcome r = Grid({input});
  EXPECT_EQ(r.code, cli::kOk) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string output = folder.path() + "/g01#.dat";
  EXPECT_NE(r.out.find(output), std::string::npos) << r.out;
  const core::DataState g = ReadGrid(output);
  EXPECT_EQ(g.inNx, 10);  // sqrt(400) / 2
  EXPECT_EQ(g.inNy, 10);
  // The sample's hill and valley lie between 0 and 70.
  for (int32_t k = 1; k <= g.nData; ++k) {
    // Grid values are indexed from 1 to nData.
    EXPECT_GT(g.zData[k], 0);
    EXPECT_LT(g.zData[k], 70);
  }
}

// The sample's grid at 17 digits, every value exact, pinned: a change in the
// results must be deliberate (regenerate with the command in
// tests/fixtures/README.md and say why).
TEST(GridCommand, SampleGridIsTheGoldenFileByteForByte) {
  TempFolder folder;
  const std::string out = folder.path() + "/g01#.dat";
  // The sample is read in place; only the output goes to the temporary folder.
  ASSERT_EQ(Grid({SamplePath("g01.dat"), "--digits", "17", "-o", out}).code, cli::kOk);
  EXPECT_EQ(ReadFile(out), ReadFile(testing_support::FixturePath("g01#.dat")));
}

TEST(GridCommand, WrittenGridReadsBackAndRegridsAsIjz) {
  TempFolder folder;
  const std::string first = folder.path() + "/a.dat";
  // A 12 x 8 grid over all the data at full precision, which is then fed back in as ijz input.
  ASSERT_EQ(Grid({SamplePath("g01.dat"), "--nx", "12", "--ny", "8", "--region", "all", "--digits",
                  "17", "-o", first})
                .code,
            cli::kOk);
  const core::DataState g = ReadGrid(first);
  EXPECT_EQ(g.inNx, 12);
  EXPECT_EQ(g.inNy, 8);
  // The ijz file converted with its default: 6 x 4 nodes over lattice
  // positions 3.75..9.25 x 2.75..6.25 -> boxes "4", "3", "9", "6".
  const std::string second = folder.path() + "/b.dat";
  const Outcome r = Grid({first, "--format", "ijz", "-o", second});
  EXPECT_EQ(r.code, cli::kOk) << r.err;
  const core::DataState h = ReadGrid(second);
  EXPECT_EQ(h.inNx, 6);
  EXPECT_EQ(h.inNy, 4);
  EXPECT_NE(r.out.find("region 4..9 x 3..6"), std::string::npos) << r.out;
}

TEST(GridCommand, MessagesAndExitCodes) {
  TempFolder folder;
  const std::string count2 = folder.Write("count2.dat", "2\r\n1 2 3\r\n4 5 6\r\n");
  // Each file trips one read check: count2.dat gives DataCountInvalid, cut.dat DataInvalid and
  // empty.xyz NoData.
  const std::string cut = folder.Write("cut.dat", "5\r\n1 2 3\r\n4 5 6\r\n7 8 9\r\n");
  const std::string empty = folder.Write("empty.xyz", "1 2\r\n");
  // The sample's triples as an xyz file, with a field that is not a number on line 401.
  const std::string sampleText = ReadFile(SamplePath("g01.dat"));
  const std::string stopped =
      folder.Write("stopped.xyz", sampleText.substr(sampleText.find('\n') + 1) + "5,5,-\r\n");
  const std::string sample = SamplePath("g01.dat");
  const std::string out = folder.path() + "/out.dat";
  // kUsage marks bad options, kDataError unreadable or unwritable files, and kWarning a replaced
  // value with the grid still written; an nx of 0 or an empty ny silently take the defaults, and
  // /dev/null is accepted as output while never making out exist.
  const struct {
    std::vector<std::string> args;
    int code;
    std::string err;
    bool written;
  } cases[] = {
      {{count2, "-o", out}, cli::kDataError, Line(core::Msg::DataCountInvalid), false},
      {{cut, "-o", out}, cli::kDataError, Line(core::Msg::DataInvalid), false},
      {{empty, "--format", "xyz", "-o", out}, cli::kDataError, Line(core::Msg::NoData), false},
      {{stopped, "--format", "xyz", "-o", out},
       cli::kWarning,
       core::MessageLine(core::Msg::XyzReadStopped, {"401", "400"}) + "\n",
       true},
      {{folder.path() + "/none.dat", "-o", out},
       cli::kDataError,
       Line(core::Msg::FileCannotOpen),
       false},
      {{sample, "--region", "10,0,10,50", "-o", out},
       cli::kUsage,
       Line(core::Msg::RegionZeroSize),
       false},
      {{sample, "--region", "a,0,10,50", "-o", out},
       cli::kUsage,
       Line(core::Msg::RegionNotNumber),
       false},
      {{sample, "--nx", "ten", "-o", out}, cli::kUsage, Line(core::Msg::NxNotNumber), false},
      {{sample, "--nx", "10000", "--ny", "10000", "-o", out},
       cli::kUsage,
       Line(core::Msg::TooManyNodes),
       false},
      {{sample, "--axis", "0,100,0,x", "-o", out},
       cli::kDataError,
       Line(core::Msg::DataInvalid),
       false},
      {{sample, "--nx", "-3", "--ny", "1", "-o", out},
       cli::kWarning,
       Line(core::Msg::NxInvalid) + Line(core::Msg::NyInvalid),
       true},
      {{sample, "--region", "500,500,600,600", "-o", out},
       cli::kWarning,
       Line(core::Msg::RegionInvalid),
       true},
      {{sample, "--nx", "0", "--ny", "", "-o", out}, cli::kOk, "", true},
      {{sample, "-o", folder.path() + "/no/such/folder.dat"},
       cli::kDataError,
       Line(core::Msg::GridWriteFailed),
       false},
      {{"/dev/zero", "-o", out}, cli::kDataError, Line(core::Msg::FileNotAFile), false},
      {{folder.path(), "-o", out}, cli::kDataError, Line(core::Msg::FileNotAFile), false},
      {{sample, "-o", "/dev/null"}, cli::kOk, "", false},
      {{sample, "-o", "/dev/full"}, cli::kDataError, Line(core::Msg::GridWriteFailed), false},
      {{sample, "-o", folder.path()}, cli::kUsage, Line(core::Msg::OutputNotAFile), false},
  };
  for (const auto& c : cases) {
    // out is removed before each case so written reflects that case alone.
    std::filesystem::remove(out);
    const Outcome r = Grid(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.args[1] << "\n" << r.err;
    EXPECT_EQ(r.err, c.err) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(std::filesystem::exists(out), c.written) << c.args[0] << " " << c.args[1];
  }
  // The message text is pinned in full, its category prefix included.
  EXPECT_EQ(core::MessageLine(core::Msg::NxInvalid),
            "Data Error: ｎxが不正です。ｎx＝２として処理を継続します。");
}

// A grid written is always readable: values near the largest double, whose
// mean overflowed and whose 15-digit text overflowed, and values below the
// smallest double, which read as 0.
TEST(GridCommand, ExtremeValuesGiveAGridThatReadsBack) {
  TempFolder folder;
  const std::string input =
      folder.Write("big.dat",
                   "6\r\n0 0 1.7976931348623157E+308\r\n10 0 1.7976931348623157E+308\r\n"
                   "0 10 1.7976931348623157E+308\r\n10 10 -1.7976931348623157E+308\r\n"
                   "5 5 1E-400\r\n5 6 1.79769313486231E+308\r\n");
  // At 15, 17 and 1 digits the output must hold 35 = 7 x 5 finite values and no "inf"; warnings
  // are allowed, data errors are not.
  for (const char* digits : {"15", "17", "1"}) {
    const std::string out = folder.path() + "/g.dat";
    const Outcome r =
        Grid({input, "--region", "all", "--nx", "7", "--ny", "5", "--digits", digits, "-o", out});
    ASSERT_NE(r.code, cli::kDataError) << r.err;
    const core::DataState g = ReadGrid(out);
    ASSERT_EQ(g.nData, 35) << digits;
    for (int32_t k = 1; k <= g.nData; ++k)
      EXPECT_TRUE(std::isfinite(g.zData[k])) << digits << " " << k;
    EXPECT_EQ(ReadFile(out).find("inf"), std::string::npos);
  }
}

TEST(GridCommand, TheInputIsNeverItsOwnOutput) {
  TempFolder folder;
  const std::string text = ReadFile(SamplePath("g01.dat"));
  const std::string input = folder.Write("g01.dat", text);
  // The outputs name the input directly, through a "." segment and through a symlink; each is
  // refused and the input is left as it was.
  std::filesystem::create_symlink(input, folder.path() + "/link.dat");
  for (const std::string& out :
       {input, folder.path() + "/./g01.dat", folder.path() + "/link.dat"}) {
    const Outcome r = Grid({input, "-o", out});
    EXPECT_EQ(r.code, cli::kUsage) << out;
    EXPECT_EQ(r.err, Line(core::Msg::OutputIsInput)) << out;
  }
  EXPECT_EQ(ReadFile(input), text);
  EXPECT_EQ(
      core::MessageLine(core::Msg::OutputIsInput),
      "File Error: 出力先が入力ファイルと同じです。出力先を変更して下さい。処理を中断します。");
}

TEST(GridCommand, CountTextsBehaveAsTypedIntoTheBoxes) {
  TempFolder folder;
  // Counts are read as a box would read them: 2.5 gives 2 and 3.5 gives 4, 0 or empty gives the
  // sample's default of 10, and -3 warns and uses 2.
  const struct {
    const char* nx;
    int32_t nodes;
    int code;
  } cases[] = {{"2.5", 2, cli::kOk},
               {"3.5", 4, cli::kOk},
               {"0", 10, cli::kOk},
               {"", 10, cli::kOk},
               {"-3", 2, cli::kWarning}};
  for (const auto& c : cases) {
    const std::string out = folder.path() + "/n.dat";
    EXPECT_EQ(Grid({SamplePath("g01.dat"), "--nx", c.nx, "-o", out}).code, c.code) << c.nx;
    EXPECT_EQ(ReadGrid(out).inNx, c.nodes) << c.nx;
  }
}

TEST(GridCommand, ReversedRegionGivesTheSameGrid) {
  TempFolder folder;
  const std::string a = folder.path() + "/a.dat", b = folder.path() + "/b.dat";
  ASSERT_EQ(Grid({SamplePath("g01.dat"), "--region", "20,30,80,70", "-o", a}).code, cli::kOk);
  // Corners in either order describe the same rectangle, so the output bytes must match.
  ASSERT_EQ(Grid({SamplePath("g01.dat"), "--region", "80,70,20,30", "-o", b}).code, cli::kOk);
  EXPECT_EQ(ReadFile(a), ReadFile(b));
}

TEST(GridCommand, UsageErrors) {
  // No input, an unknown format, a region of three numbers, an unknown option, a second file, 40
  // digits and an option without its value all give the usage text.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--format", "abc", "x.dat"},
                                             {"x.dat", "--region", "1,2,3"},
                                             {"x.dat", "--bogus"},
                                             {"x.dat", "y.dat"},
                                             {"x.dat", "--digits", "40"},
                                             {"x.dat", "--nx"}}) {
    const Outcome r = Grid(args);
    EXPECT_EQ(r.code, cli::kUsage) << (args.empty() ? "" : args.back());
    EXPECT_NE(r.err.find("usage: zentu-cli grid"), std::string::npos);
  }
  const Outcome help = Grid({"--help"});
  EXPECT_EQ(help.code, cli::kOk);
  for (const char* word :
       {"--format", "--nx", "--ny", "--region", "--axis", "--digits", "-o", "Exit codes"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

TEST(GridCommand, ProgramExitCodeReachesTheShell) {
  TempFolder folder;
  // ZENTU_CLI names the built program; its output is discarded and only the exit status is
  // checked.
  const std::string cmd = std::string(ZENTU_CLI) + " grid " + SamplePath("g01.dat") +
                          " --nx 1 -o " + folder.path() + "/x.dat 2>/dev/null >/dev/null";
  const int status = std::system(cmd.c_str());
  // The system() status is decoded with WIFEXITED and WEXITSTATUS; a count of 1 is replaced with a
  // warning, as --ny 1 is in the table above.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), cli::kWarning);
}

// Under a 200 MB address-space limit most of 64 threads (8 MB of stack
// each) cannot start: the work goes on with those that did.
TEST(GridCommand, ThreadsThatCannotStartLeaveTheSameGrid) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit under the limit";
#else
  TempFolder folder;
  // Each run goes through /bin/sh so the limit prefix applies to that command alone; error output
  // goes to err.txt and is shown on failure.
  auto run = [&](const std::string& threads, const std::string& out, const std::string& limit) {
    const std::string cmd = limit + std::string(ZENTU_CLI) + " grid " + SamplePath("g01.dat") +
                            " --digits 17 --threads " + threads + " -o " + folder.path() + "/" +
                            out + " >/dev/null 2>" + folder.path() + "/err.txt";
    const int status = std::system(("/bin/sh -c '" + cmd + "'").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == cli::kOk)
        << threads << ": " << status << " " << ReadFile(folder.path() + "/err.txt");
  };
  run("1", "one.dat", "");
  // ulimit -v counts kilobytes, so 200000 is about 200 MB for the 64-thread run.
  run("64", "many.dat", "ulimit -v 200000; ");
  // The limited run must match the single-thread run, which in turn must match the golden file.
  EXPECT_EQ(ReadFile(folder.path() + "/many.dat"), ReadFile(folder.path() + "/one.dat"));
  EXPECT_EQ(ReadFile(folder.path() + "/one.dat"),
            ReadFile(testing_support::FixturePath("g01#.dat")));
#endif
}

}  // namespace

namespace {

TEST(GridCommand, SameBytesForAnyThreadCountAndSchedule) {
  TempFolder folder;
  const std::string reference = folder.path() + "/ref.dat";
  const std::vector<std::string> base = {SamplePath("g01.dat"),
                                         "--region",
                                         "50,50,130,120",
                                         "--nx",
                                         "15",
                                         "--ny",
                                         "11",
                                         "--digits",
                                         "17"};
  auto with = [&](std::vector<std::string> extra, const std::string& out) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("-o");
    args.push_back(out);
    return Grid(args);
  };
  // The region lies half beside the data: some nodes need many rings.
  const Outcome ref = with({"--schedule", "literal"}, reference);
  ASSERT_EQ(ref.code, cli::kOk) << ref.err;
  for (const char* threads : {"1", "2", "5"}) {
    const std::string out = folder.path() + "/t" + threads + ".dat";
    ASSERT_EQ(with({"--threads", threads}, out).code, cli::kOk) << threads;
    EXPECT_EQ(ReadFile(out), ReadFile(reference)) << threads;
  }
  // An unknown schedule name and a thread count with trailing text are usage errors.
  EXPECT_EQ(with({"--schedule", "fastest"}, folder.path() + "/x.dat").code, cli::kUsage);
  EXPECT_EQ(with({"--threads", "0x"}, folder.path() + "/x.dat").code, cli::kUsage);
}

}  // namespace

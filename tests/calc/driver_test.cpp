// The calculation window's procedures without a window: the load and its
// settings file, picking A and B, the run with its checks, busy caption and
// outputs, the pattern box and "<=>".
#include "calc/driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/grid_file.h"
#include "core/text_file.h"
#include "tests/calc/fake_host.h"
#include "tests/support/fixtures.h"

namespace {

using core::Msg;
using testing_support::FakeCalcHost;
using testing_support::ReadFile;
using testing_support::TempFolder;

struct Window {
  TempFolder home;  // the program folder
  TempFolder data;  // where A and B lie
  TempFolder other;
  core::DataState main;
  calc::Controls c;
  calc::CalcState s;
  FakeCalcHost host;

  Window() {
    data.Write("a.dat", "3 2\r\n11 12 13\r\n21 22 23\r\n");
    data.Write("sq.dat", "2 2\r\n1 2 3 4\r\n");
    other.Write("b.dat", "3 2\r\n1 2 0 4 -5 0.5\r\n");
    main.xData.assign(401, 0.0);  // the main window holds 400 points
    main.nData = 400;
    host.home = home.path();
  }
  void Load() { calc::Form2_Load(c, s, host); }
  // Picks a file as A (11) or B (12): a click on the box, then on the file.
  std::optional<core::ReadStatus> Pick(int box, const std::string& folder, const char* file) {
    (box == 11 ? calc::Text11_Click : calc::Text12_Click)(c, s);
    return calc::File1_Click(c, s, main, host, folder, file);
  }
  calc::CalcStatus Run() { return calc::Command1_Click(c, s, main, host); }
};

TEST(Form2Load, DefaultsThenTheBrowserAtHomeThenTheSettingsFile) {
  Window t;
  t.c.text11 = "x";
  t.c.option2 = true;
  t.c.combo1 = 9;
  t.c.pathShowsEnd = true;
  t.s.grids.gridA = {1, 2, 3};
  t.s.pickTarget = 12;
  t.Load();
  EXPECT_EQ(t.c.text11, "");
  EXPECT_EQ(t.c.text21, "1");
  EXPECT_EQ(t.c.text22, "-1");
  EXPECT_EQ(t.c.text1, "*.dat");
  EXPECT_EQ(t.c.combo1, 0);
  EXPECT_FALSE(t.c.option1 || t.c.option2);
  EXPECT_FALSE(t.c.pathShowsEnd);
  EXPECT_EQ(t.c.command6, "◆");
  EXPECT_EQ(t.s.pickTarget, 0);
  EXPECT_EQ(t.s.grids.gridA.size(), 3u);  // the grids outlive the unloading
  EXPECT_TRUE(t.s.loaded);
  EXPECT_EQ(t.host.browser, (std::vector<std::string>{"pattern *.dat", "drive " + t.home.path(),
                                                      "folder " + t.home.path()}));

  // The four lines, each step on its own: a folder that cannot be shown
  // leaves the list where it was, a refused pattern gives "*.dat".
  const struct {
    std::string bytes;
    std::string folder, pattern;
    int operation;
  } cases[] = {
      {"/\r\n" + t.data.path() + "\r\nline*.dat\r\n7\r\n", t.data.path(), "line*.dat", 7},
      {"/\r\n" + t.other.path() + "\r\n", t.other.path(), "*.dat", 0},  // two lines only
      {"/\r\n" + t.data.path() + "/none\r\n[x.dat\r\n 3 \r\n", t.home.path(), "*.dat", 3},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(core::WriteFileReplacing(t.home.path() + "/Zentu2.pth", c.bytes));
    t.host.browser.clear();
    t.Load();
    EXPECT_EQ(t.host.browser.at(3), "drive /") << c.bytes;
    EXPECT_EQ(t.host.folder, c.folder) << c.bytes;
    EXPECT_EQ(t.c.text1, c.pattern) << c.bytes;
    EXPECT_EQ(t.host.pattern, c.pattern) << c.bytes;
    EXPECT_EQ(t.c.combo1, c.operation) << c.bytes;
  }
}

TEST(Form2Pick, ABoxClickThenAFileClickReadsThatGrid) {
  Window t;
  t.Load();
  EXPECT_FALSE(calc::File1_Click(t.c, t.s, t.main, t.host, t.data.path(), "a.dat"));
  EXPECT_TRUE(t.c.text11.empty());  // no box clicked: nothing happens

  t.c.text13 = "C";
  calc::Text11_Click(t.c, t.s);
  EXPECT_EQ(t.s.pickTarget, 11);
  EXPECT_TRUE(t.c.option1);
  EXPECT_TRUE(t.c.text13.empty());
  EXPECT_EQ(calc::File1_Click(t.c, t.s, t.main, t.host, t.data.path(), "a.dat"),
            core::ReadStatus::Ok);
  EXPECT_EQ(t.c.text11, t.data.path() + "/a.dat");
  EXPECT_EQ(t.c.text2, "3");
  EXPECT_EQ(t.c.text3, "2");
  EXPECT_EQ(t.s.grids.gridA, (std::vector<double>{11, 12, 13, 21, 22, 23}));
  EXPECT_EQ(t.s.grids.dirA, t.data.path());
  EXPECT_EQ(t.s.pickTarget, 0);
  // Each pick needs a new click on the box.
  EXPECT_FALSE(calc::File1_Click(t.c, t.s, t.main, t.host, t.data.path(), "sq.dat"));
  EXPECT_EQ(t.s.grids.gridA.size(), 6u);

  t.c.text12 = "old";
  calc::Text12_Click(t.c, t.s);
  EXPECT_TRUE(t.c.text12.empty());
  EXPECT_TRUE(t.c.option2);
  EXPECT_FALSE(t.c.option1);
  ASSERT_EQ(t.Pick(12, t.other.path(), "b.dat"), core::ReadStatus::Ok);
  EXPECT_EQ(t.c.text4, "3");
  EXPECT_EQ(t.c.text5, "2");
  EXPECT_EQ(t.s.grids.dirB, t.other.path());
  EXPECT_TRUE(t.host.report.shown.empty());
}

TEST(Form2Pick, AReadErrorShowsTheSizesReadThenItsMessage) {
  Window t;
  t.data.Write("count2.dat", "1 2\r\n5 6\r\n");
  t.Load();
  ASSERT_EQ(t.Pick(12, t.data.path(), "sq.dat"), core::ReadStatus::Ok);
  std::string nx, ny;
  t.host.report.snapshot = [&] {
    if (!t.host.shown.empty()) nx = t.host.shown.back().text4, ny = t.host.shown.back().text5;
  };
  EXPECT_EQ(t.Pick(12, t.data.path(), "count2.dat"), core::ReadStatus::CountError);
  EXPECT_EQ(t.host.report.shown, std::vector{Msg::DataCountInvalid});
  EXPECT_EQ(nx, "1");
  EXPECT_EQ(ny, "2");
  EXPECT_EQ(t.c.text12, t.data.path() + "/count2.dat");           // the path stays
  EXPECT_EQ(t.s.grids.gridB, (std::vector<double>{1, 2, 3, 4}));  // the grid is kept
  // Size fields typed to pass the size check do not make a run read past a
  // grid: it is refused.
  ASSERT_EQ(t.Pick(11, t.data.path(), "sq.dat"), core::ReadStatus::Ok);
  t.c.text2 = "1";
  EXPECT_EQ(t.Run(), calc::CalcStatus::Refused);
  EXPECT_EQ(t.host.report.shown.back(), Msg::CalcGridUnread);
  EXPECT_EQ(t.host.report.args.back(), std::vector<std::string>{"Ａ"});
  EXPECT_FALSE(std::filesystem::exists(t.data.path() + "/Cal#.dat"));
}

TEST(Form2Run, PickingAAndBThenRunningWritesAMinusBIntoBsFolder) {
  Window t;
  t.Load();
  ASSERT_EQ(t.Pick(11, t.data.path(), "a.dat"), core::ReadStatus::Ok);
  ASSERT_EQ(t.Pick(12, t.other.path(), "b.dat"), core::ReadStatus::Ok);
  EXPECT_EQ(t.Run(), calc::CalcStatus::Written);
  EXPECT_TRUE(t.host.report.shown.empty());
  const std::string c = t.other.path() + "/Cal#.dat";
  EXPECT_EQ(ReadFile(c), core::GridFileText(3, 2, {10, 10, 13, 17, 27, 22.5}));
  EXPECT_EQ(t.c.text13, c);
  EXPECT_EQ(t.main.gridFile, c);
  EXPECT_EQ(t.main.inNx, 3);
  EXPECT_EQ(t.main.inNy, 2);
  EXPECT_EQ(t.main.nData, 6);

  // Option1 set again: C goes to A's folder.
  t.c.option1 = true;
  t.c.option2 = false;
  EXPECT_EQ(t.Run(), calc::CalcStatus::Written);
  EXPECT_EQ(t.c.text13, t.data.path() + "/Cal#.dat");
  EXPECT_TRUE(std::filesystem::exists(t.c.text13));
}

TEST(Form2Run, ChecksRefuseBeforeAnythingIsWritten) {
  Window t;
  t.Load();
  ASSERT_EQ(t.Pick(11, t.data.path(), "a.dat"), core::ReadStatus::Ok);
  EXPECT_EQ(t.Run(), calc::CalcStatus::Refused);  // operation 0 without B
  t.c.combo1 = 5;
  EXPECT_EQ(t.Run(), calc::CalcStatus::Refused);  // A is 3 x 2
  ASSERT_EQ(t.Pick(12, t.data.path(), "sq.dat"), core::ReadStatus::Ok);
  t.c.combo1 = 0;
  EXPECT_EQ(t.Run(), calc::CalcStatus::Refused);  // sizes differ
  EXPECT_EQ(t.host.report.shown,
            (std::vector{Msg::CalcABNotSet, Msg::CalcNotSquare, Msg::CalcSizeMismatch}));
  EXPECT_TRUE(t.host.busyChanges.empty());
  EXPECT_FALSE(std::filesystem::exists(t.data.path() + "/Cal#.dat"));
  EXPECT_FALSE(std::filesystem::exists(t.home.path() + "/Zentu2.pth"));
}

TEST(Form2Run, ARunShowsItsBusyCaptionAndWritesTheSettingsFirst) {
  Window t;
  t.Load();
  ASSERT_EQ(t.Pick(11, t.data.path(), "a.dat"), core::ReadStatus::Ok);
  t.c.combo1 = 4;
  t.c.text1 = "line*.dat";
  t.c.text21 = "x";  // refused inside the run
  t.c.drive = "/";
  t.c.folder = t.data.path();
  std::string caption;
  std::vector<bool> busy;
  bool settingsThere = false;
  t.host.report.snapshot = [&] {
    if (!t.host.shown.empty()) caption = t.host.shown.back().command1;
    busy = t.host.busyChanges;
    settingsThere = std::filesystem::exists(t.home.path() + "/Zentu2.pth");
  };
  EXPECT_EQ(t.Run(), calc::CalcStatus::Refused);
  EXPECT_EQ(t.host.report.shown, std::vector{Msg::CalcANotSet});
  EXPECT_EQ(caption, "演算中");
  EXPECT_EQ(busy, std::vector<bool>{true});
  EXPECT_TRUE(settingsThere);
  EXPECT_EQ(t.c.command1, "演算");
  EXPECT_EQ(t.host.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_FALSE(std::filesystem::exists(t.data.path() + "/Cal#.dat"));
  EXPECT_EQ(ReadFile(t.home.path() + "/Zentu2.pth"),
            "/\r\n" + t.data.path() + "\r\nline*.dat\r\n4\r\n");

  // While a run is under way another does nothing; a settings file that
  // cannot be written does not stop a run.
  t.c.text21 = "1";
  t.c.command1 = "演算中";
  EXPECT_EQ(t.Run(), calc::CalcStatus::Refused);
  EXPECT_FALSE(std::filesystem::exists(t.data.path() + "/Cal#.dat"));
  t.c.command1 = "演算";
  t.host.home = t.home.path() + "/missing";
  EXPECT_EQ(t.Run(), calc::CalcStatus::Written);
  EXPECT_EQ(t.host.report.shown.size(), 1u);
}

TEST(Form2Controls, PathDisplayToggleAndRefusedPattern) {
  calc::Controls c;
  calc::Command15_Click(c);
  EXPECT_TRUE(c.pathShowsEnd);
  calc::Command15_Click(c);
  EXPECT_FALSE(c.pathShowsEnd);

  FakeCalcHost host;
  c.text1 = "[x.dat";
  calc::Text1_Change(c, host, false);  // still typing: the box keeps it
  EXPECT_EQ(c.text1, "[x.dat");
  EXPECT_EQ(host.pattern, "*.dat");
  calc::Text1_Change(c, host);  // finished
  EXPECT_EQ(c.text1, "*.dat");
  EXPECT_EQ(host.pattern, "*.dat");
  c.text1 = "line*.dat";
  calc::Text1_Change(c, host);
  EXPECT_EQ(host.pattern, "line*.dat");
}

}  // namespace

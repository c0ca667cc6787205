/*
 * Tests DataWrite, which saves DataState's node lattice to gridFile as text. The output is the
 * counts gridNx and gridNy, then one value per line with x fastest, each line ending in CR LF.
 * TwoByTwo builds the lattice each test writes. The tests check the exact bytes at default and
 * 17-digit precision, that an Ijz read through DataRead1 returns the same values, and that a
 * failed write keeps the old file and leaves no stray file.
 */
#include "core/grid_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_read.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;

// Node(i, j) is 1-based with i the column; 1/3 needs every digit, and 1.5e-5 is printed with an
// exponent.
core::DataState TwoByTwo(const std::string& gridFile) {
  core::DataState s;
  s.gridFile = gridFile;
  s.gridNx = 2;
  s.gridNy = 2;
  s.nodes.Allocate(2, 2);
  s.nodes.Node(1, 1).value = 1.5;
  s.nodes.Node(2, 1).value = -2;
  s.nodes.Node(1, 2).value = 1.0 / 3;
  s.nodes.Node(2, 2).value = 1.5e-5;
  return s;
}

TEST(DataWrite, WritesCountsThenValuesXFastest) {
  TempFolder folder;
  const core::DataState s = TwoByTwo(folder.path() + "/g01#.dat");
  ASSERT_TRUE(core::DataWrite(s));
  // The default gives 15 significant digits, so 1/3 is rounded; 1.5e-5 appears as 1.5E-05.
  EXPECT_EQ(ReadFile(s.gridFile), "2 2\r\n1.5\r\n-2\r\n0.333333333333333\r\n1.5E-05\r\n");
  ASSERT_TRUE(core::DataWrite(s, 17));
  // Seventeen significant digits are enough for any double to read back unchanged.
  EXPECT_EQ(ReadFile(s.gridFile), "2 2\r\n1.5\r\n-2\r\n0.33333333333333331\r\n1.5E-05\r\n");
  // Nothing else is left in the folder (the temporary file is renamed).
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(DataWrite, ReadsBackAsTheSameLattice) {
  TempFolder folder;
  const core::DataState s = TwoByTwo(folder.path() + "/out#.dat");
  ASSERT_TRUE(core::DataWrite(s, 17));
  core::DataState back;
  back.dataFile = s.gridFile;
  core::ReadOptions opt;
  opt.format = core::Format::Ijz;
  core::RecordingReporter r;
  ASSERT_EQ(core::DataRead1(opt, back, r), core::ReadStatus::Ok);
  EXPECT_EQ(back.inNx, 2);
  EXPECT_EQ(back.inNy, 2);
  EXPECT_EQ(back.zData, (core::LargeVector<double>{0, 1.5, -2, 1.0 / 3, 1.5e-5}));
}

TEST(DataWrite, FailedWriteKeepsTheOldFile) {
  TempFolder folder;
  core::DataState s = TwoByTwo(folder.path() + "/missing_folder/g#.dat");
  // A target inside a folder that does not exist cannot be written.
  EXPECT_FALSE(core::DataWrite(s));
  // A target that cannot be replaced (a folder of that name) keeps what it was.
  const std::string old = folder.Write("old#.dat", "old contents");
  std::filesystem::create_directory(folder.path() + "/busy#.dat");
  std::filesystem::create_directory(folder.path() + "/busy#.dat/inside");
  s.gridFile = folder.path() + "/busy#.dat";
  EXPECT_FALSE(core::DataWrite(s));
  EXPECT_TRUE(std::filesystem::is_directory(s.gridFile));
  EXPECT_EQ(ReadFile(old), "old contents");
  // Only old#.dat and the busy#.dat folder remain, so no temporary file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            2);
}

}  // namespace

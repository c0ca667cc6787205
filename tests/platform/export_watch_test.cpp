#include "platform/export_watch.h"

#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/metafile_clip.h"
#include "platform/printed_page.h"
#include "tests/support/fixtures.h"

namespace platform {
namespace {

// 30000 points on a diagonal, z rising along it: enough for the printed
// page to take its points as a picture.
core::DataState Diagonal() {
  core::DataState d;
  d.nData = 30000;
  d.xData.assign(d.nData + 1, 0);
  d.yData.assign(d.nData + 1, 0);
  d.zData.assign(d.nData + 1, 0);
  for (int32_t i = 1; i <= d.nData; ++i) d.xData[i] = d.yData[i] = d.zData[i] = i;
  d.xMin = d.yMin = d.zMin = d.zBottom = 1;
  d.xMax = d.yMax = d.zMax = d.zTop = d.nData;
  return d;
}

// Esc during an export: the metafile recording and the print stop with
// nothing made; left alone they finish, with every point counted.
TEST(ExportWatch, AStopRequestEndsTheMetafileAndThePrintAndProgressCountsThePoints) {
  const render::ScreenMetrics screen{15, 15};
  const core::DataState d = Diagonal();
  const render::PlotControls c;
  testing_support::TempFolder folder;
  auto print = [&](gridding::MshWatch& watch) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, folder.path() + "/page.pdf", 300);
    return PrintPage(printer, screen, d, core::LineSet{}, c, nullptr, &watch);
  };
  gridding::MshWatch stopped;
  stopped.stop = true;
  EXPECT_THROW(MetafileClipOf(screen, d, core::LineSet{}, c, &stopped), ExportStopped);
  EXPECT_EQ(print(stopped), PrintStatus::Stopped);

  gridding::MshWatch metafile, printed;
  const MetafileClip clip = MetafileClipOf(screen, d, core::LineSet{}, c, &metafile);
  EXPECT_GT(clip.wmf.size(), static_cast<size_t>(d.nData) * 80);
  EXPECT_GE(metafile.rowsDone.load(), d.nData - 1024);
  EXPECT_EQ(print(printed), PrintStatus::Printed);
  EXPECT_GE(printed.rowsDone.load(), d.nData - 1024);
  // The SVG and the picture are drawn from the copy the clip keeps.
  ASSERT_NE(clip.plot, nullptr);
  EXPECT_EQ(clip.plot->data.nData, d.nData);
  const QImage picture = MetafilePicture(*clip.plot);
  EXPECT_EQ(picture.size(), QSize(624, 548));
  EXPECT_NE(picture.pixelColor(312, 274), QColor(Qt::white));  // a point mid-frame
}

}  // namespace
}  // namespace platform

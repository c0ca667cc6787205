// The screen picture and the printed page on Qt: pixels where the page puts
// them, the invert-mode frame, font sizes, and the PDF of a print.
#include "platform/screen_page.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <filesystem>

#include "core/data_read.h"
#include "platform/plot_fonts.h"
#include "platform/printed_page.h"
#include "render/colour_scale.h"
#include "render/plot.h"
#include "tests/support/fixtures.h"

namespace platform {
namespace {

const render::ScreenMetrics kScreen{15, 15};

// Reads the page pixel at a point given in millimetres, turning each axis into pixels with the
// layout's pixels per mm; the 1 << 20 limit is far above the 794 × 1123 page, so no coordinate
// here is clamped.
render::Rgb PixelAt(const QImage& image, double xMm, double yMm, const render::PageLayout& page) {
  const QColor c = image.pixelColor(render::DeviceCoord(xMm, page.pxPerMmX, 1 << 20),
                                    render::DeviceCoord(yMm, page.pxPerMmY, 1 << 20));
  return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
          static_cast<uint8_t>(c.blue())};
}

// One point at (5, 5) with x and y reaching 10 and the scale top at 1, so the point lands at the
// frame's centre and z picks its colour; z 1 is the top of the scale, z 0.5 its middle.
core::DataState OnePoint(double z) {
  core::DataState d;
  d.nData = 1;
  d.xData = {0, 5};
  d.yData = {0, 5};
  d.zData = {0, z};
  d.xMax = d.yMax = 10;
  d.zTop = d.zMax = 1;
  return d;
}

// 56.69291 / 15 is about 3.78 pixels per mm (96 dpi): 210 mm gives 794 pixels and 297 mm gives
// 1123. The window part for size A covers 166 × 145 mm, that is 627 × 548 pixels.
TEST(ScreenPage, A4AtScreenResolutionCroppedToTheWindow) {
  ScreenPage page(kScreen);
  EXPECT_EQ(page.image().width(), 794);
  EXPECT_EQ(page.image().height(), 1123);
  const render::PageLayout a = render::Scl(render::PlotSize::A, kScreen);
  const QImage part = page.WindowPart(a);
  EXPECT_EQ(part.width(), 627);   // (150 + 16) mm
  EXPECT_EQ(part.height(), 548);  // (135 + 10) mm
}

TEST(ScreenPage, PointsBandsAndFrameWhereThePageSays) {
  // On size C the frame spans x 20 to 130 and y 5 to 115 mm, so its centre is (75, 60). The bar's
  // middle is x 138, with band 1 near its top at y 16 and band 25 near its bottom at y 104.
  const render::PageLayout layout = render::Scl(render::PlotSize::C, kScreen);
  ScreenPage page(kScreen);
  core::DataState d = OnePoint(1);  // top of the scale: red, in the middle of the frame
  {
    // The canvas is scoped so it is gone before the page image is read.
    ScreenCanvas canvas(page, layout);
    ASSERT_TRUE(render::PntDrw(layout, d, render::PlotControls{}, canvas.target()));
    render::FrmDrw(layout, d, render::PlotControls{}, canvas.target());
  }
  const QImage& img = page.image();
  EXPECT_EQ(PixelAt(img, 75, 60, layout), (render::Rgb{255, 0, 0}));
  // 2 mm right of the centre lies past the square's half side of 1.5 mm, so the pixel there is
  // page white.
  EXPECT_EQ(PixelAt(img, 75 + 2, 60, layout), (render::Rgb{255, 255, 255}));  // a 3 mm square
  EXPECT_EQ(PixelAt(img, 20, 60, layout), render::kBlack);                    // the frame
  EXPECT_EQ(PixelAt(img, 138, 16, layout), render::BandColour(1));
  EXPECT_EQ(PixelAt(img, 138, 104, layout), render::BandColour(25));
}

// The region frame is drawn in invert mode. A first draw changes the picture; a second draw on the
// same box turns every inverted pixel back, so the image equals the copy taken before.
TEST(ScreenPage, RegionFrameDrawnTwiceIsGone) {
  const render::PageLayout layout = render::Scl(render::PlotSize::A, kScreen);
  ScreenPage page(kScreen);
  core::DataState d = OnePoint(0.5);
  render::RegionFrame frame;
  {
    ScreenCanvas canvas(page, layout);
    render::PntDrw(layout, d, render::PlotControls{}, canvas.target());
  }
  // copy() makes a deep copy, kept as the reference for the picture with only the point drawn.
  const QImage before = page.image().copy();
  // A box from (2.5, 2.5) to (7.5, 7.5) in data units, around the point at (5, 5).
  const core::RegionTexts box{"2.5", "2.5", "7.5", "7.5", "", ""};
  {
    ScreenCanvas canvas(page, layout);
    ASSERT_TRUE(render::ijFrmDrw(layout, box, d, frame, canvas.target()));
  }
  EXPECT_NE(page.image(), before);
  // The frame's left edge crosses white background, which inverts to black.
  EXPECT_EQ(PixelAt(page.image(), frame.frameX1, 60, layout), render::kBlack);  // white inverted
  {
    ScreenCanvas canvas(page, layout);
    render::ijFrmDrw(layout, box, d, frame, canvas.target());
  }
  EXPECT_EQ(page.image(), before);
}

// Each design face must resolve to a font whose family begins with the named IPA family (rfind at
// 0 tests for a prefix). Its measured height and average width must match the requested 75 and 50
// pixels, within 2 and 3.
TEST(PlotFonts, DesignFacesFindTheIpaFontsAtTheRequestedSize) {
  const QImage device = ScreenImage(8, 8, kScreen);
  const struct {
    const char* face;
    const char* family;
  } cases[] = {{"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ Ｐゴシック", "IPAPGothic"}};
  for (const auto& c : cases) {
    render::Font f;
    f.face = c.face;
    f.height = 75;
    f.width = 50;
    const QFont q = ToQFont(f, &device);
    EXPECT_EQ(QFontInfo(q).family().toStdString().rfind(c.family, 0), 0u)
        << QFontInfo(q).family().toStdString();
    // QFontMetricsF takes a non-const paint device, hence the cast; the image is only measured
    // against, not drawn on.
    const QFontMetricsF fm(q, const_cast<QImage*>(&device));
    EXPECT_NEAR(fm.height(), 75, 2) << c.face;
    EXPECT_NEAR(fm.averageCharWidth(), 50, 3) << c.face;
  }
}

// Prints the sample to a 600 dpi PDF. PrintPage reports the layout it used: 56.69291 / 2.4 units
// per mm, and a y pixel ratio of 6.25, which is 600 over 96 dpi.
TEST(PrintedPage, SixHundredDpiPdfOfOnePage) {
  testing_support::TempFolder folder;
  const std::string pdf = folder.path() + "/page.pdf";
  core::DataState d;
  d.dataFile = testing_support::SamplePath("g01.dat");
  core::RecordingReporter report;
  ASSERT_EQ(core::DataRead1(core::ReadOptions{}, d, report), core::ReadStatus::Ok);
  render::PlotControls c;
  c.headerText = "Sample field";
  render::PageLayout used;
  {
    // The printer is scoped so it is gone before the PDF is read back from disk.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, pdf, 600);
    ASSERT_EQ(PrintPage(printer, kScreen, d, core::LineSet{}, c, &used), PrintStatus::Printed);
  }
  EXPECT_DOUBLE_EQ(used.unitPerMmX, 56.69291 / 2.4);
  EXPECT_DOUBLE_EQ(used.pxRatioY, 6.25);
  const std::string bytes = testing_support::ReadFile(pdf);
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  // "/Type /Page" objects, not the "/Type /Pages" tree.
  size_t pages = 0;
  // Every "/Type /Page" match is counted except those that go on as the 12-character "/Type
  // /Pages" tree entry; exactly one page object must remain.
  for (size_t at = bytes.find("/Type /Page"); at != std::string::npos;
       at = bytes.find("/Type /Page", at + 1))
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_EQ(pages, 1u);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The picture of many printed points has the pixels the painter gives the
// squares one by one, pen and all, for squares of every size and place.
TEST(PointSquaresTarget, GivesThePixelsOfEachSquareWithItsPen) {
  const double unit = 56.69291 / 2.4;  // printer pixels per mm at 600 dpi
  // Both images start white and the same size, so any pixel the fast target draws differently
  // shows up in the final comparison.
  QImage painted(400, 400, QImage::Format_RGB32), filled(400, 400, QImage::Format_RGB32);
  painted.fill(Qt::white);
  filled.fill(Qt::white);
  {
    QPainter p1(&painted), p2(&filled);
    PainterTarget one(p1, &painted, unit, unit);
    PointSquaresTarget fast(p2, &filled, unit, unit);
    // A fixed-seed linear congruential generator gives the same 3000 squares on every run; the
    // shift drops the low 8 bits, which repeat with short periods.
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int k = 0; k < 3000; ++k) {
      // Corners fall between 0.3 and 15.299 mm and sides run up to 2.999 mm. At about 23.6 pixels
      // per mm a square can reach 18.3 mm, about 432 pixels, past the 400-pixel edge, so clipping
      // is compared as well.
      const double x = 0.3 + (next() % 15000) / 1000.0, y = 0.3 + (next() % 15000) / 1000.0;
      const double side = (next() % 3000) / 1000.0;
      const render::Rgb colour{static_cast<uint8_t>(next()), static_cast<uint8_t>(next()),
                               static_cast<uint8_t>(next())};
      const render::PagePoint square[] = {
          {x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
      // Each square goes to both targets in turn with the same width-2 pen and brush, so overlaps
      // stack in the same order on both images.
      for (render::Target* t : std::initializer_list<render::Target*>{&one, &fast}) {
        render::PenScope pen(*t, render::Pen{2, colour});
        render::BrushScope brush(*t, colour);
        t->Polygon(square);
      }
    }
  }
  // The test demands exact pixel equality, not closeness.
  EXPECT_TRUE(painted == filled);
}

}  // namespace
}  // namespace platform

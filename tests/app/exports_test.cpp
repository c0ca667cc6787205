// The exports of a drawn plot without a window: when they act, their
// captions and busy pointer, the region frame around the bitmap, the layout
// they leave for the next screen action, and every failure's message.
#include "app/exports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>

#include "app/options.h"
#include "app/region_mouse.h"
#include "tests/app/fake_host.h"
#include "tests/support/fixtures.h"

namespace {

using app::PrintOutcome;
using core::Msg;
using testing_support::FakeHost;
using testing_support::SamplePath;
using testing_support::TempFolder;

// Records what the exports ask of the clipboard and the printer, with the
// frame as it is at that moment.
class FakeDesk : public app::ExportDesk {
 public:
  // The desk keeps references to the main state and the host, not copies, so each call sees the
  // frame and the painted calls as they are at that moment; both must outlive the desk.
  explicit FakeDesk(const app::MainState& m, const FakeHost& h) : m_(m), h_(h) {}
  // The switches are checked in a fixed order: outOfMemory throws std::bad_alloc before stopped is
  // looked at, and stopped wins over take, so a case sets only the one it tests.
  app::PutOutcome PutMetafile(const core::DataState&, const core::LineSet&,
                              const render::PlotControls& c) override {
    calls.push_back("metafile");
    linesOn = c.linesOn;
    if (outOfMemory) throw std::bad_alloc();
    if (stopped) return app::PutOutcome::Stopped;
    return take ? app::PutOutcome::Put : app::PutOutcome::Refused;
  }
  void ClearClipboard() override { calls.push_back("clear"); }
  // Snapshots the frame and the number of inverted rectangles painted so far, so a test can see
  // that the frame was erased before the copy (one inversion) and not yet drawn back.
  bool PutPicture() override {
    calls.push_back("picture");
    frameAtPut = m_.frame;
    invertsAtPut = h_.Inverted().size();
    return take;
  }
  // Unless the outcome is NoPrinter, the page is overwritten with a PrnScl layout at 2.4 x 2.4, so
  // a test can tell whether the export's layout replaced the screen layout.
  PrintOutcome Print(const core::DataState&, const core::LineSet&, const render::PlotControls& c,
                     render::PageLayout& page) override {
    calls.push_back("print");
    header = c.headerText;
    if (outcome != PrintOutcome::NoPrinter) page = render::PrnScl({}, 2.4, 2.4);
    return outcome;
  }

  // One entry per desk call, in call order, e.g. {"clear", "picture"} for a BitMap.
  std::vector<std::string> calls;
  bool take = true;
  bool stopped = false;  // the user stops the metafile
  bool outOfMemory = false;
  PrintOutcome outcome = PrintOutcome::Printed;
  bool linesOn = false;
  std::string header;
  // Stays default-constructed until PutPicture runs.
  render::RegionFrame frameAtPut;
  size_t invertsAtPut = 0;

 private:
  const app::MainState& m_;
  const FakeHost& h_;
};

// The sample drawn as the window draws it, size `size`.
struct Drawn {
  // Each test gives a fresh TempFolder; copy_file without overwrite options fails if g01.dat is
  // already there. The Draw runs with lines off (combo8 0), then the host's records are cleared so
  // a test sees only what its export does.
  explicit Drawn(const TempFolder& folder, const char* size = "サイズ Ａ") {
    std::filesystem::copy_file(SamplePath("g01.dat"), folder.path() + "/g01.dat");
    m.data.dataFile = folder.path() + "/g01.dat";
    m.data.gridFile = folder.path() + "/g01#.dat";
    c.combo8 = 0;
    c.command7 = size;
    app::Command1_Click(c, m, host);
    host.shown.clear();
    host.busyChanges.clear();
    host.painted.clear();
  }
  // `button` picks which caption to collect from each Show, e.g. &app::Controls::command5 gives
  // {"計算中", "MetaFile"} for one MetaFile click.
  std::vector<std::string> Captions(std::string app::Controls::*button) const {
    std::vector<std::string> out;
    for (const auto& shown : host.shown) out.push_back(shown.*button);
    return out;
  }
  app::Controls c;
  app::MainState m;
  FakeHost host;
  // Declared after m and host, so the references it takes bind to members already constructed.
  FakeDesk desk{m, host};
};

// None of these captions is "変換", the caption a finished Draw leaves, so each export must return
// before calling the desk, showing, painting or changing the page kind.
TEST(Exports, DoNothingUnlessAPlotIsDrawn) {
  for (const char* caption : {"描画", "描画中", "変換中"}) {
    app::Controls c;
    c.command1 = caption;
    app::MainState m;
    m.frame = {10, 10, 50, 50};
    FakeHost h;
    FakeDesk desk(m, h);
    app::Command5_Click(c, m, h, desk);
    app::Command8_Click(c, m, h, desk);
    app::Command9_Click(c, m, h, desk);
    EXPECT_TRUE(desk.calls.empty()) << caption;
    EXPECT_TRUE(h.shown.empty()) << caption;
    EXPECT_TRUE(h.painted.empty()) << caption;
    EXPECT_EQ(m.page.kind, render::TargetKind::Screen) << caption;
    EXPECT_EQ(c.command9, "印刷") << caption;
  }
}

// Size C is chosen so that the metafile's plotRight of 150 differs from the screen plot's.
TEST(Exports, MetaFileShowsItsBusyCaptionAndLeavesTheMetafileLayout) {
  TempFolder folder;
  Drawn d(folder, "サイズ Ｃ");
  app::Command5_Click(d.c, d.m, d.host, d.desk);
  EXPECT_EQ(d.desk.calls, std::vector<std::string>{"metafile"});
  EXPECT_EQ(d.Captions(&app::Controls::command5), (std::vector<std::string>{"計算中", "MetaFile"}));
  EXPECT_EQ(d.host.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(d.m.page.kind, render::TargetKind::Metafile);
  EXPECT_EQ(d.m.page.plotRight, 150);  // the 130 mm plot whatever the screen size
  EXPECT_TRUE(d.host.report.shown.empty());
}

// A Convert right after an export used to place its frame in the export's
// layout (the metafile's 130 mm plot, the printed 150 mm plot) over a
// screen plot of another size.
TEST(Exports, ConvertAfterAnExportPlacesTheFrameOnTheScreenPlot) {
  // The same check after the metafile (print false) and after a print (print true).
  for (const bool print : {false, true}) {
    TempFolder folder;
    Drawn d(folder, "サイズ Ｃ");
    const render::RegionFrame drawn = d.m.frame;
    print ? app::Command9_Click(d.c, d.m, d.host, d.desk)
          : app::Command5_Click(d.c, d.m, d.host, d.desk);
    ASSERT_NE(d.m.page.kind, render::TargetKind::Screen);
    // Convert is called directly, not through Command1, so no Draw rebuilds the screen layout
    // first.
    const app::ConvertResult r = app::Convert(d.c, d.m, d.host);
    EXPECT_TRUE(r.written) << print;
    EXPECT_EQ(d.m.page.plotRight, 130) << print;
    EXPECT_EQ(d.m.frame.frameX1, drawn.frameX1) << print;
    EXPECT_EQ(d.m.frame.frameY2, drawn.frameY2) << print;
    // The untouched boxes outline the frame where it was: erased, drawn again.
    const auto inverted = d.host.Inverted();
    ASSERT_EQ(inverted.size(), 2u) << print;
    EXPECT_EQ(inverted[0].points[0].x, inverted[1].points[0].x) << print;
    EXPECT_EQ(inverted[0].points[1].y, inverted[1].points[1].y) << print;
  }
}

TEST(Exports, BitMapCopiesThePictureWithoutTheFrameAndPutsItBack) {
  TempFolder folder;
  Drawn d(folder);
  const render::RegionFrame frame = d.m.frame;
  ASSERT_TRUE(app::FrameShown(frame));
  // Non-zero values, so the zeros checked below prove the BitMap reset them.
  d.m.lastMouseX = d.m.lastMouseY = 7;
  app::Command8_Click(d.c, d.m, d.host, d.desk);
  EXPECT_EQ(d.desk.calls, (std::vector<std::string>{"clear", "picture"}));
  EXPECT_FALSE(app::FrameShown(d.desk.frameAtPut));  // no frame while copied
  EXPECT_EQ(d.desk.invertsAtPut, 1u);                // the frame erased first
  const auto inverted = d.host.Inverted();
  ASSERT_EQ(inverted.size(), 2u);  // and drawn again after
  EXPECT_EQ(inverted[1].points[0].x, frame.frameX1);
  EXPECT_EQ(inverted[1].points[1].y, frame.frameY2);
  EXPECT_EQ(d.m.frame.frameX2, frame.frameX2);
  EXPECT_EQ(d.m.lastMouseX, 0);
  EXPECT_EQ(d.m.lastMouseY, 0);
  EXPECT_EQ(d.c.command8, "BitMap");
  EXPECT_EQ(d.m.page.kind, render::TargetKind::Screen);
  EXPECT_TRUE(d.host.report.shown.empty());
}

TEST(Exports, PrintReadsReprintAfterEachPage) {
  TempFolder folder;
  Drawn d(folder);
  d.c.text4 = "survey 12";
  // Two prints in a row: the caption is "計算中" while busy and "再印刷" after each, including the
  // second.
  for (int i = 0; i < 2; ++i) {
    d.host.shown.clear();
    app::Command9_Click(d.c, d.m, d.host, d.desk);
    EXPECT_EQ(d.Captions(&app::Controls::command9), (std::vector<std::string>{"計算中", "再印刷"}));
  }
  EXPECT_EQ(d.desk.calls, (std::vector<std::string>{"print", "print"}));
  EXPECT_EQ(d.desk.header, "survey 12");
  EXPECT_EQ(d.m.page.kind, render::TargetKind::Printer);
  EXPECT_EQ(d.host.busyChanges, (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(d.host.report.shown.empty());
}

// A header size is only checked when the header is not empty; a size that is not a number, or
// zero, stops before the desk is called, so calls is empty.
TEST(Exports, APrintThatFailsSaysWhyAndPutsTheCaptionBack) {
  const struct {
    const char* what;
    const char* header;
    const char* size;
    PrintOutcome outcome;
    std::vector<std::string> calls;
    std::vector<Msg> shown;
  } cases[] = {
      {"no printer", "", "4", PrintOutcome::NoPrinter, {"print"}, {Msg::NoPrinter}},
      {"job refused", "", "4", PrintOutcome::Refused, {"print"}, {Msg::PrintFailed}},
      {"stopped by the user", "", "4", PrintOutcome::Stopped, {"print"}, {}},
      {"header size not a number",
       "survey",
       "abc",
       PrintOutcome::Printed,
       {},
       {Msg::HeaderSizeInvalid}},
      {"header size zero", "survey", "0", PrintOutcome::Printed, {}, {Msg::HeaderSizeInvalid}},
  };
  for (const auto& k : cases) {
    // Each failure is tried from both captions, to show it puts back whichever caption was there.
    for (const char* before : {"印刷", "再印刷"}) {
      TempFolder folder;
      Drawn d(folder);
      d.c.command9 = before;
      d.c.text4 = k.header;
      d.c.combo4Text = k.size;
      d.desk.outcome = k.outcome;
      const render::PageLayout screen = d.m.page;
      const render::RegionFrame frame = d.m.frame;
      app::Command9_Click(d.c, d.m, d.host, d.desk);
      EXPECT_EQ(d.desk.calls, k.calls) << k.what;
      EXPECT_EQ(d.host.report.shown, k.shown) << k.what;
      EXPECT_EQ(d.c.command9, before) << k.what;
      // Each SetBusy(true) is matched by a SetBusy(false), so an even count means the pointer
      // ended normal.
      EXPECT_EQ(d.host.busyChanges.size() % 2, 0u) << k.what;  // the pointer is back
      EXPECT_EQ(d.m.frame.frameX2, frame.frameX2) << k.what;
      EXPECT_TRUE(d.host.painted.empty()) << k.what;  // the plot is left alone
      // The page is compared only where the desk left it alone (NoPrinter) or was never called;
      // otherwise the desk's PrnScl layout replaced it.
      if (k.outcome == PrintOutcome::NoPrinter || k.calls.empty()) {
        EXPECT_EQ(d.m.page.plotRight, screen.plotRight) << k.what;
      }
    }
  }
  // Without a header its size is not looked at.
  TempFolder folder;
  Drawn d(folder);
  // The header text is empty, so the size "abc" is ignored and the print goes ahead, ending in
  // "再印刷".
  d.c.combo4Text = "abc";
  app::Command9_Click(d.c, d.m, d.host, d.desk);
  EXPECT_EQ(d.c.command9, "再印刷");
}

TEST(Exports, AClipboardThatRefusesOrMemoryThatRunsOutSaysSo) {
  const struct {
    bool take, outOfMemory, stopped;
    std::vector<Msg> shown;
  } cases[] = {{false, false, false, {Msg::ClipboardFailed}},
               {true, true, false, {Msg::OutOfMemory}},
               {true, false, true, {}}};
  // Three cases: a refusing clipboard, a std::bad_alloc during the metafile, and a stop by the
  // user, which shows no message.
  for (const auto& k : cases) {
    TempFolder folder;
    Drawn d(folder);
    d.desk.take = k.take;
    d.desk.outOfMemory = k.outOfMemory;
    d.desk.stopped = k.stopped;
    const render::RegionFrame frame = d.m.frame;
    app::Command5_Click(d.c, d.m, d.host, d.desk);
    EXPECT_EQ(d.c.command5, "MetaFile");
    EXPECT_EQ(d.host.busyChanges, (std::vector<bool>{true, false}));
    if (k.stopped) {
      EXPECT_EQ(d.host.report.shown, k.shown);
    } else if (!k.outOfMemory) {
      // With take false, PutPicture refuses too, so the BitMap click adds a second ClipboardFailed
      // after the metafile's; the frame is still inverted away and back.
      app::Command8_Click(d.c, d.m, d.host, d.desk);
      EXPECT_EQ(d.m.frame.frameX2, frame.frameX2);  // the frame is back on the picture
      EXPECT_EQ(d.host.Inverted().size(), 2u);
      EXPECT_EQ(d.host.report.shown, (std::vector<Msg>{k.shown[0], k.shown[0]}));
    } else {
      EXPECT_EQ(d.host.report.shown, k.shown);
    }
  }
}

TEST(Dir1, GrowsInFrontOnALeftPressAndShrinksBehindOnARightPress) {
  using app::kLeftButton, app::kMiddleButton, app::kRightButton;
  const struct {
    int buttons;
    std::optional<int32_t> twips;
    bool inFront;
  } cases[] = {{kLeftButton, 5340, true},
               {kRightButton, 1980, false},
               {kLeftButton | kRightButton, std::nullopt, false},
               {kMiddleButton, std::nullopt, false},
               {0, std::nullopt, false}};
  // Only a lone left button (5340 twips, in front) or a lone right button (1980 twips, behind)
  // gives a size; both buttons, the middle one, or none give no value.
  for (const auto& k : cases) {
    const auto size = app::Dir1_MouseDown(k.buttons);
    ASSERT_EQ(size.has_value(), k.twips.has_value()) << k.buttons;
    if (!size) continue;
    EXPECT_EQ(size->heightTwips, *k.twips);
    EXPECT_EQ(size->inFront, k.inFront);
  }
}

}  // namespace

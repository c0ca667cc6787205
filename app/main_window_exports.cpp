// The main window's exports: the buttons "MetaFile", "BitMap" and "印刷"
// (app/exports.h), and the clipboard and printer behind them. The plot is
// recorded or printed on a worker thread while the window stays painted;
// the clipboard is set on the window's thread. The progress bar counts the
// point squares drawn, and Esc stops the drawing before anything is placed
// on the clipboard or sent to the printer.
#include <algorithm>

#include "app/main_window.h"
#include "platform/export_watch.h"
#include "platform/metafile_clip.h"

namespace app {

void MainWindow::ConnectExports() {
  connect(Command5, &QPushButton::clicked, this,
          [this] { Handle([this] { Command5_Click(c_, m_, *this, *this); }); });
  connect(Command8, &QPushButton::clicked, this,
          [this] { Handle([this] { Command8_Click(c_, m_, *this, *this); }); });
  connect(Command9, &QPushButton::clicked, this,
          [this] { Handle([this] { Command9_Click(c_, m_, *this, *this); }); });
}

PutOutcome MainWindow::PutMetafile(const core::DataState& d, const core::LineSet& lines,
                                   const render::PlotControls& c) {
  platform::MetafileClip clip;
  bool stopped = false;
  gridding::MshWatch watch;
  watch.rowsTotal = std::max(d.nData, 1);  // one tick a point square
  RunLong(
      [&] {
        try {
          clip = platform::MetafileClipOf(Screen(), d, lines, c, &watch);
        } catch (const platform::ExportStopped&) {
          stopped = true;
        }
      },
      &watch);
  if (stopped) return PutOutcome::Stopped;
  return clipboard_.PutMetafile(clip) ? PutOutcome::Put : PutOutcome::Refused;
}

void MainWindow::ClearClipboard() { clipboard_.Clear(); }

bool MainWindow::PutPicture() { return clipboard_.PutImage(page_.image()); }

PrintOutcome MainWindow::Print(const core::DataState& d, const core::LineSet& lines,
                               const render::PlotControls& c, render::PageLayout& page) {
  platform::PrintStatus status = platform::PrintStatus::NoPrinter;
  render::PageLayout printed;
  gridding::MshWatch watch;
  watch.rowsTotal = std::max(d.nData, 1);
  RunLong([&] { status = printer_.Print(Screen(), d, lines, c, &printed, &watch); }, &watch);
  if (status == platform::PrintStatus::NoPrinter) return PrintOutcome::NoPrinter;
  page = printed;
  if (status == platform::PrintStatus::Stopped) return PrintOutcome::Stopped;
  return status == platform::PrintStatus::Printed ? PrintOutcome::Printed : PrintOutcome::Refused;
}

}  // namespace app

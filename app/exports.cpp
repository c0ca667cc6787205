/*
 * Implements the three export buttons of a drawn plot, each acting only while Command1 shows the
 * Convert caption. Each button puts a caption up, shows it, then runs its ExportDesk call inside
 * WithinMemory, so a failed allocation becomes a message instead of an exception. Running out of
 * memory is reported before any refusal by the clipboard or printer.
 */
#include "app/exports.h"

namespace app {

namespace {

void InvertFrame(const render::RegionFrame& f, const MainState& m, Host& h) {
  h.Paint(m.page, [&](render::Target& t) {
    t.InvertRectangle(f.frameX1, f.frameY1, f.frameX2, f.frameY2);
  });
}

}  // namespace

bool ExportsActive(const Controls& c) { return c.command1 == kConvert; }

void Command5_Click(Controls& c, MainState& m, Host& h, ExportDesk& desk) {
  if (!ExportsActive(c)) return;
  // m.page keeps the metafile layout until the next Scl, and Convert checks its kind before
  // placing a frame.
  m.page = render::MetaScl(h.Screen());
  c.command5 = kBusyExport;
  h.Show(c);
  PutOutcome put = PutOutcome::Refused;
  bool fits = false;
  {
    BusyPointer busy(h);
    fits = WithinMemory([&] { put = desk.PutMetafile(m.data, m.lines, PlotControlsOf(c)); });
  }
  c.command5 = kMetaFile;
  h.Show(c);
  if (!fits)
    h.reporter().Show(core::Msg::OutOfMemory);
  else if (put == PutOutcome::Refused)
    h.reporter().Show(core::Msg::ClipboardFailed);
}

void Command8_Click(Controls& c, MainState& m, Host& h, ExportDesk& desk) {
  if (!ExportsActive(c)) return;
  const render::RegionFrame kept = m.frame;
  if (FrameShown(m.frame)) {
    // Inverting the same rectangle a second time erases it and leaves the plot beneath unchanged.
    InvertFrame(m.frame, m, h);
    // With frameX2 and frameY2 at 0, FrameShown is false, so the captured picture has no frame;
    // `kept` brings the frame back afterwards.
    m.frame.frameX2 = m.frame.frameY2 = 0;
    m.lastMouseX = m.lastMouseY = 0;
  }
  desk.ClearClipboard();
  c.command8 = kBitMap;
  h.Show(c);
  bool put = false;
  const bool fits = WithinMemory([&] { put = desk.PutPicture(); });
  m.frame = kept;
  if (FrameShown(m.frame)) InvertFrame(m.frame, m, h);
  h.Show(c);
  if (!fits)
    h.reporter().Show(core::Msg::OutOfMemory);
  else if (!put)
    h.reporter().Show(core::Msg::ClipboardFailed);
}

void Command9_Click(Controls& c, MainState& m, Host& h, ExportDesk& desk) {
  if (!ExportsActive(c)) return;
  const render::PlotControls plot = PlotControlsOf(c);
  // The header size is checked only when a header will be printed.
  if (!plot.headerText.empty() && !render::HeaderSizeUsable(plot)) {
    h.reporter().Show(core::Msg::HeaderSizeInvalid);
    return;
  }
  const std::string before = c.command9;
  c.command9 = kBusyExport;
  h.Show(c);
  PrintOutcome printed = PrintOutcome::Refused;
  bool fits = false;
  {
    BusyPointer busy(h);
    fits = WithinMemory([&] { printed = desk.Print(m.data, m.lines, plot, m.page); });
  }
  // Only a completed print switches the caption to "再印刷"; a failure or a stop puts back the
  // earlier caption.
  c.command9 = fits && printed == PrintOutcome::Printed ? kPrintAgain : before;
  h.Show(c);
  if (!fits)
    h.reporter().Show(core::Msg::OutOfMemory);
  else if (printed == PrintOutcome::NoPrinter)
    h.reporter().Show(core::Msg::NoPrinter);
  else if (printed == PrintOutcome::Refused)
    h.reporter().Show(core::Msg::PrintFailed);
}

}  // namespace app

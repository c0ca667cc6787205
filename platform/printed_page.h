// The printed page: PrnScl on a QPrinter (device units are printer pixels)
// and the print sequence of the print button from PrnScl to the end of the
// document. The printer is the default printer or a PDF file.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <string>

#include "core/data_state.h"
#include "core/line_file.h"
#include "gridding/msh.h"
#include "platform/painter_target.h"
#include "render/page_layout.h"
#include "render/plot.h"

namespace platform {

// The printer's pixels of the point squares when many points print as one
// picture: drawn as PainterTarget draws them, but a square whose pen is
// its brush's colour and 2 pixels wide (the printer's point pen) is filled
// as the one rectangle of pixels it covers, from one pixel before its left
// and top edges to its right and bottom edges: the same pixels, without
// stroking its outline. For the point squares alone (PrnPntDrw): its pens
// and brushes apply to its polygons only.
class PointSquaresTarget : public PainterTarget {
 public:
  PointSquaresTarget(QPainter& painter, const QPaintDevice* device, double unitPerMmX,
                     double unitPerMmY);
  void SelectPen(const render::Pen& pen) override;
  void ReleasePen() override;
  void SelectBrush(render::Rgb colour) override;
  void ReleaseBrush() override;
  void Polygon(std::span<const render::PagePoint> points) override;

 private:
  QPainter& painter_;
  double unitX_, unitY_;
  std::vector<render::Pen> pens_;
  std::vector<render::Rgb> brushes_;
};

// PrnScl for this printer: its twips per pixel are 1440 / its resolution.
render::PageLayout PrnSclFor(const QPrinter& printer, const render::ScreenMetrics& screen);

// An A4 portrait page, full page: the origin of the printed plot is the
// page's corner, as the page layout places it.
void SetUpA4Page(QPrinter& printer);

// A QPrinter writing a one-page A4 PDF at `dpi` to `path`, full page.
void SetUpPdfPrinter(QPrinter& printer, const std::string& path, int dpi);

// NoPrinter: no printer to print on. CannotStart: the document could not be
// opened. CannotFinish: the page was drawn but not completed or not taken.
// Stopped: the user stopped it; nothing was printed.
enum class [[nodiscard]] PrintStatus{Printed, NoPrinter, CannotStart, CannotFinish, Stopped};

// Above this many points the squares go to the printer as one picture of
// its own pixels (the same printed page, made in a fraction of the time).
inline constexpr int32_t kPointsAsPicture = 20000;

// Steps 2 to 7 of a print: PrnScl, open the document and its page, transparent
// text background, PrnPntDrw, PrnFrmDrw (with the header), PrnLinDrw when lines
// are on, end the document. `layout` receives the page used. With `watch`,
// the shapes drawn are counted there and a stop request aborts the document.
PrintStatus PrintPage(QPrinter& printer, const render::ScreenMetrics& screen,
                      const core::DataState& d, const core::LineSet& lines,
                      const render::PlotControls& c, render::PageLayout* layout = nullptr,
                      gridding::MshWatch* watch = nullptr);

}  // namespace platform

#include "platform/printed_page.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <algorithm>
#include <optional>

#include "platform/export_watch.h"
#include "platform/painter_target.h"
#include "render/tee_target.h"

namespace platform {

namespace {

// PrnPntDrw on a picture of the printer's own pixels round the plot frame
// (3 mm beyond it, the largest square's side, and the pen), white where no
// square falls, put on the page in one piece. The printer prints the same
// pixels as it would for the squares one by one, without a page
// description of a shape, a pen and a brush for every point. Nothing is on
// the page before the points, so the white hides nothing.
void PointsAsPicture(QPainter& painter, const render::PageLayout& page, const core::DataState& d,
                     const render::PlotControls& c, render::Target* alsoOn) {
  const double margin = 3;
  const QPoint from(static_cast<int>((page.plotLeft - margin) * page.unitPerMmX) - 4,
                    static_cast<int>((page.plotTop - margin) * page.unitPerMmY) - 4);
  const QPoint to(static_cast<int>((page.plotRight + margin) * page.unitPerMmX) + 4,
                  static_cast<int>((page.plotBottom + margin) * page.unitPerMmY) + 4);
  QImage picture(QRect(from, to).size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter p(&picture);
    p.translate(-from);
    PointSquaresTarget target(p, &picture, page.unitPerMmX, page.unitPerMmY);
    if (alsoOn) {
      render::TeeTarget both(target, *alsoOn);
      render::PrnPntDrw(page, d, c, both);
    } else {
      render::PrnPntDrw(page, d, c, target);
    }
  }
  painter.drawImage(from, picture);
}

}  // namespace

PointSquaresTarget::PointSquaresTarget(QPainter& painter, const QPaintDevice* device,
                                       double unitPerMmX, double unitPerMmY)
    : PainterTarget(painter, device, unitPerMmX, unitPerMmY),
      painter_(painter),
      unitX_(unitPerMmX),
      unitY_(unitPerMmY) {}

// The pens and brushes are only noted: the painter is given them for a
// shape it draws itself.
void PointSquaresTarget::SelectPen(const render::Pen& pen) { pens_.push_back(pen); }

void PointSquaresTarget::ReleasePen() {
  if (!pens_.empty()) pens_.pop_back();
}

void PointSquaresTarget::SelectBrush(render::Rgb colour) { brushes_.push_back(colour); }

void PointSquaresTarget::ReleaseBrush() {
  if (!brushes_.empty()) brushes_.pop_back();
}

void PointSquaresTarget::Polygon(std::span<const render::PagePoint> points) {
  const bool square = points.size() == 4 && !pens_.empty() && !brushes_.empty() &&
                      pens_.back().width == 2 && pens_.back().colour == brushes_.back();
  if (square) {
    int x[4], y[4];
    for (int k = 0; k < 4; ++k) {
      x[k] = render::DeviceCoord(points[k].x, unitX_, kPainterLimit);
      y[k] = render::DeviceCoord(points[k].y, unitY_, kPainterLimit);
    }
    // Corners in the order of a box: top left, top right, bottom right,
    // bottom left. A box without width or height is left to the painter,
    // which draws none.
    if (x[0] == x[3] && x[1] == x[2] && y[0] == y[1] && y[2] == y[3] && x[0] != x[1] &&
        y[0] != y[2]) {
      const render::Rgb c = brushes_.back();
      painter_.fillRect(QRect(QPoint(std::min(x[0], x[1]) - 1, std::min(y[0], y[2]) - 1),
                              QPoint(std::max(x[0], x[1]), std::max(y[0], y[2]))),
                        QColor(c.r, c.g, c.b));
      return;
    }
  }
  if (!pens_.empty()) PainterTarget::SelectPen(pens_.back());
  if (!brushes_.empty()) PainterTarget::SelectBrush(brushes_.back());
  PainterTarget::Polygon(points);
  if (!brushes_.empty()) PainterTarget::ReleaseBrush();
  if (!pens_.empty()) PainterTarget::ReleasePen();
}

render::PageLayout PrnSclFor(const QPrinter& printer, const render::ScreenMetrics& screen) {
  const double twipsX = 1440.0 / printer.logicalDpiX();
  const double twipsY = 1440.0 / printer.logicalDpiY();
  return render::PrnScl(screen, twipsX, twipsY);
}

void SetUpA4Page(QPrinter& printer) {
  printer.setFullPage(true);
  printer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void SetUpPdfPrinter(QPrinter& printer, const std::string& path, int dpi) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromUtf8(path.c_str()));
  printer.setResolution(dpi);
  SetUpA4Page(printer);
}

PrintStatus PrintPage(QPrinter& printer, const render::ScreenMetrics& screen,
                      const core::DataState& d, const core::LineSet& lines,
                      const render::PlotControls& c, render::PageLayout* layout,
                      gridding::MshWatch* watch) {
  const render::PageLayout page = PrnSclFor(printer, screen);
  if (layout) *layout = page;
  QPainter painter;
  if (!painter.begin(&printer)) return PrintStatus::CannotStart;  // opens the document and its page
  try {
    PainterTarget onPaper(painter, &printer, page.unitPerMmX, page.unitPerMmY);  // transparent text
    std::optional<ExportWatcher> watcher;
    if (watch) watcher.emplace(*watch);
    render::Target* alsoOn = watcher ? &*watcher : nullptr;
    std::optional<render::TeeTarget> both;
    if (alsoOn) both.emplace(onPaper, *alsoOn);
    render::Target& t = both ? static_cast<render::Target&>(*both) : onPaper;
    if (d.nData > kPointsAsPicture) {
      PointsAsPicture(painter, page, d, c, alsoOn);
      render::PrnFrmDrw(page, d, c, t);
      if (c.linesOn) render::PrnLinDrw(page, d, lines, t);
    } else {
      render::PrintPlot(page, d, lines, c, t);
    }
  } catch (const ExportStopped&) {
    printer.abort();  // nothing goes to the printer
    painter.end();
    return PrintStatus::Stopped;
  }
  return painter.end() ? PrintStatus::Printed : PrintStatus::CannotFinish;
}

}  // namespace platform

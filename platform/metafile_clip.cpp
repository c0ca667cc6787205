/*
 * Records a plot as a placeable metafile and keeps a trimmed copy of its inputs, from which the
 * SVG and the screen picture of the same page are drawn later. Both later forms record the
 * metafile again onto a QPainter through PainterTarget, scaled from twips to the device, so pens,
 * fonts and text placement follow the page layout from MetaScl.
 */
#include "platform/metafile_clip.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "core/numbers.h"
#include "platform/export_watch.h"
#include "platform/painter_target.h"
#include "platform/screen_page.h"
#include "render/metafile_target.h"

namespace platform {

namespace {

// The data state as the plot reads it: everything but the node tables.
core::DataState PlottedPart(const core::DataState& d) {
  // Fields are copied one by one so the kept copy leaves out the node tables; a field the plot
  // starts to read must be added here, or the SVG and picture will differ from the metafile.
  core::DataState s;
  s.dataFile = d.dataFile;
  s.gridFile = d.gridFile;
  s.nData = d.nData;
  s.inNx = d.inNx;
  s.inNy = d.inNy;
  s.xData = d.xData;
  s.yData = d.yData;
  s.zData = d.zData;
  s.xMin = d.xMin, s.xMax = d.xMax, s.yMin = d.yMin, s.yMax = d.yMax;
  s.zMin = d.zMin, s.zMax = d.zMax, s.zBottom = d.zBottom, s.zTop = d.zTop;
  s.dragX1 = d.dragX1, s.dragY1 = d.dragY1, s.dragX2 = d.dragX2, s.dragY2 = d.dragY2;
  s.gridNx = d.gridNx, s.gridNy = d.gridNy;
  s.gridX1 = d.gridX1, s.gridX2 = d.gridX2, s.gridY1 = d.gridY1, s.gridY2 = d.gridY2;
  s.gridDx = d.gridDx, s.gridDy = d.gridDy;
  return s;
}

// The metafile's plot drawn again on `device` in twips (pens and fonts as
// the metafile sizes them), scaled to the device by `scale` device units a
// twip, with every text placed as in the metafile.
void DrawMetafilePage(const PlotInputs& plot, QPaintDevice& device, QPointF scale) {
  const render::PageLayout page = render::MetaScl(plot.screen);
  QPainter painter(&device);
  // The scale is set before the target is made, so twip coordinates land in device units: 1 for
  // SVG, 1/twipsPerPixel for the picture.
  painter.scale(scale.x(), scale.y());
  PainterTarget target(painter, &device, page.unitPerMmX, page.unitPerMmY);
  QtScreenMeasurer measure(plot.screen);
  render::RecordMetafile(plot.screen, plot.data, plot.lines, plot.controls, measure, &target);
}

}  // namespace

MetafileClip MetafileClipOf(const render::ScreenMetrics& screen, const core::DataState& d,
                            const core::LineSet& lines, const render::PlotControls& c,
                            gridding::MshWatch* watch) {
  MetafileClip clip;
  QtScreenMeasurer measure(screen);
  // The watcher is passed to the recording; a stop request throws ExportStopped out of this
  // function, and no clip is returned.
  if (watch) {
    ExportWatcher watcher(*watch);
    clip.wmf = render::RecordPlaceableMetafile(screen, d, lines, c, measure, &watcher);
  } else {
    clip.wmf = render::RecordPlaceableMetafile(screen, d, lines, c, measure);
  }
  // Copies of the clip share these inputs through the shared_ptr.
  clip.plot = std::make_shared<const PlotInputs>(PlotInputs{screen, PlottedPart(d), lines, c});
  return clip;
}

QByteArray MetafileSvg(const PlotInputs& plot) {
  const render::PageLayout page = render::MetaScl(plot.screen);
  const QSize extent(page.metaExtX, page.metaExtY);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // At 1440 units per inch one SVG unit is a twip, so the size and view box are the metafile
  // extent and the page is drawn at scale 1.
  svg.setResolution(1440);
  svg.setSize(extent);
  svg.setViewBox(QRect(QPoint(0, 0), extent));
  svg.setTitle(QStringLiteral("Zentu"));
  DrawMetafilePage(plot, svg, QPointF(1, 1));
  return bytes;
}

QImage MetafilePicture(const PlotInputs& plot) {
  const render::PageLayout page = render::MetaScl(plot.screen);
  // Pixels are the twip extent over twips per pixel, rounded half to even: 9354 twips at 15 twips
  // a pixel is 623.6, so 624 pixels.
  QImage image =
      ScreenImage(static_cast<int>(core::RoundHalfEven(page.metaExtX / plot.screen.twipsPerPixelX)),
                  static_cast<int>(core::RoundHalfEven(page.metaExtY / plot.screen.twipsPerPixelY)),
                  plot.screen);
  // Filled first, since the drawing paints only the plot's shapes.
  image.fill(Qt::white);
  DrawMetafilePage(plot, image,
                   QPointF(1 / plot.screen.twipsPerPixelX, 1 / plot.screen.twipsPerPixelY));
  return image;
}

}  // namespace platform

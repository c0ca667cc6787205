/*
 * Records plot drawing as a Windows metafile. Each Target call is scaled from page millimetres by
 * the page's unitPerMm factors into 16-bit coordinates and handed to a WmfRecorder. Pens, brushes
 * and fonts are kept on per-kind stacks of recorder handles, innermost last, so releasing one
 * selects the previous object of its kind again before deleting it. The font stack also keeps the
 * Font values that TextExtent measures on the screen. The export functions lay out the MetaScl
 * page, reserve buffer room and run MetaPlot on this target, or on it and a second target
 * together. They then take the bytes either plainly with a clipboard record or already in
 * placeable form.
 */
#include "render/metafile_target.h"

#include <algorithm>

#include "render/clip.h"
#include "render/tee_target.h"

namespace render {

namespace {

WmfColour ToWmf(Rgb c) { return {c.r, c.g, c.b}; }

}  // namespace

MetafileTarget::MetafileTarget(const PageLayout& page, ScreenTextMeasurer& screen)
    : page_(page), screen_(screen) {
  // Transparent text keeps the bands and squares under a label visible.
  recorder_.SetBkMode(kBkTransparent);
  // The same metaExtX and metaExtY later go into the clipboard record and the placeable header's
  // bounding box, so the window and those records agree.
  recorder_.SetWindowOrg(0, 0);
  recorder_.SetWindowExt(page_.metaExtX, page_.metaExtY);
}

// Each mm coordinate is scaled by unitPerMm and rounded half to even by WmfCoord, which also
// clamps to the 16-bit range. For example, x = 20.5 mm at 56.7 units per mm gives 1162.35, stored
// as 1162.
std::vector<WmfPoint> MetafileTarget::ToWmf(std::span<const PagePoint> points) const {
  std::vector<WmfPoint> out;
  out.reserve(points.size());
  for (const PagePoint& p : points)
    out.push_back({WmfCoord(p.x * page_.unitPerMmX), WmfCoord(p.y * page_.unitPerMmY)});
  return out;
}

// On an empty stack this records nothing. Otherwise the innermost handle is popped, and the one
// below it is selected again before the popped one is deleted. When the popped handle was the last
// of its kind, only the delete is recorded.
void MetafileTarget::Release(std::vector<int>& stack) {
  if (stack.empty()) return;
  const int handle = stack.back();
  stack.pop_back();
  if (!stack.empty()) recorder_.Select(stack.back());  // the one selected before
  recorder_.Delete(handle);
}

void MetafileTarget::SelectPen(const Pen& pen) {
  // Every pen is solid; only its width and colour come from the Pen.
  const int h = recorder_.CreatePen(kPenSolid, pen.width, render::ToWmf(pen.colour));
  recorder_.Select(h);
  pens_.push_back(h);
}

void MetafileTarget::ReleasePen() { Release(pens_); }

void MetafileTarget::SelectBrush(Rgb colour) {
  const int h = recorder_.CreateBrush(render::ToWmf(colour));
  recorder_.Select(h);
  brushes_.push_back(h);
}

void MetafileTarget::ReleaseBrush() { Release(brushes_); }

// The face name goes through ToShiftJisFaceName. The Font itself is kept beside its handle so
// TextExtent can measure with the innermost font.
void MetafileTarget::SelectFont(const Font& font) {
  const int h = recorder_.CreateFont(font.height, font.width, font.escapement, font.weight,
                                     ToShiftJisFaceName(font.face), font.charSet);
  recorder_.Select(h);
  fonts_.push_back(h);
  fontSpecs_.push_back(font);
}

void MetafileTarget::ReleaseFont() {
  // Handles and font specs are pushed together, so popping both keeps the two stacks in step.
  Release(fonts_);
  if (!fontSpecs_.empty()) fontSpecs_.pop_back();
}

void MetafileTarget::Polyline(std::span<const PagePoint> points) {
  // A line with an end beyond the 16-bit range (an overlay segment far off
  // the page) is cut along its own line, so the part drawn keeps its direction.
  std::vector<DevicePoint> device;
  device.reserve(points.size());
  for (const PagePoint& p : points)
    device.push_back({p.x * page_.unitPerMmX, p.y * page_.unitPerMmY});
  // Clipping works on the unrounded device coordinates. Each run that ClipPolyline returns is
  // recorded as a polyline of its own.
  for (const auto& run : ClipPolyline(device, -32768, 32767)) {
    std::vector<WmfPoint> pts;
    pts.reserve(run.size());
    for (const DevicePoint& p : run) pts.push_back({WmfCoord(p.x), WmfCoord(p.y)});
    recorder_.Polyline(pts);
  }
}

void MetafileTarget::Polygon(std::span<const PagePoint> points) {
  // Polygons are not clipped: a point beyond the 16-bit range is clamped coordinate by coordinate
  // in WmfCoord.
  recorder_.Polygon(ToWmf(points));
}

void MetafileTarget::FillBox(double x, double y, double width, double height, Rgb colour) {
  PenScope pen(*this, Pen{1, colour});
  BrushScope brush(*this, colour);
  // Outline and fill share the colour, so the box shows no border of another colour.
  const PagePoint box[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  Polygon(box);
}

void MetafileTarget::InvertRectangle(double, double, double, double) {}

void MetafileTarget::TextOut(double x, double y, const std::string& text) {
  recorder_.TextOut(WmfCoord(x * page_.unitPerMmX), WmfCoord(y * page_.unitPerMmY), text);
}

TextSize MetafileTarget::TextExtent(const std::string& text) {
  // With no font selected, the extent is zero in both directions.
  if (fontSpecs_.empty()) return {};
  const TextSize px = screen_.MeasurePixels(fontSpecs_.back(), text);
  // Screen pixels become mm. For example, 120 px at pxPerMmX = 4 gives 30 mm.
  return {px.cx / page_.pxPerMmX, px.cy / page_.pxPerMmY};
}

namespace {

// MetaPntDrw, MetaFrmDrw and MetaLinDrw on the metafile target, and on
// `alsoOn` too when given, with room reserved for the point records first
// (a pen, a brush, their selections and deletions and a polygon: 86 bytes).
void DrawMetafile(const PageLayout& page, const core::DataState& d, const core::LineSet& lines,
                  const PlotControls& c, MetafileTarget& target, Target* alsoOn) {
  // A negative nData counts as zero. For example, 1000 points reserve 1000 × 88 + 65536 = 153536
  // bytes.
  target.Reserve(static_cast<size_t>(std::max(d.nData, 0)) * 88 + 65536);
  if (alsoOn) {
    // Through TeeTarget, the drawing calls reach both the metafile and alsoOn.
    TeeTarget both(target, *alsoOn);
    MetaPlot(page, d, lines, c, both);
  } else {
    MetaPlot(page, d, lines, c, target);
  }
}

}  // namespace

MetafileExport RecordMetafile(const ScreenMetrics& screen, const core::DataState& d,
                              const core::LineSet& lines, const PlotControls& c,
                              ScreenTextMeasurer& measure, Target* alsoOn) {
  MetafileExport out;
  // The page stays in the result because PlaceableMetafile reads its extents later.
  out.page = MetaScl(screen);
  MetafileTarget target(out.page, measure);
  DrawMetafile(out.page, d, lines, c, target, alsoOn);
  // Finish leaves the recorder unchanged. The clipboard record repeats the window extents with the
  // anisotropic mapping mode.
  out.metafile = target.Finish();
  out.mfPict = MfPictRecord(kMmAnisotropic, out.page.metaExtX, out.page.metaExtY);
  return out;
}

std::vector<uint8_t> PlaceableMetafile(const MetafileExport& e) {
  // The extents are cast to 16 bits for the bounding box; 1440 units per inch is the twip scale.
  return WithPlaceableHeader(e.metafile, static_cast<int16_t>(e.page.metaExtX),
                             static_cast<int16_t>(e.page.metaExtY), 1440);
}

std::vector<uint8_t> RecordPlaceableMetafile(const ScreenMetrics& screen, const core::DataState& d,
                                             const core::LineSet& lines, const PlotControls& c,
                                             ScreenTextMeasurer& measure, Target* alsoOn) {
  const PageLayout page = MetaScl(screen);
  MetafileTarget target(page, measure);
  DrawMetafile(page, d, lines, c, target, alsoOn);
  // TakePlaceable moves the recorder's buffer out instead of copying the records behind a new
  // header.
  return target.TakePlaceable();
}

}  // namespace render

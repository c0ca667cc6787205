// The metafile export in the forms that desktop programs paste: the
// metafile recorded by the metafile target (render/metafile_target.h), and
// the same plot on the same page as SVG and as a picture. Those two are
// drawn only when a program asks for them (platform/clipboard.h), from a copy
// of what the plot is drawn from, so a large plot costs only what is pasted.
#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>
#include <vector>

#include "core/data_state.h"
#include "core/line_file.h"
#include "gridding/msh.h"
#include "render/page_layout.h"
#include "render/plot.h"

namespace platform {

inline constexpr const char* kWmfMime = "image/x-wmf";
inline constexpr const char* kSvgMime = "image/svg+xml";
inline constexpr const char* kPngMime = "image/png";

// What a plot is drawn from: the points and ranges (without the node tables,
// which no plot reads), the overlay segments and the controls.
struct PlotInputs {
  render::ScreenMetrics screen;
  core::DataState data;
  core::LineSet lines;
  render::PlotControls controls;
};

struct MetafileClip {
  std::vector<uint8_t> wmf;  // the placeable metafile, as a .wmf file holds it
  std::shared_ptr<const PlotInputs> plot;
};

// MetaScl, MetaPntDrw, MetaFrmDrw and MetaLinDrw (when the lines are on),
// recorded as the metafile. With `watch`, the points drawn are counted there
// and a stop request ends the recording with ExportStopped
// (platform/export_watch.h).
MetafileClip MetafileClipOf(const render::ScreenMetrics& screen, const core::DataState& d,
                            const core::LineSet& lines, const render::PlotControls& c,
                            gridding::MshWatch* watch = nullptr);

// The metafile's page (9354 x 8220 twips, one unit a twip) in SVG.
QByteArray MetafileSvg(const PlotInputs& plot);
// That page at screen resolution, on white.
QImage MetafilePicture(const PlotInputs& plot);

}  // namespace platform

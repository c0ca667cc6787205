/*
 * Wraps a window's layout in a frameless, resizable scroll area and sizes and places the window to
 * fit its screen's available area. Event filters on the window (show, screen change) and on the
 * content (layout requests) call RefitSoon, which merges any number of requests into one Refit on
 * the next pass of the event loop. Refit sizes the window from the content, adds scroll-bar room
 * only for fixed-size content that overflows, and clamps the position so the framed window lies
 * inside the available area.
 */
#include "platform/screen_fit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

ScreenFit::ScreenFit(QWidget& window) : QObject(&window), window_(window) {
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("FitContent"));
  // Setting the layout on the content reparents it and its widgets there, leaving the window free
  // for the outer layout.
  if (QLayout* layout = window_.layout()) content_->setLayout(layout);  // taken off the window
  scroll_ = new QScrollArea(&window_);
  scroll_->setObjectName(QStringLiteral("FitScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(content_);
  auto* outer = new QVBoxLayout(&window_);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll_);
  window_.installEventFilter(this);
  content_->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &window_ && (type == QEvent::Show || type == QEvent::ScreenChangeInternal))
    RefitSoon();
  if (watched == content_ && type == QEvent::LayoutRequest) RefitSoon();
  // False lets every event still reach its target.
  return false;
}

void ScreenFit::RefitSoon() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    pending_ = false;
    Refit();
  });
}

void ScreenFit::Refit() {
  if (!content_ || !scroll_) return;
  const QScreen* screen = window_.screen();
  if (!screen) return;
  if (QLayout* layout = content_->layout()) layout->activate();
  const QRect room = screen->availableGeometry();
  // The frame the desktop puts round the window (nothing before it is shown).
  const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
  const QSize space = room.size() - frame;
  const bool fixed = content_->minimumSize() == content_->maximumSize();
  const QSize want =
      fixed ? content_->minimumSize() : window_.size().expandedTo(content_->minimumSizeHint());
  // A scroll bar takes room from the other direction, which may then need
  // one. Content that is not of fixed size follows the window instead.
  const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  // A horizontal bar adds to the height check, and a vertical bar then adds to the width check:
  // content 800x700, space 780x720, bar 16 gives across, 716 still fits so no down, needed
  // 800x716, cut to 780x716.
  bool across = fixed && want.width() > space.width();
  const bool down = fixed && want.height() + (across ? bar : 0) > space.height();
  across = fixed && want.width() + (down ? bar : 0) > space.width();
  const QSize needed(want.width() + (down ? bar : 0), want.height() + (across ? bar : 0));
  // Only fixed content caps the window at what it needs.
  if (fixed) window_.setMaximumSize(needed);
  window_.resize(needed.boundedTo(space));
  const QSize outer = window_.size() + frame;
  const QPoint at = window_.pos();
  // The upper bound is kept no lower than the area's edge, so a window larger than the area is
  // pinned to the area's top or left edge.
  window_.move(
      std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
      std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
}

ScreenFit* FitToScreen(QWidget& window) { return new ScreenFit(window); }

}  // namespace platform

// A window that fits the screen it is on: its controls in a scroll area, the
// window no larger than they need and never larger than the screen's
// available area, placed wholly inside that area. Where the screen is too
// small the content scrolls, so every control stays reachable.
#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

namespace platform {

class ScreenFit : public QObject {
 public:
  // Moves the window's layout (and the controls in it) into a scroll area
  // that fills the window. The window is fitted whenever it is shown, moves
  // to another screen, or its content changes size.
  explicit ScreenFit(QWidget& window);

  // Fits now: a window whose content has a fixed size takes that size (its
  // largest size too); any other keeps the size it has; either is cut to
  // the available area less the window frame, with scroll bars where the
  // content does not fit, and moved inside the available area.
  void Refit();
  QScrollArea* scrollArea() const { return scroll_; }
  QWidget* content() const { return content_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RefitSoon();

  QWidget& window_;
  QPointer<QScrollArea> scroll_;
  QPointer<QWidget> content_;
  bool pending_ = false;
};

// The one line a window needs: a ScreenFit owned by the window.
ScreenFit* FitToScreen(QWidget& window);

}  // namespace platform

#include "platform/clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

// The desktop's clipboard; none without a GUI application.
QClipboard* Clipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                      : nullptr;
}

// Hands `data` to the clipboard (which owns it from then on) and reads back
// whether the clipboard holds it: when the desktop would not give the
// clipboard to this program it holds another owner's data, or none.
bool Put(QMimeData* data, bool (*held)(const QMimeData&)) {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) {
    delete data;
    return false;
  }
  clipboard->setMimeData(data);
  const QMimeData* now = clipboard->mimeData();
  return now && held(*now);
}

// The metafile on the clipboard: the metafile bytes at once, the SVG and
// the picture drawn the first time a program asks for them, then kept.
class MetafileMime : public QMimeData {
 public:
  explicit MetafileMime(MetafileClip clip) : clip_(std::move(clip)) {}
  QStringList formats() const override {
    return {QString::fromLatin1(kWmfMime), QString::fromLatin1(kSvgMime),
            QString::fromLatin1(kPngMime)};
  }
  bool hasFormat(const QString& mime) const override { return formats().contains(mime); }

 protected:
  QVariant retrieveData(const QString& mime, QMetaType) const override {
    if (mime == QLatin1String(kWmfMime))
      return QByteArray(reinterpret_cast<const char*>(clip_.wmf.data()),
                        static_cast<qsizetype>(clip_.wmf.size()));
    if (!clip_.plot) return {};
    if (mime == QLatin1String(kSvgMime)) {
      if (svg_.isEmpty()) svg_ = MetafileSvg(*clip_.plot);
      return svg_;
    }
    if (mime == QLatin1String(kPngMime)) {
      if (png_.isEmpty()) {
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        MetafilePicture(*clip_.plot).save(&buffer, "PNG");
      }
      return png_;
    }
    return {};
  }

 private:
  MetafileClip clip_;
  mutable QByteArray svg_, png_;
};

}  // namespace

void DesktopClipboard::Clear() {
  if (QClipboard* clipboard = Clipboard()) clipboard->clear();
}

bool DesktopClipboard::PutMetafile(const MetafileClip& clip) {
  return Put(new MetafileMime(clip),
             [](const QMimeData& m) { return m.hasFormat(QString::fromLatin1(kWmfMime)); });
}

bool DesktopClipboard::PutImage(const QImage& image) {
  auto* data = new QMimeData;
  data->setImageData(image);
  return Put(data, [](const QMimeData& m) { return m.hasImage(); });
}

}  // namespace platform

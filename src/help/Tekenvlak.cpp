/*
 * Keeps an off-screen image the size of the area inside a sunken border; KopieerVan overwrites it
 * in one block and paintEvent draws the border, then the image, so the drawing comes back after
 * the widget is covered.
 */
#include "Tekenvlak.h"

#include "Twips.h"

#include <QPainter>
#include <algorithm>

namespace {
// The default three-dimensional border of a picture box: two pixels at 96 dpi.
constexpr int RandTwips = 30;
} // namespace

Tekenvlak::Tekenvlak(QWidget* ouder, const QString& naam, QRect plaats, QColor achtergrond)
    : QFrame(ouder) {
    setObjectName(naam);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(std::max(1, Twips::Px(RandTwips)));
    setGeometry(plaats);
    // The border width is set first, so contentsRect already leaves the border out.
    beeld_ = QImage(contentsRect().size(), QImage::Format_RGB32);
    beeld_.fill(achtergrond);
}

void Tekenvlak::KopieerVan(const QImage& bron) {
    KopieerBlok(bron, beeld_);
    update(contentsRect());
}

void Tekenvlak::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), beeld_);
}

void KopieerBlok(const QImage& bron, QImage& doel) {
    QPainter p(&doel);
    // Source mode replaces the pixels instead of blending them with what was there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, bron);
}

/*
 * Paints the window's banner and side picture in code at fixed pixel sizes, and loads the icon
 * from a resource. Each painting call fills a fresh pixmap with black, draws back to front and
 * returns it, so nothing is shared between calls. QPixmap needs the QApplication to exist first.
 */
#include "window/pictures.hpp"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "window/units_and_colours.hpp"

namespace velkish {

namespace {

QFont heavy(int pixels) {
    // Sized in pixels, not points, so the lettering keeps its proportion to the fixed-size pixmaps
    // at any screen resolution.
    QFont font("sans-serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A rounded speech bubble whose tail points down-left or down-right.
QPainterPath bubble(QRectF body, bool tail_left) {
    QPainterPath path;
    path.addRoundedRect(body, body.height() / 3, body.height() / 3);
    // For the body at x 50, 110 wide, with the tail right: x = 160 - 27.5 = 132.5, and the tip
    // lies at 146.5.
    const qreal x = tail_left ? body.left() + body.width() * 0.25 : body.right() - body.width() * 0.25;
    const qreal dx = tail_left ? -14 : 14;
    QPainterPath tail;
    // The tail starts 2 pixels inside the body so that the two overlap and unite into one outline,
    // with no line between them.
    tail.moveTo(x - 8, body.bottom() - 2);
    tail.lineTo(x + dx, body.bottom() + 16);
    tail.lineTo(x + 8, body.bottom() - 2);
    tail.closeSubpath();
    return path.united(tail);
}

}  // namespace

QPixmap title_banner() {
    QPixmap pixmap(617, 80);
    pixmap.fill(bgr(kBlack));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient runs in pixmap coordinates, so one brush serves both bands.
    QLinearGradient band(0, 0, 617, 0);
    band.setColorAt(0, bgr(kDarkGrey));
    band.setColorAt(0.5, bgr(kOrange));
    band.setColorAt(1, bgr(kDarkGrey));
    p.fillRect(QRect(0, 6, 617, 4), band);
    p.fillRect(QRect(0, 70, 617, 4), band);

    p.setFont(heavy(40));
    p.setPen(bgr(kDarkGrey));
    // The grey copy, 3 pixels down and right, must come first to lie behind the orange as a
    // shadow.
    p.drawText(QRect(3, 3, 617, 80), Qt::AlignCenter, "VELKISH TRANSLATOR");
    p.setPen(bgr(kOrange));
    p.drawText(QRect(0, 0, 617, 80), Qt::AlignCenter, "VELKISH TRANSLATOR");
    return pixmap;
}

QPixmap side_picture() {
    QPixmap pixmap(168, 175);
    pixmap.fill(bgr(kBlack));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(bgr(kLightGrey), 2));
    p.setBrush(bgr(kDarkGrey));
    p.drawPath(bubble(QRectF(8, 10, 110, 52), true));
    p.setPen(QPen(bgr(0x0060C0), 2));
    p.setBrush(bgr(kOrange));
    p.drawPath(bubble(QRectF(50, 100, 110, 52), false));

    p.setFont(heavy(24));
    p.setPen(bgr(kLightGrey));
    p.drawText(QRectF(8, 10, 110, 52), Qt::AlignCenter, "Hello");
    p.setPen(bgr(kBlack));
    p.drawText(QRectF(50, 100, 110, 52), Qt::AlignCenter, "Privet");

    // The arrow from one bubble to the other.
    p.setPen(QPen(bgr(kOrange), 4, Qt::SolidLine, Qt::RoundCap));
    // The three strokes meet at the tip (100, 92); move it in all of them.
    p.drawLine(QPointF(84, 70), QPointF(100, 92));
    p.drawLine(QPointF(100, 92), QPointF(100, 80));
    p.drawLine(QPointF(100, 92), QPointF(88, 90));
    return pixmap;
}

QIcon program_icon() { return QIcon(QPixmap(":/icons/velkish.png")); }

}  // namespace velkish

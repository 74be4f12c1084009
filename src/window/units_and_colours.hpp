#pragma once
// The units the window's layout is written in, twips and &HBBGGRR colours,
// and the window's four colours.

#include <QColor>
#include <QRect>

namespace velkish {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }

// A rectangle given in twips: left, top, width, height.
inline QRect twips_rect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// A colour written &HBBGGRR: the lowest byte is red, the highest blue.
inline QColor bgr(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

constexpr unsigned kBlack = 0x000000;
constexpr unsigned kDarkGrey = 0x404040;
constexpr unsigned kOrange = 0x0080FF;
constexpr unsigned kLightGrey = 0xC0C0C0;

}  // namespace velkish

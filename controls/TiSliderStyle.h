#pragma once

// The measures and colours of the slider, shared by its behaviour and its drawing.

#include <QRgb>
#include <QString>
#include <QtGlobal>

namespace TiSliderStyle {


// Room at either end of the scale for half of a two-digit label. With 16 ticks in 188 pixels it
// also makes the ticks 11 pixels apart, the pitch of the matrix cells beside the sliders.
inline constexpr double ScaleMargin = 11.5;
inline constexpr double PreferredTickPitch = 11.0;

// Across the track, from the top or left edge: the pointer band, the ticks and the labels, in the
// order the tick side asks for.
inline constexpr int EdgeOffset = 1;
inline constexpr int PointerSize = 8;
inline constexpr int GrooveInset = 1;
inline constexpr int TickGap = 1;
inline constexpr int MajorTickLength = 4;
inline constexpr int MinorTickLength = 1;
inline constexpr int LabelGap = 1;
// Clear pixels wanted between the labels of neighbouring ticks.
inline constexpr int LabelSpacing = 2;

inline constexpr int WheelNotch = 120;

inline constexpr QRgb FaceColor = 0xF0F0F0;
inline constexpr QRgb TextColor = 0x000000;
inline constexpr QRgb GrooveFill = 0xD4D4D4;
inline constexpr QRgb OuterShadow = 0xA0A0A0;
inline constexpr QRgb OuterLight = 0xFFFFFF;
inline constexpr QRgb InnerShadow = 0x696969;
inline constexpr QRgb InnerLight = 0xE3E3E3;
inline constexpr QRgb PointerFrame = 0x004000;
inline constexpr QRgb PointerLit = 0x00FF00;
inline constexpr QRgb PointerDim = 0x00C000;
inline constexpr QRgb PointerGlint = 0xC0FFC0;

inline int pointerStart(double along)
{
    return qRound(along - PointerSize / 2.0);
}

inline QString labelText(double value)
{
    return QString::number(value, 'f', 0);
}

} // namespace TiSliderStyle

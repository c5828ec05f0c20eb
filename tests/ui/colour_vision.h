// How the window looks to players who see colours differently: the dichromacies simulated after
// Machado, Oliveira and Fernandes (2009) at full severity, and grey, on sRGB pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace colour_vision {

enum class Vision { Protanopia, Deuteranopia, Tritanopia, Grey };
inline constexpr Vision visions[] = {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                     Vision::Grey};

inline QString vision_name(Vision v) {
    switch (v) {
    case Vision::Protanopia:
        return QStringLiteral("protanopia");
    case Vision::Deuteranopia:
        return QStringLiteral("deuteranopia");
    case Vision::Tritanopia:
        return QStringLiteral("tritanopia");
    case Vision::Grey:
        return QStringLiteral("grey");
    }
    return {};
}

using Matrix = std::array<std::array<double, 3>, 3>;
using Rgb = std::array<double, 3>;

// The simulation matrices at severity 1.0 from the paper's table, acting on linear RGB. Grey is
// the luminance of linear sRGB (ITU-R BT.709) in every channel.
inline Matrix matrix(Vision v) {
    switch (v) {
    case Vision::Protanopia:
        return {{{0.152286, 1.052583, -0.204868},
                 {0.114503, 0.786281, 0.099216},
                 {-0.003882, -0.048116, 1.051998}}};
    case Vision::Deuteranopia:
        return {{{0.367322, 0.860646, -0.227968},
                 {0.280085, 0.672501, 0.047413},
                 {-0.011820, 0.042940, 0.968881}}};
    case Vision::Tritanopia:
        return {{{1.255528, -0.076749, -0.178779},
                 {-0.078411, 0.930809, 0.147602},
                 {0.004733, 0.691367, 0.303900}}};
    case Vision::Grey:
        break;
    }
    constexpr std::array<double, 3> y{0.2126, 0.7152, 0.0722};
    return {{y, y, y}};
}

inline double to_linear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}
inline double to_encoded(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// One colour in linear RGB as the vision sees it, not yet clamped.
inline Rgb simulate_linear(Vision v, const Rgb& rgb) {
    const Matrix m = matrix(v);
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2];
    return out;
}

// An 8-bit sRGB colour as the vision sees it: decoded to linear light, transformed, clamped to
// the displayable range and encoded again.
inline QColor simulate(Vision v, const QColor& c) {
    const Rgb linear{to_linear(c.redF()), to_linear(c.greenF()), to_linear(c.blueF())};
    const Rgb seen = simulate_linear(v, linear);
    auto channel = [](double l) { return static_cast<int>(std::lround(to_encoded(l) * 255)); };
    return QColor(channel(seen[0]), channel(seen[1]), channel(seen[2]));
}

// A whole picture, opaque, through the vision. Decoding goes through a table of the 256 levels.
inline QImage simulate(Vision v, const QImage& picture) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = to_linear(i / 255.0);
        return t;
    }();
    const QImage in = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    auto channel = [](double l) { return static_cast<int>(std::lround(to_encoded(l) * 255)); };
    for (int y = 0; y < in.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            const Rgb seen = simulate_linear(v, {linear[static_cast<std::size_t>(qRed(from[x]))],
                                                 linear[static_cast<std::size_t>(qGreen(from[x]))],
                                                 linear[static_cast<std::size_t>(qBlue(from[x]))]});
            to[x] = qRgb(channel(seen[0]), channel(seen[1]), channel(seen[2]));
        }
    }
    return out;
}

// CIE 1976 colour difference (D65 white) between two sRGB colours: about 2 is the least a
// viewer notices side by side in large patches; small marks need many times that.
inline double delta_e(const QColor& a, const QColor& b) {
    auto lab = [](const QColor& c) {
        const double r = to_linear(c.redF()), g = to_linear(c.greenF()), bl = to_linear(c.blueF());
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) {
            return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
        };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

} // namespace colour_vision

// A sign as a test compares it: the pixels of a picture that stand out from what lies under them,
// holes filled (the outline alone tells the shape, whatever the fill), scaled to one area and
// centred on its centroid, on a grid where two signs can be laid over each other.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sign_masks {

// A picture's pixels as a mask, row by row.
struct Mask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> on;
    int count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }
};

// Pixels where `seen` differs from `under` by more than `threshold` levels in some channel:
// `under` is the same place without the sign, a picture of the same size.
inline Mask standing_out(const QImage& seen, const QImage& under, int threshold = 48) {
    Mask m{seen.width(), seen.height(),
           std::vector<std::uint8_t>(static_cast<std::size_t>(seen.width() * seen.height()))};
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb a = seen.pixel(x, y), b = under.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            m.on[static_cast<std::size_t>(y * m.width + x)] = d > threshold ? 1 : 0;
        }
    return m;
}

// The same against a plain background of one colour.
inline Mask standing_out(const QImage& seen, const QColor& under, int threshold = 48) {
    QImage plain(seen.size(), QImage::Format_RGB32);
    plain.fill(under);
    return standing_out(seen, plain, threshold);
}

// Background the edge cannot reach is inside an outline: it belongs to the sign.
inline void fill_holes(Mask& m) {
    std::vector<std::uint8_t> outside(m.on.size(), 0);
    std::vector<int> todo;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= m.width || y >= m.height) return;
        const auto i = static_cast<std::size_t>(y * m.width + x);
        if (outside[i] || m.on[i]) return;
        outside[i] = 1;
        todo.push_back(static_cast<int>(i));
    };
    for (int x = 0; x < m.width; ++x) {
        push(x, 0);
        push(x, m.height - 1);
    }
    for (int y = 0; y < m.height; ++y) {
        push(0, y);
        push(m.width - 1, y);
    }
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        const int x = i % m.width, y = i / m.width;
        push(x - 1, y);
        push(x + 1, y);
        push(x, y - 1);
        push(x, y + 1);
    }
    for (std::size_t i = 0; i < m.on.size(); ++i)
        m.on[i] = outside[i] ? 0 : 1;
}

// A sign scaled so that its area is a fifth of the grid's, its centroid in the grid's middle.
struct Shape {
    static constexpr int grid = 64;
    std::vector<float> cells; // grid x grid coverages, 0 to 1; empty for no sign at all
    bool none() const { return cells.empty(); }
};

inline Shape normalised(const Mask& m) {
    double area = 0, cx = 0, cy = 0;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.on[static_cast<std::size_t>(y * m.width + x)]) {
                area += 1;
                cx += x + 0.5;
                cy += y + 0.5;
            }
    Shape s;
    if (area < 1) return s;
    cx /= area;
    cy /= area;
    constexpr int n = Shape::grid;
    const double step = std::sqrt(area / (0.2 * n * n)); // picture pixels per grid cell
    auto at = [&m](int x, int y) -> double {
        if (x < 0 || y < 0 || x >= m.width || y >= m.height) return 0;
        return m.on[static_cast<std::size_t>(y * m.width + x)];
    };
    s.cells.resize(static_cast<std::size_t>(n * n));
    for (int v = 0; v < n; ++v)
        for (int u = 0; u < n; ++u) {
            // Bilinear between pixel centres.
            const double sx = cx + (u + 0.5 - n / 2.0) * step - 0.5;
            const double sy = cy + (v + 0.5 - n / 2.0) * step - 0.5;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const double fx = sx - x0, fy = sy - y0;
            s.cells[static_cast<std::size_t>(v * n + u)] = static_cast<float>(
                (1 - fx) * (1 - fy) * at(x0, y0) + fx * (1 - fy) * at(x0 + 1, y0) +
                (1 - fx) * fy * at(x0, y0 + 1) + fx * fy * at(x0 + 1, y0 + 1));
        }
    return s;
}

// How much two signs overlap, laid over each other: the pixels they share over the pixels
// either covers (1 for the same sign). No sign at all overlaps only no sign.
inline double overlap(const Shape& a, const Shape& b) {
    if (a.none() || b.none()) return a.none() && b.none() ? 1 : 0;
    double shared = 0, either = 0;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        shared += std::min(a.cells[i], b.cells[i]);
        either += std::max(a.cells[i], b.cells[i]);
    }
    return either > 0 ? shared / either : 1;
}

// The sign in a picture of a place, against the same place without it or its plain colour.
template <typename Under> Shape sign_in(const QImage& seen, const Under& under) {
    Mask m = standing_out(seen, under);
    fill_holes(m);
    return normalised(m);
}

} // namespace sign_masks

/*
 * Does the arithmetic on rectangles and affine matrices that placing and clipping need. Rectangles
 * are kept as a corner and a size, so operations on edges work out right and bottom first and then
 * subtract.
 */
#include "runtime/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vombu {

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size here. Every empty result becomes Rect{}, so
    // that empty intersections compare equal.
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() || empty() || other.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::rounded() const {
    // Edges are rounded, not the size, so that neighbours sharing an edge still share it
    // afterwards. With x = 0.4 and width 1.2 the edges 0.4 and 1.6 go to 0 and 2, a width of 2,
    // where rounding the width would give 1.
    const double left = std::round(x);
    const double top = std::round(y);
    return {left, top, std::round(right()) - left, std::round(bottom()) - top};
}

Matrix Matrix::between(const Rect& from, const Rect& to) {
    // `from` must have a width and height other than zero, as both are divisors.
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner translation goes through the whole outer matrix, since the inner transform is
    // applied first.
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Point Matrix::operator()(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::operator()(const Rect& rect) const {
    const Point corner = (*this)(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A side that points left or up moves the corner by its negative part. Mirrored with a = -1, a
    // rectangle at x = 0 of width 10 gives a box from tx - 10 to tx.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double area = a * d - b * c;
    // isnormal also refuses subnormal, infinite and NaN determinants, by which a division would
    // give useless numbers.
    if (!std::isnormal(area)) return std::nullopt;
    return Matrix{d / area,
                  -b / area,
                  -c / area,
                  a / area,
                  (c * ty - d * tx) / area,
                  (b * tx - a * ty) / area};
}

double Matrix::stretch() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace vombu

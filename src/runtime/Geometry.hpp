#pragma once

#include <optional>

namespace vombu {

// x grows to the right and y downwards.
struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    static Rect centred(double width, double height) {
        return {-width / 2, -height / 2, width, height};
    }

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }

    // The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point point) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    // An empty rectangle adds nothing, wherever it is.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    // Each edge moved to the nearest whole number.
    Rect rounded() const;
};

// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    // Takes `from` onto `to`.
    static Matrix between(const Rect& from, const Rect& to);

    bool operator==(const Matrix&) const = default;
    // `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    Point operator()(Point point) const;
    // The upright box around the transformed rectangle.
    Rect operator()(const Rect& rect) const;
    // None for a transform that flattens.
    std::optional<Matrix> inverse() const;
    // How much longer a line gets along the axis that is stretched more.
    double stretch() const;
};

double toRadians(double degrees);
double toDegrees(double radians);

}  // namespace vombu

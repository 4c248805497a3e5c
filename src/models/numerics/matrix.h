// Vectors and matrices for fits of up to three parameters. Routines are told how many are in use;
// the elements beyond stay 0.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace models {

inline constexpr std::size_t most_parameters = 3;

using Vector = std::array<double, most_parameters>;
using Matrix = std::array<Vector, most_parameters>; // [row][column]

inline double dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double norm(const Vector& vector) {
    return std::sqrt(dot(vector, vector));
}

inline bool is_finite(const Vector& vector) {
    return std::isfinite(vector[0]) && std::isfinite(vector[1]) && std::isfinite(vector[2]);
}

inline Vector difference(const Vector& a, const Vector& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// Element by element, as is `divided`.
inline Vector multiplied(const Vector& a, const Vector& b) {
    return {a[0] * b[0], a[1] * b[1], a[2] * b[2]};
}

inline Vector divided(const Vector& a, const Vector& b) {
    return {a[0] / b[0], a[1] / b[1], a[2] / b[2]};
}

inline Vector product(const Matrix& matrix, const Vector& vector) {
    return {dot(matrix[0], vector), dot(matrix[1], vector), dot(matrix[2], vector)};
}

} // namespace models

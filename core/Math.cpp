/*
 * Builds, combines and inverts the affine matrices that place objects. TRS scales the columns of a
 * rotation and then sets the translation. The other operations work on the upper three rows and
 * rely on the last one staying fixed.
 */
#include "core/Math.h"

namespace nebula {

Mat4 Mat4::Rotation(Vec3 e) {
    Mat4 r;
    if (e.x == 0 && e.y == 0 && e.z == 0) return r;
    const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // Ry * Rx * Rz written out; m[column * 4 + row].
    r.m[0] = cy * cz + sy * sx * sz;  r.m[4] = -cy * sz + sy * sx * cz;  r.m[8] = sy * cx;
    r.m[1] = cx * sz;                 r.m[5] = cx * cz;                  r.m[9] = -sx;
    r.m[2] = -sy * cz + cy * sx * sz; r.m[6] = sy * sz + cy * sx * cz;   r.m[10] = cy * cx;
    return r;
}

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    Mat4 r = Rotation(e);
    for (int c = 0; c < 3; ++c) {
        const float k = c == 0 ? s.x : (c == 1 ? s.y : s.z);
        // Scaling a whole column applies the scale before the rotation: with s.x = 2, the point
        // (1, 0, 0) lands at twice the first rotated axis.
        for (int row = 0; row < 3; ++row) r.m[c * 4 + row] *= k;
    }
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    // Transforms are affine: the last row is (0, 0, 0, 1).
    Mat4 r;
    // The left translation joins only at c == 3, because o's last row is 0 in the first three
    // columns and 1 in the fourth.
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 3; ++row)
            r.m[c * 4 + row] = m[row] * o.m[c * 4] + m[4 + row] * o.m[c * 4 + 1] + m[8 + row] * o.m[c * 4 + 2] +
                               (c == 3 ? m[12 + row] : 0.0f);
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves the translation out, as directions and extents have no place of their own.
Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Inverse of the upper 3x3 by cofactors, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 r;
    // With no usable determinant, as when one scale is 0, the result is the identity.
    if (std::fabs(det) < 1e-12f) return r;
    const float inv = 1.0f / det;
    r.m[0] = A * inv; r.m[4] = -(b * i - c * h) * inv; r.m[8] = (b * f - c * e) * inv;
    r.m[1] = B * inv; r.m[5] = (a * i - c * g) * inv; r.m[9] = -(a * f - c * d) * inv;
    r.m[2] = C * inv; r.m[6] = -(a * h - b * g) * inv; r.m[10] = (a * e - b * d) * inv;
    // Solving q = M * p + t for p gives inv(M) * q - inv(M) * t, hence the negated image of t.
    const Vec3 t = r.TransformVector({m[12], m[13], m[14]});
    r.m[12] = -t.x; r.m[13] = -t.y; r.m[14] = -t.z;
    return r;
}

}  // namespace nebula

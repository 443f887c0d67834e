#pragma once
// Small value types of the engine: vectors, colours and the 4x4 matrix of transforms.
#include <cmath>

namespace nebula {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Exact comparison without a tolerance, so results of different calculations may differ by
    // rounding.
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        const float l = Length();
        // A length of 1e-6 or less gives the zero vector, so callers can receive a direction
        // without unit length.
        return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: the x axis crossed with the y axis gives +z, and swapped it gives -z.
    static Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Column-major 4x4 matrix; rotations are Euler angles in degrees applied Z, then X, then Y.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 Identity() { return {}; }
    static Mat4 TRS(Vec3 t, Vec3 eulerDeg, Vec3 s);
    static Mat4 Rotation(Vec3 eulerDeg);
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    Mat4 InverseAffine() const;
};

// A float that reads as one and that only Owner writes: an axis of a field whose owner must hear
// of every write.
template <class Owner>
class ReadOnlyFloat {
public:
    operator float() const { return v_; }

private:
    friend Owner;
    explicit ReadOnlyFloat(float v) : v_(v) {}
    float v_;
};

// Needs lo <= hi. A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is not limited: from 2 to 4, t = 1.5 gives 5.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float kDegToRad = 0.017453292519943295f;

}  // namespace nebula

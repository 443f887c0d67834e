#pragma once
// The 3-D pass: every active MeshShape seen through the main camera rig, as flat-shaded
// polygons lit from a fixed direction, drawn back to front (painter's algorithm, no depth
// buffer) by the span rasteriser.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "app/desktop/Rasteriser.h"
#include "core/Math.h"
#include "core/Shape.h"

namespace nebula {

class Engine;
class CameraRig;
class GameObject;

class SceneRenderer final {
public:
    // Quads are drawn as cells of about this many world units, at most kMaxCells a side: a big
    // floor sorted as one face would be drawn over (or under) everything on it.
    static constexpr float kCellSize = 1.0f;
    static constexpr int kMaxCells = 24;

    // Collects and orders the faces seen on a target of w × h pixels (none without a main
    // camera), then fills them into `raster`.
    void Draw(Engine& engine, Rasteriser& raster);
    // Only the first half of Draw: the faces that a w × h frame would fill.
    void Collect(Engine& engine, int w, int h);
    size_t FacesDrawn() const { return faces_.size(); }

    // Light falls along this direction (from above, front-left of the isometric view).
    static Vec3 LightDirection();
    // The brightness of a face with this outward normal, 0 … ~1.
    static float Shade(Vec3 normal);

private:
    struct Face {
        float depth;
        uint32_t first;
        uint32_t count;
        uint32_t color;  // 0xAARRGGBB
    };
    struct View {
        Vec3 eye{}, right{}, up{}, forward{};
        float halfW = 0, halfH = 0;
        float w = 0, h = 0;
        SDL_FPoint Project(Vec3 world) const;  // pixels, origin top-left
        // Whether a ball around `centre` may show on the frame.
        bool Sees(Vec3 centre, float radius) const;
    };
    // A shape's faces as last drawn, with what they were made from.
    struct CachedShape {
        Mat4 world;
        MeshShape::Kind kind = MeshShape::Kind::Box;
        Vec3 size, offset;
        Color color;
        uint64_t frame = 0;  // the last Collect that saw it; 0: not made yet
        std::vector<Face> faces;  // `first` counts from the start of `points`
        std::vector<SDL_FPoint> points;
        bool Matches(const Mat4& m, const MeshShape& s) const;
    };
    void CollectObject(const GameObject& o, const Mat4* parentWorld, const View& view);
    void ShapeFaces(const MeshShape& shape, const Mat4& m, const View& view, CachedShape& out);
    void AddFace(const Vec3* points, size_t count, uint32_t color, const View& view, CachedShape& out);

    std::vector<Face> faces_;
    std::vector<SDL_FPoint> points_;
    std::vector<Vec3> world_;
    std::unordered_map<const MeshShape*, CachedShape> cache_;
    View cachedView_;
    uint64_t frame_ = 0;
};

}  // namespace nebula

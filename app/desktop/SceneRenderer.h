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
    // Only the first half of Draw: the faces that a w × h frame would fill (none on a frame over
    // 65,535 pixels a side, past what a face's spans hold).
    void Collect(Engine& engine, int w, int h);
    // The second half: fills what the last Collect found into a raster of the size it was given
    // (a raster of another size is left as it is).
    void Fill(Rasteriser& raster) const;
    // Whether the last Collect found other faces, or another order, than the one before.
    bool Changed() const { return changed_; }
    size_t FacesDrawn() const { return order_.size(); }

    // Light falls along this direction (from above, front-left of the isometric view).
    static Vec3 LightDirection();
    // The brightness of a face with this outward normal, 0 … ~1.
    static float Shade(Vec3 normal);

private:
    // A face as the rows of pixels it covers on the frame (see Rasteriser::FillSpans): found once
    // when its shape is made, so that a face kept from frame to frame costs only its pixels.
    struct Face {
        float depth;
        uint32_t first;  // its first row's pair in its shape's `spans`
        uint16_t y0, rows;
        uint32_t color;  // 0xAARRGGBB
    };
    // A face in drawing order: its spans stay in its shape's cache entry while that entry is
    // neither made again nor dropped.
    struct Placed {
        float depth;
        uint32_t seq;   // its shape's place in this frame's walk of the hierarchy: ties draw in that order
        uint32_t slot;  // its shape's entry in slots_
        uint32_t color;
        const uint16_t* spans;
        uint16_t y0, rows;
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
        uint32_t slot = 0;
        std::vector<Face> faces;
        std::vector<uint16_t> spans;  // each face's rows, in the order of its faces: left, right per row
        bool Matches(const Mat4& m, const MeshShape& s) const;
    };
    // Per cache entry, what this frame's walk found: its place in the walk and whether its faces
    // from the last frame still stand.
    struct Slot {
        uint32_t seq = 0;
        bool kept = false;
    };
    void CollectObject(const GameObject& o, const Mat4* parentWorld, const View& view);
    void ShapeFaces(const MeshShape& shape, const Mat4& m, const View& view, CachedShape& out);
    void AddFace(const Vec3* points, size_t count, uint32_t color, const View& view, CachedShape& out);
    void Place(const CachedShape& shape, uint32_t seq, std::vector<Placed>& into) const;

    // Faces far to near, as drawn last frame; each frame keeps the standing ones in their order and
    // merges in the few made again, instead of sorting them all.
    std::vector<Placed> order_, fresh_, merged_;
    std::vector<Vec3> vertices_, world_;
    std::vector<SDL_FPoint> screen_;
    std::vector<int> left_, right_;
    std::unordered_map<const MeshShape*, CachedShape> cache_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    View cachedView_;
    uint64_t frame_ = 0;
    uint32_t seq_ = 0;
    size_t seen_ = 0;  // cache entries met in this frame's walk
    uint32_t lastKeptSeq_ = 0;  // the previous frame's place of the last kept shape walked
    bool reordered_ = false;    // kept shapes were walked in another order than last frame
    bool changed_ = true;
};

}  // namespace nebula

#pragma once
// The 3-D pass: every active MeshShape seen through the main camera rig, as flat-shaded
// polygons lit from a fixed direction, drawn back to front (painter's algorithm, no depth
// buffer).
#include <cstdint>
#include <vector>

#include "app/desktop/Painter.h"
#include "core/Math.h"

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

    // Adds the scene's faces to `painter` for a target of w × h pixels. Draws nothing without a
    // main camera.
    void Draw(Engine& engine, Painter& painter, int w, int h);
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
        SDL_Color color;
    };
    struct View {
        Vec3 eye, right, up, forward;
        float halfW, halfH;
        float w, h;
    };
    void Collect(const GameObject& o, const View& view);
    void AddFace(const Vec3* points, size_t count, SDL_Color color, const View& view);

    std::vector<Face> faces_;
    std::vector<SDL_FPoint> points_;
    std::vector<Vec3> world_;
};

}  // namespace nebula

#pragma once
// Touches, as the game sees them: one entry per finger with its phase and its movement since
// the last frame. Screen coordinates are pixels with the origin at the bottom-left corner.
#include <optional>
#include <vector>

#include "core/Math.h"

namespace nebula {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    bool mouse = false;  // a mouse button held down, not a finger: the camera drags it by the ground
};

class Input final {
public:
    // Raw events from the program or the driver, applied at the start of the next frame.
    void Press(int finger, Vec2 pos, bool mouse = false);
    void Move(int finger, Vec2 pos);
    void Release(int finger, Vec2 pos);
    // Where a mouse pointer rests without a press (names show on hover); none on a touch screen.
    void Hover(std::optional<Vec2> pos) { hover_ = pos; }
    const std::optional<Vec2>& hover() const { return hover_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }

    void BeginFrame();
    void EndFrame();

private:
    struct Raw {
        int finger;
        Vec2 pos;
        bool down;        // still pressed
        bool began;       // pressed since the last frame
        bool released;    // let go since the last frame
        Vec2 lastPos;     // position seen in the last frame
        bool mouse;
    };
    std::vector<Raw> raw_;
    std::vector<Touch> touches_;
    std::optional<Vec2> hover_;
};

}  // namespace nebula

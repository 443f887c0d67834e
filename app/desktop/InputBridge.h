#pragma once
// Turns SDL events into the engine's touches and key actions:
// - the left mouse button is finger 0 (press, drag, release), marked as a mouse;
// - touch-screen fingers take the smallest free finger numbers;
// - the wheel and a right-drag zoom the camera toward the pointer (Controles::ZoomHacia): they are
//   no touches, so they never pass for a pinch whose lift would eat the next click;
// - Escape closes the top window, or opens the pause menu when none is open (MenuPausa::Escape);
// - typed text goes to the InputField being edited; Return ends the editing;
// - F11 switches full screen, M switches all sound off and on; the arrow keys and + / − held down
//   move and zoom the camera (handed to Controles each frame).
// Positions become pixels of the drawable with the origin at the bottom-left.
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <SDL.h>

#include "core/Math.h"

namespace nebula {

class Engine;
class Button;
class InputField;

class InputBridge final {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr float kPixelsPerNotch = 40;  // a right-drag's pixels that zoom as one wheel notch

    // The drawable's size in pixels and its pixels per window point (high-DPI screens have 2).
    void SetSurface(int drawableW, int drawableH, float pixelsPerPointX, float pixelsPerPointY);

    // Applies one event; true when it was taken.
    bool Handle(const SDL_Event& e, Engine& engine);
    // Once per frame before the engine steps: hands the held camera keys to Controles.
    void BeginFrame(Engine& engine);
    bool RightDragging() const { return rightDrag_.has_value(); }
    // The camera keys held: arrows as x right and y up (opposite keys cancel), zoom −1 for + and 1
    // for −.
    Vec2 HeldArrows() const;
    float HeldZoom() const;
    // Lets go of every held touch (the window lost focus and may never see the button go up).
    void ReleaseAll(Engine& engine);

    // When set and it returns true for a press at this point, the press is not given to the game
    // (the house advert panel uses it).
    std::function<bool(Vec2)> interceptPress;

    // Window points to drawable pixels, y up.
    Vec2 ToScreen(float x, float y) const;

private:
    struct RightDrag {
        Vec2 centre;  // where the button went down: the zoom closes in on it
        Vec2 last;
    };
    int FreeFinger() const;
    void OnKey(const SDL_KeyboardEvent& k, Engine& engine);

    int drawW_ = 1280, drawH_ = 720;
    float ppx_ = 1, ppy_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    std::optional<RightDrag> rightDrag_;
    std::set<SDL_Keycode> held_;  // camera keys down
    Vec2 pointer_;
};

// The Button that Escape clicks: among shown, interactable buttons tagged "Close", the one drawn
// last (canvases in reverse drawing order, each drawn front to back). Null when there is none.
Button* TopmostCloseButton(Engine& engine);
// The InputField being edited, if any.
InputField* FocusedInputField(Engine& engine);

}  // namespace nebula

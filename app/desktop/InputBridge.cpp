/*
 * Takes SDL events one at a time and turns them into touches on the engine's input, camera zoom,
 * text edits or key actions. Mouse and finger positions are converted using the sizes given to
 * SetSurface, which therefore has to follow the window. The members mouseDown_, fingers_,
 * rightDrag_ and held_ tie a press to its later moves and release, and an event without a matching
 * press is passed over. Held camera keys act through BeginFrame, so events should be handled
 * before it in a frame.
 */
#include "app/desktop/InputBridge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/desktop/TextCache.h"
#include "core/Engine.h"
#include "core/FrontToBack.h"
#include "core/UI.h"
#include "presentation/Ajustes.h"
#include "presentation/Controles.h"
#include "presentation/MenuPausa.h"

namespace nebula {
namespace {

// Only these keys enter held_, so a key read by HeldArrows or HeldZoom must be listed here as
// well.
bool IsCameraKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT: case SDLK_RIGHT: case SDLK_UP: case SDLK_DOWN:
        case SDLK_PLUS: case SDLK_EQUALS: case SDLK_KP_PLUS: case SDLK_MINUS: case SDLK_KP_MINUS:
            return true;
        default:
            return false;
    }
}

}  // namespace

InputField* FocusedInputField(Engine& engine) {
    InputField* found = nullptr;
    auto visit = [&](GameObject& o) {
        auto* f = o.GetComponent<InputField>();
        // A field that is disabled or not interactable does not count, even while its focused flag
        // is still set.
        if (f == nullptr || !f->focused || !f->enabled() || !f->interactable) return false;
        found = f;
        return true;
    };
    return FrontToBack(engine.ui(), visit) ? found : nullptr;
}

void InputBridge::SetSurface(int drawableW, int drawableH, float pixelsPerPointX, float pixelsPerPointY) {
    drawW_ = drawableW;
    drawH_ = drawableH;
    // A scale of zero or less falls back to 1, so positions do not collapse to a single point.
    ppx_ = pixelsPerPointX > 0 ? pixelsPerPointX : 1;
    ppy_ = pixelsPerPointY > 0 ? pixelsPerPointY : 1;
}

Vec2 InputBridge::ToScreen(float x, float y) const {
    // Scaled first, then flipped: with a drawable 1440 high and a scale of 2, window point (100,
    // 50) becomes (200, 1340).
    return {x * ppx_, static_cast<float>(drawH_) - y * ppy_};
}

// The smallest number in use neither by the held mouse button nor by a finger. With the button
// down and one finger numbered 1, the next finger gets 2; a lifted finger's number is given out
// again.
int InputBridge::FreeFinger() const {
    for (int id = 0;; ++id) {
        const bool used = (id == kMouseFinger && mouseDown_) ||
                          std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; });
        if (!used) return id;
    }
}

namespace {

void Zoom(float factor, Vec2 towards) {
    // Without a Controles instance the zoom is dropped.
    if (Controles* c = Controles::Instance) c->ZoomHacia(factor, towards);
}

}  // namespace

bool InputBridge::Handle(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // SDL also reports touches as mouse events; taking both would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // the finger events carry it
            const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            pointer_ = p;
            if (e.button.button == SDL_BUTTON_LEFT) {
                // An intercepted press leaves mouseDown_ false, so the moves and the release that
                // follow are not sent to the game as a touch.
                if (interceptPress && interceptPress(p)) return true;
                mouseDown_ = true;
                engine.input.Press(kMouseFinger, p, true);
                return true;
            }
            if (e.button.button == SDL_BUTTON_RIGHT) {
                // Both points start at the press, so the first motion is measured from there.
                rightDrag_ = RightDrag{p, p};
                return true;
            }
            return false;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            const Vec2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Kept because the wheel case zooms about the last known mouse position.
            pointer_ = p;
            engine.input.Hover(p);
            if (mouseDown_) engine.input.Move(kMouseFinger, p);
            if (rightDrag_) {
                // Dragging right or up closes in, left or down widens, about where the drag began.
                const float d = (p.x - rightDrag_->last.x) + (p.y - rightDrag_->last.y);
                rightDrag_->last = p;
                // Moving 30 pixels right and 10 up gives d = 40, which is one notch.
                if (d != 0) Zoom(Controles::FactorRueda(d / kPixelsPerNotch), rightDrag_->centre);
            }
            return mouseDown_ || rightDrag_.has_value();
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // Without a press on record there is nothing to release in the engine.
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                engine.input.Release(kMouseFinger, p);
                return true;
            }
            if (e.button.button == SDL_BUTTON_RIGHT && rightDrag_) {
                rightDrag_.reset();
                return true;
            }
            return false;
        }
        case SDL_MOUSEWHEEL: {
            // The wheel is ignored during a right-drag, so only one of them zooms at a time.
            if (e.wheel.which == SDL_TOUCH_MOUSEID || rightDrag_) return false;
            float notches = e.wheel.preciseY;
            // A flipped wheel reports the opposite sign; this undoes it.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches == 0) return false;
            Zoom(Controles::FactorRueda(notches), pointer_);
            return true;
        }
        case SDL_FINGERDOWN: {
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // drawable size directly and need no point scale. At a height of 720, y 0.25 becomes
            // 540.
            const Vec2 p{e.tfinger.x * static_cast<float>(drawW_),
                         (1 - e.tfinger.y) * static_cast<float>(drawH_)};
            engine.input.Hover(std::nullopt);  // a finger has no hover
            // An intercepted finger is not recorded in fingers_, so its later motion and lift are
            // not taken either.
            if (interceptPress && interceptPress(p)) return true;
            const int id = FreeFinger();
            fingers_[e.tfinger.fingerId] = id;
            engine.input.Press(id, p);
            return true;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return false;
            const Vec2 p{e.tfinger.x * static_cast<float>(drawW_),
                         (1 - e.tfinger.y) * static_cast<float>(drawH_)};
            if (e.type == SDL_FINGERMOTION) {
                engine.input.Move(it->second, p);
            } else {
                // Released before the entry is erased, because the finger number is read from it.
                engine.input.Release(it->second, p);
                fingers_.erase(it);
            }
            return true;
        }
        case SDL_TEXTINPUT: {
            InputField* field = FocusedInputField(engine);
            if (field == nullptr) return false;
            // Text is added at the end of the field; there is no cursor position.
            field->text += e.text.text;
            return true;
        }
        case SDL_KEYDOWN:
            OnKey(e.key, engine);
            return true;
        case SDL_KEYUP:
            // Does not depend on whether a field is being edited, so a camera key pressed before
            // editing began is still let go.
            return held_.erase(e.key.keysym.sym) > 0;
        default:
            return false;
    }
}

void InputBridge::OnKey(const SDL_KeyboardEvent& k, Engine& engine) {
    // While a field is edited it takes every key press: M does not switch the sound and the arrows
    // do not move the camera. Repeats are let through here, so holding Backspace goes on deleting.
    if (InputField* field = FocusedInputField(engine)) {
        const SDL_Keycode key = k.keysym.sym;
        if (key == SDLK_BACKSPACE) PopUtf8(field->text);
        // Return, or Escape, ends the editing with the text as typed.
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) field->SetText(field->text);
        return;
    }
    const SDL_Keycode key = k.keysym.sym;
    // Comes before the repeat test, so a key still held after ReleaseAll is picked up again by its
    // next repeat. Inserting it twice changes nothing.
    if (IsCameraKey(key)) held_.insert(key);
    // The actions below run once per press; with repeats, a held key would switch full screen or
    // sound back and forth.
    if (k.repeat != 0) return;
    if (key == SDLK_ESCAPE) MenuPausa::Escape(engine);
    if (key == SDLK_F11) Ajustes::AlternarPantalla();
    if (key == SDLK_m) Ajustes::Silencio();
}

Vec2 InputBridge::HeldArrows() const {
    auto down = [this](SDL_Keycode k) { return held_.count(k) ? 1.0f : 0.0f; };
    return {down(SDLK_RIGHT) - down(SDLK_LEFT), down(SDLK_UP) - down(SDLK_DOWN)};
}

float InputBridge::HeldZoom() const {
    // "+" is the shifted "=" on many layouts, so "=" zooms in too.
    auto any = [this](std::initializer_list<SDL_Keycode> keys) {
        // Two keys for the same direction count once, so the result stays between -1 and 1.
        for (SDL_Keycode k : keys)
            if (held_.count(k)) return 1.0f;
        return 0.0f;
    };
    return any({SDLK_MINUS, SDLK_KP_MINUS}) - any({SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS});
}

void InputBridge::ReleaseAll(Engine& engine) {
    // Each finger lets go where the engine last saw it.
    auto release = [&engine](int finger) {
        // Returns straight after the release instead of going on through the list of touches. A
        // finger the engine no longer lists is passed over.
        for (const Touch& t : engine.input.touches())
            if (t.fingerId == finger) return engine.input.Release(finger, t.position);
    };
    // The releases have to come before mouseDown_ and fingers_ are cleared, since those say which
    // fingers are held.
    if (mouseDown_) release(kMouseFinger);
    for (const auto& [sdlId, finger] : fingers_) release(finger);
    mouseDown_ = false;
    engine.input.Hover(std::nullopt);
    fingers_.clear();
    rightDrag_.reset();
    held_.clear();  // a key let go in another window never comes up here
    // Zeroed here as well, so the camera stops without waiting for the next BeginFrame.
    if (Controles* c = Controles::Instance) {
        c->Teclas = {};
        c->TeclasZoom = 0;
    }
}

void InputBridge::BeginFrame(Engine& engine) {
    (void)engine;
    // Written every frame, zeros included, which is what stops the camera once the keys are up.
    if (Controles* c = Controles::Instance) {
        c->Teclas = HeldArrows();
        c->TeclasZoom = HeldZoom();
    }
}

}  // namespace nebula

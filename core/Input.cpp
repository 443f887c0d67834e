/*
 * Turns press, move and release events, gathered in raw_ as they arrive, into one list of touches
 * per frame. BeginFrame builds that list from the raw entries, and EndFrame must follow it to age
 * them and drop the finished ones.
 */
#include "core/Input.h"

#include <algorithm>

namespace nebula {

void Input::Press(int finger, Vec2 pos, bool mouse) {
    for (auto& r : raw_)
        if (r.finger == finger && r.down) { r.pos = pos; return; }
    // A finger pressed again after its release gets a new entry, so the old one can still report
    // Ended.
    raw_.push_back({finger, pos, true, true, false, pos, mouse});
}

void Input::Move(int finger, Vec2 pos) {
    for (auto& r : raw_)
        if (r.finger == finger && r.down) r.pos = pos;
}

void Input::Release(int finger, Vec2 pos) {
    for (auto& r : raw_)
        if (r.finger == finger && r.down) {
            r.pos = pos;
            r.down = false;
            r.released = true;
        }
}

void Input::BeginFrame() {
    touches_.clear();
    for (auto& r : raw_) {
        Touch t;
        t.fingerId = r.finger;
        t.position = r.pos;
        t.mouse = r.mouse;
        if (r.began) {
            // A touch that began and ended between two frames still shows as began first.
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
        } else {
            t.deltaPosition = r.pos - r.lastPos;
            if (r.released) t.phase = TouchPhase::Ended;
            else t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        touches_.push_back(t);
    }
}

void Input::EndFrame() {
    for (auto& r : raw_) {
        // A quick tap has both flags set: this frame showed Began, so the entry stays one more
        // frame to show Ended.
        if (!r.began && r.released) r.finger = -1000000;  // its Ended frame is over
        r.began = false;
        r.lastPos = r.pos;
    }
    raw_.erase(std::remove_if(raw_.begin(), raw_.end(), [](const Raw& r) { return r.finger == -1000000; }), raw_.end());
}

}  // namespace nebula

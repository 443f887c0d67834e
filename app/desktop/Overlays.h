#pragma once
// What the program itself draws over the game: the house advert panel while an advert is shown
// (a countdown, and a close button that skips it) and brief notices of due notifications.
#include <deque>
#include <string>

#include "app/desktop/FrameTarget.h"
#include "core/Math.h"

namespace nebula {

class HouseAdService;

class Overlays final {
public:
    static constexpr double kNoticeSeconds = 4.0;

    explicit Overlays(HouseAdService& ads) : ads_(ads) {}

    void Notify(std::string title, std::string text);
    void Tick(double realDt);
    void Draw(FrameTarget& t);
    // A press at `screen` (pixels, y up): true when the overlay takes it. While an advert is shown
    // it takes every press; one on the close button skips the advert.
    bool Press(Vec2 screen, int screenH);

private:
    struct Notice {
        std::string title, text;
        double left;
    };
    PaintRect AdPanel(int w, int h) const;
    PaintRect CloseBox(int w, int h) const;

    HouseAdService& ads_;
    std::deque<Notice> notices_;
    int lastW_ = 1280, lastH_ = 720;
};

}  // namespace nebula

/*
 * Paints a house advert panel and a stack of short notices over the frame, and takes presses while
 * the advert shows. Sizes scale with the frame height, 720 pixels being scale 1. Draw remembers
 * the frame size so that Press tests the close button where it was last painted, while Tick ages
 * the notices that Notify queues.
 */
#include "app/desktop/Overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/Ads.h"

namespace nebula {

void Overlays::Notify(std::string title, std::string text) {
    notices_.push_back({std::move(title), std::move(text), kNoticeSeconds});
    // One notice comes in per call, so dropping one, the oldest, is enough to keep at most three.
    if (notices_.size() > 3) notices_.pop_front();
}

void Overlays::Tick(double realDt) {
    // Notices all start with the same time, so the one at the front runs out first and expired
    // ones need removing from that end alone.
    for (auto& n : notices_) n.left -= realDt;
    while (!notices_.empty() && notices_.front().left <= 0) notices_.pop_front();
}

PaintRect Overlays::AdPanel(int w, int h) const {
    const float k = static_cast<float>(h) / 720.0f;
    // The width gives way in a narrow window: 600 x 720 makes it 540 instead of 620, with the
    // height still 340.
    const float pw = std::min(static_cast<float>(w) * 0.9f, 620 * k), ph = 340 * k;
    return {(static_cast<float>(w) - pw) * 0.5f, (static_cast<float>(h) - ph) * 0.5f, pw, ph};
}

PaintRect Overlays::CloseBox(int w, int h) const {
    const PaintRect p = AdPanel(w, h);
    const float s = 56 * static_cast<float>(h) / 720.0f;
    // Hangs a quarter of its size over the panel's top right corner: at 1280 x 720 the panel
    // starts at (330, 190) and the box at (908, 176).
    return {p.x + p.w - s * 0.75f, p.y - s * 0.25f, s, s};
}

bool Overlays::Press(Vec2 screen, int screenH) {
    if (!ads_.IsShowing()) return false;
    const PaintRect c = CloseBox(lastW_, lastH_);
    // Presses count y from the bottom, the box from the top: with a height of 720, y = 500 becomes
    // 220.
    const float x = screen.x, y = static_cast<float>(screenH) - screen.y;
    if (x >= c.x && x <= c.x + c.w && y >= c.y && y <= c.y + c.h) ads_.CloseEarly();
    return true;
}

void Overlays::Draw(FrameTarget& t) {
    lastW_ = t.w;
    lastH_ = t.h;
    const float k = static_cast<float>(t.h) / 720.0f;
    if (ads_.IsShowing()) {
        t.painter.Rect({0, 0, static_cast<float>(t.w), static_cast<float>(t.h)}, {0, 0, 0.02f, 0.6f});
        const PaintRect p = AdPanel(t.w, t.h);
        t.painter.RoundedRect(p, 28 * k, {0.30f, 0.16f, 0.45f, 1});
        t.painter.RoundedRect({p.x + 5 * k, p.y + 5 * k, p.w - 10 * k, p.h - 10 * k}, 24 * k,
                              {0.12f, 0.10f, 0.26f, 1});
        // A little hotel under the stars.
        const float cx = p.x + p.w * 0.5f, base = p.y + p.h * 0.62f;
        t.painter.Rect({cx - 90 * k, base - 70 * k, 180 * k, 70 * k}, {0.95f, 0.62f, 0.35f, 1});
        t.painter.Polygon(
            {{cx - 105 * k, base - 70 * k}, {cx, base - 120 * k}, {cx + 105 * k, base - 70 * k}},
            {0.85f, 0.30f, 0.40f, 1});
        for (int i = 0; i < 4; ++i)
            t.painter.Rect({cx - 70 * k + static_cast<float>(i) * 38 * k, base - 52 * k, 22 * k, 22 * k},
                           {1.0f, 0.92f, 0.55f, 1});
        TextStyle title;
        title.pixelSize = std::max(8, static_cast<int>(34 * k));
        title.color = {1, 0.95f, 0.8f, 1};
        title.outlinePx = std::max(1, static_cast<int>(2 * k));
        title.outlineColor = {0.35f, 0.1f, 0.5f, 1};
        t.Text("Nebula Inn", title, {p.x, p.y + 18 * k, p.w, 50 * k}, 1, 1);
        TextStyle small;
        small.pixelSize = std::max(8, static_cast<int>(22 * k));
        small.color = {0.85f, 0.85f, 1, 1};
        // Rounded up, so 0.2 s left still reads 1.
        const int seconds = static_cast<int>(std::ceil(ads_.SecondsLeft()));
        t.Text("A house advert - your reward in " + std::to_string(seconds) + " s", small,
               {p.x, p.y + p.h - 70 * k, p.w, 50 * k}, 1, 1);
        const PaintRect c = CloseBox(t.w, t.h);
        t.painter.Ellipse({c.x + c.w * 0.5f, c.y + c.h * 0.5f}, c.w * 0.5f, c.h * 0.5f, 0,
                          {0.6f, 0.1f, 0.15f, 1});
        t.painter.Bar({c.x + c.w * 0.3f, c.y + c.h * 0.3f}, {c.x + c.w * 0.7f, c.y + c.h * 0.7f}, c.w * 0.12f,
                      {1, 1, 1, 1});
        t.painter.Bar({c.x + c.w * 0.7f, c.y + c.h * 0.3f}, {c.x + c.w * 0.3f, c.y + c.h * 0.7f}, c.w * 0.12f,
                      {1, 1, 1, 1});
    }
    float y = 16 * k;
    for (const auto& n : notices_) {
        // Opaque until the last half second, then fading: 0.25 s left gives 0.5.
        const float alpha = static_cast<float>(std::min(1.0, n.left / 0.5));
        const PaintRect box{static_cast<float>(t.w) - 440 * k, y, 420 * k, 70 * k};
        t.painter.RoundedRect(box, 14 * k, PaintColor{0.10f, 0.08f, 0.22f, 0.92f}.WithAlpha(alpha));
        TextStyle head;
        head.pixelSize = std::max(8, static_cast<int>(20 * k));
        head.color = {1, 0.9f, 0.6f, alpha};
        t.Text(n.title, head, {box.x + 14 * k, box.y + 6 * k, box.w - 28 * k, 28 * k}, 0, 1);
        TextStyle body = head;
        body.pixelSize = std::max(8, static_cast<int>(17 * k));
        body.color = {0.9f, 0.9f, 1, alpha};
        t.Text(n.text, body, {box.x + 14 * k, box.y + 36 * k, box.w - 28 * k, 28 * k}, 0, 1);
        // A box of 70 and a gap of 10; when the oldest notice goes, the others move up.
        y += 80 * k;
    }
}

}  // namespace nebula

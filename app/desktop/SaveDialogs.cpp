/*
 * Draws the saved-game dialogs and the failure banner, and turns the player's answers into actions
 * on the save. WindowDialog::Ask holds control in its own event loop: each turn redraws through
 * Draw, and the boxes Draw returns are what the next click is tested against. OpenSaveAsking and
 * ConfirmQuitUnsaved act on the index Ask returns, so the order of their button labels is part of
 * their logic. The banner is drawn into a frame the caller supplies, and SaveNoticeBox places it
 * around rectangles such as those ShownButtons finds. Sizes are set for a height of 720 and scale
 * with the real one.
 */
#include "app/desktop/SaveDialogs.h"

#include <algorithm>
#include <vector>

#include "core/UI.h"


namespace nebula {

// Returns one box per button, in the same order, so a box's index is the button's. If the frame
// cannot be begun the list is empty: no click can hit, but the keys in Ask still work.
std::vector<PaintRect> WindowDialog::Draw(const std::string& title, const std::string& text,
                                          const std::vector<std::string>& buttons, int hovered) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    text_.BeginFrame();
    SDL_SetRenderDrawColor(renderer_, 14, 12, 34, 255);
    SDL_RenderClear(renderer_);
    std::vector<PaintRect> boxes;
    if (!frame_.Begin(w, h, raster_)) {
        SDL_RenderPresent(renderer_);
        return boxes;
    }
    FrameTarget t{raster_, painter_, text_, w, h};
    painter_.Rect({0, 0, static_cast<float>(w), static_cast<float>(h)}, {14 / 255.0f, 12 / 255.0f, 34 / 255.0f, 1});
    const float k = static_cast<float>(h) / 720.0f;
    const float pw = std::min(static_cast<float>(w) - 40 * k, 760 * k), ph = 360 * k;
    const PaintRect panel{(static_cast<float>(w) - pw) * 0.5f, (static_cast<float>(h) - ph) * 0.5f, pw, ph};
    painter_.RoundedRect(panel, 24 * k, {0.30f, 0.16f, 0.45f, 1});
    painter_.RoundedRect({panel.x + 4 * k, panel.y + 4 * k, panel.w - 8 * k, panel.h - 8 * k}, 20 * k,
                         {0.12f, 0.10f, 0.26f, 1});
    TextStyle head;
    head.pixelSize = std::max(8, static_cast<int>(30 * k));
    head.color = {1, 0.9f, 0.6f, 1};
    t.Text(title, head, {panel.x, panel.y + 18 * k, panel.w, 44 * k}, 1, 1);
    TextStyle body;
    body.pixelSize = std::max(8, static_cast<int>(21 * k));
    body.color = {0.92f, 0.92f, 1, 1};
    body.wrapWidth = static_cast<int>(panel.w - 60 * k);
    t.Text(text, body, {panel.x + 30 * k, panel.y + 76 * k, panel.w - 60 * k, 170 * k}, 1, 0);

    const float bw = 260 * k, bh = 58 * k, gap = 24 * k;
    // Two buttons at k = 1 take 2 x 260 + 24 = 544, so in a panel of 760 the row starts 108 from
    // its left edge.
    const float total = static_cast<float>(buttons.size()) * bw + static_cast<float>(buttons.size() - 1) * gap;
    TextStyle label;
    label.pixelSize = std::max(8, static_cast<int>(22 * k));
    label.color = {1, 1, 1, 1};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const PaintRect b{panel.x + (panel.w - total) * 0.5f + static_cast<float>(i) * (bw + gap),
                          panel.y + panel.h - bh - 26 * k, bw, bh};
        const bool first = i == 0;
        PaintColor c = first ? PaintColor{0.16f, 0.62f, 0.42f, 1} : PaintColor{0.42f, 0.30f, 0.58f, 1};
        if (static_cast<int>(i) == hovered) c = c.Scaled(1.2f);
        painter_.RoundedRect(b, 14 * k, c);
        t.Text(buttons[i], label, b, 1, 1);
        boxes.push_back(b);
    }
    painter_.Flush(raster_);
    frame_.End();
    SDL_RenderPresent(renderer_);
    return boxes;
}

int WindowDialog::Ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                      int defaultButton) {
    // What Escape and closing the window answer, so callers put the choice for leaving last.
    const int last = static_cast<int>(buttons.size()) - 1;
    int hovered = -1;
    std::vector<PaintRect> boxes = Draw(title, text, buttons, hovered);
    // Reads boxes by reference, so it tests the latest layout; the gaps between buttons give -1.
    auto hit = [&boxes](float x, float y) {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (x >= boxes[i].x && x <= boxes[i].x + boxes[i].w && y >= boxes[i].y && y <= boxes[i].y + boxes[i].h)
                return static_cast<int>(i);
        return -1;
    };
    // Mouse positions are in window points; the boxes in drawing pixels.
    auto toPixels = [this](int x, int y, float& px, float& py) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(SDL_RenderGetWindow(renderer_), &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &dw, &dh);
        // With a window 1280 points wide and an output of 2560 pixels, x = 100 becomes 200; a
        // window size of zero leaves the position unscaled.
        px = static_cast<float>(x) * (ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1);
        py = static_cast<float>(y) * (wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1);
    };
    while (true) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100) == 0) {
            boxes = Draw(title, text, buttons, hovered);  // exposed or resized windows come back
            continue;
        }
        float x = 0, y = 0;
        switch (e.type) {
        case SDL_QUIT: return last;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE) return last;
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) return defaultButton;
            break;
        case SDL_MOUSEMOTION:
            toPixels(e.motion.x, e.motion.y, x, y);
            hovered = hit(x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            toPixels(e.button.x, e.button.y, x, y);
            if (const int h = hit(x, y); h >= 0) return h;
            break;
        case SDL_FINGERUP: {
            // SDL gives touch positions as fractions of the window, so they scale straight by the
            // output size: 0.5 of 1280 is 640.
            int dw = 0, dh = 0;
            SDL_GetRendererOutputSize(renderer_, &dw, &dh);
            if (const int h = hit(e.tfinger.x * static_cast<float>(dw), e.tfinger.y * static_cast<float>(dh)); h >= 0)
                return h;
            break;
        }
        default: break;
        }
        boxes = Draw(title, text, buttons, hovered);
    }
}

std::unique_ptr<SaveFile> OpenSaveAsking(const std::string& path, WindowDialog* dialog, std::string& error,
                                         bool newHotel) {
    SaveProblem problem;
    if (auto save = SaveFile::Open(path, problem, newHotel)) return save;
    // Set before anything is asked, so each later return of null already has a reason for the
    // caller.
    error = problem.words + "\n(" + problem.detail + ")";
    if (!dialog) return nullptr;
    if (problem.kind == SaveProblem::Kind::Missing) {
        // The player says which: the hotel of the backups, or a new one beside them.
        std::vector<std::string> buttons;
        if (problem.backup) buttons.push_back("Restore the backup");
        buttons.push_back("Start a new hotel");
        buttons.push_back("Quit");
        const int answer = dialog->Ask("Your saved game is missing", problem.words, buttons, 0);
        // With a backup the answers are 0 restore, 1 new and 2 quit; without one restore is -1,
        // which Ask does not return here, leaving 0 new and 1 quit.
        const int restore = problem.backup ? 0 : -1, fresh = restore + 1;
        if (answer == fresh) {
            if (auto save = SaveFile::Open(path, problem, true)) return save;
            error = problem.words + "\n(" + problem.detail + ")";
            dialog->Ask("Your saved game", problem.words, {"Quit"}, 0);
            return nullptr;
        }
        // Only restoring goes on, and that needs a backup, so problem.backup is set when it is
        // read below.
        if (answer != restore) return nullptr;
    } else if (problem.kind != SaveProblem::Kind::Damaged || !problem.backup) {
        dialog->Ask("Your saved game", problem.words, {"Quit"}, 0);
        return nullptr;
    } else if (dialog->Ask("Your saved game is damaged", problem.words, {"Restore the backup", "Quit"}, 0) != 0) {
        return nullptr;
    }
    try {
        const auto aside = RestoreBackup(path, *problem.backup);
        // Opened again from the start, since a restored file can still be refused; that failure
        // and an exception both end at the last dialog.
        if (auto save = SaveFile::Open(path, problem)) return save;
        error = problem.words + "\n(" + problem.detail + ")";
    } catch (const std::exception& e) {
        error = std::string("The backup could not be restored: ") + e.what();
    }
    dialog->Ask("Your saved game", error, {"Quit"}, 0);
    return nullptr;
}

bool ConfirmQuitUnsaved(WindowDialog& dialog, const std::string& reason) {
    const std::string text = "Your latest progress is not saved yet: " + reason +
                             ". The game keeps trying while it runs. If you quit now, that progress is lost.";
    // Index 1 is quitting, which Escape and closing the window also answer; Return answers 0 and
    // keeps playing.
    return dialog.Ask("Quit without saving?", text, {"Keep playing", "Quit without saving"}, 0) == 1;
}

std::vector<PaintRect> ShownButtons(Engine& engine) {
    std::vector<PaintRect> out;
    const auto h = static_cast<float>(engine.screenHeight);
    // Objects still to visit, a stack in place of recursion.
    std::vector<const GameObject*> open;
    for (const Canvas* c : engine.ui().SortedCanvases())
        if (c->isActiveAndEnabled()) open.push_back(&c->gameObject());
    while (!open.empty()) {
        const GameObject* o = open.back();
        open.pop_back();
        // Skips the whole subtree, as its children are not pushed.
        if (!o->activeSelf()) continue;
        for (const GameObject* child : o->children()) open.push_back(child);
        const Selectable* s = o->GetComponent<Button>();
        if (s == nullptr) s = o->GetComponent<Toggle>();
        const auto* rt = o->GetComponent<RectTransform>();
        if (s == nullptr || !s->enabled() || !s->interactable || rt == nullptr) continue;
        const Vec2 min = rt->ScreenMin(), size = rt->ScreenSize();
        // With h = 720, a button 60 high whose bottom is at 20 gets y = 720 - 20 - 60 = 640.
        out.push_back({min.x, h - min.y - size.y, size.x, size.y});  // the UI counts y from the bottom
    }
    return out;
}

PaintRect SaveNoticeBox(int w, int h, const std::vector<PaintRect>& keepClear) {
    const float k = static_cast<float>(h) / 720.0f;
    const float bw = std::min(static_cast<float>(w) - 20 * k, 700 * k), bh = 62 * k;
    PaintRect box{(static_cast<float>(w) - bw) * 0.5f, static_cast<float>(h) - 72 * k, bw, bh};
    // Sums the overlap with each rectangle, so an area under two of them counts twice; rectangles
    // that merely touch add nothing.
    auto covered = [&](const PaintRect& b) {
        float area = 0;
        for (const PaintRect& r : keepClear) {
            const float x = std::min(b.x + b.w, r.x + r.w) - std::max(b.x, r.x);
            const float y = std::min(b.y + b.h, r.y + r.h) - std::max(b.y, r.y);
            if (x > 0 && y > 0) area += x * y;
        }
        return area;
    };
    PaintRect best = box;
    float least = covered(box);
    // Climbs in steps of 8 k and stops at the first clear place or near the top; a tie keeps the
    // lower place. On a frame of 1280 x 720 the banner starts at y 648; with a centred button from
    // 640 to 680 it climbs to 576, where its bottom edge at 638 is clear.
    for (; least > 0 && box.y >= 10 * k; box.y -= 8 * k)
        if (const float c = covered(box); c < least) {
            least = c;
            best = box;
        }
    return best;
}

void DrawSaveNotice(FrameTarget& t, const std::string& reason, const std::vector<PaintRect>& keepClear) {
    if (reason.empty()) return;
    // The same scale as SaveNoticeBox uses, so the two text lines, 4 to 34 and 34 to 58, fit its
    // height of 62.
    const float k = static_cast<float>(t.h) / 720.0f;
    const PaintRect box = SaveNoticeBox(t.w, t.h, keepClear);
    t.painter.RoundedRect(box, 12 * k, {0.55f, 0.08f, 0.10f, 0.94f});
    TextStyle head;
    head.pixelSize = std::max(8, static_cast<int>(22 * k));
    head.color = {1, 0.92f, 0.7f, 1};
    t.Text("Cannot save: " + reason, head, {box.x + 12 * k, box.y + 4 * k, box.w - 24 * k, 30 * k}, 1, 1);
    TextStyle body = head;
    body.pixelSize = std::max(8, static_cast<int>(16 * k));
    body.color = {1, 1, 1, 1};
    t.Text("Your progress is kept and saved as soon as it works again.", body,
           {box.x + 12 * k, box.y + 34 * k, box.w - 24 * k, 24 * k}, 1, 1);
}

}  // namespace nebula

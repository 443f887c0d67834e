#pragma once
// What the window tells the player about the saved game: why it will not open (offering the newest
// good backup when it is damaged), a notice while saving fails, and a question before quitting with
// progress that is not saved. The dialogs are drawn in the game's own window and fonts, so they
// need nothing of the desktop beyond it.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/FontLibrary.h"
#include "app/desktop/FrameTarget.h"
#include "app/desktop/FrameTexture.h"
#include "core/Engine.h"
#include "platform/SaveFile.h"

namespace nebula {

class WindowDialog final {
public:
    WindowDialog(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), text_(fonts), frame_(renderer) {}

    // Shows `text` under `title` with the buttons, until one is pressed (a click, or Return for
    // `defaultButton`); closing the window or Escape picks the last. Returns the button's index.
    int Ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
            int defaultButton);

private:
    std::vector<PaintRect> Draw(const std::string& title, const std::string& text,
                                const std::vector<std::string>& buttons, int hovered);

    SDL_Renderer* renderer_;
    Painter painter_;
    TextCache text_;
    Rasteriser raster_;
    FrameTexture frame_;
};

// Opens the save at `path`. When it will not open and `dialog` is given, it says why; for a damaged
// save with a good backup it offers to restore it (the damaged file is kept under a dated name); for
// a missing one with backups beside it, to restore the newest good one or to start a new hotel
// (`newHotel` starts it without asking). Returns null, with `error` set, when the game cannot go on.
std::unique_ptr<SaveFile> OpenSaveAsking(const std::string& path, WindowDialog* dialog, std::string& error,
                                         bool newHotel = false);

// Asks whether to quit while `reason` keeps the latest progress from being saved. True: quit.
bool ConfirmQuitUnsaved(WindowDialog& dialog, const std::string& reason);

// The buttons shown in the game's interface, as screen rectangles (pixels, top-left origin).
std::vector<PaintRect> ShownButtons(Engine& engine);
// Where the "cannot save" banner goes on a w × h frame: at the bottom centre, where the HUD has
// nothing, unless that would cover one of `keepClear` (the first start's language buttons reach
// down there in a short, wide window); then the nearest height up that covers none, else the one
// that covers least.
PaintRect SaveNoticeBox(int w, int h, const std::vector<PaintRect>& keepClear);
// The "cannot save" banner, drawn while `reason` is not empty, clear of `keepClear`.
void DrawSaveNotice(FrameTarget& t, const std::string& reason, const std::vector<PaintRect>& keepClear = {});

}  // namespace nebula

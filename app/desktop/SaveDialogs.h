#pragma once
// What the window tells the player about the saved game: why it will not open (offering the newest
// good backup when it is damaged), a notice while saving fails, and a question before quitting with
// progress that is not saved.
#include <memory>
#include <string>

#include <SDL.h>

#include "app/desktop/FrameTarget.h"
#include "platform/SaveFile.h"

namespace nebula {

// Opens the save at `path`. When it will not open and `ask` is set, a dialog says why; for a
// damaged save with a good backup it offers to restore it (the damaged file is kept under a dated
// name). Returns null, with `error` set, when the game cannot go on.
std::unique_ptr<SaveFile> OpenSaveAsking(const std::string& path, bool ask, std::string& error);

// Asks whether to quit while `reason` keeps the latest progress from being saved. True: quit.
bool ConfirmQuitUnsaved(SDL_Window* window, const std::string& reason);

// The "cannot save" banner at the top of the screen, drawn while `reason` is not empty.
void DrawSaveNotice(FrameTarget& t, const std::string& reason);

}  // namespace nebula

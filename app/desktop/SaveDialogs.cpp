#include "app/desktop/SaveDialogs.h"

#include <algorithm>
#include <vector>

#include "platform/Log.h"

namespace nebula {
namespace {

// A modal dialog with the given buttons; returns the index of the one pressed (-1: closed).
int Ask(SDL_Window* parent, const std::string& title, const std::string& text, const std::vector<const char*>& buttons,
        int defaultButton) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (static_cast<int>(i) == defaultButton) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(i), buttons[i]});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, parent, title.c_str(), text.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Warn(std::string("cannot show a dialog: ") + SDL_GetError());
        return -1;
    }
    return pressed;
}

}  // namespace

std::unique_ptr<SaveFile> OpenSaveAsking(const std::string& path, bool ask, std::string& error) {
    SaveProblem problem;
    if (auto save = SaveFile::Open(path, problem)) return save;
    error = problem.words + "\n(" + problem.detail + ")";
    if (!ask) return nullptr;
    if (problem.kind != SaveProblem::Kind::Damaged || !problem.backup) {
        Ask(nullptr, "Nebula Inn: saved game", problem.words, {"Quit"}, 0);
        return nullptr;
    }
    if (Ask(nullptr, "Nebula Inn: saved game damaged", problem.words, {"Restore the backup", "Quit"}, 0) != 0)
        return nullptr;
    try {
        const auto aside = RestoreBackup(path, *problem.backup);
        if (auto save = SaveFile::Open(path, problem)) {
            Ask(nullptr, "Nebula Inn: saved game restored",
                "Your hotel was restored from the backup. The damaged file is kept as " + aside.string() + ".", {"Play"},
                0);
            return save;
        }
        error = problem.words + "\n(" + problem.detail + ")";
    } catch (const std::exception& e) {
        error = std::string("The backup could not be restored: ") + e.what();
    }
    Ask(nullptr, "Nebula Inn: saved game", error, {"Quit"}, 0);
    return nullptr;
}

bool ConfirmQuitUnsaved(SDL_Window* window, const std::string& reason) {
    const std::string text = "Your latest progress is not saved yet: " + reason +
                             ".\nThe game keeps trying while it runs. If you quit now, that progress is lost.";
    return Ask(window, "Nebula Inn: quit without saving?", text, {"Quit without saving", "Keep playing"}, 1) == 0;
}

void DrawSaveNotice(FrameTarget& t, const std::string& reason) {
    if (reason.empty()) return;
    const float k = static_cast<float>(t.h) / 720.0f;
    const float w = std::min(static_cast<float>(t.w) - 20 * k, 760 * k);
    const PaintRect box{(static_cast<float>(t.w) - w) * 0.5f, 10 * k, w, 62 * k};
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

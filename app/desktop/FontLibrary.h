#pragma once
// The three font sets of the UI, found by searching the usual font folders (no fontconfig):
//   0  Noto Sans (Latin, Cyrillic)     NotoSans-Regular.ttf
//   1  Noto Sans CJK JP                NotoSansCJK-Regular.ttc, the face whose family ends in "JP"
//   2  Noto Sans CJK KR                the same collection, the "KR" face
// A folder given by --font-dir (or $NEBULA_FONT_DIR) is searched first. Opened sizes are kept.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

namespace nebula {

class FontLibrary final {
public:
    static constexpr int kSets = 3;

    // Finds the files of every set; on failure `error` says which file is missing and where it was
    // looked for. TTF must be initialised.
    bool Locate(const std::string& overrideDir, std::string& error);
    ~FontLibrary();  // before TTF_Quit

    // The font of a set at a pixel size, with an outline of `outlinePx` (0 for none); null when it
    // cannot be opened (logged once).
    TTF_Font* Get(int set, int pixelSize, int outlinePx = 0);
    const std::filesystem::path& File(int set) const { return files_[static_cast<size_t>(set)]; }
    int FaceIndex(int set) const { return faces_[static_cast<size_t>(set)]; }

    // The folders searched after the override, in order.
    static std::vector<std::filesystem::path> SearchFolders();

private:
    // A font file mapped into memory: FreeType then reads its tables without a system call each,
    // and the faces and sizes opened from one file share the pages already read.
    struct Mapped {
        const void* bytes = nullptr;
        size_t size = 0;
    };
    TTF_Font* Open(const std::filesystem::path& file, int pixelSize, int face);
    int FindFace(const std::filesystem::path& file, const std::string& suffix);
    std::map<std::filesystem::path, Mapped> mapped_;
    std::filesystem::path files_[kSets];
    int faces_[kSets] = {0, 0, 0};
    std::map<std::tuple<int, int, int>, TTF_Font*> open_;
};

}  // namespace nebula

/*
 * Locates the font file and collection face for each font set, then hands out SDL_ttf fonts by
 * set, pixel size and outline. Locate has to succeed before Get, because it fills files_ and
 * faces_, which Get reads. Both reach the files through Open, which keeps one mapping per path in
 * mapped_, so checking faces and opening further sizes use the same bytes. An open font goes on
 * reading from its mapping, so the mappings live as long as the library.
 */
#include "app/desktop/FontLibrary.h"

#include <climits>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;

struct SetFile {
    const char* file;
    const char* familySuffix;  // the face of a collection to take; "" for the first
    // Used only in the error text when the file is not found.
    const char* package;
};

// The position in this table is the set number, the same index as in files_ and faces_. Sets 1 and
// 2 name the same file and differ only in the face.
constexpr SetFile kSetFiles[FontLibrary::kSets] = {
    {"NotoSans-Regular.ttf", "", "fonts-noto-core"},
    {"NotoSansCJK-Regular.ttc", "JP", "fonts-noto-cjk"},
    {"NotoSansCJK-Regular.ttc", "KR", "fonts-noto-cjk"},
};

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The length test comes first: without it the unsigned subtraction would wrap for a string
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Looks for `name` in `folder` and, one level down, in its sub-folders (font packages nest them).
fs::path FindIn(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(folder / name, ec)) return folder / name;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // Entries directly in the folder have depth 0, so folder/a/b/name, at depth 2, is still
        // matched, while entries at depth 3 are skipped and not entered.
        if (it.depth() > 2) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().filename() == name && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

}  // namespace

TTF_Font* FontLibrary::Open(const fs::path& file, int pixelSize, int face) {
    auto it = mapped_.find(file);
    if (it == mapped_.end()) {
        Mapped m;
        if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            struct stat st {};
            // mmap rejects a length of zero, and SDL_RWFromConstMem takes its size as an int,
            // hence both bounds.
            if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT_MAX) {
                // The mapping outlives the descriptor, which is closed right after.
                void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
                if (p != MAP_FAILED) m = {p, static_cast<size_t>(st.st_size)};
            }
            ::close(fd);
        }
        // A failed mapping is stored too, with null bytes, so it is not tried again for this path.
        it = mapped_.emplace(file, m).first;
    }
    // Where the file cannot be mapped, SDL reads it.
    if (it->second.bytes == nullptr) return TTF_OpenFontIndex(file.c_str(), pixelSize, face);
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.bytes, static_cast<int>(it->second.size));
    // The 1 makes SDL_ttf close the stream along with the font; the mapped bytes stay.
    return rw != nullptr ? TTF_OpenFontIndexRW(rw, 1, pixelSize, face) : nullptr;
}

// The index of the face of a collection whose family name ends in `suffix`; -1 if none.
int FontLibrary::FindFace(const fs::path& file, const std::string& suffix) {
    if (suffix.empty()) return 0;
    // An index past the last face fails to open and ends the search early. The size of 12 is of no
    // account, since only the name is read.
    for (int index = 0; index < 16; ++index) {
        TTF_Font* f = Open(file, 12, index);
        if (f == nullptr) break;
        const char* family = TTF_FontFaceFamilyName(f);
        // Compared before the font is closed, because the name belongs to the font.
        const bool match = family != nullptr && EndsWith(family, suffix);
        TTF_CloseFont(f);
        if (match) return index;
    }
    return -1;
}

std::vector<fs::path> FontLibrary::SearchFolders() {
    std::vector<fs::path> folders;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        folders.push_back(fs::path(xdg) / "fonts");
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    folders.push_back("/usr/local/share/fonts");
    // The two noto folders come before their parent so that a file lying directly in them is found
    // without walking all of /usr/share/fonts.
    folders.push_back("/usr/share/fonts/truetype/noto");
    folders.push_back("/usr/share/fonts/opentype/noto");
    folders.push_back("/usr/share/fonts");
    return folders;
}

bool FontLibrary::Locate(const std::string& overrideDir, std::string& error) {
    std::vector<fs::path> folders;
    std::string dir = overrideDir;
    // The argument wins; the environment variable is read only when the argument is empty.
    if (dir.empty())
        if (const char* env = std::getenv("NEBULA_FONT_DIR"); env != nullptr) dir = env;
    if (!dir.empty()) folders.push_back(dir);
    for (auto& f : SearchFolders()) folders.push_back(f);

    for (int set = 0; set < kSets; ++set) {
        const SetFile& want = kSetFiles[set];
        fs::path found;
        // The first folder that has the file wins, so the order of the list is the order of
        // preference.
        for (const auto& folder : folders)
            if (found = FindIn(folder, want.file); !found.empty()) break;
        if (found.empty()) {
            std::string where;
            for (const auto& folder : folders) where += (where.empty() ? "" : ", ") + folder.string();
            error = "cannot find the font " + std::string(want.file) + " (font set " + std::to_string(set) +
                    ") in " + where + "; install the Debian package " + want.package +
                    " or point --font-dir at a folder that holds it";
            return false;
        }
        const int face = FindFace(found, want.familySuffix);
        if (face < 0) {
            error = "the font collection " + found.string() + " has no face whose family ends in \"" +
                    want.familySuffix + "\" (font set " + std::to_string(set) + ")";
            return false;
        }
        // Stored only once both file and face are known. If a later set fails, the earlier ones
        // keep what was found.
        files_[set] = found;
        faces_[set] = face;
    }
    return true;
}

FontLibrary::~FontLibrary() {
    // Fonts are closed before the unmapping below, since they read from those bytes.
    for (auto& [key, font] : open_)
        if (font != nullptr) TTF_CloseFont(font);
    for (auto& [file, m] : mapped_)
        if (m.bytes != nullptr) ::munmap(const_cast<void*>(m.bytes), m.size);
}

TTF_Font* FontLibrary::Get(int set, int pixelSize, int outlinePx) {
    if (set < 0 || set >= kSets) set = 0;  // an out-of-range font set falls back to Latin
    const auto key = std::make_tuple(set, pixelSize, outlinePx);
    // A null entry is returned as well, so a font that failed to open is neither retried nor
    // logged again.
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = Open(files_[set], pixelSize, faces_[set]);
    if (font == nullptr)
        Log::Error("render: cannot open " + files_[set].string() + " at " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
    else if (outlinePx > 0)
        TTF_SetFontOutline(font, outlinePx);
    // The outline is a setting of the font object, so each outline width has its own entry. The
    // library keeps ownership: callers must not close the font.
    open_[key] = font;
    return font;
}

}  // namespace nebula

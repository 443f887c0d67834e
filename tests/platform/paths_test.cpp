/*
 * Tests where the program looks for its folders and data, by setting the environment variables the
 * lookups read and comparing the resulting paths. A small guard object puts each variable back
 * when its scope ends, so the cases do not affect each other or later tests. The lookups that need
 * real files, and the creation of folders, work in a scratch folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the variable is changed, because the pointer from getenv
        // may no longer be valid after setenv.
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that was not set before is removed again, not left empty, as the two are
    // different states.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, FollowTheXdgVariablesOrFallBackUnderHome) {
    struct Case {
        std::optional<std::string> xdg;
        const char* data;
        const char* config;
    };
    // An unset, an empty and a relative value all lead to the fallback under HOME; only an
    // absolute path is used.
    const Case cases[] = {
        {"/xdg", "/xdg/nebula-inn", "/xdg/nebula-inn"},
        {std::nullopt, "/home/ana/.local/share/nebula-inn", "/home/ana/.config/nebula-inn"},
        {"", "/home/ana/.local/share/nebula-inn", "/home/ana/.config/nebula-inn"},
        {"relative/dir", "/home/ana/.local/share/nebula-inn", "/home/ana/.config/nebula-inn"},
    };
    ScopedEnv home("HOME", "/home/ana");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        ScopedEnv data("XDG_DATA_HOME", c.xdg), config("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(DataDir(), fs::path(c.data));
        EXPECT_EQ(ConfigDir(), fs::path(c.config));
    }
}

TEST(Paths, GameDataIsLookedForBesideThePrefixThenInTheXdgDataFolders) {
    ScopedEnv home("XDG_DATA_HOME", "/xdg-home");
    struct Case {
        std::optional<std::string> dirs;
        std::vector<std::string> folders;
    };
    // In the last case the relative entry and the empty one between the two colons are skipped,
    // which leaves /a and /b.
    const Case cases[] = {
        {std::nullopt, {"/opt/ni/share/nebula-inn", "/xdg-home/nebula-inn", "/usr/local/share/nebula-inn", "/usr/share/nebula-inn"}},
        {"", {"/opt/ni/share/nebula-inn", "/xdg-home/nebula-inn", "/usr/local/share/nebula-inn", "/usr/share/nebula-inn"}},
        {"/a:relative::/b/", {"/opt/ni/share/nebula-inn", "/xdg-home/nebula-inn", "/a/nebula-inn", "/b/nebula-inn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirs.value_or("(unset)"));
        ScopedEnv dirs("XDG_DATA_DIRS", c.dirs);
        std::vector<std::string> got;
        // The paths are normalised so that the comparison is about the folder meant, not about how
        // the path was put together.
        for (const fs::path& f : GameDataFolders("/opt/ni/bin/nebula-inn")) got.push_back(f.lexically_normal().string());
        EXPECT_EQ(got, c.folders);
    }

    // The first folder that holds the scene data wins; a folder without it is passed over.
    const testing_support::ScratchDir scratch("nebula-datadirs");
    const fs::path& root = scratch.path;
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "one/nebula-inn");  // empty: not the data
    fs::create_directories(root / "two/nebula-inn");
    std::ofstream(root / "two/nebula-inn/prefabs.json") << "{}";
    ScopedEnv dirs("XDG_DATA_DIRS", (root / "one").string() + ":" + (root / "two").string());
    EXPECT_EQ(FindGameData(root / "prefix/bin/nebula-inn"), root / "two/nebula-inn");
    // With data now beside the prefix too, the same call changes its answer, as that folder comes
    // before the XDG ones.
    fs::create_directories(root / "prefix/share/nebula-inn");
    std::ofstream(root / "prefix/share/nebula-inn/prefabs.json") << "{}";
    EXPECT_EQ(FindGameData(root / "prefix/bin/nebula-inn"), root / "prefix/share/nebula-inn");
    // This second guard on the same variable is destroyed first and restores the value set by the
    // first one.
    ScopedEnv none("XDG_DATA_DIRS", (root / "one").string());
    // No folder on the list holds the data, and the answer is an empty path, not an exception.
    EXPECT_EQ(FindGameData(root / "elsewhere/bin/nebula-inn"), fs::path());
}

TEST(Paths, EnsureDirCreatesParentsAndRefusesAFile) {
    const testing_support::ScratchDir scratch("nebula-paths");
    const fs::path& root = scratch.path;
    EnsureDir(root / "a" / "b" / "c");
    EXPECT_TRUE(fs::is_directory(root / "a" / "b" / "c"));
    EnsureDir(root / "a" / "b" / "c");  // already there

    std::ofstream(root / "file") << "x";
    try {
        EnsureDir(root / "file");
        ADD_FAILURE() << "accepted a file";
    } catch (const std::runtime_error& e) {
        // The message must name the path, so that the player can tell which file is in the way.
        EXPECT_NE(std::string(e.what()).find((root / "file").string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace nebula

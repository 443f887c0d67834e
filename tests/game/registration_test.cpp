// Every class that the game library registers by name reaches a binary that links the library,
// even one whose file nothing in that binary calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "core/Reflect.h"

namespace nebula {
namespace {

// The classes named by NEBULA_REGISTER_INSTANCE in the library's own sources.
std::set<std::string> RegisteredInSources() {
    namespace fs = std::filesystem;
    const std::regex registration(R"(^\s*NEBULA_REGISTER_INSTANCE\((\w+),)");
    std::set<std::string> names;
    const fs::recursive_directory_iterator end;
    for (auto it = fs::recursive_directory_iterator(NEBULA_SOURCE_DIR); it != end; ++it) {
        const std::string name = it->path().filename().string();
        // Only the library's folders: not the tests, benchmarks, desktop program or build trees.
        if (it.depth() == 0 && it->is_directory() &&
            (name == "tests" || name == "bench" || name == "app" || name.rfind("build", 0) == 0 || name[0] == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().extension() != ".cpp") continue;
        std::ifstream in(it->path());
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, registration)) names.insert(m[1]);
    }
    return names;
}

TEST(Registration, EveryRegisteredClassOfTheLibraryIsKnownByName) {
    const std::set<std::string> names = RegisteredInSources();
    ASSERT_TRUE(names.count("DemoDirector")) << "the scan found the registrations";
    for (const auto& name : names) {
        bool known = false;
        InstanceRegistry::Find(name, &known);
        EXPECT_TRUE(known) << name << " is registered in its source but missing from this binary";
    }
}

}  // namespace
}  // namespace nebula

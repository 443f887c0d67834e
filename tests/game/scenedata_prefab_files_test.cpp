// Prefabs come from prefabs.json and every prefabs_<name>.json beside it, read by one path with one set
// of rules: a model in any of them can be used by name, and a name defined twice is an error that names
// both files.
#include <gtest/gtest.h>

#include <string>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

class PrefabFiles : public ::testing::Test, protected testing_support::DataCopy {};

constexpr const char* kBox = R"({"prefabs": {"%s": {"parts": [{"shape": "box"}]}}})";

std::string OneBox(const std::string& name) {
    std::string s = kBox;
    return s.replace(s.find("%s"), 2, name);
}

TEST_F(PrefabFiles, EveryPrefabsFileIsReadAndRemembersWhereEachModelCameFrom) {
    Write("prefabs_zz.json", OneBox("caja_de_prueba"));
    Write("notprefabs_zz.json", OneBox("ignorada"));  // not a prefab file: left alone
    const auto d = LoadGameData(dir().string());
    ASSERT_TRUE(d->prefabs.count("caja_de_prueba"));
    EXPECT_EQ(d->prefabs.at("caja_de_prueba").file, "prefabs_zz.json");
    EXPECT_FALSE(d->prefabs.count("ignorada"));
    EXPECT_EQ(d->prefabs.at("exclamacion").file, "prefabs.json");
}

TEST_F(PrefabFiles, ABrokenOrClashingFileIsNamedInTheError) {
    struct Case {
        const char* file;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"prefabs_zz.json", OneBox("exclamacion"),
         "prefabs_zz.json: /prefabs/exclamacion: prefab \"exclamacion\" is already defined in prefabs.json"},
        {"prefabs_zz.json", R"({"prefabs": {"x": {"parts": [{"shape": "pyramid"}]}}})",
         "prefabs_zz.json: /prefabs/x/parts/0/shape: must be one of box, cylinder, sphere, quad, cone"},
        {"prefabs_zz.json", R"({"models": {}})", "prefabs_zz.json: /models: unknown key"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
        EXPECT_EQ(LoadError().rfind(c.error, 0), 0u) << LoadError();
    }
}

TEST_F(PrefabFiles, TheSameNameInTwoExtraFilesNamesBoth) {
    Write("prefabs_aa.json", OneBox("doble"));
    Write("prefabs_bb.json", OneBox("doble"));
    EXPECT_EQ(LoadError(),
              "prefabs_bb.json: /prefabs/doble: prefab \"doble\" is already defined in prefabs_aa.json");
}

}  // namespace
}  // namespace nebula

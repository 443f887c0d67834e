// data/tutorial.json and the guide's texts: broken copies stop the load with a message naming the
// place and the rule, so a pointer or portrait that would silently vanish is caught at start.
#include <gtest/gtest.h>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using testing_support::DataCopy;

// Breaks the tutorial data one rule at a time, across two files, and checks that the load reports
// it. Each case names the file to edit, the change and a part of the message; the loop applies it
// to a new DataCopy and reads the error once.
TEST(TutorialData, BrokenCopiesNameThePlaceAndTheRule) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    // Erasing an index equal to the wanted count minus one drops the last entry: erase(25) turns
    // 26 texts into 25, and erase(8) turns nine portraits into eight. The button case trims from
    // the end until 34 are left, however many the file holds.
    const Case cases[] = {
        {"25 texts", "texts.json", [](nlohmann::json& j) { j["tutorial"].erase(25); }, "/tutorial: must be an array of 26"},
        {"a text in five languages", "texts.json", [](nlohmann::json& j) { j["tutorial"][4].erase(5); }, "/tutorial/4"},
        {"22 pointers", "tutorial.json", [](nlohmann::json& j) { j["objetos"].erase(22); }, "/objetos: must be an array of"},
        {"a pointer at both", "tutorial.json",
         [](nlohmann::json& j) { j["objetos"][2]["ui"] = "HUD/Zona"; }, "/objetos/2: needs exactly one of"},
        {"an arrow pointing nowhere", "tutorial.json",
         [](nlohmann::json& j) { j["objetos"][17]["flecha"] = "arriba-izquierda"; }, "/objetos/17/flecha"},
        {"a world arrow with a direction", "tutorial.json",
         [](nlohmann::json& j) { j["objetos"][4]["flecha"] = "abajo"; }, "/objetos/4/flecha: is for UI pointers"},
        {"34 buttons", "tutorial.json",
         [](nlohmann::json& j) { while (j["botones"].size() > 34) j["botones"].erase(j["botones"].size() - 1); },
         "/botones: must be an array of"},
        {"eight portraits", "tutorial.json", [](nlohmann::json& j) { j["reacciones"].erase(8); }, "/reacciones: must be an array of 9"},
        {"a flat layer", "tutorial.json", [](nlohmann::json& j) { j["reacciones"][1][0]["size"] = {0.2, 0}; },
         "/reacciones/1/0/size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataCopy copy;
        copy.Edit(c.file, c.change);
        const std::string error = copy.LoadError();
        // The file name is checked apart from the message because the cases edit two files and
        // their expected texts hold only the path inside the file.
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace nebula

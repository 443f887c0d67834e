// data/tutorial.json and the guide's texts: broken copies stop the load with a message naming the
// place and the rule, so a pointer or portrait that would silently vanish is caught at start.
#include <gtest/gtest.h>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using testing_support::DataCopy;

// A case edits one JSON file in a copy of the data, loads it, and looks for two things in the
// error: the file's name and a piece of the message. The piece may be just the place, as in
// "/tutorial/4", and then the wording of the rule is left open.
TEST(TutorialData, BrokenCopiesNameThePlaceAndTheRule) {
    struct Case {
        const char* what;
        const char* file;
        // Receives the parsed file and changes it in place.
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    // Indices count from zero and rest on the shape of the real data: erase(28) takes the last of
    // 29 texts and leaves 28, and erase(8) leaves eight portraits of nine. The two while loops cut
    // from the end instead, so they reach 22 pointers or 34 buttons however many the data holds,
    // and their messages leave the required count out. In the step table, {{"mostrar", 99}} makes
    // an object with one key, while {20, 11} makes an array, which is why the upside-down range is
    // reported at its second entry, /desactivar/1.
    const Case cases[] = {
        {"28 texts", "texts.json", [](nlohmann::json& j) { j["tutorial"].erase(28); }, "/tutorial: must be an array of 29"},
        {"a text in five languages", "texts.json", [](nlohmann::json& j) { j["tutorial"][4].erase(5); }, "/tutorial/4"},
        {"22 pointers", "tutorial.json",
         [](nlohmann::json& j) { while (j["objetos"].size() > 22) j["objetos"].erase(j["objetos"].size() - 1); },
         "/objetos: must be an array of"},
        {"a pointer at both", "tutorial.json",
         [](nlohmann::json& j) { j["objetos"][2]["ui"] = "HUD/Zona"; }, "/objetos/2: needs exactly one of"},
        {"an arrow pointing nowhere", "tutorial.json",
         [](nlohmann::json& j) { j["objetos"][17]["flecha"] = "arriba-izquierda"; }, "/objetos/17/flecha"},
        {"a world arrow with a direction", "tutorial.json",
         [](nlohmann::json& j) { j["objetos"][4]["flecha"] = "abajo"; }, "/objetos/4/flecha: is for UI pointers"},
        {"a world arrow at a child", "tutorial.json",
         [](nlohmann::json& j) { j["objetos"][4]["primerHijo"] = true; }, "/objetos/4/primerHijo: is for UI pointers"},
        {"34 buttons", "tutorial.json",
         [](nlohmann::json& j) { while (j["botones"].size() > 34) j["botones"].erase(j["botones"].size() - 1); },
         "/botones: must be an array of"},
        {"eight portraits", "tutorial.json", [](nlohmann::json& j) { j["reacciones"].erase(8); }, "/reacciones: must be an array of 9"},
        {"a flat layer", "tutorial.json", [](nlohmann::json& j) { j["reacciones"][1][0]["size"] = {0.2, 0}; },
         "/reacciones/1/0/size"},
        // The step table: every action names one verb, and every number and name it uses exists.
        {"an unknown verb", "tutorial.json", [](nlohmann::json& j) { j["eventos"]["3"][0] = {{"saltar", 1}}; },
         "/eventos/3/0/saltar: unknown key"},
        {"two verbs in one action", "tutorial.json",
         [](nlohmann::json& j) { j["eventos"]["3"][1] = {{"mostrar", 2}, {"ocultar", 3}}; },
         "/eventos/3/1: has both \"mostrar\" and \"ocultar\""},
        {"a pointer past the pointers", "tutorial.json",
         [](nlohmann::json& j) { j["continuar"]["0"][2] = {{"mostrar", 99}}; }, "/continuar/0/2/mostrar"},
        {"a button range upside down", "tutorial.json",
         [](nlohmann::json& j) { j["eventos"]["1"][8] = {{"desactivar", {20, 11}}}; }, "/eventos/1/8/desactivar/1"},
        {"an operation the guide lacks", "tutorial.json",
         [](nlohmann::json& j) { j["continuar"]["4"][2] = {{"hacer", "volar"}}; },
         "/continuar/4/2/hacer: is not an operation of the guide"},
        {"a flag the lessons lack", "tutorial.json",
         [](nlohmann::json& j) { j["eventos"]["5"][4]["si_no"] = "Cocina"; }, "/eventos/5/4/si_no: is not a flag"},
        {"a text on a label the guide lacks", "tutorial.json",
         [](nlohmann::json& j) { j["eventos"]["2"][4]["en"] = "cocina"; }, "/eventos/2/4/en: is not a label"},
        {"an event past the events", "tutorial.json",
         [](nlohmann::json& j) { j["eventos"]["21"] = j["eventos"]["17"]; }, "/eventos/21: is keyed \"21\""},
        {"a step with nothing to do", "tutorial.json",
         [](nlohmann::json& j) { j["continuar"]["25"] = nlohmann::json::array(); }, "/continuar/25: must be an array of"},
    };
    for (const Case& c : cases) {
        // Many cases share a file, so the description is what tells a failure's case apart.
        SCOPED_TRACE(c.what);
        // Made inside the loop so that an edit ends with its case. With one shared copy, the
        // loader could stop at an earlier case's fault and never reach the new one.
        DataCopy copy;
        copy.Edit(c.file, c.change);
        // Loaded once and kept, so both checks and their failure output speak of the same error.
        const std::string error = copy.LoadError();
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace nebula

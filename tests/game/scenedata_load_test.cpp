// The scene data: the real files load and hold a playable economy; a broken copy of any file stops
// the load with a message naming the file, the place in it and the rule broken; prefabs are made
// from the data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "core/Shape.h"
#include "scenedata/GameData.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;


// A copy of data/ in a fresh temporary folder.
class DataCopy {
public:
    // Takes only the .json files lying directly in the data folder, since directory_iterator does
    // not go into subfolders. A failed copy_file throws, so a half-made copy ends the test instead
    // of passing for a deliberately broken one.
    DataCopy() {
        for (const auto& f : fs::directory_iterator(NEBULA_DATA_DIR))
            if (f.path().extension() == ".json") fs::copy_file(f.path(), dir_ / f.path().filename());
    }
    std::string dir() const { return dir_.string(); }

    // Parsing throws on text that is not JSON, so a file given bad text through Write can no
    // longer go through Read or Edit.
    json Read(const std::string& file) const {
        std::ifstream in(dir_ / file);
        return json::parse(in);
    }
    // Opening the stream empties the old file, and the temporary closes at the end of the
    // statement, so the new text is on disk before a load can follow.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(dir_ / file) << text; }
    // Hands the parsed document to the change by reference and writes the result back over the
    // same file. The output is laid out anew by dump, so the original line breaks are lost; errors
    // that name a JSON path do not depend on them. If the change throws, the file stays as it was.
    void Edit(const std::string& file, const std::function<void(json&)>& change) const {
        json j = Read(file);
        change(j);
        Write(file, j.dump(2));
    }

private:
    // Must stay declared before dir_: members are built in the order of declaration, and dir_ is
    // initialised from scratch_.path.
    testing_support::ScratchDir scratch_{"nebula-data"};
    fs::path dir_ = scratch_.path;
};

// Turns the outcome of a load into text that can be compared. Only DataError is caught, so another
// kind of exception escapes and fails the test. A load that succeeds gives a fixed phrase that
// matches no expected message, so a break the loader misses shows up as a plain mismatch.
std::string LoadError(const std::string& dir) {
    try {
        LoadGameData(dir);
    } catch (const DataError& e) { return e.what(); }
    return "(loaded without error)";
}

// Pins the sizes of the catalogues, then samples a few entries to show how they are indexed. The
// furniture count is an ASSERT because the later lines index into that list; adding a type, class,
// plant or text to the data means changing the numbers here too.
TEST(SceneData, TheRealFilesLoadWithEveryCatalogueComplete) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    ASSERT_EQ(d->furniture.size(), 7u);
    for (auto& t : d->furniture) EXPECT_EQ(t.classes.size(), 7u);
    EXPECT_EQ(d->series.size(), 7u);
    EXPECT_EQ(d->plants.size(), 10u);
    // Two plants belong to each planet, in order. The whole-number division gives 0 for plants 0
    // and 1, and 2 for plants 4 and 5.
    for (size_t p = 0; p < d->plants.size(); ++p) EXPECT_EQ(d->plants[p].Planeta, static_cast<int>(p / 2));
    EXPECT_EQ(d->requirementTexts.size(), 13u);
    EXPECT_EQ(d->mineralColors.size(), 10u);
    EXPECT_EQ(d->rooms.rooms.size(), 8u);
    EXPECT_EQ(d->rooms.slots.size(), 7u);
    // Prefab and sprite names are put together as type, dot, class: type 2 with class 5 gives
    // "Mueble2.5" and "furniture:2.5".
    EXPECT_EQ(d->furniture[2].classes[5].prefab, "Mueble2.5");
    EXPECT_EQ(d->furniture[2].classes[5].sprite, "furniture:2.5");
    // The second index is the language, in the order Spanish, English, Japanese, Korean, Russian,
    // German, so 1 picks the English text.
    EXPECT_EQ(d->requirementTexts[0][1], "Requires restaurant kitchen level 3");
}

// Better classes are rarer and dearer and pay more per stay for a shorter stay; plants from farther
// planets grow longer and give more wood for the time they take.
TEST(SceneData, TheRealNumbersClimbFromCheapAndQuickToRareAndRewarding) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    for (size_t t = 0; t < d->furniture.size(); ++t) {
        const auto& k = d->furniture[t].classes;
        // Starts at 1 because each class is compared with the one before it. Gold and gem price
        // must strictly rise, while the time factor may stay equal between neighbours but not
        // grow.
        for (size_t c = 1; c < k.size(); ++c) {
            EXPECT_GT(k[c].AportacionOro, k[c - 1].AportacionOro) << "type " << t << " class " << c;
            EXPECT_LE(k[c].ReduccionTiempo, k[c - 1].ReduccionTiempo) << "type " << t << " class " << c;
            EXPECT_GT(k[c].PrecioGemas, k[c - 1].PrecioGemas) << "type " << t << " class " << c;
            // Series are indexed by class, not by furniture type, so this looks at the same pairs
            // for every type. Equal ranks pass, because several classes can share one.
            EXPECT_GE(d->series[c].rank, d->series[c - 1].rank);
        }
    }
    for (size_t p = 1; p < d->plants.size(); ++p) {
        const auto &a = d->plants[p - 1], &b = d->plants[p];
        EXPECT_GT(b.SegundosTotal, a.SegundosTotal);
        // The casts keep the fraction. As whole numbers, 30 / 60 and 50 / 60 would both be 0 and
        // the comparison would say nothing. Cross-planet neighbours and the two plants of one
        // planet are held to the same rule.
        EXPECT_GE(static_cast<double>(b.Material) / b.SegundosTotal,
                  static_cast<double>(a.Material) / a.SegundosTotal);
        EXPECT_LT(b.TiempoProcesar, b.SegundosTotal);
    }
}

// One edit to one file and the complete message it must lead to. The message is held to the last
// letter, so a reworded rule in the loader needs the same rewording here.
struct BrokenCase {
    const char* file;
    std::function<void(json&)> breakIt;
    const char* message;
};

// Several messages quote figures of the real data, so a change to the data can require a change
// here. An achievement range runs from Logros to Logros + NumLogros - 1: 18 with 6 gives 18 to 23,
// which is refused because Jardin has 31 to 38. Where a case sets both fields, the wrong range is
// fully its own and owes nothing to the real file.
TEST(SceneData, ABrokenCopyOfEachFileNamesTheFileThePlaceAndTheRule) {
    const BrokenCase cases[] = {
        {"furniture.json", [](json& j) { j["types"][3]["Tiempo"] = 0; },
         "furniture.json: /types/3/Tiempo: must be a number > 0"},
        {"furniture.json", [](json& j) { j["types"][3]["classes"][2]["ReduccionTiempo"] = "fast"; },
         "furniture.json: /types/3/classes/2/ReduccionTiempo: must be a number > 0"},
        {"furniture.json", [](json& j) { j["types"][2]["classes"][4]["PrecioGemas"] = 0; },
         "furniture.json: /types/2/classes/4/PrecioGemas: must be a whole number >= 1"},
        {"furniture.json", [](json& j) { j["types"][0]["classes"].erase(6); },
         "furniture.json: /types/0/classes: must be an array of 7 entries (one per class), not 6"},
        {"furniture.json", [](json& j) { j["types"][1]["Tiempoo"] = 3; },
         "furniture.json: /types/1/Tiempoo: unknown key (known keys: names, Tiempo, model, picture, "
         "classes)"},
        {"furniture.json",
         [](json& j) {
             // Two numbers in braces become the JSON array [3, 2]. Class 3 at index 0 passes;
             // class 2 at index 1 is the one already listed, hence the path ending in /1.
             j["rarity"]["Especial"] = {3, 2};
         },
         "furniture.json: /rarity/Especial/1: class 2 is already listed in Normales"},
        {"furniture.json", [](json& j) { j["series"][4]["rank"] = 0; },
         "furniture.json: /series/4/rank: must be from 1 to 3: classes 1 to 6 are sold in the shop, whose "
         "frames "
         "start at rank 1"},
        {"furniture.json", [](json& j) { j["types"][5]["model"] = "mueble.tele"; },
         "furniture.json: /types/5/model: names no prefab of prefabs.json (\"mueble.tele\")"},
        {"furniture.json", [](json& j) { j["series"][2]["colors"].erase("accent"); },
         "furniture.json: /types/0/model: prefab \"mueble.cama\" uses colour \"$accent\", which series 2 "
         "does "
         "not define"},
        {"plants.json", [](json& j) { j["types"][5]["Planeta"] = 3; },
         "plants.json: /types/5/Planeta: must be 2: plant types 2p and 2p + 1 come from planet p"},
        {"plants.json", [](json& j) { j["types"][0]["stages"] = {"planta.brote"}; },
         "plants.json: /types/0/stages: must be an array of at least 2 entries (first just planted, last "
         "ripe), "
         "not 1"},
        {"plants.json", [](json& j) { j["types"][9]["SegundosTotal"] = 12.5; },
         "plants.json: /types/9/SegundosTotal: must be a whole number from 1 to 86400"},
        // No timer longer than a day: a saved pot can then be checked against that bound.
        {"plants.json", [](json& j) { j["types"][9]["SegundosTotal"] = 86401; },
         "plants.json: /types/9/SegundosTotal: must be a whole number from 1 to 86400"},
        // The achievements' ranges tile 0 … 68 in area order; each of these once shipped wrong.
        {"areas.json", [](json& j) { j["Recibidor"]["NumLogros"] = 6; },
         "areas.json: /Recibidor/Logros: with NumLogros gives achievements 0 to 5, but this area has 0 to 11 "
         "(the areas' ranges tile the achievements 0 to 68 in area order)"},
        {"laundry.json", [](json& j) { j["Lavanderia"]["Logros"] = 6; j["Lavanderia"]["NumLogros"] = 6; },
         "laundry.json: /Lavanderia/Logros: with NumLogros gives achievements 6 to 11, but this area has 22 to 30 "
         "(the areas' ranges tile the achievements 0 to 68 in area order)"},
        {"areas.json", [](json& j) { j["Jardin"]["Logros"] = 18; j["Jardin"]["NumLogros"] = 6; },
         "areas.json: /Jardin/Logros: with NumLogros gives achievements 18 to 23, but this area has 31 to 38 "
         "(the areas' ranges tile the achievements 0 to 68 in area order)"},
        {"areas.json", [](json& j) { j["Oficina"]["Logros"] = 30; j["Oficina"]["NumLogros"] = 4; },
         "areas.json: /Oficina/Logros: with NumLogros gives achievements 30 to 33, but this area has 48 to 52 "
         "(the areas' ranges tile the achievements 0 to 68 in area order)"},
        {"areas.json", [](json& j) { j["GeneradorAire"]["Logros"] = 50; j["GeneradorAire"]["NumLogros"] = 6; },
         "areas.json: /GeneradorAire/Logros: with NumLogros gives achievements 50 to 55, but this area has 53 to 60 "
         "(the areas' ranges tile the achievements 0 to 68 in area order)"},
        {"areas.json", [](json& j) { j["Almacen"]["NumLogros"] = 2; },
         "areas.json: /Almacen: with NumLogros gives achievements 0 to 1, but this area has none "
         "(the areas' ranges tile the achievements 0 to 68 in area order)"},
        // A reward icon past menus.json's icons would show whatever icon the row held before.
        {"areas.json", [](json& j) { j["Jardin"]["elements"][0]["rungs"][1]["Recompensa"][0] = 33; },
         "areas.json: /Jardin/elements/0/rungs/1/Recompensa: x must be a whole icon index from 0 to 32 (the icons "
         "of menus.json)"},
        {"rooms.json", [](json& j) { j["NumLogros"] = 7; },
         "rooms.json: /Logros: with NumLogros gives achievements 61 to 67, but this area has 61 to 68 "
         "(the areas' ranges tile the achievements 0 to 68 in area order)"},
        {"texts.json", [](json& j) { j["requirements"][12].erase(5); },
         "texts.json: /requirements/12: must be an array of 6 non-empty texts (Spanish, English, Japanese, "
         "Korean, "
         "Russian, German)"},
        {"texts.json", [](json& j) { j["requirements"][0][3] = ""; },
         "texts.json: /requirements/0/3: must be a non-empty text"},
        {"texts.json", [](json& j) { j["hora"]["por_que"][2] = "接続を確認してください。"; },
         "texts.json: /hora/por_que/2: must say {ajustes} where the settings file is named"},
        {"texts.json", [](json& j) { j["hora"]["reintento"][5] = "Neuer Versuch gleich"; },
         "texts.json: /hora/reintento/5: must say {s} where the seconds are counted"},
        {"texts.json", [](json& j) { j["hora"].erase("sin_fecha"); }, "texts.json: /hora/sin_fecha: is required but missing"},
        {"texts.json", [](json& j) { j["hora"]["sin_red"] = j["hora"]["sin_conexion"]; },
         "texts.json: /hora/sin_red: is not a text of the network-time message"},
        {"texts.json", [](json& j) { j["rotulos"]["Oro"] = j["rotulos"]["HUD/Oro"]; },
         "texts.json: /rotulos/Oro: is keyed by a path under a canvas, such as \"HUD/Oro\""},
        {"texts.json", [](json& j) { j["rotulos"]["HUD/Aire"].erase(2); },
         "texts.json: /rotulos/HUD~1Aire: must be an array of 6 non-empty texts (Spanish, English, Japanese, Korean, "
         "Russian, German)"},
        {"prefabs.json", [](json& j) { j["prefabs"]["mueble.cama"]["parts"][0]["shape"] = "torus"; },
         "prefabs.json: /prefabs/mueble.cama/parts/0/shape: must be one of box, cylinder, sphere, quad, "
         "cone"},
        {"prefabs.json", [](json& j) { j["prefabs"].erase("exclamacion"); },
         "prefabs.json: /prefabs: must hold the prefab \"exclamacion\" without palette colours"},
        {"rooms.json", [](json& j) { j["slots"].erase(6); },
         "rooms.json: /slots: must be an array of 7 entries (one furniture position per furniture type), not "
         "6"},
        {"rooms.json",
         [](json& j) {
             // Still an array of numbers, but with two in place of three, so the length is refused
             // and not the type.
             j["rooms"][3]["pos"] = {1, 2};
         },
         "rooms.json: /rooms/3/pos: must be an array of 3 numbers [x, y, z]"},
        {"minerals.json", [](json& j) { j["minerals"][4]["color"] = "#12345"; },
         "minerals.json: /minerals/4/color: must be a colour \"#rrggbb\" or \"#rrggbbaa\""},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so every load sees exactly one edit on top of the real files.
        DataCopy copy;
        copy.Edit(c.file, c.breakIt);
        // Compares the whole text, so a message with the right place but a wrong count or name
        // fails as well.
        EXPECT_EQ(LoadError(copy.dir()), c.message);
    }
}

// Covers the two failures that come before any rule about the content can be checked: text that
// does not parse, and a file that is not there.
TEST(SceneData, AFileThatIsNotJsonOrIsMissingSaysSo) {
    {
        DataCopy copy;
        // Written as raw text because Edit can only produce valid JSON. The third line is four
        // spaces and then ["a", ], which puts the opening bracket in column 5, the comma in 9 and
        // the unexpected closing bracket in 11.
        copy.Write("texts.json", "{\n  \"requirements\": [\n    [\"a\", ]\n  ]\n}\n");
        const std::string e = LoadError(copy.dir());
        // Only the start is compared; what follows the parenthesis is left open, so the reason
        // given there can be worded differently without failing the test.
        EXPECT_EQ(e.rfind("texts.json: line 3, column 11: not valid JSON (", 0), 0u) << e;
    }
    {
        DataCopy copy;
        std::filesystem::remove(std::filesystem::path(copy.dir()) / "minerals.json");
        // The place is "/", the root, because no part of the document could be read. The folder is
        // different for each copy, so it is appended from the copy itself.
        EXPECT_EQ(LoadError(copy.dir()), "minerals.json: /: cannot be read from " + copy.dir());
    }
}

// Registers the loaded prefabs in an engine of its own and makes objects from them. Models with
// palette colours serve as templates: one model per furniture type yields a prefab for each class,
// coloured from that class's series, and a plant's stages take the colours of their plant type.
TEST(ScenePrefabs, EachFurnitureClassAndPlantStageIsMadeInItsOwnColours) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    Engine e;
    RegisterPrefabs(e, *d);
    // A definition without colour roles needs no palette and must be found under its own name. The
    // others are left out here because they exist only in their coloured forms.
    for (auto& [name, def] : d->prefabs)
        if (def.roles.empty()) { EXPECT_NE(e.FindPrefab(name), nullptr) << name; }

    GameObject* sofa = e.Instantiate(RequirePrefab(e, "Mueble4.5"));
    EXPECT_EQ(sofa->name, "Mueble4.5");
    const auto* base = sofa->Find("Base")->GetComponent<MeshShape>();
    ASSERT_NE(base, nullptr);
    // The number after the dot chooses the colours: "Mueble4.5" is type 4 in class 5, so its main
    // colour comes from series 5.
    EXPECT_EQ(base->color, d->series[5].colors.at("main"));
    // Classes 5 and 4 of one type share a model but must be separate prefabs, or one would appear
    // in the other's colours.
    EXPECT_NE(RequirePrefab(e, "Mueble4.5").id, RequirePrefab(e, "Mueble4.4").id);

    GameObject* ripe = e.Instantiate(RequirePrefab(e, "Planta5.2"));  // planet 2's ripe model
    // An ASSERT, since the next line reads through the pointer.
    ASSERT_NE(ripe->Find("Sombrero"), nullptr);
    // Plant colours go by plant type, so index 5 is used here and not the planet, which is 5 / 2 =
    // 2.
    EXPECT_EQ(ripe->Find("Sombrero")->GetComponent<MeshShape>()->color, d->plants[5].colors.at("bloom"));
    EXPECT_THROW(RequirePrefab(e, "mueble.cama"), std::logic_error);  // a template is not a prefab itself
}

}  // namespace
}  // namespace nebula

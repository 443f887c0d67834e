// Loading and checking data/tutorial.json and the guide's texts: 26 texts in six languages, at least
// 23 pointers each aiming at a path, at least 35 buttons, one portrait per expression.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/TutorialData.h"

namespace nebula {
namespace {

constexpr const char* kFile = "tutorial.json";
constexpr const char* kTextsFile = "texts.json";

// Fields the file leaves out keep the defaults of TutorialPointer: flecha "abajo", altura 8, dura
// 0. Settings that belong to the other kind of pointer are refused instead of ignored.
TutorialPointer LeerPuntero(const DataReader& p) {
    p.Keys({"ui", "mundo", "flecha", "altura", "dura", "nota"});
    TutorialPointer t;
    // The two flags are equal when both keys are present or both are missing, so one comparison
    // rejects both cases and t.mundo alone then tells which key to read.
    if (p.Has("ui") == p.Has("mundo")) p.Fail("needs exactly one of \"ui\" (a path under a canvas) and \"mundo\"");
    t.mundo = p.Has("mundo");
    t.objetivo = (t.mundo ? p["mundo"] : p["ui"]).Text();
    if (p.Has("flecha")) {
        if (t.mundo) p["flecha"].Fail("is for UI pointers; a world arrow always points down");
        t.flecha = p["flecha"].Text();
        if (t.flecha != "abajo" && t.flecha != "arriba" && t.flecha != "izquierda" && t.flecha != "derecha" &&
            t.flecha != "ninguna")
            p["flecha"].Fail("must be \"abajo\", \"arriba\", \"izquierda\", \"derecha\" or \"ninguna\"");
    }
    if (p.Has("altura")) {
        if (!t.mundo) p["altura"].Fail("is for world pointers");
        t.altura = p["altura"].NumberIn(0, 50);
    }
    if (p.Has("dura")) t.dura = p["dura"].NumberIn(0, 600);
    // The note is read only to check it; its text is dropped and nothing reaches the pointer.
    if (p.Has("nota")) (void)p["nota"].Text();
    return t;
}

// Needs at least one layer and keeps the layers in file order.
LayeredSprite LeerRetrato(const DataReader& r) {
    LayeredSprite s;
    for (auto& l : r.Items(1, SIZE_MAX, "layers of the portrait")) {
        l.Keys({"sprite", "min", "size", "color"});
        SpriteLayer layer;
        // A layer may leave out its sprite and then gets an empty name; min, size and color are
        // read for each layer.
        layer.sprite = l.Has("sprite") ? l["sprite"].Text() : "";
        layer.min = l["min"].Vector2();
        layer.size = l["size"].Vector2();
        // One bad axis is enough to refuse the layer: a size of 10 by 0 fails.
        if (layer.size.x <= 0 || layer.size.y <= 0) l["size"].Fail("must be above 0 both ways");
        layer.color = l["color"].Colour();
        s.push_back(std::move(layer));
    }
    return s;
}

}  // namespace

void ReadTutorial(const std::string& dir, GameData& d) {
    TutorialData& t = d.tutorial;
    {
        // The inner block frees the parsed texts.json before tutorial.json is parsed. The
        // top-level keys are not checked here because the file also holds texts of other parts of
        // the game.
        const nlohmann::json j = DataReader::ParseFile(dir, kTextsFile);
        const DataReader root(kTextsFile, j);
        for (auto& k : root["tutorial"].Items(TutorialData::kTextos, TutorialData::kTextos, "the guide's texts 0 to 25"))
            t.textos.push_back(k.Languages());
    }
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"reacciones", "objetos", "botones"});
    // Portraits must number exactly 9, while the pointers and buttons below have only a minimum,
    // so more can be added at the end. All three are looked up by position, so inserting an entry
    // in the middle renumbers those after it.
    for (auto& r : root["reacciones"].Items(TutorialData::kReacciones, TutorialData::kReacciones,
                                            "one portrait per expression 0 to 8"))
        t.reacciones.push_back(LeerRetrato(r));
    for (auto& p : root["objetos"].Items(TutorialData::kObjetos, SIZE_MAX, "the lessons show pointers 0 to 22"))
        t.objetos.push_back(LeerPuntero(p));
    for (auto& b : root["botones"].Items(TutorialData::kBotones, SIZE_MAX, "the lessons lock buttons 0 to 34"))
        t.botones.push_back(b.Text());
}

}  // namespace nebula

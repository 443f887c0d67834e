// Loading and checking data/ads.json: one gold gift and one label for every level of the office's
// safe, a character picture for each of the six languages, drawn with the renderer's basic shapes.

#include "scenedata/AdsData.h"
#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr const char* kFile = "ads.json";

LayeredSprite ReadPicture(const DataReader& r) {
    LayeredSprite out;
    for (auto& l : r.Items(1, SIZE_MAX, "layers")) {
        l.Keys({"sprite", "min", "size", "color"});
        SpriteLayer layer;
        if (l.Has("sprite")) {
            layer.sprite = l["sprite"].Text();
            if (layer.sprite != "rounded" && layer.sprite != "circle") l["sprite"].Fail("must be \"rounded\" or \"circle\" (none: a rectangle)");
        }
        layer.min = l["min"].Vector2();
        layer.size = l["size"].Vector2();
        if (layer.size.x <= 0 || layer.size.y <= 0) l["size"].Fail("must be above 0 in both directions");
        layer.color = l["color"].Colour();
        out.push_back(layer);
    }
    return out;
}

}  // namespace

void ReadAds(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"Recompensa", "TextosRecompensa", "SpriteViejo", "pictures", "titulo", "aceptar"});
    AdsData& a = d.ads;
    // The gift is chosen by the safe's level, so there is one per level the office has.
    const size_t levels = d.areas.DineroListaMax.size();
    const std::string perLevel = "one per level of the office's safe";
    for (auto& g : root["Recompensa"].Items(levels, levels, perLevel)) a.Recompensa.push_back(g.Int(1, 1000000000));
    for (auto& t : root["TextosRecompensa"].Items(levels, levels, perLevel)) a.TextosRecompensa.push_back(t.Text());
    for (auto& [name, p] : root["pictures"].Members()) a.pictures[name] = ReadPicture(p);
    for (auto& s : root["SpriteViejo"].Items(6, 6, "one picture per language")) {
        a.SpriteViejo.push_back(s.Text());
        if (!a.pictures.count(a.SpriteViejo.back())) s.Fail("names no picture of \"pictures\"");
    }
    a.titulo = root["titulo"].Languages();
    a.aceptar = root["aceptar"].Languages();
}

}  // namespace nebula

// Loading and checking data/menus.json.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/MenusData.h"

namespace nebula {
namespace {

// Copies the menu pictures and help texts into d.menus. ReadMenus walks the sections in turn and
// uses Texts for the plain lists, whose minimum and maximum lengths guard the positions other code
// relies on. It looks up no prefabs, so it does not depend on them being loaded.
constexpr const char* kFile = "menus.json";
// Icon indices start at 0, so reaching index 32 takes 33 entries.
constexpr size_t kMinRecompensas = 33;  // the areas' information rows use icons up to 32
constexpr size_t kFiguresHabitacion = 4;

// Keeps the order of the file, so list positions can serve as indices. SIZE_MAX as max leaves the
// length open.
std::vector<std::string> Texts(const DataReader& r, size_t min, size_t max, const std::string& what) {
    std::vector<std::string> out;
    for (auto& t : r.Items(min, max, what)) out.push_back(t.Text());
    return out;
}

}  // namespace

void ReadMenus(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"fondos", "recompensas", "ayudas", "modos", "reparar", "estadisticasHabitacion"});
    MenusData& m = d.menus;
    m.fondos = Texts(root["fondos"], 1, SIZE_MAX, "row backgrounds");
    m.recompensas = Texts(root["recompensas"], kMinRecompensas, SIZE_MAX, "reward and information icons");
    for (auto& a : root["ayudas"].Items(1)) {
        a.Keys({"texts", "picture"});
        HelpPage page;
        page.texts = a["texts"].Languages();
        page.picture = a["picture"].Text();
        m.ayudas.push_back(std::move(page));
    }
    const DataReader modos = root["modos"];
    modos.Keys({"hotel", "nave"});
    m.hotel = modos["hotel"].Text();
    m.nave = modos["nave"].Text();
    const DataReader rep = root["reparar"];
    rep.Keys({"reparar", "anadirCarro"});
    m.reparar = rep["reparar"].Text();
    m.anadirCarro = rep["anadirCarro"].Text();
    // Passing the same number as minimum and maximum demands exactly four pictures.
    m.estadisticasHabitacion = Texts(root["estadisticasHabitacion"], kFiguresHabitacion, kFiguresHabitacion,
                                     "pictures of the room's gold, bed, chair and sofa figures");
}

}  // namespace nebula

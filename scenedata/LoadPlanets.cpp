// Loading and checking data/planets.json.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/PlanetsData.h"

namespace nebula {
namespace {

// Fills d.planets with the look of each planet, then the rock grid with its tools, then the
// crystal field. Many tables are stored by position, as planet, tool, plant type or crystal id, so
// the order of entries in the JSON carries meaning. Rock types are read before the layers, whose
// numbers point into them. Rules that tie two values together are checked as soon as both are
// read.
constexpr const char* kFile = "planets.json";
constexpr size_t kPlanetas = PlanetsData::kPlanetas;
constexpr size_t kCeldasOnda = 7;  // the wave's shape: a cell and its six neighbours

// Equal ends are allowed and give a fixed time: (2, 2) passes, while (0, 3) and (5, 4) fail.
Vec2 Intervalo(const DataReader& r) {
    Vec2 v = r.Vector2();
    if (v.x <= 0 || v.y < v.x) r.Fail("must be (min, max) seconds with 0 < min <= max");
    return v;
}

void ReadGrid(const DataReader& g, PlanetsData& p) {
    g.Keys({"escala", "rocas", "capas", "herramientas", "TamanoImagen", "segmentos"});
    p.escala = g["escala"].NumberAbove(0);
    p.segmentosGrid = g["segmentos"].Int(1, 20);
    // The index of an entry is the rock type number that the layers use, so inserting one in the
    // middle renumbers those after it.
    for (auto& roca : g["rocas"].Items(1, 64, "rock types")) {
        roca.Keys({"vidas", "color"});
        RockTypeData t;
        for (auto& v : roca["vidas"].Items(1, 16, "the full life of each variant")) t.vidas.push_back(v.Int(1, 9));
        t.color = roca["color"].Colour();
        p.rocas.push_back(std::move(t));
    }
    auto planetas = g["capas"].Items(kPlanetas, kPlanetas, "one layer table per planet");
    for (size_t k = 0; k < kPlanetas; ++k)
        for (auto& capa : planetas[k].Items(2, PlanetsData::kCapasMax, "2 to 5 layers")) {
            capa.Keys({"TipoRoca", "Frecuencias"});
            LayerData l;
            // With 6 rock types the valid numbers are 0 to 5. The list of rocks holds at least one
            // entry, so the upper limit cannot fall below 0.
            for (auto& t : capa["TipoRoca"].Items(1, 16, "rock types"))
                l.TipoRoca.push_back(t.Int(0, static_cast<int>(p.rocas.size()) - 1));
            auto fr = capa["Frecuencias"].Items(l.TipoRoca.size(), l.TipoRoca.size(), "one threshold per rock type");
            // Frecuencias[i] belongs to TipoRoca[i]. Equal neighbours are allowed: 0.3, 0.3, 1
            // passes, while 0.5, 0.4 fails on the second entry.
            for (size_t i = 0; i < fr.size(); ++i) {
                l.Frecuencias.push_back(fr[i].NumberIn(0, 1));
                if (i > 0 && l.Frecuencias[i] < l.Frecuencias[i - 1]) fr[i].Fail("thresholds must ascend");
            }
            p.capas[k].push_back(std::move(l));
        }
    auto tools = g["herramientas"].Items(2, 2, "the wave and the laser");
    for (size_t i = 0; i < 2; ++i) {
        tools[i].Keys({"Dmg", "GastoBateria"});
        // Tool 0 is the wave with seven damage values, tool 1 the laser with a single one.
        const size_t n = i == 0 ? kCeldasOnda : 1;
        for (auto& d : tools[i]["Dmg"].Items(n, n, "one damage per cell of the tool's shape"))
            p.herramientas[i].Dmg.push_back(d.Int(0, 99));
        p.herramientas[i].GastoBateria = tools[i]["GastoBateria"].Int(1, 1000);
    }
    // A battery of any capacity must be able to reach exactly 0, so the laser costs 1.
    if (p.herramientas[1].GastoBateria != 1) tools[1]["GastoBateria"].Fail("the laser must cost 1");
    auto tam = g["TamanoImagen"].Items(PlanetsData::kSemillas, PlanetsData::kSemillas, "one seed picture size per plant type");
    for (size_t i = 0; i < PlanetsData::kSemillas; ++i) p.TamanoImagen[i] = tam[i].Vector2();
}

void ReadField(const DataReader& c, PlanetsData& p) {
    c.Keys({"FrecuenciaCristales", "FrecuenciaBomba", "Margenes", "destruir", "segmentos", "titulo"});
    auto f = c["FrecuenciaCristales"].Items(PlanetsData::kCristales, PlanetsData::kCristales, "spawn times by crystal id");
    for (size_t i = 0; i < PlanetsData::kCristales; ++i) p.FrecuenciaCristales[i] = Intervalo(f[i]);
    p.FrecuenciaBomba = Intervalo(c["FrecuenciaBomba"]);
    auto m = c["Margenes"].Items(2, 2, "left and right end of the spawn line");
    // Stored left end first; the checks on the right end and on destruir rely on that order.
    p.Margenes = {m[0].Vector2(), m[1].Vector2()};
    if (p.Margenes[1].x <= p.Margenes[0].x) c["Margenes"].Fail("the right end must lie right of the left one");
    // The height of the spawn line is taken from its left end: with that at y = -4, destruir must
    // be greater than -4.
    p.destruir = c["destruir"].Number();
    if (p.destruir <= p.Margenes[0].y) c["destruir"].Fail("must lie above the spawn line");
    p.segmentosCristales = c["segmentos"].Int(1, 30);
    p.tituloCristales = c["titulo"].Languages();
}

}  // namespace

// Rocks, layers and damage values are appended, so d.planets must start empty.
void ReadPlanets(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    DataReader r(kFile, j);
    r.Keys({"planetas", "grid", "cristales"});
    PlanetsData& p = d.planets;
    auto looks = r["planetas"].Items(kPlanetas, kPlanetas, "one look per planet");
    for (size_t i = 0; i < kPlanetas; ++i) {
        looks[i].Keys({"fondo", "fondo2", "degradado", "boton", "musica", "precio"});
        // The braces fill the fields by position. Four of them are colours in a row, so a swapped
        // pair would still compile and only show as wrong colours.
        p.planetas[i] = {looks[i]["fondo"].Colour(), looks[i]["fondo2"].Colour(), looks[i]["degradado"].Colour(),
                         looks[i]["boton"].Colour(), looks[i]["musica"].Text(), looks[i]["precio"].NumberIn(0, 1000000)};
    }
    ReadGrid(r["grid"], p);
    ReadField(r["cristales"], p);
}

}  // namespace nebula

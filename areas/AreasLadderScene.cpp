/*
 * Builds six upgradable areas on their buildings and adds the object that prices them. Each
 * builder follows the same path: take the building, add the area's component, fill its ladder from
 * the scene data through Escalera, hang the celebrations, then set whatever else that area needs.
 * Where elements have their own holders, position links the pieces: the element, its holder and
 * its entry in Part share one index, so they must be created in the same order.
 */
#include "areas/AreasLadderScene.h"

#include "areas/Almacen.h"
#include "areas/Celebracion.h"
#include "areas/DineroMejorar.h"
#include "areas/EscaleraDatos.h"
#include "areas/GeneradorAire.h"
#include "areas/GestorLogros.h"
#include "areas/Jardin.h"
#include "areas/Naves.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "core/UIBuilder.h"
#include "platform/Log.h"
#include "production/GestorMaquinaMadera.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr float kAlertaAltura = 4.5f;
constexpr const char* kPuntosEspera = "PuntosEspera/Punto";
constexpr Color kTeal{0, 1, 0.873f, 1};
constexpr Color kPanel{0.20f, 0.12f, 0.38f, 0.92f};


// The ladder of `data` on `area`; element e's models go under modelParent(e).
template <class F>
void Escalera(Engine& e, AreaMejorable& area, const AreaData& data, F modelParent) {
    // LlenarEscalera creates the records; this callback only adds the model. A rung whose data
    // names no model keeps ObjetoMejora as Mejora made it.
    LlenarEscalera(area, data, [&](size_t el, size_t, const RungData& rd, Mejora& m) {
        if (!rd.model.empty()) m.ObjetoMejora = Modelo(e, rd.model, modelParent(el));
    });
}

Text* Etiqueta(SceneContext& ctx, const std::string& name, const std::string& icon, Vec2 pos) {
    const UIBuilder ui{ctx.engine};
    GameObject* box = ui.Box(ctx.hud, name, {1, 1}, pos, {170, 56}, "rounded", kPanel);
    ui.Icon(box, icon, {0, 0.5f}, {30, 0}, {40, 40});
    Text* t = ui.Label(box, "Texto", "", 30, {0, 0.5f}, {105, 0}, {110, 50}, 0);
    t->color = kTeal;
    return t;
}

GameObject* Marca(SceneContext& ctx, GameObject* over, const std::string& name) {
    GameObject* m = ctx.engine.Instantiate(RequirePrefab(ctx.engine, "exclamacion"), over);
    m->name = name;
    m->localPosition = {0, kAlertaAltura, 0};
    // Hidden from the start; the marker appears when its area switches it on.
    m->SetActive(false);
    return m;
}

void BuildRecibidor(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const ReceptionData& d = ctx.data.areas.Recibidor;
    GameObject* b = Edificio(ctx, "Recibidor");
    auto* rec = b->AddComponent<Recibidor>();
    GameObject* elementos = Hijo(e, b, "Elementos");
    std::vector<GameObject*> holders;
    // One holder per element in data order, so that holders[el] takes the models of element el and
    // Part[el] its celebration.
    for (size_t el = 0; el < d.area.elements.size(); ++el) holders.push_back(Hijo(e, elementos, d.area.elements[el].nombreArea));
    Escalera(e, *rec, d.area, [&](size_t el) { return holders[el]; });
    rec->Part = Celebraciones(e, holders);
    rec->Tiempos.clear();
    for (const auto& t : d.Tiempos) rec->Tiempos.push_back(ListaPrecios{t});
    rec->Precio = d.Precio;
    rec->PosMusica = d.PosMusica;
    rec->CancionesPorNivel = d.Canciones;
    GameObject* musica = Modelo(e, d.musicModel, b);
    musica->name = "Musica";
    musica->SetActive(true);
    rec->MusiAnim = musica;

    // The lobby points are the map's: guests walk to them, the spot's models stand on them.
    for (size_t t = 0; t < d.spots.size(); ++t) {
        const SpotData& sd = d.spots[t];
        // Spot t belongs to the map point of the same number: spot 2 looks for PuntosEspera/Punto2
        // under the building.
        const std::string point = std::string(kPuntosEspera) + std::to_string(t);
        GameObject* at = b->Find(point);
        if (!at) {
            Log::Warn("the map has no lobby point \"Recibidor/" + point + "\"; the spot stands at the reception's origin");
            at = Hijo(e, Hijo(e, b, "PuntosEspera"), "Punto" + std::to_string(t));
        }
        // The yaw goes on an extra object under the point, so the models turn while the point
        // itself keeps its rotation.
        GameObject* holder = e.CreateObject("Modelos", at);
        holder->localEulerAngles = {0, sd.yaw, 0};
        Pos p;
        p.Tipo = sd.Tipo;
        p.Desde = sd.desde;
        for (const std::string& m : sd.models) p.Posi.emplace_back(Modelo(e, m, holder));
        rec->Posiciones.push_back(std::move(p));
    }
}

void BuildJardin(SceneContext& ctx) {
    Engine& e = ctx.engine;
    GameObject* b = Edificio(ctx, "Jardin");
    auto* jar = b->AddComponent<Jardin>();
    Escalera(e, *jar, ctx.data.areas.Jardin, [&](size_t) { return b; });
    // The same building is given twice on purpose: Part is addressed by index, and the garden gets
    // entries 0 and 1.
    jar->Part = Celebraciones(e, {b, b});
    jar->TextoParking = Etiqueta(ctx, "Parking", "icon:car", {-300, -52});
    jar->Excla = Marca(ctx, b, "Excla");
}

void BuildOficina(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const AreasData& d = ctx.data.areas;
    GameObject* b = Edificio(ctx, "Oficina");
    auto* ofi = b->AddComponent<Oficina>();
    Escalera(e, *ofi, d.Oficina, [&](size_t) { return b; });
    ofi->Part = Celebraciones(e, {b});
    // The list has to hold at least one entry, because back() is taken from it just below.
    ofi->DineroListaMax = d.DineroListaMax;
    ofi->MaxMoney = d.DineroListaMax.back();  // the cap from the start, before the first frame sets it
    ofi->CajaPlus = Modelo(e, d.CajaPlus, b);
    ofi->Alerta = Marca(ctx, b, "Alerta");
}

void BuildAlmacen(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const AreasData& d = ctx.data.areas;
    GameObject* b = Edificio(ctx, "Almacen");
    auto* alm = b->AddComponent<Almacen>();
    Escalera(e, *alm, d.Almacen, [&](size_t) { return b; });
    alm->Part = Celebraciones(e, {b});
    alm->ListaMejoras.clear();
    for (const auto& t : d.ListaMejoras) alm->ListaMejoras.push_back(RaidInter{t});
}

void BuildNaves(SceneContext& ctx) {
    Engine& e = ctx.engine;
    GameObject* b = Edificio(ctx, "Naves");
    auto* nav = b->AddComponent<Naves>();
    Escalera(e, *nav, ctx.data.areas.Naves, [&](size_t) { return b; });
    nav->Part = Celebraciones(e, {b});
}

void BuildGeneradores(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const AreasData& d = ctx.data.areas;
    GameObject* b = Edificio(ctx, "GeneradorAire");
    auto* gen = b->AddComponent<GeneradorAire>();
    std::vector<GameObject*> holders;
    // Four holders, Generador0 to Generador3, fixed by kGeneradores and not by the data, so the
    // data may describe at most four elements.
    for (int g = 0; g < GeneradorAire::kGeneradores; ++g) holders.push_back(Hijo(e, b, "Generador" + std::to_string(g)));
    Escalera(e, *gen, d.GeneradorAire, [&](size_t g) { return holders[g]; });
    gen->Part = Celebraciones(e, holders);
    gen->AporteO2 = d.AporteO2;
    gen->OroAnadir = d.OroAnadir;
    gen->TextPan = Etiqueta(ctx, "Aire", "icon:air", {-110, -52});
    // Alerta hangs over generator 0 and Exclamacion over the building; CheckPantalla switches both
    // together.
    gen->Alerta = Marca(ctx, holders[0], "Alerta");
    gen->Exclamacion = Marca(ctx, b, "Exclamacion");
    // The label sits in the box made by Etiqueta, so its parent is searched for the child Icono.
    // TextPan has to be set first. CheckPantalla later shows O2 while there is room and hides it
    // when the zone is full.
    gen->O2 = gen->TextPan->gameObject().parent()->Find("Icono");
}

}  // namespace

void BuildLadderAreas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    BuildRecibidor(ctx);
    BuildJardin(ctx);
    BuildOficina(ctx);
    BuildAlmacen(ctx);
    BuildNaves(ctx);
    BuildGeneradores(ctx);
    // It belongs to no building, so it gets an object of its own; it replaces the zero prices that
    // LlenarEscalera left in the ladders.
    e.CreateObject("DineroMejorar")->AddComponent<DineroMejorar>();
}

}  // namespace nebula

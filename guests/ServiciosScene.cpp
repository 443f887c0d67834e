/*
 * Builds the services' part of the scene from ctx.data: progress bars, restaurant, spa and
 * reception line. Each builder creates its manager component, then fills that component's lists
 * with the points, models and colliders it makes under the building. The order of those lists
 * matters, because other code addresses tables, entrances and spa spots by index. The trigger
 * components defined here carry guests from the entrance volumes to the restaurant or spa at run
 * time.
 */
#include "guests/ServiciosScene.h"

#include <cmath>
#include <string>

#include "areas/EscaleraDatos.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "guests/GestorMostrador.h"
#include "guests/GestorSliders.h"
#include "guests/NPC.h"
#include "platform/Log.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

// Both the registration and each cook's Animator use this name, so the two stay matched through
// the constant.
constexpr const char* kControladorCocinero = "Cocinero";
// Radii of the sphere colliders that the builders below put on seats, spa spots, the pool,
// entrances and places in line.
constexpr float kRadioAsiento = 0.3f;
constexpr float kRadioPuesto = 0.4f;
constexpr float kRadioPiscina = 0.8f;
constexpr float kRadioEntrada = 0.5f;
constexpr float kRadioCola = 0.3f;
constexpr float kAcercarse = 0.35f;  // an approach point stands this far from its spot, towards the spa's middle
constexpr float kIrPiscina = 1.0f;   // the pool's approach point, in front of its middle

// The restaurant's and the spa's entrance volumes pass the guests they touch to their area.
class EntradaRestaurante final : public Component {
    NEBULA_COMPONENT(EntradaRestaurante)
public:
    void OnTriggerEnter(Collider& other) override {
        GameObject& o = other.gameObject();
        // The tag test rejects other colliders before the component lookup, and an entrance
        // touched while no restaurant exists does nothing.
        if (o.tag != NPC::kTag || !Restaurante::Inst) return;
        // The entrance object goes along with the guest, since the restaurant has two entrances
        // and the spa only one.
        if (NPC* g = o.GetComponent<NPC>()) Restaurante::Inst->Entrar(*g, gameObject());
    }
};

class EntradaSpa final : public Component {
    NEBULA_COMPONENT(EntradaSpa)
public:
    void OnTriggerEnter(Collider& other) override {
        GameObject& o = other.gameObject();
        if (o.tag != NPC::kTag || !Spa::Inst) return;
        if (NPC* g = o.GetComponent<NPC>()) Spa::Inst->Entrar(*g);
    }
};

void Tocable(GameObject* o, const char* tag, float radio) {
    o->tag = tag;
    o->AddComponent<SphereCollider>()->radius = radio;
}

// The map's point at `path` below `parent`, or one made at `local` when the map has none.
GameObject* PuntoDelMapa(SceneContext& ctx, GameObject* parent, const std::string& path, Vec3 local) {
    if (GameObject* o = parent->Find(path)) return o;
    Log::Warn("the map has no point \"" + parent->name + "/" + path + "\"; one is made where the services expect it");
    return Punto(ctx.engine, parent, path, local);
}


// The ladder of `data` on `area`; element e's rung k model is made under holder(e, k).
template <class F>
void Escalera(Engine& e, AreaMejorable& area, const AreaData& data, F holder) {
    // holder is called only for rungs that name a model, so a lookup such as cocineros[k] is never
    // made for a rung without one.
    LlenarEscalera(area, data, [&](size_t el, size_t k, const RungData& rd, Mejora& m) {
        if (!rd.model.empty()) m.ObjetoMejora = Modelo(e, rd.model, holder(el, k));
    });
}

void RegistrarControladorCocinero(Engine& e) {
    // Registration is skipped when the engine already knows the name, so building the scene again
    // does not register a second controller.
    if (e.FindAnimatorController(kControladorCocinero)) return;
    AnimatorControllerDef d;
    d.name = kControladorCocinero;
    d.parameters.push_back({"Idle", AnimatorParameterDef::Type::Bool, 1});
    d.states.push_back({"Cocinar", 1, true, {}});
    d.defaultState = "Cocinar";
    e.RegisterAnimatorController(d);
}

// Callers must accept null: a missing point costs the area that entrance but does not stop the
// build. Intersection 18, for example, is looked up as "GestorRutas/18/Destino" below the world.
GameObject* PuntoDeRuta(SceneContext& ctx, int interseccion, const char* que) {
    GameObject* o = ctx.world->Find("GestorRutas/" + std::to_string(interseccion) + "/Destino");
    if (!o) Log::Warn(std::string("the route network has no end point at intersection ") + std::to_string(interseccion) +
                      "; " + que + " has no entrance there");
    return o;
}

void BuildRestaurante(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const RestaurantData& d = ctx.data.services.Restaurante;
    RegistrarControladorCocinero(e);
    GameObject* b = Edificio(ctx, "Restaurante");
    auto* r = b->AddComponent<Restaurante>();
    GameObject* elementos = Hijo(e, b, "Elementos");
    std::vector<GameObject*> holders;
    // Holders are indexed by kMenu, kCocina and the other element constants, so the elements in
    // the data must stand in that same order.
    for (const ElementData& el : d.area.elements) holders.push_back(Hijo(e, elementos, el.nombreArea));
    GameObject* carta = Punto(e, holders[Restaurante::kMenu], "Carta", d.Carta);
    std::vector<GameObject*> cocineros;
    for (size_t k = 0; k < d.Cocineros.size(); ++k)
        cocineros.push_back(Punto(e, holders[Restaurante::kCocineros], "Cocinero" + std::to_string(k),
                                  d.Cocineros[k].position, d.Cocineros[k].yaw));
    // Menu rungs share one point, while cook rung k stands at its own point k. The data therefore
    // needs a cook point for each cook rung that has a model.
    Escalera(e, *r, d.area, [&](size_t el, size_t k) -> GameObject* {
        if (el == Restaurante::kMenu) return carta;
        if (el == Restaurante::kCocineros) return cocineros[k];
        return holders[el];
    });
    r->Part = Celebraciones(e, {holders[Restaurante::kComedor], holders[Restaurante::kCocina], holders[Restaurante::kCocineros]});
    // Runs after Escalera, which creates the cook models. Rungs without a model are skipped, so an
    // index into CocinerosAnim counts models and not rungs.
    for (const Mejora& m : r->areas[Restaurante::kCocineros].mejoras) {
        if (!m.ObjetoMejora) continue;
        auto* anim = m.ObjetoMejora->AddComponent<Animator>();
        anim->controller = kControladorCocinero;
        r->CocinerosAnim.push_back(anim);
    }
    // Dishes are kept as prefabs and not as scene objects, one for each menu rung in rung order.
    for (const RungData& rung : d.area.elements[Restaurante::kMenu].rungs) r->Platos.push_back(&RequirePrefab(e, rung.model));

    r->PrecioReparar = d.PrecioReparar;
    r->DinerosLvl = d.DinerosLvl;
    r->TiempoCocinando = d.TiempoCocinando;
    // Eating time first, then the cooking time of the first level; TiempoCocina and CotaMesa read
    // them by these positions. TiempoCocinando must not be empty.
    r->Tiempos = {d.TiempoComer, d.TiempoCocinando.front()};
    r->ObjetosReparar = Modelo(e, d.brokenModel, b);
    r->Flecha = Modelo(e, d.arrowModel, b);

    GameObject* asientos = Hijo(e, b, "Asientos");
    for (size_t k = 0; k < d.Asientos.size(); ++k) {
        GameObject* s = Punto(e, asientos, "Asiento" + std::to_string(k), d.Asientos[k].position, d.Asientos[k].yaw);
        // The first child is what a seated guest looks at: its table.
        GameObject* mesa = e.CreateObject("Mesa", s);
        // Mesas holds offsets from the building, so the table gets a world position and the seat's
        // own yaw does not move it. A building at (10, 0, 4) and an offset of (1, 0, 2) give (11,
        // 0, 6). Mesas needs an entry for each seat.
        mesa->SetPosition(b->position() + d.Mesas[k]);
        Modelo(e, d.seatModel, s, true);
        Tocable(s, "Asiento", kRadioAsiento);
        // Seats start inactive, after their table, model and collider are in place.
        s->SetActive(false);
        r->Asientos.emplace_back(s);
    }
    GameObject* platos = Hijo(e, b, "Platos");
    r->PadreComida = platos;
    for (size_t k = 0; k < d.PosicionComida.size(); ++k)
        r->PosicionComida.emplace_back(Punto(e, platos, "Punto" + std::to_string(k), d.PosicionComida[k]));

    GameObject* puerta = PuntoDelMapa(ctx, b, "PuertaHotel", {2, 0, 5});
    GameObject* fin = PuntoDeRuta(ctx, 18, "the restaurant");
    for (GameObject* entrada : {puerta, fin}) {
        // A missing entrance is still stored as null, so that the door keeps index 0 and the
        // route's end index 1.
        r->Entradas.emplace_back(entrada);
        if (!entrada) continue;
        entrada->AddComponent<SphereCollider>()->radius = kRadioEntrada;
        entrada->AddComponent<EntradaRestaurante>();
    }
}

void BuildSpa(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const SpaData& d = ctx.data.services.Spa;
    GameObject* b = Edificio(ctx, "Spa");
    auto* s = b->AddComponent<Spa>();
    GameObject* elementos = Hijo(e, b, "Elementos");
    std::vector<GameObject*> holders;
    for (const ElementData& el : d.area.elements) holders.push_back(Hijo(e, elementos, el.nombreArea));
    std::vector<GameObject*> piscinas;
    for (size_t k = 0; k < d.ColocarPiscina.size(); ++k) {
        // Pool rung k has its model at point k, so ColocarPiscina needs a point for each pool rung
        // with a model.
        piscinas.push_back(Punto(e, holders[Spa::kPiscina], "Colocar" + std::to_string(k), d.ColocarPiscina[k]));
        s->ColocarPiscina.emplace_back(piscinas.back());
    }
    Escalera(e, *s, d.area, [&](size_t el, size_t k) { return el == Spa::kPiscina ? piscinas[k] : holders[el]; });
    s->Part = Celebraciones(e, holders);
    s->PrecioReparar = d.PrecioReparar;
    // Cleared first so the prices from the data replace whatever the component starts with instead
    // of following it.
    s->PrecioMejora.clear();
    for (const auto& t : d.PrecioMejora) s->PrecioMejora.push_back(ListaPrecios{t});
    s->TiempoSegundos = d.TiempoSegundos;
    s->ObjetoReparar = Modelo(e, d.brokenModel, b);
    GameObject* barman = Modelo(e, d.barmanModel, b);
    barman->localPosition = d.Barman;
    s->Barman = barman;

    GameObject* puestos = Hijo(e, b, "Puestos");
    for (size_t k = 0; k < d.Posiciones.size(); ++k) {
        const Vec3 p = d.Posiciones[k].position;
        GameObject* o = Punto(e, puestos, "Puesto" + std::to_string(k), p, d.Posiciones[k].yaw);
        // The spot's index alone decides its service: 1 gives a lounger with the tag "Tumbona",
        // and anything else a seat with the tag "SentadoSpa".
        const int servicio = Spa::Servicio(static_cast<int>(k));
        Modelo(e, servicio == 1 ? d.loungerModel : d.seatModel, o, true);
        Tocable(o, servicio == 1 ? "Tumbona" : "SentadoSpa", kRadioPuesto);
        s->Posiciones.emplace_back(o);
        // Distance on the floor from the spa's middle, which is the local origin. For p = (3, 0,
        // 4) it is 5, the direction is (-0.6, 0, -0.8), and the approach point lands at (2.79, 0,
        // 3.72). A spot at the middle has no direction and is its own approach point, which also
        // avoids dividing by zero.
        const float n = std::sqrt(p.x * p.x + p.z * p.z);
        const Vec3 hacia = n > 1e-3f ? Vec3{-p.x / n, 0, -p.z / n} : Vec3{};
        s->PosIr.emplace_back(Punto(e, puestos, "Ir" + std::to_string(k), p + hacia * kAcercarse));
    }
    // The pool is appended after the seats and loungers, so its index equals their number. That
    // matches kPuestoPiscina only while the data lists exactly that many spots.
    GameObject* piscina = Punto(e, puestos, "Puesto" + std::to_string(Spa::kPuestoPiscina), d.ColocarPiscina.front());
    Tocable(piscina, "Piscina", kRadioPiscina);
    s->Posiciones.emplace_back(piscina);
    s->PosIr.emplace_back(Punto(e, puestos, "Ir" + std::to_string(Spa::kPuestoPiscina),
                                d.ColocarPiscina.front() + Vec3{0, 0, kIrPiscina}));
    for (size_t k = 0; k < d.PosPiscina.size(); ++k)
        s->PosPiscina.emplace_back(Punto(e, piscina, "Plaza" + std::to_string(k), d.PosPiscina[k]));

    // Without the route point the spa is still built, but Entrada stays unset and no trigger
    // brings guests in.
    if (GameObject* entrada = PuntoDeRuta(ctx, 14, "the spa")) {
        entrada->AddComponent<SphereCollider>()->radius = kRadioEntrada;
        entrada->AddComponent<EntradaSpa>();
        s->Entrada = entrada;
    }
}

void BuildMostrador(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const CounterData& d = ctx.data.services.Mostrador;
    GameObject* b = Edificio(ctx, "Recibidor");
    GameObject* fila = Hijo(e, b, "Fila");
    auto* m = fila->AddComponent<GestorMostrador>();
    // Places are stored in line order. Place 0 gets the CercaFila trigger, and the place whose
    // index is LejosFila uses the map's own "Cola" point and gets the LejosFila trigger. An index
    // outside the list leaves m->LejosFila unset.
    for (size_t i = 0; i < d.PosicionesCola.size(); ++i) {
        const bool entrada = static_cast<int>(i) == d.LejosFila;
        GameObject* o = entrada ? PuntoDelMapa(ctx, b, "Cola", d.PosicionesCola[i])
                                : Punto(e, fila, "Lugar" + std::to_string(i), d.PosicionesCola[i]);
        Tocable(o, "Cola", kRadioCola);
        m->PosicionesCola.emplace_back(o);
        if (i == 0) o->AddComponent<CercaFila>()->gestorMostrador = m;
        if (entrada) {
            o->AddComponent<LejosFila>()->gestorMostrador = m;
            m->LejosFila = o;
        }
    }
}

void BuildSliders(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const BarsData& d = ctx.data.services.Sliders;
    // The surface the bars lie on: its local x and y are the hotel's x and z, at the bars' height.
    GameObject* superficie = e.CreateObject("Barras", ctx.world);
    superficie->localPosition = {0, d.altura, 0};
    superficie->localEulerAngles = {90, 0, 0};
    auto* g = e.CreateObject("GestorSliders", ctx.world)->AddComponent<GestorSliders>();
    // Only the prefab's address is kept, so the prefab has to outlive the manager.
    g->Slider = &RequirePrefab(e, d.model);
    g->PadreSliders = superficie;
    g->Rectificacion = d.Rectificacion;
}

}  // namespace

// ctx.world and the map's route points must exist before this call, because the entrances are
// looked up there and a missing one only logs a warning.
void BuildServicios(SceneContext& ctx) {
    BuildSliders(ctx);
    BuildRestaurante(ctx);
    BuildSpa(ctx);
    BuildMostrador(ctx);
}

}  // namespace nebula

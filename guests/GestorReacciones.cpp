/*
 * Lends out picture bubbles from one pool per reaction id and runs their picture cycle. Awake
 * fills the pools, and GetObject takes a bubble out and places it. Enabling a bubble starts its
 * cycle, and Parar ends it and hands the bubble back through RecicleObject. Nueva builds each
 * bubble's pictures once, so a reused bubble keeps them along with its ID.
 */
#include "guests/GestorReacciones.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Prefab.h"
#include "guests/NPC.h"
#include "platform/Log.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorReacciones, Inst)

namespace {
constexpr float kCambio = 1;  // seconds each picture shows
const Vec3 kHaciaCamara{30, 45, 0};
constexpr float kTamano = 1.6f;
}

// ---------------------------------------------------------------- bubble

void Reaccion::OnEnable() {
    // A bubble is enabled again on each reuse; without the stop, two cycles could advance Cual
    // together and pictures would be skipped.
    StopCoroutine(cambiarC);
    cambiarC = StartCoroutine(CambiarC());
}

// Relies on child k of Imagen being the picture of entry k, the order in which Nueva creates them.
void Reaccion::Mostrar() {
    if (!Imagen) return;
    const auto& pics = Imagen->children();
    for (size_t k = 0; k < pics.size(); ++k) pics[k]->SetActive(static_cast<int>(k) == Cual);
}

Routine Reaccion::CambiarC() {
    for (;;) {
        // Cual outlives a reuse and can be set from outside, so it is brought back into range
        // before it is used as an index.
        if (Cual < 0 || static_cast<size_t>(Cual) >= SpritesReacciones.size()) Cual = 0;
        Mostrar();
        co_await Seconds(kCambio);
        Cual = SpritesReacciones.empty() ? 0 : (Cual + 1) % static_cast<int>(SpritesReacciones.size());
    }
}

std::string Reaccion::Sprite() const {
    return Cual >= 0 && static_cast<size_t>(Cual) < SpritesReacciones.size() ? SpritesReacciones[static_cast<size_t>(Cual)] : "";
}

void Reaccion::Parar() {
    StopCoroutine(cambiarC);
    cambiarC.Clear();
    // The guest may already hold another bubble, so its link is cleared only if it still points to
    // this one.
    if (NPC* g = nPC.get(); g && g->reaccion.get() == this) g->reaccion = nullptr;
    nPC = nullptr;
    if (GestorReacciones::Inst) GestorReacciones::Inst->RecicleObject(ID, this);
    else gameObject().SetActive(false);
}

void Reaccion::Reflect(Reflector& r) {
    r.Field("SpritesReacciones", SpritesReacciones);
    r.Field("nPC", nPC);
    r.Field("ID", ID);
    r.Field("Imagen", Imagen);
    r.Field("Cual", Cual);
    r.Property("Sprite", [this] { return Sprite(); });
    r.Method("Parar", [this] { Parar(); });
}

// ---------------------------------------------------------------- manager

void GestorReacciones::Awake() {
    pool_ = ObjectPool{};
    Creadas = 0;
    if (!PrefabReaccion) {
        Log::Error("GestorReacciones has no bubble template; guests show no reactions");
        return;
    }
    // The index in ReaccionesSprites is the reaction id and the pool key. The callback captures
    // that id, so it is replaced before each preload.
    for (size_t id = 0; id < ReaccionesSprites.size(); ++id) {
        GameObject* holder = engine().CreateObject("Reaccion Pool", &gameObject());
        const int ID = static_cast<int>(id);
        pool_.onCreate = [this, ID](GameObject* p) { Nueva(p, ID); };
        pool_.PreLoadInto(ID, *PrefabReaccion, kPorId, holder);
    }
}

void GestorReacciones::Nueva(GameObject* pieza, int ID) {
    ++Creadas;
    pieza->SetPosition(gameObject().position());
    // Turned towards the camera of the hotel view, and drawn large enough to read from it.
    pieza->localEulerAngles = kHaciaCamara;
    pieza->localScale = {kTamano, kTamano, kTamano};
    auto* r = pieza->GetComponent<Reaccion>();
    if (!r) return;
    r->ID = ID;
    // Copies the list, so later edits to ReaccionesSprites do not reach bubbles already made.
    r->SpritesReacciones = ReaccionesSprites[static_cast<size_t>(ID)].sprites;
    if (!r->Imagen) r->Imagen = engine().CreateObject("Imagen", pieza);
    for (const std::string& s : r->SpritesReacciones) {
        // A name without a prefab still gets an empty object; skipping it would shift the later
        // pictures away from their indexes.
        const Prefab* p = engine().FindPrefab(s);
        GameObject* pic = p ? engine().Instantiate(*p, r->Imagen) : engine().CreateObject(s, r->Imagen);
        pic->name = s;
        // All start hidden, and Mostrar then turns on the one at Cual.
        pic->SetActive(false);
    }
}

Reaccion* GestorReacciones::GetObject(const Prefab* plantilla, int ID, Vec3 posicion) {
    if (!plantilla || ID < 0 || !pool_.Has(ID)) {
        Log::Warn("GestorReacciones: reaction " + std::to_string(ID) + " has no pictures; no bubble shown");
        return nullptr;
    }
    // The callback still carries the id of the last preload or request. If this pool is empty, a
    // new bubble would otherwise get that id's pictures.
    pool_.onCreate = [this, ID](GameObject* p) { Nueva(p, ID); };
    GameObject* pieza = pool_.GetObject(ID, *plantilla);
    if (!pieza) return nullptr;
    // Placed after leaving the pool, since Nueva puts a new bubble at the manager and a reused one
    // still has its last position.
    pieza->SetPosition(posicion + Rectificacion);
    return pieza->GetComponent<Reaccion>();
}

void GestorReacciones::RecicleObject(int ID, Reaccion* r) {
    // A bubble already back in its pool is not queued twice.
    if (!r || !r->gameObject().activeSelf()) return;
    pool_.RecicleObject(ID, &r->gameObject());
}

int GestorReacciones::Libres(int ID) const { return static_cast<int>(pool_.Idle(ID)); }

void GestorReacciones::Reflect(Reflector& r) {
    r.Field("ReaccionesSprites", ReaccionesSprites);
    r.Field("ReaccionFeliz", ReaccionFeliz);
    r.Field("ReaccionEnfado", ReaccionEnfado);
    r.Field("Rectificacion", Rectificacion);
    r.Field("Creadas", Creadas);
    r.Method("Libres", [this](int id) { return Libres(id); });
    r.Method("GetObject", [this](int id, Vec3 p) {
        Reaccion* b = GetObject(PrefabReaccion, id, p);
        return b ? b->ID : -1;
    });
}

}  // namespace nebula

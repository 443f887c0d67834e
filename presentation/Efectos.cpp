/*
 * Plays sounds by taking the front player of the ring, loading it with the clip and settings of
 * the call, and moving it to the back. Awake builds the clip list and the ring and reads the saved
 * switch; Start repeats the machine link. Efecto is the shared state: Cambiar flips and saves it,
 * and CheckMute pushes it to the players and the machine's sound object. Price labels blink in a
 * separate coroutine, guarded by a list of the labels in progress.
 */
#include "presentation/Efectos.h"

#include <algorithm>

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/SoundIds.h"
#include "production/GestorMaquinaMuebles.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Efectos, Inst)

namespace {
constexpr float kClipSeconds = 0.5f;
}

std::vector<AudioClip> Efectos::ClipsPorDefecto() {
    std::vector<AudioClip> clips;
    // The position in the list is the sound id, because RealizarSonido indexes the clips with it.
    for (int id = 0; id < sound::kCount; ++id) clips.push_back(AudioClip{"sfx:" + std::to_string(id), id, kClipSeconds});
    return clips;
}

// Players already placed as direct children are used first and new ones only fill up to
// kReproductores: with 3 found, 5 are made, named Reproductor3 to Reproductor7. More than 8
// children are all kept.
void Efectos::Awake() {
    if (!IsInst()) return;
    if (ClipsSonido.empty()) ClipsSonido = ClipsPorDefecto();
    // A scene without a saved game (a camera rig alone, in a test) keeps effects on.
    Efecto = !SavedGame::Bound() || SavedGame::GetInt(keys::kEfectos) == 1;
    Reproductores.clear();
    for (GameObject* child : gameObject().children())
        if (auto* p = child->GetComponent<Reproductor>()) Reproductores.push_back(p);
    for (int i = static_cast<int>(Reproductores.size()); i < kReproductores; ++i)
        Reproductores.push_back(engine().CreateObject("Reproductor" + std::to_string(i), &gameObject())
                                    ->AddComponent<Reproductor>());
    if (!maq) maq = GestorMaquinaMuebles::Inst;
    CheckMute();
}

// The furniture machine may be made after this object; its sound object is set again here.
void Efectos::Start() {
    if (!IsInst()) return;
    if (!maq) maq = GestorMaquinaMuebles::Inst;
    CheckMute();
}

void Efectos::CheckMute() {
    // A destroyed player stays in the ring as an empty reference until the next sound, so it is
    // skipped here.
    for (auto& p : Reproductores)
        if (p) {
            p->mute = !Efecto;
            p->ApplyVolume();
        }
    if (maq && maq->Sonido) maq->Sonido->SetActive(Efecto);
}

void Efectos::Cambiar() {
    Efecto = !Efecto;
    // Awake turns effects on only for a stored 1, so this must write exactly 1 for on.
    SavedGame::SetInt(keys::kEfectos, Efecto ? 1 : 0);
    CheckMute();
}

void Efectos::RealizarSonido(int clip, Vec3 posicion, float volumen, float Doopler, GameObject* padre,
                             float MaximoDistancia, float Dim3) {
    if (clip < 0 || clip >= static_cast<int>(ClipsSonido.size())) {
        Log::Warn("Efectos.RealizarSonido: no clip for sound id " + std::to_string(clip));
        return;
    }
    // A player whose object someone else destroyed (under a removed parent) leaves the ring.
    std::erase_if(Reproductores, [](const Ref<Reproductor>& p) { return !p; });
    // Lost players are not replaced here, so the ring can shrink: after 2 of 8 are destroyed, 6
    // sounds can overlap.
    if (Reproductores.empty()) return;
    Reproductor* p = Reproductores.front().get();
    GameObject& o = p->gameObject();
    // The player may still hang under the parent of its previous sound; it comes home before it is
    // placed and, if asked, attached to a new parent.
    o.SetParent(&gameObject());
    o.SetPosition(posicion);
    p->volume = volumen;
    p->clip = ClipsSonido[static_cast<size_t>(clip)];
    p->maxDistance = MaximoDistancia;
    p->dopplerLevel = Doopler;
    p->spatialBlend = Dim3;
    p->mute = !Efecto;
    if (padre) o.SetParent(padre, true);
    p->Play();
    Reproductores.erase(Reproductores.begin());
    Reproductores.push_back(p);
}

void Efectos::Sonido2D(int clip, float volumen) { RealizarSonido(clip, {}, volumen, 0, nullptr, sound::kRange2D, 0); }

void Efectos::Destellar(Text* etiqueta) {
    // A second blink on the same label would read the red as its original colour and could leave
    // it red.
    if (!etiqueta || std::find(destellando_.begin(), destellando_.end(), etiqueta) != destellando_.end()) return;
    destellando_.push_back(etiqueta);
    StartCoroutine(RutinaDestello(Ref<Text>(etiqueta)));
}

Routine Efectos::RutinaDestello(Ref<Text> etiqueta) {
    // The pointer is kept only as a key, since the reference turns empty if the label is destroyed
    // during a wait and the list entry must still be removed.
    Text* clave = etiqueta.get();
    const Color antes = etiqueta->color;
    for (int i = 0; i < 3 && etiqueta; ++i) {
        etiqueta->color = kRojoDestello;
        co_await RealSeconds{0.12f};
        if (!etiqueta) break;
        etiqueta->color = antes;
        co_await RealSeconds{0.08f};
    }
    destellando_.erase(std::remove(destellando_.begin(), destellando_.end(), clave), destellando_.end());
}

void Efectos::Reflect(Reflector& r) {
    r.Property("ClipsSonido", [this] {
        std::vector<std::string> names;
        for (auto& c : ClipsSonido) names.push_back(c.name);
        return names;
    });
    r.Field("Reproductores", Reproductores);
    r.Field("Efecto", Efecto);
    r.Field("maq", maq);
    // Callers by name cannot pass a parent, so the player stays under this object.
    r.Method("RealizarSonido", [this](int clip, Vec3 posicion, float volumen, float Doopler, float MaximoDistancia,
                                      float Dim3) { RealizarSonido(clip, posicion, volumen, Doopler, nullptr, MaximoDistancia, Dim3); });
    r.Method("Sonido2D", [this](int clip, float volumen) { Sonido2D(clip, volumen); });
    r.Method("Cambiar", [this] { Cambiar(); });
    r.Method("CheckMute", [this] { CheckMute(); });
    r.Method("SonidoBotonAbrir", [this] { SonidoBotonAbrir(); });
    r.Method("SonidoBotonCerrar", [this] { SonidoBotonCerrar(); });
    r.Method("SonidoBotonCerrarArea", [this] { SonidoBotonCerrarArea(); });
    r.Method("SonidoBoton", [this] { SonidoBoton(); });
    r.Method("SonidoMaquina", [this] { SonidoMaquina(); });
    r.Method("SonidoLogros", [this] { SonidoLogros(); });
}

}  // namespace nebula

#include "rewards/GestorADS.h"

#include <algorithm>

#include "areas/Oficina.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "inventory/Inventario.h"
#include "inventory/Language.h"
#include "planets/GeneradorGrid.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "startup/MenuInicial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorADS, Inst)

namespace {

constexpr float kAlturaBotonTienda = -200;

// Gates both the first gift timer in Start and the notice to the welcome-back menu; without a
// clock instance it is false.
bool Regresa() { return WroldTimeAPI::Inst && WroldTimeAPI::Inst->Primero == 1; }

int Idioma() { return Inventario::Inst ? Inventario::Inst->Idioma : 0; }

// The welcome-back panel is still up, waiting for its gold.
bool BienvenidaAbierta() {
    const MenuInicial* m = MenuInicial::Inst;
    return m && m->Menus.size() > 1 && m->Menus[1] && m->Menus[1]->activeSelf();
}

}  // namespace

void GestorADS::Awake() {
    if (!IsInst()) {
        // The references are copied before the duplicate goes, and the return keeps it from
        // registering itself with the service as a second listener.
        if (Inst) Inst->Adoptar(*this);
        engine().Destroy(&gameObject());
        return;
    }
    engine().DontDestroyOnLoad(&gameObject());
    x2 = 1;
    if (engine().platform) AndroidGameID = engine().platform->settings.adsGameId;
    gameID = AndroidGameID;
    AdID = AndroidID;
    if (AdService* s = Servicio()) s->Initialize(gameID, true, *this);
    else Log::Warn("ads: no advert service on this platform");
}

void GestorADS::Start() {
    x2 = 2;
    PrepararHud();
    // In any other session no gift timer is started here; it then begins with a later call of
    // SacarADS.
    if (Regresa()) SacarADS();
}

void GestorADS::OnDestroy() {
    // A duplicate destroyed by Awake never registered with the service, so it has nothing to
    // withdraw.
    if (!IsInst()) return;
    if (AdService* s = Servicio()) s->Forget(*this);
}

AdService* GestorADS::Servicio() const { return engine().platform ? engine().platform->ads : nullptr; }

// A handle can outlast its routine, so a set handle isn't enough: the engine must still be running
// it.
bool GestorADS::Corre(const RoutineHandle& h) const { return h && engine().routines.IsRunning(h.id); }

void GestorADS::PrepararHud() {
    if (BotonAnuncios) BotonAnuncios->SetActive(false);
    // The shop's HUD button is handed over when the scene is built; a game without a shop has none.
    if (BotonTienda) BotonTienda->anchoredPosition = {BotonTienda->anchoredPosition.x, kAlturaBotonTienda};
}

// A later game scene brings its own offer and HUD; the surviving manager takes them over, so that
// it never points at the objects of a scene that is gone.
void GestorADS::Adoptar(GestorADS& nuevo) {
    anim = nuevo.anim;
    animSac = nuevo.animSac;
    TextoGemasOro = nuevo.TextoGemasOro;
    ImagenViejo = nuevo.ImagenViejo;
    TextoTitulo = nuevo.TextoTitulo;
    TextoAceptar = nuevo.TextoAceptar;
    BotonAnuncios = nuevo.BotonAnuncios;
    BotonTienda = nuevo.BotonTienda;
    SemGrid = nuevo.SemGrid;
    Planetas = false;  // a new scene opens on the hotel
    Log::Info("ads: the advert manager carries on into the new scene");
    StartCoroutine(HudTrasCarga());
}

Routine GestorADS::HudTrasCarga() {
    co_await NextFrame();  // the new scene's HUD has run its first frame
    PrepararHud();
    // An offer held back in the old scene is shown now on the new HUD, as the game is no longer on
    // the planet screen.
    if (Cargado) CheckSalirPlanetas();
}

// ---- the service ----

void GestorADS::Cargar() {
    if (AdService* s = Servicio()) s->Load(AdID, *this);
}

void GestorADS::Mostrar() {
    if (AdService* s = Servicio()) s->Show(AdID, *this);
    else OnShowFailure(AdID, kAdNotInitialized, "there is no advert service");
}

void GestorADS::OnInitializationComplete() {
    Log::Info("ads: the advert service is ready");
    Cargar();
}

void GestorADS::OnInitializationFailed(const std::string& error, const std::string& message) {
    Log::Warn("ads: the advert service did not start: " + error + " - " + message);
}

void GestorADS::OnAdLoaded(const std::string& placement) {
    Log::Info("ads: advert loaded for " + placement);
    if (Regresa() && MenuInicial::Inst) MenuInicial::Inst->AnuncioCargado();
}

void GestorADS::OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) {
    Log::Warn("ads: no advert for " + placement + ": " + error + " - " + message + "; asking again in 15 s");
    // One retry at a time: a failure that arrives while one is waiting doesn't add another.
    if (!Corre(reintento_)) reintento_ = StartCoroutine(Reintentar());
}

Routine GestorADS::Reintentar() {
    co_await Seconds(kSegundosReintento);
    // Cleared before the load, because a load that fails at once would otherwise find this routine
    // still running and plan no further retry.
    reintento_.Clear();
    Cargar();
}

void GestorADS::OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
    Log::Warn("ads: the advert for " + placement + " was not shown: " + error + " - " + message);
    SinRecompensa();
}

void GestorADS::OnShowStart(const std::string& placement) {
    Log::Info("ads: showing the advert for " + placement);
    Cargar();  // the next advert is readied while this one plays
}

void GestorADS::OnShowClick(const std::string& placement) { Log::Info("ads: the advert for " + placement + " was clicked"); }

void GestorADS::OnShowComplete(const std::string& placement, AdCompletion state) {
    if (CompletionName(state) != kCompletado) {
        Log::Info("ads: the advert for " + placement + " ended " + std::string(CompletionName(state)) + "; no reward");
        SinRecompensa();
        return;
    }
    Log::Info("ads: the advert for " + placement + " was watched to the end");
    Pagar();
}

// An advert that paid nothing leaves its mark. A gift's mark stays for the next watched advert, but
// the offers go on: without this, one skipped gift advert would end them for the rest of the game.
void GestorADS::SinRecompensa() {
    // The timer is restarted only if nothing else keeps the cycle going: a running Sacar would
    // begin its wait again from zero, a running Quitar starts the next wait itself, and a held
    // offer is waiting for the planet screen to close.
    if (GemasExtra && !Corre(Sacar) && !Corre(Quitar) && !Cargado) SacarADS();
}

// A dig mark whose dig has closed cannot be paid any more (the dig left or already refilled); it
// would otherwise take the reward of the next advert. The welcome-back mark outlives its screen:
// the next watched advert pays it, unless the player has collected that gold already.
void GestorADS::DescartarVencidas() {
    const GeneradorGrid* g = SemGrid.get();
    if (Semilla && !(g && g->Juego && g->Juego->activeInHierarchy() && !g->Ad)) {
        Semilla = false;
        Log::Info("ads: the dig was left; its advert refill is dropped");
    }
}

void GestorADS::Pagar() {
    DescartarVencidas();
    Inventario* inv = Inventario::Inst;
    if (Recaudar) {
        Recaudar = false;
        if (inv && MenuInicial::Inst) inv->SumarDinero(2 * MenuInicial::Inst->RecompensaNorm, Fuente::AnuncioAusencia);
        if (MenuInicial::Inst) MenuInicial::Inst->Comenzar();
    } else if (Semilla) {
        Semilla = false;
        if (SemGrid) SemGrid->DespuesDeAnuncio();
    } else if (GemasExtra) {
        GemasExtra = false;
        if (inv && Tipo) {
            inv->SumarGemas(kGemasRegalo, Fuente::RegaloAnuncio);
        } else if (inv && !Recompensa.empty()) {
            const size_t l = std::min(static_cast<size_t>(NivelOficina()), Recompensa.size() - 1);
            inv->SumarDinero(static_cast<float>(Recompensa[l]), Fuente::RegaloAnuncio);
        }
        SacarADS();
    }
}

// ---- the gift ----

int GestorADS::NivelOficina() {
    const Oficina* o = Oficina::Inst;
    return o && !o->NivelAreas.empty() ? std::max(0, o->NivelAreas[0]) : 0;
}

void GestorADS::SacarADS() {
    // A wait already running is replaced, so a single gift timer exists and the full time starts
    // over.
    StopCoroutine(Sacar);
    Sacar = StartCoroutine(SacarAD());
}

Routine GestorADS::SacarAD() {
    // 5 minutes make 300 seconds.
    co_await Seconds(MinutosSacar * 60.0f);
    Sacar.Clear();
    // The offer sits on the hotel's HUD, so on the planet screen it is only noted as due.
    if (Planetas) Cargado = true;
    else SacarAnuncio();
}

void GestorADS::SacarAnuncio() {
    // Otherwise the hide timer of an earlier offer could slide this one out before its own time is
    // up.
    StopCoroutine(Quitar);
    if (animSac) animSac->SetBool("Sacar", true);
    const int idioma = Idioma();
    // Keeps the index within the language tables; the picture list may still be shorter, hence its
    // separate size check.
    const auto porIdioma = static_cast<size_t>(std::clamp(idioma, 0, kLanguageCount - 1));
    if (ImagenViejo && porIdioma < SpriteViejo.size()) ImagenViejo->sprite = SpriteViejo[porIdioma];
    for (auto [label, textos] : {std::pair{TextoTitulo.get(), &Titulo}, std::pair{TextoAceptar.get(), &Aceptar}})
        if (label) {
            label->text = (*textos)[porIdioma];
            label->font = FontSetOf(idioma);
        }
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kAdvertOffer, 1);

    // Drawn once per offer and kept, because Pagar reads Tipo later to decide between gems and
    // gold.
    Tipo = engine().random.Range(0, 2) == 1;
    if (anim) anim->SetBool("Gemas", Tipo);
    if (TextoGemasOro) {
        if (Tipo) {
            TextoGemasOro->text = "+" + std::to_string(kGemasRegalo);
            TextoGemasOro->fontSize = kTamanoGemas;
        } else {
            const int l = NivelOficina();
            // Clamped as in Pagar, so label and amount follow the same level; an empty table gives
            // an empty label.
            const size_t k = std::min(static_cast<size_t>(l), TextosRecompensa.empty() ? 0 : TextosRecompensa.size() - 1);
            TextoGemasOro->text = TextosRecompensa.empty() ? "" : TextosRecompensa[k];
            // Level 6 gets size 40, level 5 gets 53. The test uses the level itself, not the
            // clamped index.
            const bool largo = l == 0 || l == 3 || l == 6 || l == 7;
            TextoGemasOro->fontSize = largo ? kTamanoOroLargo : kTamanoOro;
        }
    }
    Quitar = StartCoroutine(QuitarAnuncio());
}

Routine GestorADS::QuitarAnuncio() {
    co_await Seconds(kSegundosOferta);
    Quitar.Clear();
    if (animSac) animSac->SetBool("Sacar", false);
    // SacarAnuncio can also be called directly while the gift timer runs; that wait then continues
    // instead of starting again.
    if (!Corre(Sacar)) SacarADS();
}

void GestorADS::ComenzarAnuncioGemas() {
    // While a window holds the camera the offer's button does nothing.
    if (Controles::Instance && !Controles::Instance->Moverse) return;
    // The hide timer would also start the next wait. From here that falls to Pagar or
    // SinRecompensa, and the latter needs Quitar stopped and Cargado false to do it.
    StopCoroutine(Quitar);
    GemasExtra = true;
    Cargado = false;
    if (animSac) animSac->SetBool("Sacar", false);
    Mostrar();
}

// Called on leaving the planet screen; clearing Cargado before showing keeps the same offer from
// appearing twice.
void GestorADS::CheckSalirPlanetas() {
    Planetas = false;
    if (Cargado) {
        Cargado = false;
        SacarAnuncio();
    }
}

// ---- the other rewards ----

void GestorADS::AnuncioRecompensaAdicional() {
    // Its button is on the welcome-back panel; once the panel is gone its gold is paid or collected.
    if (!BienvenidaAbierta()) return;
    Recaudar = true;
    Mostrar();
}

void GestorADS::ComenzarSemilla() {
    Semilla = true;
    Mostrar();
}

// The two timers are exposed as whether they are running, not as handles.
void GestorADS::Reflect(Reflector& r) {
    r.Field("gameID", gameID);
    r.Field("AdID", AdID);
    r.Field("AndroidGameID", AndroidGameID);
    r.Field("anim", anim);
    r.Field("animSac", animSac);
    r.Field("TextoGemasOro", TextoGemasOro);
    r.Field("Recaudar", Recaudar);
    r.Field("Semilla", Semilla);
    r.Field("GemasExtra", GemasExtra);
    r.Field("Cargado", Cargado);
    r.Field("Tipo", Tipo);
    r.Field("Planetas", Planetas);
    r.Field("SemGrid", SemGrid);
    r.Field("x2", x2);
    r.Field("BotonAnuncios", BotonAnuncios);
    r.Field("BotonTienda", BotonTienda);
    r.Property("Sacar", [this] { return Corre(Sacar); });
    r.Property("Quitar", [this] { return Corre(Quitar); });
    r.Field("Recompensa", Recompensa);
    r.Field("TextosRecompensa", TextosRecompensa);
    r.Field("ImagenViejo", ImagenViejo);
    r.Field("SpriteViejo", SpriteViejo);
    r.Field("TextoTitulo", TextoTitulo);
    r.Field("TextoAceptar", TextoAceptar);
    r.Property("MinutosSacar", [] { return MinutosSacar; });
    r.Property("AndroidID", [] { return std::string(AndroidID); });
    r.Method("AnuncioRecompensaAdicional", [this] { AnuncioRecompensaAdicional(); });
    r.Method("ComenzarSemilla", [this] { ComenzarSemilla(); });
    r.Method("ComenzarAnuncioGemas", [this] { ComenzarAnuncioGemas(); });
    r.Method("CheckSalirPlanetas", [this] { CheckSalirPlanetas(); });
    r.Method("SacarADS", [this] { SacarADS(); });
    r.Method("SacarAnuncio", [this] { SacarAnuncio(); });
}

}  // namespace nebula

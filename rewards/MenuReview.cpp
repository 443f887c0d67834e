/*
 * Asks the player for a rating once per saved game and runs the platform's review flow if they
 * accept. SacarCartelReview records the question and fills the panel in the player's language;
 * CerrarReview hides it, and InciarReview hides it and starts the flow. That flow is a coroutine
 * of two waits, a request that yields a ticket and a launch that uses it. After a saved answer,
 * Awake removes the panel at the next start.
 */
#include "rewards/MenuReview.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuReview, Inst)

namespace {

// Falls back to the first text when the language has none: with 3 texts, language 4 gives text 0.
// The empty string is static because the function returns a reference, which must outlive the
// call.
const std::string& PorIdioma(const std::vector<std::string>& textos) {
    static const std::string none;
    if (textos.empty()) return none;
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    return textos[idioma >= 0 && static_cast<size_t>(idioma) < textos.size() ? static_cast<size_t>(idioma) : 0];
}

}  // namespace

void MenuReview::Awake() {
    if (SavedGame::GetInt(keys::kReview) != 1) return;
    // Already asked in this saved game: nothing of the prompt is kept.
    if (GameObject* panel = CartelReview.get()) {
        GameObject* padre = panel->parent();
        // The parent is removed when there is one, taking the panel and anything else under it
        // along.
        engine().Destroy(padre ? padre : panel);
    }
}

void MenuReview::Start() {
    // The panel's labels take the font of the player's language, set by the translations' manager
    // on its own first frame, which comes after this one.
    if (!CartelReview.get() || !GestorTraducciones::Inst) return;
    // A reference, so the labels are added to the manager's own list; a copy would leave them
    // without their font.
    auto& etiquetas = GestorTraducciones::Inst->TextoBlanco;
    for (Text* t : {TextoPrincipal.get(), TextoSecundario.get()})
        if (t) etiquetas.push_back(t);
    for (const Ref<Text>& t : TextoBotones)
        if (t.get()) etiquetas.push_back(t.get());
}

void MenuReview::SacarCartelReview() {
    // Saved before the panel is looked up, so the question counts as asked even when there is no
    // panel, and whether or not the player answers.
    SavedGame::SetInt(keys::kReview, 1);
    GameObject* panel = CartelReview.get();
    if (!panel) return;
    panel->SetActive(true);
    if (Text* t = TextoPrincipal.get())
        t->text = PorIdioma(TextoAndroid1) + "\n.\n" + PorIdioma(TextoAndroid2) + "\n.";
    if (Text* t = TextoSecundario.get()) t->text = PorIdioma(TextoAndroid3);
    // Matched to TextoBotones by position: button 0 closes, button 1 rates. Further buttons keep
    // the text they have.
    const std::vector<std::string>* palabras[] = {&TextoCerrar, &TextoValorar};
    for (size_t k = 0; k < TextoBotones.size() && k < 2; ++k)
        if (Text* t = TextoBotones[k].get()) t->text = PorIdioma(*palabras[k]);
}

void MenuReview::CerrarReview() {
    if (GameObject* panel = CartelReview.get()) panel->SetActive(false);
}

void MenuReview::InciarReview() {
    CerrarReview();
    m_ReviewManager = engine().platform ? engine().platform->review : nullptr;
    if (!m_ReviewManager) {
        Log::Warn("review: there is no review service");
        return;
    }
    // A flow still in progress is stopped first, so that two routines never share m_ReviewInfo.
    StopCoroutine(valorar_);
    valorar_ = StartCoroutine(Valorar());
}

Routine MenuReview::Valorar() {
    ReviewService* servicio = m_ReviewManager;
    const auto peticion = servicio->RequestReviewFlow();
    while (!peticion->IsDone()) co_await NextFrame{};
    if (!peticion->Result().Ok()) {
        Log::Warn("review: review flow request failed: " + peticion->Result().error);
        co_return;
    }
    // Held in the member, not a local, while the launch is pending, because the launch is given
    // the ticket itself; it is released once the launch is done, whether or not it succeeded.
    m_ReviewInfo = peticion->Result().ticket;
    const auto lanzamiento = servicio->LaunchReviewFlow(*m_ReviewInfo);
    while (!lanzamiento->IsDone()) co_await NextFrame{};
    m_ReviewInfo.reset();
    if (!lanzamiento->Result().Ok()) Log::Warn("review: review flow launch failed: " + lanzamiento->Result().error);
}

void MenuReview::Reflect(Reflector& r) {
    r.Property("m_ReviewManager", [this] { return m_ReviewManager != nullptr; });
    // Reads 0 when no ticket is held, which is the case outside a launch.
    r.Property("m_ReviewInfo", [this] { return m_ReviewInfo ? m_ReviewInfo->id : 0; });
    r.Field("CartelReview", CartelReview);
    r.Field("TextoPrincipal", TextoPrincipal);
    r.Field("TextoSecundario", TextoSecundario);
    r.Field("TextoAndroid1", TextoAndroid1);
    r.Field("TextoAndroid2", TextoAndroid2);
    r.Field("TextoAndroid3", TextoAndroid3);
    r.Field("TextoBotones", TextoBotones);
    r.Field("TextoCerrar", TextoCerrar);
    r.Field("TextoValorar", TextoValorar);
    r.Method("SacarCartelReview", [this] { SacarCartelReview(); });
    r.Method("CerrarReview", [this] { CerrarReview(); });
    r.Method("InciarReview", [this] { InciarReview(); });
}

}  // namespace nebula

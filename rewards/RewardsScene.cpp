/*
 * Creates the review prompt and the analytics component for the game scene. BuildRewards first
 * makes the MenuReview component on an object of its own, then BuildReview builds the panel among
 * the scene's windows and hands its widgets, its texts by language and its button actions to that
 * component. The panel is left switched off.
 */
#include "rewards/RewardsScene.h"

#include "core/UI.h"
#include "core/UIBuilder.h"
#include "rewards/Analisis.h"
#include "rewards/MenuReview.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

const Color kShade{0, 0, 0, 0.55f};
const Color kPanel{0.20f, 0.12f, 0.38f, 0.96f};
const Color kRate{0.95f, 0.55f, 0.2f, 1};
const Color kLater{0.42f, 0.30f, 0.66f, 1};
const Color kStar{1, 0.84f, 0.3f, 1};

std::vector<std::string> ByLanguage(const LanguageTexts& t) { return {t.begin(), t.end()}; }

// The panel lives under a holder of its own: when the prompt has been shown in an earlier run, the
// component destroys that holder and nothing of the prompt is left.
void BuildReview(SceneContext& ctx, MenuReview* review) {
    const UIBuilder ui{ctx.engine};
    const ShopData& d = ctx.data.shop;
    GameObject* holder = ui.Stretched(ctx.windows, "Review");
    GameObject* cartel = ui.Stretched(holder, "CartelReview");
    cartel->AddComponent<Image>()->color = kShade;  // takes the touches behind it
    review->CartelReview = cartel;
    GameObject* box = ui.Box(cartel, "Marco", {0.5f, 0.5f}, {}, {680, 470}, "panel", kPanel);
    GameObject* stars = ui.Group(box, "Estrellas", {0.5f, 1}, {0, -44}, {300, 56});
    auto* row = stars->AddComponent<LayoutGroup>();
    row->spacing = 8;
    row->center = true;
    // Five stars of 52 with four gaps of 8 take 5 × 52 + 4 × 8 = 292, which just fits the group's
    // width of 300.
    for (int k = 0; k < 5; ++k) ui.Box(stars, "Estrella", {0.5f, 0.5f}, {}, {52, 52}, "icon:star", kStar);

    review->TextoPrincipal = ui.Label(box, "TextoPrincipal", "", 30, {0.5f, 0.5f}, {0, 42}, {620, 220});
    review->TextoSecundario = ui.Label(box, "TextoSecundario", "", 24, {0.5f, 0.5f}, {0, -100}, {620, 40});
    review->TextoSecundario->color = {0.85f, 0.82f, 1, 1};

    GameObject* later = ui.Box(box, "CerrarReview", {0.5f, 0}, {-150, 60}, {240, 72}, "rounded", kLater);
    // Entry 1 is English in the data files' language order; the full lists go to the component
    // below.
    ui.Label(later, "Texto", d.notNow[1], 28, {0.5f, 0.5f}, {}, {230, 64});
    later->tag = "Close";
    later->AddComponent<Button>()->AddListener([review] { review->CerrarReview(); });
    GameObject* rate = ui.Box(box, "InciarReview", {0.5f, 0}, {150, 60}, {240, 72}, "rounded", kRate);
    ui.Label(rate, "Texto", d.rate[1], 28, {0.5f, 0.5f}, {}, {230, 64});
    rate->AddComponent<Button>()->AddListener([review] { review->InciarReview(); });
    // The later button's label comes first, the rate button's second. Find must meet the name
    // "Texto" given to both labels above, since its result is dereferenced at once.
    review->TextoBotones = {later->Find("Texto")->GetComponent<Text>(), rate->Find("Texto")->GetComponent<Text>()};
    review->TextoCerrar = ByLanguage(d.notNow);
    review->TextoValorar = ByLanguage(d.rate);

    review->TextoAndroid1 = ByLanguage(d.TextoAndroid1);
    review->TextoAndroid2 = ByLanguage(d.TextoAndroid2);
    review->TextoAndroid3 = ByLanguage(d.TextoAndroid3);
    // Only the cartel is switched off; its holder stays active, so switching the cartel on is
    // enough to show the prompt.
    cartel->SetActive(false);
}

}  // namespace

void BuildRewards(SceneContext& ctx) {
    Engine& e = ctx.engine;
    auto* review = e.CreateObject("MenuReview")->AddComponent<MenuReview>();
    BuildReview(ctx, review);
    e.CreateObject("Analisis")->AddComponent<Analisis>();
}

}  // namespace nebula

#pragma once
// The one-time review prompt: shown when guest room 4 opens, once in the life of a saved game
// ("Review" = 1 from then on). Agreeing asks the platform's review service for a review flow and
// launches it; the service's errors are only logged.
#include <optional>
#include <string>
#include <vector>

#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "platform/Review.h"

namespace nebula {

class MenuReview final : public Singleton<MenuReview> {
    NEBULA_COMPONENT(MenuReview)
public:
    ReviewService* m_ReviewManager = nullptr;  // the service, taken when the player agrees
    std::optional<ReviewTicket> m_ReviewInfo;  // the flow's ticket, kept until it has been launched
    Ref<GameObject> CartelReview;              // the panel; gone with its parent once shown in an earlier run
    Ref<Text> TextoPrincipal, TextoSecundario;
    std::vector<std::string> TextoAndroid1, TextoAndroid2, TextoAndroid3;  // by language
    std::vector<Ref<Text>> TextoBotones;                 // the "not now" and "rate" labels
    std::vector<std::string> TextoCerrar, TextoValorar;  // their words, by language

    void Awake() override;
    void Start() override;

    void SacarCartelReview();
    void CerrarReview();
    void InciarReview();

    void Reflect(Reflector& r) override;

private:
    Routine Valorar();
    RoutineHandle valorar_;
};

}  // namespace nebula

#pragma once
// Stand-in for the review prompt until it is built: SacarCartelReview only records that it was
// called, so that opening a room can be seen to offer the prompt. It shows nothing.
#include "core/Singleton.h"

namespace nebula {

class MenuReview final : public Singleton<MenuReview> {
    NEBULA_COMPONENT(MenuReview)
public:
    int Llamadas = 0;  // SacarCartelReview calls in this run

    void SacarCartelReview();

    void Reflect(Reflector& r) override;
};

}  // namespace nebula

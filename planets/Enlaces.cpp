/*
 * Passes the expeditions' sound, music and tutorial requests to each component's shared Inst
 * pointer and keeps no state of its own.
 */
#include "planets/Enlaces.h"

#include "core/GameObject.h"
#include "presentation/Efectos.h"
#include "presentation/Musica.h"
#include "presentation/Tutorial.h"

namespace nebula::expedicion {

void Sonido(int id, float volumen) {
    if (Efectos::Inst) Efectos::Inst->Sonido2D(id, volumen);
}

void Tutorial(int paso) {
    // Inside this namespace a plain Tutorial names this function, so the class needs nebula:: in
    // front.
    if (nebula::Tutorial::Inst) nebula::Tutorial::Inst->Cambio(paso);
}

void MusicaNave(bool suena) {
    if (!Musica::Inst) return;
    if (suena) Musica::Inst->PlayNave();
    else Musica::Inst->PausaNave();
}

void Pista(int k, bool on) {
    if (!nebula::Tutorial::Inst) return;
    const auto& pistas = nebula::Tutorial::Inst->Objetos;
    // An index outside the list or an empty entry is ignored.
    if (k >= 0 && static_cast<size_t>(k) < pistas.size() && pistas[static_cast<size_t>(k)])
        pistas[static_cast<size_t>(k)]->SetActive(on);
}

void RecompensasTutorial(int n) {
    if (nebula::Tutorial::Inst) nebula::Tutorial::Inst->NumRec = n;
}

}  // namespace nebula::expedicion

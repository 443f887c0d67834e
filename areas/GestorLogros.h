#pragma once
// Stand-in for the achievements manager until achievements are built: CheckLogro only records that
// it was called and with what, so that a scenario can see an area's menu ask for its achievements.
// It checks no condition and changes no achievement.
#include "core/Singleton.h"

namespace nebula {

class GestorLogros final : public Singleton<GestorLogros> {
    NEBULA_COMPONENT(GestorLogros)
public:
    int Llamadas = 0;           // CheckLogro calls so far
    int UltimoInicio = -1;      // arguments of the last call
    int UltimoNumero = -1;
    int UltimaArea = -1;

    void CheckLogro(int inicio, int numero, int area);

    void Reflect(Reflector& r) override;
};

}  // namespace nebula

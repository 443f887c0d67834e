#pragma once
// Switches the font and outline material of the marked labels to the current language's font set.
// Scene builders add their white labels to TextoBlanco (the tutorial's to TextoBlancoTutorial).
#include <array>
#include <vector>

#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class GestorTraducciones final : public Singleton<GestorTraducciones> {
    NEBULA_COMPONENT(GestorTraducciones)
public:
    std::vector<Text*> TextoBlanco;
    std::vector<Text*> TextoBlancoTutorial;
    std::array<int, 3> BordeMorado{0, 1, 2};  // outline material of each font set
    std::array<int, 3> Fuentes{0, 1, 2};      // font of each font set

    void Start() override;

    void CambioIdiomas();
    void CambioIdiomasTuto();

    void Reflect(Reflector& r) override;

private:
    void Aplicar(const std::vector<Text*>& labels) const;
};

}  // namespace nebula

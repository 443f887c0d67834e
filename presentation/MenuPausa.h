#pragma once
// Escape in the desktop program: it closes the window on top (clicks its close button), and with
// none to close it shows this small pause menu: resume, settings, quit. While the menu is up game
// time stands still and the camera is held; resuming gives both back as they were.
#include <string>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class Engine;
struct WelcomeData;

class MenuPausa final : public Singleton<MenuPausa> {
    NEBULA_COMPONENT(MenuPausa)
public:
    Ref<GameObject> Ventana;
    Ref<Button> BotonAjustes;
    bool Abierto = false;
    std::vector<std::pair<Ref<Text>, std::string>> Etiquetas;  // labels that follow the language
    const WelcomeData* textos = nullptr;

    void Abrir();
    void Reanudar();
    void AbrirAjustes();  // resumes, then opens the settings window
    void Salir();         // the desktop program asks first when progress is unsaved
    // What Escape does: the topmost close button, else the pause menu (which Escape also closes).
    static void Escape(Engine& engine);
    void Escape();

    void OnDestroy() override;
    void Reflect(Reflector& r) override;

private:
    bool moverseAntes_ = true;
    double escalaAntes_ = 1;
};

// Among shown, interactable buttons tagged "Close", the one drawn last (canvases in reverse drawing
// order, each drawn front to back). Null when there is none.
Button* TopmostCloseButton(Engine& engine);

}  // namespace nebula

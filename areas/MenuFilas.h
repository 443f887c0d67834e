#pragma once
// The row records of the three area panels. Each references widgets of its panel; the panels build
// them and the areas fill them when they refresh a menu.
#include <string>
#include <vector>

#include "core/Animator.h"
#include "core/Reflect.h"
#include "core/UI.h"

namespace nebula {

class GameObject;

// One upgrade row: an element's next instalment or final payment.
struct BotonDesplegable {
    GameObject* Objeto = nullptr;        // the whole row; shown only below the element's top level
    Text* PrecioEtapa = nullptr;         // price of the next instalment
    Text* PrecioMejora = nullptr;        // gold price of the final payment
    Text* Nivel = nullptr;               // level number
    Text* Recompensa = nullptr;          // "+" and an amount, or a text
    Text* Requerimiento = nullptr;       // why the row is locked
    std::vector<Text*> Requisito;        // 2 quantity labels of the mineral or plant costs
    nebula::Slider* Slider = nullptr;    // instalments paid, 0 … number of instalments
    Image* Imagen = nullptr;             // row background
    Image* ImagenRecompensa = nullptr;   // icon of the reward
    Image* Candado = nullptr;            // padlock shown while locked
    std::vector<Image*> ImRequisito;     // icons paired with Requisito
    Button* Boton = nullptr;             // buy button: the area's buying step with this row's index
    RectTransform* LineaSlider = nullptr;
    RectTransform* OroMejoraRect = nullptr;
    RectTransform* Req0Rect = nullptr;
    RectTransform* Rep1Rect = nullptr;

    // Where an empty row's requirement and final-price labels rest until the area fills the row.
    static constexpr float kXRequisitoVacio = -4;
    static constexpr float kXOroMejoraVacio = 5.29f;

    // Empties the row's texts and puts its moving parts back where an empty row has them.
    void Vaciar();

    void Reflect(Reflector& r) {
        r.Field("Objeto", Objeto);
        r.Field("PrecioEtapa", PrecioEtapa);
        r.Field("PrecioMejora", PrecioMejora);
        r.Field("Nivel", Nivel);
        r.Field("Recompensa", Recompensa);
        r.Field("Requerimiento", Requerimiento);
        r.Field("Requisito", Requisito);
        r.Field("Slider", Slider);
        r.Field("Imagen", Imagen);
        r.Field("ImagenRecompensa", ImagenRecompensa);
        r.Field("Candado", Candado);
        r.Field("ImRequisito", ImRequisito);
        r.Field("Boton", Boton);
        r.Field("LineaSlider", LineaSlider);
        r.Field("OroMejoraRect", OroMejoraRect);
        r.Field("Req0Rect", Req0Rect);
        r.Field("Rep1Rect", Rep1Rect);
    }
};

// One information row. Its container is the parent of Texto.
struct Estadistica {
    nebula::Text* Texto = nullptr;
    Image* Imagen = nullptr;
    RectTransform* fitter = nullptr;  // sizes the row to its text; not driven by code

    void Vaciar() {
        if (Texto) Texto->text.clear();
    }

    void Reflect(Reflector& r) {
        r.Field("Texto", Texto);
        r.Field("Imagen", Imagen);
        r.Field("fitter", fitter);
    }
};

// One achievement row. It lives in `menu` because the platform's log is `nebula::Log`; the panels
// and the areas name it `menu::Log`.
namespace menu {

struct Log {
    std::vector<GameObject*> game;       // state objects: 0 open, 1 reached, 2 claimed; parent = container
    nebula::Text* Text = nullptr;        // the achievement's text
    Button* Boton = nullptr;             // claim button
    std::vector<nebula::Text*> RecTexto;  // 0 and 1 show the reward in gems
    Animator* anim = nullptr;            // boolean "Pulsar"

    void Reflect(Reflector& r) {
        r.Field("game", game);
        r.Field("Text", Text);
        r.Field("Boton", Boton);
        r.Field("RecTexto", RecTexto);
        r.Field("anim", anim);
    }
};

}  // namespace menu

// One help entry.
struct Help {
    GameObject* game = nullptr;
    nebula::Text* Text = nullptr;
    Image* imagen = nullptr;

    void Reflect(Reflector& r) {
        r.Field("game", game);
        r.Field("Text", Text);
        r.Field("imagen", imagen);
    }
};

}  // namespace nebula

namespace nebula {

struct RaidTexto;

// Shows the first `count` achievement rows and hides the rest; row k shows the saved state of
// achievement first + k, after the achievement manager has checked the range. (The texts come with
// the achievement manager.)
void MenuLlenarLogros(std::vector<menu::Log>& filas, int first, int count, int areaId);
// Shows help entries 0 … count − 1 with texts and pictures first … first + count − 1; hides the rest.
void MenuLlenarAyudas(std::vector<Help>& filas, const std::vector<RaidTexto>& textos,
                      const std::vector<std::string>& imagenes, int first, int count, int idioma);

}  // namespace nebula

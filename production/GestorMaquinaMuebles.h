#pragma once
// The furniture machine: one chest at a time, of three kinds that cost wood and take a fixed time;
// the chest holds one piece of furniture whose rarity is drawn with the kind's odds and whose class
// is drawn from that rarity's classes. Building is a start date in trusted time plus the kind's
// time, so it goes on while the game is closed; a chest being built can be finished for gems.
#include <array>
#include <string>
#include <vector>

#include "core/Animator.h"
#include "core/DateTime.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class GameObject;

struct CaracteristicasCofre {
    int TiempoNecesario = 0;     // seconds (the working value: half the table's)
    int RecursosNecesarios = 0;  // wood
    std::array<int, 3> PorcentajeRareza{};  // normal, special, legendary
    Text* TextoTiempoNecesario = nullptr;
    Text* TextoRecursosNecesarios = nullptr;
    std::vector<Text*> TextoPorcentajeRareza;
    std::vector<Text*> TextoNombreRareza;  // which rarity each odds figure is, over it

    void Reflect(Reflector& r) {
        r.Field("TiempoNecesario", TiempoNecesario);
        r.Field("RecursosNecesarios", RecursosNecesarios);
        r.Field("PorcentajeRareza", PorcentajeRareza);
        r.Field("TextoTiempoNecesario", TextoTiempoNecesario);
        r.Field("TextoRecursosNecesarios", TextoRecursosNecesarios);
        r.Field("TextoPorcentajeRareza", TextoPorcentajeRareza);
        r.Field("TextoNombreRareza", TextoNombreRareza);
    }
};

class GestorMaquinaMuebles final : public Singleton<GestorMaquinaMuebles> {
    NEBULA_COMPONENT(GestorMaquinaMuebles)
public:
    std::array<CaracteristicasCofre, 3> caracteristicas{};
    int ESTADO = 0;  // 0 idle, 1 building, 2 ready
    int Tipo = 0;
    DateTime Fecha;
    int SegundosCofre = 0;
    RoutineHandle Contador;
    RoutineHandle Fin;
    bool RecogerYa = false;

    // What the last opened chest gave (type, class, rarity 0 normal … 2 legendary); −1 before.
    int UltimoTipo = -1, UltimaClase = -1, UltimaRareza = -1;

    // Scene-set.
    std::vector<GameObject*> Etapas;  // [0] chest choice, [1] countdown, [2] ready chest
    std::vector<GameObject*> Maquinas;
    GameObject* Sonido = nullptr;
    Animator* anim = nullptr;
    Animator* animMaq = nullptr;
    Animator* animCofre = nullptr;
    Text* CronometroTexto = nullptr;
    Text* GemasTexto = nullptr;
    std::vector<std::string> Marcos;
    Image* ImaMarc = nullptr;
    Image* ImaMue = nullptr;
    Image* ImaBoton = nullptr;
    std::vector<std::string> SpriteBot;
    GameObject* Exclamacion = nullptr;
    // The revealed piece (frame, picture and name), shown on the ready page only once the chest is
    // open, so that a closed chest shows one button, the chest itself.
    GameObject* Pieza = nullptr;
    Text* NombrePieza = nullptr;
    std::vector<std::array<std::string, 6>> NombresTipo;   // by furniture type, by language
    std::vector<std::array<std::string, 6>> NombresSerie;  // by class, by language
    std::vector<std::array<std::string, 6>> NombresRareza;  // normal, special, legendary, by language
    Vec2 RectificacionCamara;
    float Zoom = 8;

    void Start() override;
    void Update() override;

    void Subir();
    void Bajar();
    void EmpezarCofre(int Tip);
    void AdelantarCofre();
    void Recoger();
    void FocusDevuelto();

    // The rarity of a roll 0 … 99 for chest kind `kind`: 0 normal, 1 special, 2 legendary.
    int Rareza(int kind, int roll) const;

    void Reflect(Reflector& r) override;

private:
    // "Type · series" of a piece in a language, e.g. "Bed · Comet"; empty parts are left out.
    std::string NombreDe(int tipo, int clase, int idioma) const;
    void PonerTiempo(int Seg);
    void Senal(bool on);
    void Pagina(int k, bool on);
    void Listo();
    int Restante(DateTime now) const;
    Routine FinCofre(int Seg);
    Routine Cont();
    Routine Reactivar();
};

}  // namespace nebula

#pragma once
// The guide: a character who talks in dialogue boxes and points at things. The continue button
// (FuncionBotonPrincipal) walks the dialogue by `Paso`; other parts of the game raise events
// (Cambio) when the player has done what the guide asked. What each press and each event does is
// the step table of data/tutorial.json, which this component interprets. Progress lives in the start-up
// component's flags, saved as "Tuto" + flag word, so every lesson is taught once and a restart in
// the middle of one resumes from what was saved.
#include <map>
#include <string>
#include <vector>

#include "core/Physics.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "inventory/RaidTexto.h"
#include "scenedata/TutorialData.h"

namespace nebula {

class Ajustes;
class Interfaz;

class Tutorial final : public Singleton<Tutorial> {
    NEBULA_COMPONENT(Tutorial)
public:
    static constexpr int kTextos = 29;      // the guide's texts, by number
    static constexpr float kEspera = 0.5f;  // presses closer than this are one press

    Ref<Ajustes> ajus;
    Ref<Interfaz> Inter;
    Ref<GameObject> TutorialIdioma;
    Ref<GameObject> TransFondo;
    std::vector<Ref<GameObject>> Objetos;    // pointers and highlights, by number
    std::vector<Ref<Collider>> Coliders;     // the hotel's tap areas
    std::vector<RaidTexto> DialogosTexto;    // by language, then text number
    Ref<nebula::Text> TextoPrincipal, TextoAlmacen, TextoHabitacion, TextoSemillas, TextoInvernadero, TextoMaqMad;
    Ref<GameObject> DialogoPrincipal;
    Ref<GameObject> DialogoAlmacen, DialogoHabitacion, DialogoSemillas, DialogoInvernadero, DialogoMaqMad,
        DialogoPlanetas;
    Ref<Button> BotonPrincipal;
    Ref<Image> ImagenAlien;
    Ref<Image> ImagenBoton;
    Ref<Image> ImagenSemillas;
    std::vector<std::string> Reacciones;     // the guide's expressions (pictures)
    int Paso = 0;
    std::vector<Ref<Button>> Botones;        // HUD and menu buttons the lessons lock by number
    bool Pulsar = false;
    int NumRec = 0;
    std::map<int, TutorialPaso> PasosContinuar;  // the step table: the button, by step
    std::map<int, TutorialPaso> PasosEventos;    // the step table: the events, by number

    void Start() override;

    void FuncionBotonPrincipal();
    void Cambio(int i);
    void Idiom(int i);
    // The transition's end: the main dialogue with the current step's text and portrait 1.
    void MostrarPrincipal();
    // Pointer k is in the player's sight: shown, its target neither hidden nor covered by a window.
    bool Apunta(int k) const;

    void Reflect(Reflector& r) override;

private:
    static constexpr const char* Text = "Tuto";

    void NuevaPartida();
    void Volver();
    Routine Activar();
    Routine MineralesACero();
    Routine RelojesInvernadero();
    Routine AvisoAire();
    bool AireEscaso() const;
    bool Libre() const;

    void Ejecutar(const std::map<int, TutorialPaso>& tabla, int k);
    void Hacer(const TutorialAccion& a);
    void Operacion(int que);
    Ref<nebula::Text>& Etiqueta(int que);
    Ref<GameObject>& Dialogo(int que);
    void SacarAnuncios();
    void MaderaPrimerCofre();
    void FlechaHabitacionSiguiente();

    const std::string& Texto(int k) const;
    void Principal(int k);
    void Poner(const Ref<nebula::Text>& label, int k);
    void Retrato(int k);
    void VerRetrato(bool on);
    void Toques(bool on);  // the continue button takes taps
    void Ver(int objeto, bool on);
    void VerDialogo(const Ref<GameObject>& d, bool on);
    void Colocar();
    void BotonesActivos(int desde, int hasta, bool on);
    void BotonActivo(int k, bool on);
    void TodosBotones(bool on);
    void TapAreas(bool on);
    void Bandera(const char* palabra, bool& campo, bool valor);
    void CronometrosInvernadero(bool botones, bool relojes);
    void SonidoPaso();
    void MirarHabitacion0();
    std::string Clave(const char* palabra) const;

    RoutineHandle activar_;
    int pasoAntes_ = 0;  // the step the air notice came in at, given back when it is closed
};

}  // namespace nebula

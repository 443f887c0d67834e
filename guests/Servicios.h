#pragma once
// What the guests ask of the services they use — restaurant tables and cooks, spa spots and pool places,
// progress bars, reaction bubbles, gold pop-ups and the laundry — gathered in one place, so that the
// guest's and the elevator's rules read as the rules and the services' own classes are reached from
// this file only. A service that is not in the scene answers "nothing free" and does nothing.
#include "core/Math.h"

namespace nebula {

class GameObject;
class NPC;

namespace servicios {

// Restaurant.
bool MesaLibre();
int BuscarMesa();                    // reserves a free table; -1 when none is
GameObject* EntradaRestaurante(int k);
bool CocineroLibre();
void PedirComida(int mesa);          // a cook starts at once, or the table waits for one
float TiempoCocina();
// The longest a seated guest may wait for its meal and eat it: every table served ahead of it by one cook.
double CotaMesa();
// Gives back the table `g` holds: at once when it waits for a cook or has not sat down; a meal under way
// frees its table when it is eaten.
void DevolverMesa(NPC& g, bool sentado);

// Spa.
bool SpaLibre();
int BuscarDisponibleSpa();           // reserves a free spot; -1 when none is
GameObject* PuestoSpa(int spot);
GameObject* PuntoIrSpa(int spot);    // the point a guest walks to for that spot
void DevolverPuestoSpa(int spot);    // a reserved spot no guest will take
GameObject* PlazaPiscina(int plaza);
void EntrarPiscina(NPC& g);          // reserves a pool place in g.Pos2 and starts the stay
void EsperarSpa(NPC& g);             // starts a seat or lounger stay

// Progress bars: one placed over `punto` that fills over `segundos` (the stay itself is timed by the
// caller); Devolver hides it and returns it to its pool. Tokens are 0 when no bar could be had.
int TomarBarra(Vec3 punto, float segundos);
void DevolverBarra(int barra);

// A gold pop-up rising from the floor point where a guest has paid.
void Moneda(Vec3 punto);

// Reactions: a happy or an angry bubble over the guest, and its removal.
void Feliz(NPC& g);
void Enfado(NPC& g);
void Reaccionar(NPC& g, int id);  // the bubble of one reaction id (the restaurant's meal reactions)
void QuitarReaccion(NPC& g);

// Laundry: the room is dirty and waits for a robot.
void Ensuciar(int habitacion);

}  // namespace servicios
}  // namespace nebula

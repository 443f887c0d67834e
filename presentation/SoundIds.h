#pragma once
// The table of sound ids: what each id is played for, at what volume and how it is placed.
// A range of 0 is a flat 2-D sound (played at range 50); any other range is a 3-D sound placed
// at the event's point with that maximum distance. No sound uses Doppler.
#include <array>

namespace nebula::sonido {

inline constexpr int kTransicion = 0;        // the zone switch
inline constexpr int kMoneda = 1;            // a coin pop-up (3-D 20); a purchase or gem conversion (2-D)
inline constexpr int kReparar = 2;           // a room, restaurant or spa repaired or upgraded; a generator added
inline constexpr int kPlazo = 3;             // an upgrade instalment paid
inline constexpr int kNivel = 4;             // an element reaches its next level
inline constexpr int kCambioMueble = 5;      // a room's furniture changed
inline constexpr int kRechazo = 6;           // refused for lack of gold, gems, minerals, plants or room
inline constexpr int kMotorNave = 7;         // a guest ship's engine
inline constexpr int kAbrir = 8;             // a window opens
inline constexpr int kCerrar = 9;            // a window closes
inline constexpr int kToqueEdificio = 10;    // a tap opens a building's menu
inline constexpr int kCerrarArea = 11;       // the area menu closes
inline constexpr int kAbrirAscensor = 12;    // the elevator door opens
inline constexpr int kCerrarAscensor = 13;   // the elevator door closes
inline constexpr int kBoton = 14;            // a plain button; a planet trip starts
inline constexpr int kRegar = 15;            // the greenhouse is watered
inline constexpr int kCristalGrande = 16;    // the big crystal is hit
inline constexpr int kLimpiando = 17;        // a laundry robot cleans a room, repeated
inline constexpr int kLimpio = 18;           // a room has been cleaned
inline constexpr int kTumbarse = 19;         // a laundry robot lies down on its mat
inline constexpr int kLavadora = 20;         // a washing machine runs, repeated
inline constexpr int kDescansado = 21;       // a laundry robot has rested
inline constexpr int kBurbujas = 22;         // the spa's bubbling, repeated
inline constexpr int kAbrirCompuerta = 23;   // a guest ship's hatch opens
inline constexpr int kCerrarCompuerta = 24;  // a guest ship's hatch closes
inline constexpr int kCocinar = 25;          // a cook is cooking, repeated
inline constexpr int kGolpe1 = 26;           // the digging grid's first tool strikes
inline constexpr int kGolpe2 = 27;           // the digging grid's second tool strikes
inline constexpr int kPlantar = 28;          // a seed is planted
inline constexpr int kMaquina = 29;          // the machines' shortcut
inline constexpr int kCofre = 31;            // a furniture chest is collected
inline constexpr int kPasoTutorial = 32;     // the tutorial shows a new step
inline constexpr int kCristal = 33;          // a crystal is collected
inline constexpr int kMadera = 34;           // wood is collected from a machine slot
inline constexpr int kAtrasMaquina = 35;     // the wood machine's second menu goes back
inline constexpr int kTaladroCristal = 37;   // the drill takes a crystal
inline constexpr int kCosecha = 38;          // the greenhouse harvest is collected
inline constexpr int kImpacto = 39;          // impacts, battery ends, the digging grid's damage and closing wait
inline constexpr int kSemilla0 = 40;         // a found seed disappears, seed slot 0
inline constexpr int kSemilla = 41;          // the same for any other seed slot
inline constexpr int kLogros = 42;           // achievements
inline constexpr int kGemasTiempo = 43;      // a waiting time shortened with gems
inline constexpr int kBomba = 44;            // a bomb hits the drill
inline constexpr int kOfertaAnuncio = 45;    // the rewarded-advert offer slides in

// Ids 30 and 36 have clips but are never played.
inline constexpr int kCantidad = 46;

inline constexpr float kRango2D = 50;  // the range of flat sounds

}  // namespace nebula::sonido

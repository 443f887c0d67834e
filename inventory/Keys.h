#pragma once
// The catalogue of saved-game keys: every name in one place. Indexes are appended as decimal
// text with no leading zeros; an area key followed by "." (the instalments paid) is a different
// key from the one without.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SavedGame.h"

namespace nebula::keys {

// Currencies and stock.
inline constexpr const char* kDinero = "Dinero";   // float
inline constexpr const char* kGemas = "Gemas";     // int
inline constexpr const char* kMadera = "Madera";   // int
std::string Mineral(int i);                        // int, i = 0 … 9
std::string Planta(int i);                         // int, per plant type
std::string Semilla(int i);                        // int, per plant type
std::string Mueble(int type, int cls);             // int: "Mueble" + t + "." + c

// Rooms.
std::string Habitacion(int room);                  // int: level
std::string HabitacionSlot(int room, int slot);    // int: class in the slot

// Hotel areas: the area word ("Recibidor", "Restaurante", "Spa", "Lavanderia", "Jardin", "Oficina",
// "Almacen", "Naves", "GeneradorAire", "Invernadero") followed by the element index.
std::string AreaLevel(std::string_view area, int element);  // int: level
std::string AreaPaid(std::string_view area, int element);   // int: instalments paid ("." appended)

// Guests served. Each counter stops at the threshold of its achievement, so that is its top.
inline constexpr const char* kAtendidosRec = "AtendidosRec";
inline constexpr const char* kAtendidosRest = "AtendidosRest";
inline constexpr const char* kAtendidosSpa = "AtendidosSpa";
inline constexpr const char* kAtendidosLav = "AtendidosLav";
inline constexpr int kTopeAtendidosRec = 150;
inline constexpr int kTopeAtendidosRest = 60;
inline constexpr int kTopeAtendidosSpa = 80;
inline constexpr int kTopeAtendidosLav = 40;

// Production.
std::string Hueco(int pot);                 // text: type-seconds-date, or empty
std::string MaquinaMadera(int slot);        // int: slot open
std::string MaquinaMaderaSlot(int slot);    // text: type-date, or empty ("." appended)
inline constexpr const char* kMaquinaMuebles = "MaquinaMuebles";  // text: chest-date, or empty

// Time, daily reward and start-up.
inline constexpr const char* kPrimero = "Primero";
inline constexpr const char* kFechaVieja = "FechaVieja";
inline constexpr const char* kFechaNuevaGuardada = "FechaNuevaGuardada";
inline constexpr const char* kFechaRecogidoDiaria = "FechaRecogidoDiaria";
inline constexpr const char* kNumRecompensas = "NumRecompensas";
inline constexpr const char* kReclamadoDia = "ReclamadoDia";

// Tutorial progress: "Tuto" followed by the flag's word.
inline constexpr const char* kTutoPrefix = "Tuto";
std::string Tuto(std::string_view word);  // Tuto("Habitacion") == "TutoHabitacion"

// Achievements, shop and prompts.
std::string Logro(int i);   // int: 0 not achieved, 1 to claim, 2 claimed
std::string Tienda(int i);  // text: type-class
inline constexpr const char* kFechaCambio = "FechaCambio";
inline constexpr const char* kReview = "Review";

// Settings.
inline constexpr const char* kIdioma = "Idioma";
inline constexpr const char* kEfectos = "Efectos";
inline constexpr const char* kMusica = "Musica";

// The highest gold the office can allow; saved gold beyond it is read as this.
inline constexpr float kGoldCap = 1000000.0f;

// What the catalogue knows of a saved key: its type and the range of values the game can have
// written. Nothing for a name that is not in the catalogue (an index out of its range included).
std::optional<KeyRule> Rule(const std::string& key);

// Why `text` cannot be what the game saved under `key`, or nothing when it can be: a pot's seconds
// left beyond 0 … the longest timer the data may set, which a load would cut down. Other texts are
// not judged here (a text that does not parse has its documented reading).
std::optional<std::string> ProblemaTexto(const std::string& key, const std::string& text);

// An index held as a float in a table, written as the float's shortest text ("3" for 3.0).
std::string IndexText(float index);

// Compound saved texts join their fields with "-"; this splits at every "-".
std::vector<std::string> SplitCompound(const std::string& text);

}  // namespace nebula::keys

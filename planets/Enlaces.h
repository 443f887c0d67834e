#pragma once
// The expeditions' calls into the rest of the game: sounds, the guide's events and hint objects, and
// the operations reached by class and member name (skipped when that class has no live instance).
#include <string>

#include "core/Value.h"

namespace nebula {

namespace expedicion {

void Sonido(int id, float volumen);
void Tutorial(int paso);
// Calls an operation without arguments on the live instance of `clase`, if any.
void Llamar(const char* clase, const char* operacion);
// Writes `path` if it exists; false otherwise.
bool Escribir(const std::string& path, const Value& v);
// Reads a bool at `path`; `porDefecto` if it does not exist.
bool LeerBool(const std::string& path, bool porDefecto);
// The tutorial's hint object k shown or hidden.
void Pista(int k, bool on);

}  // namespace expedicion

}  // namespace nebula

#pragma once
// What the expeditions ask of Parts that are not all in the game yet (the adverts, the music, the
// tutorial's hint objects): reached by class and member name, and simply skipped while absent.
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

#pragma once
// The route table is scene data the map's loader checks; guests reach it here too.
#include "scenedata/TablaRutas.h"

#pragma once
// The area menu of an area that is out of service (the restaurant and the spa before their repair): the
// area's achievements, no upgrade rows and no completion banner, the repair button with its picture and
// price, every information text hidden and the information page down; then the panel rises.
#include "areas/BotonesDesplegables.h"

namespace nebula {

class AreaMejorable;

void MenuFueraDeServicio(const AreaMejorable& area, bool BotonesDesplegables::*flag, int areaLogro, int precio);

}  // namespace nebula

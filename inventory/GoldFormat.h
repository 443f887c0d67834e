#pragma once
// How gold is written on the counters and how prices are rounded; every area that shows gold or
// computes a price uses these two.
#include <string>

namespace nebula {

// The gold counter's text: below 100 cut to 2 decimals, below 1,000 to 1, below 100,000 a whole
// number, then thousands with one decimal and "K", from 1,000,000 millions with two decimals and "M".
// Cutting works on the decimal digits that the float shows, so 0.57 reads 0.57 and not 0.56.
std::string FormatGold(float gold);

// A price rounded for display and payment: 2 decimals below 100, 1 below 1,000, whole from 1,000 up;
// halves go to the even neighbour (62.125 → 62.12, 250.25 → 250.2).
float RoundPrice(float value);

// A number as the menus write it: up to 7 significant digits, no trailing zeros (700, 12.5).
std::string PlainNumber(float value);

// A duration in seconds as the menus write it: the plain number and its unit ("12.5 s").
std::string PlainSeconds(float seconds);

}  // namespace nebula

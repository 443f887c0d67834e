#pragma once
// The sweep's report: many autoplays (strategies × seeds, one report folder each, named
// "STRATEGY-SEED") gathered into one table of the economy's targets, with the median and the spread
// over the seeds per strategy, and plots with bands (the lowest to the highest seed) around the median.
#include <map>
#include <string>
#include <vector>

namespace nebula::autoplay {

// What one run's figures.txt says, key by key.
using Cifras = std::map<std::string, double>;
Cifras LeerCifras(const std::string& fichero);

// The median, the lowest and the highest of `v`; a value below 0 means "not reached" and sorts above
// every reached one. `alcanzados` counts the reached ones.
struct Reparto {
    double mediana = -1, minimo = -1, maximo = -1;
    int alcanzados = 0, total = 0;
};
Reparto Repartir(std::vector<double> v, bool menosEsNoAlcanzado);

// Reads every run folder under `dir`, writes dir/report.md and the banded plots there; 0 when at
// least one run was found.
int RunBalanceReport(const std::string& dir);

}  // namespace nebula::autoplay

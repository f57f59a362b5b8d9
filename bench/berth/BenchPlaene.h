// The benchmarks of the berth windows on the plans (BenchPlaene.cpp), run by bench_berth's main.
#pragma once

#include "../Verhaeltnisse.h"

#include <vector>

// Registers the benchmarks; they build their generated harbour of each size on first use.
void PlanbenchmarksAnmelden();
// The ratios of these benchmarks at 10 n, with their goals ...
std::vector<Paar> Planpaare();
// ... and their growth from n to 10 n.
std::vector<Paar> Planwachstum();
// Closes their harbours and the berth list (before the program's static state goes).
void PlaeneSchliessen();

// The benchmarks of the berth windows on the plans (BenchPlaene.cpp), run by bench_berth's main.
#pragma once

#include "../Verhaeltnisse.h"

#include <vector>

// Registers the benchmarks; they build their generated harbour on first use.
void PlanbenchmarksAnmelden();
// The ratios of these benchmarks, with their goals.
std::vector<Paar> Planpaare();

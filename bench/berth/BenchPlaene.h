// The benchmarks of the berth windows on the plans (BenchPlaene.cpp), run by bench_berth's main.
#pragma once

#include <map>
#include <string>

// Registers the benchmarks; they build their generated harbour on first use.
void PlanbenchmarksAnmelden();
// Prints the ratios of the pairs from the collected times (function name -> time).
void PlanverhaeltnisseDrucken(const std::map<std::string, double>& zeiten);

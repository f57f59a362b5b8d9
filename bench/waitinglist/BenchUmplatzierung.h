// The relocation lists' benchmarks (list fill and one move), registered beside the waiting
// list's, with their ratios and growth.
#pragma once

#include "../Verhaeltnisse.h"

#include <vector>

void UmplatzierungsbenchmarksAnmelden();
// The ratios of the relocation benchmarks, with their goals ...
std::vector<Paar> Umplatzierungspaare();
// ... and the growth of the list fill from n to 10 n entries.
std::vector<Paar> Umplatzierungswachstum();
// Closes their harbours (before the program's static state goes).
void UmplatzierungenSchliessen();

#include "core/model/Programm.h"

#include <cstdio>
#include <cstdlib>

namespace core {

namespace {
ProgrammZustand* g_programm = nullptr;
uint64_t g_lauf = 0;
}

ProgrammZustand& P() {
  if (!g_programm) {
    // a programming error: nothing has installed the state yet
    std::fputs("Velmaro: program state used before start-up\n", stderr);
    std::abort();
  }
  return *g_programm;
}

void SetzeProgramm(ProgrammZustand* p) {
  g_programm = p;
  if (p) ++g_lauf;
}
uint64_t Programmlauf() { return g_lauf; }
bool ProgrammGesetzt() { return g_programm != nullptr; }

}  // namespace core

// Base of the tests of the main part: temporary program, data and drawings directories and a
// fresh program state installed for the test, removed again afterwards.
#pragma once

#include "core/model/Programm.h"
#include "support/TestVerzeichnisse.h"

#include <gtest/gtest.h>

class KernTest : public ::testing::Test {
 protected:
  KernTest() {
    zustand.sProgrammverzeichnis = dirs.programm;
    zustand.sDatenverzeichnis = dirs.daten;
    zustand.sZeichnungsverzeichnis = dirs.zeichnungen;
    core::SetzeProgramm(&zustand);
  }
  ~KernTest() override {
    zustand.AllesSchliessen();
    core::SetzeProgramm(nullptr);
  }
  testing_support::TestVerzeichnisse dirs;
  core::ProgrammZustand zustand;
};

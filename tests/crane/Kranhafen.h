// The fixture of the crane tests: the fixture harbour without its main window, the scripted
// responder, and the catalogues: "Kran" 8/7, "Slip" 5/4, "Kran" 12,5/10 (the same name twice)
// and the customer "Werft Seeblick, Valmsee".
#pragma once

#include "crane/model/Kataloge.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <gtest/gtest.h>

namespace kran_test {

inline QString T(const char* s) { return QString::fromUtf8(s); }

class Kranhafen : public ::testing::Test {
 protected:
  testing_support::Hafen hafen{testing_support::Hafen::Optionen{false, true}};
  testing_support::ScriptedResponder antworten;

  void SetUp() override {
    using crane::Katalog;
    const db::Database& m = hafen.zustand.dbMarina;
    crane::KatalogAnhaengen(m, Katalog::Artikel, {T("Kran"), T("8"), T("7")});
    crane::KatalogAnhaengen(m, Katalog::Artikel, {T("Slip"), T("5"), T("4")});
    crane::KatalogAnhaengen(m, Katalog::Artikel, {T("Kran"), T("12,5"), T("10")});
    crane::KatalogAnhaengen(m, Katalog::Bootswerft, {T("Werft Seeblick"), T("Valmsee")});
  }
};

}  // namespace kran_test

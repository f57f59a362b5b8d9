// The four databases opened at start and the program-wide recordsets, in the order they
// are opened. Filled by the start-up; part of the program state.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace core {

// One row of the plan table: id, name (window caption), drawing file, short code.
struct PlanZeile {
  int32_t id = 0;
  QString bezeichnung;
  QString datei;
  QString kurz;
};

struct Datenbankzustand {};

// The rows of the plan table in their stored order.
QList<PlanZeile> BereichZeilen();

}  // namespace core

namespace core {
// Guest releases whose end day has passed are set back to not released (at the end of a
// login): for every berth whose release date lies before today the date is cleared and the
// berth marked as taken by a guest again.
void GastfreigabenZuruecksetzen();
}  // namespace core

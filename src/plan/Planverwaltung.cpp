#include "plan/Planverwaltung.h"

#include "core/PlanFenster.h"
#include "core/model/Exportfeld.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "platform/vb/Dateien.h"
#include "core/model/Planregister.h"
#include "plan/model/Liegeplatzloeschung.h"
#include "db/Spalten.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace plan {

namespace {

// Positions the plan table's cursor on the plan's row; false when there is none.
bool BereichSuchen(int32_t id) {
  db::Recordset& rs = core::P().rsBereich;
  rs.setIndex(QStringLiteral("PrimaryKey"));
  rs.Seek(QStringLiteral("="), {db::Value(static_cast<qint64>(id))});
  return !rs.NoMatch();
}

QString FehltText() { return QStringLiteral("Der Plan ist in der Datenbank nicht vorhanden."); }

// The plan's name is the harbour in the text "<harbour> PLATZ <number>" of the yearly export
// and the single invoice: what the export file cannot hold is refused where it is typed.
QString NamePruefen(const QString& name) {
  return core::ExportfelderPruefen(QStringLiteral("Der Plan"),
                                   {{core::Exportfeldname(core::Exportquelle::Bereich, u"Bezeichnung"), name}});
}

}  // namespace

int PlanIndex(int32_t id) { return core::PlanIndexVonId(id); }

QString PlanDateiname(int32_t id) { return QStringLiteral("PLAN%1.MPD").arg(id); }

void PlanTitelSetzen(core::PlanFenster* fenster, const QString& titel) {
  if (!fenster) return;
  fenster->setWindowTitle(titel);
  if (QMdiSubWindow* r = fenster->Rahmen()) r->setWindowTitle(titel);
}

std::optional<int32_t> PlanAnlegen(const QString& name, const QString& kuerzel, const QString& vorlage,
                                   QString* meldung) {
  auto& p = core::P();
  if (p.iPlanAnzahl >= core::kMaxPlaene) {
    *meldung = QStringLiteral("Es können höchstens %1 Pläne angelegt werden.").arg(core::kMaxPlaene);
    return std::nullopt;
  }
  if (QString m = NamePruefen(name); !m.isEmpty()) {
    *meldung = m;
    return std::nullopt;
  }
  QByteArray inhalt;
  if (!vb::DateiLesen(vorlage, &inhalt, meldung)) return std::nullopt;

  int32_t id = 0;
  QString ziel;
  bool kopiert = false;
  try {
    db::Transaktion t(p.dbMarina);
    db::Recordset& rs = p.rsBereich;
    rs.AddNew();
    rs.setValue(spalten::marina::Bereich::Bezeichnung, db::Value(QStringLiteral("neu")));
    rs.Update();
    id = static_cast<int32_t>(rs.LastModifiedId());
    ziel = vb::Pfad(p.sZeichnungsverzeichnis, PlanDateiname(id));
    if (!vb::DateiSchreiben(ziel, inhalt, meldung)) return std::nullopt;  // the row is rolled back
    kopiert = true;
    if (!BereichSuchen(id)) throw db::Fehler(FehltText());
    rs.Edit();
    rs.setValue(spalten::marina::Bereich::Bezeichnung, db::Value(name));
    rs.setValue(spalten::marina::Bereich::PlanDatei, db::Value(PlanDateiname(id)));
    rs.setValue(spalten::marina::Bereich::Kuerzel, db::Value(kuerzel));
    rs.Update();
    t.commit();
  } catch (const db::Fehler& f) {
    if (kopiert) QFile::remove(ziel);
    *meldung = f.meldung();
    return std::nullopt;
  }

  // the plan's window, registered behind the others; the current plan stays
  core::PlanFenster* f = p.dienste.rufen(core::einstieg::NeuesPlanFensterAnlegen).value_or(nullptr);
  if (!f) f = new core::PlanFenster;
  f->ZeichnungLaden(ziel);
  if (p.frmHaupt) p.frmHaupt->mdiArea->addSubWindow(f);
  PlanTitelSetzen(f, name);
  if (f->Rahmen()) f->Rahmen()->show();
  // registered only now, so showing the window does not make it the current plan
  core::PlanAnhaengen(id, f, f->hWnd());
  return id;
}

bool PlanUmbenennen(int32_t id, const QString& name, const QString& kuerzel, QString* meldung) {
  auto& p = core::P();
  if (QString m = name.isEmpty() ? QString() : NamePruefen(name); !m.isEmpty()) {
    *meldung = m;  // nothing renamed, the short code neither
    return false;
  }
  try {
    if (!BereichSuchen(id)) {
      *meldung = FehltText();
      return false;
    }
    db::Recordset& rs = p.rsBereich;
    if (!kuerzel.isEmpty()) {
      rs.Edit();
      rs.setValue(spalten::marina::Bereich::Kuerzel, db::Value(kuerzel));
      rs.Update();
    }
    if (!name.isEmpty()) {
      rs.Edit();
      rs.setValue(spalten::marina::Bereich::Bezeichnung, db::Value(name));
      rs.Update();
    }
  } catch (const db::Fehler& f) {
    *meldung = f.meldung();
    return false;
  }
  if (!name.isEmpty())
    PlanTitelSetzen(core::PlanAn(core::PlanIndexVonId(id)).fenster, name);
  return true;
}

int LiegeplaetzeAufPlan(int32_t id) {
  const db::Recordset rs = core::P().dbMarina.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM Liegeplatz WHERE BereichID = ?"), {db::Value(static_cast<qint64>(id))},
      db::Art::Snapshot);
  return rs(0).toInt();  // the count, the only column
}

bool PlanLoeschen(int32_t id, const core::Gezeigt& gezeigt, QString* meldung) {
  auto& p = core::P();
  QString datei;
  try {
    const db::Value schluessel(static_cast<qint64>(id));
    // the plan and its berths as they are now, in the transaction that deletes them
    db::Transaktion t(p.dbMarina);
    if (!BereichSuchen(id)) {
      *meldung = FehltText();
      return false;
    }
    datei = p.rsBereich(spalten::marina::Bereich::PlanDatei).toString();
    if (!gezeigt.Tabelle().isEmpty()) {
      // the berths the question named, each as it stood then: one changed, gone or added on
      // the plan since is named
      *meldung = LoeschungPruefen(p.dbMarina, gezeigt, QStringLiteral("Der Plan wurde nicht gelöscht."));
      if (!meldung->isEmpty()) return false;
    } else if (const int jetzt = LiegeplaetzeAufPlan(id); jetzt > 0) {
      // no berths were named: a plan that holds some stays
      *meldung = QStringLiteral("Auf dem Plan liegen noch %1 Liegeplätze in der Datenbank. Der Plan wurde nicht "
                                "gelöscht.")
                     .arg(jetzt);
      return false;
    }
    if (!gezeigt.Leer()) p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE BereichID = ?"), {schluessel});
    p.dbMarina.Execute(QStringLiteral("DELETE FROM \"Übersicht\" WHERE BereichID = ?"), {schluessel});
    p.dbMarina.Execute(QStringLiteral("DELETE FROM Bereich WHERE ID = ?"), {schluessel});
    t.commit();
  } catch (const db::Fehler& f) {
    *meldung = f.meldung();
    return false;
  }

  // the window closes (a plan window refuses unless it is being deleted) and the registry
  // closes the gap
  const int i = PlanIndex(id);
  if (i >= 0) {
    if (core::PlanFenster* f = core::PlanAn(i).fenster) {
      p.bPlanLoeschen = true;
      QWidget* fenster = f->Rahmen() ? static_cast<QWidget*>(f->Rahmen()) : f;
      fenster->close();
      p.bPlanLoeschen = false;
      fenster->deleteLater();
    }
    core::PlanEntfernen(i);
  }
  p.iAktPlan = p.iPlanAnzahl > 0 ? 0 : -1;

  // only the plan's own drawing file is removed, never another file the row may name
  meldung->clear();
  if (datei.compare(PlanDateiname(id), Qt::CaseInsensitive) == 0) {
    const QString pfad = vb::DateiFinden(p.sZeichnungsverzeichnis, PlanDateiname(id));
    if (QFile::exists(pfad) && !QFile::remove(pfad))
      *meldung = QStringLiteral("Die Zeichnung \"%1\" konnte nicht gelöscht werden.").arg(pfad);
  }
  return true;
}

}  // namespace plan

// Plan management on the fixture harbour: creating a plan from the empty template or a
// chosen drawing, the 31-plan limit and a failed copy, renaming, and deleting with the
// registry compacted, the berth question, the overview areas and the drawing file.
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/Planverwaltung.h"
#include "plan/dlgebene.h"
#include "plan/dlgebeneloschen.h"
#include "plan/dlgebenenvorlage.h"
#include "plan/dlgneueebene.h"
#include "plan/model/Liegeplatzloeschung.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using plan::dlgebene;
using plan::dlgneueebene;
using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::WennModal;

namespace {

// Returns the first column of the first row as a number. The statement is read as UTF-8 because
// one table name contains an umlaut.
qint64 Zahl(const Hafen& h, const char* sql, const QList<db::Value>& werte = {}) {
  return h.zustand.dbMarina.OpenRecordset(QString::fromUtf8(sql), werte, db::Art::Snapshot)(0).toLongLong();
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Qt keeps deferred deletions queued until an event loop or this call delivers them. Without it a
// dialog or plan window that was just closed could still exist when Geladen() or a QPointer is
// checked.
void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Goes through the button of the management dialog, which the tests open beforehand. It only fills
// in name and code; the caller still has to confirm with Command1.
dlgneueebene* NeuerPlanDialog(const QString& name, const QString& kuerzel) {
  dlgebene::Instanz()->Command1->click();
  dlgneueebene* d = dlgneueebene::Instanz();
  d->lblneufile->setText(name);
  d->Text1->setText(kuerzel);
  return d;
}

}  // namespace

TEST(Planverwaltung, ANewPlanCopiesTheTemplateOrTheChosenDrawingAndIsRegisteredBehindTheOthers) {
  Hafen h;
  auto& p = h.zustand;
  QAction* menue = h.haupt()->Menue(QStringLiteral("Ebenenverwaltung"));
  ASSERT_TRUE(menue->isEnabled());
  menue->trigger();
  ASSERT_TRUE(dlgebene::Geladen());
  dlgebene* v = dlgebene::Instanz();
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->lblEbene->count(), 2);
  EXPECT_TRUE(v->lblaktebene->text().isEmpty()) << "nothing is selected at first";

  // without a template: a copy of template.mpd
  dlgneueebene* neu = NeuerPlanDialog(QStringLiteral("Hafen West"), QStringLiteral("HW"));
  // The ticked box stands for the empty template, so nothing more has to be chosen before
  // confirming.
  EXPECT_TRUE(neu->Check1->isChecked());
  EXPECT_EQ(neu->lblvorlagenanzeige->text(), QStringLiteral("keine Vorlage"));
  neu->Command1->click();
  Aufraeumen();
  EXPECT_FALSE(dlgneueebene::Geladen());
  ASSERT_EQ(p.iPlanAnzahl, 3);
  // This is an index into the registry. It can stay 1 because the new plan is appended at index 2
  // and shifts no other entry.
  EXPECT_EQ(p.iAktPlan, 1) << "the current plan stays";
  // Slot 0 of a registry row holds the database ID and slot 1 the window handle. The file name is
  // built from the ID, so ID 7 would give PLAN7.MPD.
  const int32_t id = p.lPlanTabelle[2][0];
  const QString datei = QStringLiteral("PLAN%1.MPD").arg(id);
  db::Recordset zeile = p.dbMarina.OpenRecordset(QStringLiteral("SELECT * FROM Bereich WHERE ID = ?"),
                                                 {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
  ASSERT_FALSE(zeile.Eof());
  // Columns are read by position: 1 is the name, 2 the drawing file and 3 the code.
  EXPECT_EQ(zeile(1).toString(), QStringLiteral("Hafen West"));
  EXPECT_EQ(zeile(2).toString(), datei);
  EXPECT_EQ(zeile(3).toString(), QStringLiteral("HW"));
  // The new drawing must match the template byte for byte, so it is a plain copy and not a drawing
  // that was loaded and saved again.
  EXPECT_EQ(Inhalt(vb::Pfad(p.sZeichnungsverzeichnis, datei)), Inhalt(vb::Pfad(p.sProgrammverzeichnis, QStringLiteral("template.mpd"))));
  ASSERT_NE(p.frmPlan[2], nullptr);
  EXPECT_EQ(p.lPlanTabelle[2][1], p.frmPlan[2]->hWnd());
  EXPECT_EQ(p.frmPlan[2]->Rahmen()->windowTitle(), QStringLiteral("Hafen West"));
  EXPECT_GT(p.frmPlan[2]->Map1->zeichnung().layer().size(), 0u) << "the window shows the new drawing";
  EXPECT_EQ(v->lblEbene->count(), 3);
  EXPECT_EQ(v->lblEbene->item(2)->text(), QStringLiteral("Hafen West"));

  // with a drawing of the drawings directory as template
  neu = NeuerPlanDialog(QStringLiteral("Hafen Ost"), QStringLiteral("HO"));
  // Choosing a template unticks the box by itself, and the label then asks for a choice until one
  // is confirmed.
  neu->VorlageWaehlen->click();
  EXPECT_FALSE(neu->Check1->isChecked());
  EXPECT_EQ(neu->lblvorlagenanzeige->text(), QStringLiteral("noch keine Vorlage gewählt"));
  plan::dlgebenenvorlage* wahl = plan::dlgebenenvorlage::Instanz();
  const QString vorlage = QFileInfo(h.zeichnungsdatei(0)).fileName();
  const auto treffer = wahl->lblvorlagenauswahl->findItems(vorlage, Qt::MatchExactly);
  ASSERT_EQ(treffer.size(), 1);
  // Two drawings of the fixture and the one created for "Hafen West" above make three.
  EXPECT_EQ(wahl->lblvorlagenauswahl->count(), 3) << "every drawing of the directory";
  // Selecting an entry fills in the name and loads the drawing into the small map; berth 100001
  // proves that it is the drawing of plan 0.
  wahl->lblvorlagenauswahl->setCurrentItem(treffer.front());
  EXPECT_EQ(wahl->vorlagenbezeichnung->text(), vorlage);
  EXPECT_TRUE(wahl->maptemplate->Objects().ItemByPrimaryID(QStringLiteral("100001")).gueltig());
  // Confirming hands the file name back to the dialog for the new plan, which stayed open
  // meanwhile.
  wahl->Command1->click();
  EXPECT_EQ(neu->lblvorlagenanzeige->text(), vorlage);
  neu->Command1->click();
  ASSERT_EQ(p.iPlanAnzahl, 4);
  EXPECT_EQ(Inhalt(vb::Pfad(p.sZeichnungsverzeichnis, QStringLiteral("PLAN%1.MPD").arg(p.lPlanTabelle[3][0]))),
            Inhalt(h.zeichnungsdatei(0)));
  EXPECT_TRUE(v->Mapvoransicht->Objects().ItemByPrimaryID(QStringLiteral("100001")).gueltig())
      << "the preview shows the new plan";
}

TEST(Planverwaltung, NothingIsWrittenWithoutCodeBeyondThirtyOnePlansOrWhenTheTemplateCannotBeCopied) {
  Hafen h;
  auto& p = h.zustand;
  ScriptedResponder r;
  dlgebene::Zeigen();
  // Counted before the first attempt and compared at the end, so a drawing left behind by a failed
  // attempt would show.
  const int dateien = QDir(p.sZeichnungsverzeichnis).entryList(QDir::Files).size();

  // an empty "HafenNr.:" leaves the dialog open without a word
  dlgneueebene* neu = NeuerPlanDialog(QStringLiteral("Hafen West"), QString());
  neu->Command1->click();
  EXPECT_TRUE(neu->isVisible());

  // the 31st plan is the last
  neu->Text1->setText(QStringLiteral("HW"));
  // The limit is reached by setting the counter alone, without creating plans. It must go back to
  // 2 before the next step, because the registry has only two filled entries.
  p.iPlanAnzahl = 31;
  r.ok(QStringLiteral("höchstens 31 Pläne"));
  neu->Command1->click();
  p.iPlanAnzahl = 2;

  // the copy fails (the target name is taken by a folder): the row is taken back
  const int32_t naechste = std::max(h.planId(0), h.planId(1)) + 1;
  QDir(p.sZeichnungsverzeichnis).mkdir(QStringLiteral("PLAN%1.MPD").arg(naechste));
  r.ok(QStringLiteral("PLAN%1.MPD").arg(naechste));
  neu->Command1->click();
  EXPECT_EQ(Zahl(h, "SELECT COUNT(*) FROM Bereich"), 2);
  // The folder goes again, so the attempts below fail for their own reasons and not because of the
  // blocked name.
  QDir(p.sZeichnungsverzeichnis).rmdir(QStringLiteral("PLAN%1.MPD").arg(naechste));

  // no template chosen, and a template that is gone
  neu->Check1->setChecked(false);
  r.ok(QStringLiteral("Bitte eine Vorlage wählen"));
  neu->Command1->click();
  neu->Check1->setChecked(true);
  // With the box ticked again the empty template is used, and removing it makes this the last of
  // five refused attempts.
  QFile::remove(vb::Pfad(p.sProgrammverzeichnis, QStringLiteral("template.mpd")));
  r.ok(QStringLiteral("template.mpd"));
  neu->Command1->click();

  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  // Table, registry and directory must stand as they did at the start, and the dialog stays open
  // so that the entries can be corrected.
  EXPECT_EQ(Zahl(h, "SELECT COUNT(*) FROM Bereich"), 2);
  EXPECT_EQ(p.iPlanAnzahl, 2);
  EXPECT_EQ(QDir(p.sZeichnungsverzeichnis).entryList(QDir::Files).size(), dateien);
  EXPECT_TRUE(neu->isVisible());
}

TEST(Planverwaltung, RenamingChangesOnlyWhatWasAnswered) {
  Hafen h;
  auto& p = h.zustand;
  ScriptedResponder r;
  dlgebene::Zeigen();
  dlgebene* v = dlgebene::Instanz();
  // Reads the stored row anew on each call, so the checks do not depend on what the dialog shows.
  // Column 1 is the name and 3 the code.
  auto zeile = [&](int spalte) {
    return p.dbMarina
        .OpenRecordset(QStringLiteral("SELECT * FROM Bereich WHERE ID = ?"), {db::Value(static_cast<qint64>(h.planId(0)))},
                       db::Art::Snapshot)(spalte)
        .toString();
  };

  // Selecting a row fills the name label and the code field, and renaming works on this selection.
  v->lblEbene->setCurrentRow(0);
  EXPECT_EQ(v->lblaktebene->text(), QStringLiteral("Hafen Nord"));
  EXPECT_EQ(v->Text1->text(), QStringLiteral("HN"));

  // a new code only
  r.input(QStringLiteral("Bitte neue Bezeichnung eingeben:"), QString()).input(QStringLiteral("Bitte neues Kürzel"), QStringLiteral("N1"));
  // The name is asked first and the code second. An empty answer leaves its column alone, so here
  // only the code changes to N1.
  v->umbenennen->click();
  EXPECT_EQ(zeile(3), QStringLiteral("N1"));
  EXPECT_EQ(zeile(1), QStringLiteral("Hafen Nord"));
  EXPECT_EQ(h.plan(0)->Rahmen()->windowTitle(), QStringLiteral("Hafen Nord"));
  EXPECT_TRUE(v->lblEbene->selectedItems().isEmpty()) << "no entry is selected after the list is refilled";

  // nothing selected: nothing is asked
  v->umbenennen->click();

  // a new name: row, caption and list; the other plan stays
  v->lblEbene->setCurrentRow(0);
  r.input(QStringLiteral("Bezeichnung"), QStringLiteral("Nordhafen")).input(QStringLiteral("Kürzel"), QString());
  v->umbenennen->click();
  EXPECT_EQ(zeile(1), QStringLiteral("Nordhafen"));
  EXPECT_EQ(zeile(3), QStringLiteral("N1"));
  EXPECT_EQ(h.plan(0)->Rahmen()->windowTitle(), QStringLiteral("Nordhafen"));
  EXPECT_EQ(h.plan(1)->Rahmen()->windowTitle(), QStringLiteral("Hafen Süd"));
  EXPECT_EQ(v->lblEbene->item(0)->text(), QStringLiteral("Nordhafen"));

  // both answers empty: nothing changes
  v->lblEbene->setCurrentRow(0);
  r.input(QStringLiteral("Bezeichnung"), QString()).input(QStringLiteral("Kürzel"), QString());
  v->umbenennen->click();
  EXPECT_EQ(zeile(1), QStringLiteral("Nordhafen"));
  // The entry is still selected because nothing was changed and the list was not refilled.
  EXPECT_EQ(v->lblEbene->selectedItems().size(), 1);
  EXPECT_TRUE(r.allUsed());
}

TEST(Planverwaltung, DeletingAPlanAsksForItsBerthsRemovesItsAreasAndFileAndCompactsTheRegistry) {
  Hafen h;
  auto& p = h.zustand;
  ScriptedResponder r;
  // The IDs are kept in variables because the indexes shift: after the deletion index 0 stands for
  // the other plan.
  const int32_t nord = h.planId(0), sued = h.planId(1);
  // A QPointer turns null when its window is destroyed, which is how the closing is checked later.
  // The other window outlives this deletion, so a plain pointer will do.
  QPointer<core::PlanFenster> nordFenster = h.plan(0);
  core::PlanFenster* suedFenster = h.plan(1);
  // Both plans get an overview area, to show that only the area of the deleted plan goes.
  for (int32_t id : {nord, sued})
    p.dbMarina.Execute(QStringLiteral("INSERT INTO \"Übersicht\" (BereichID) VALUES (?)"), {db::Value(static_cast<qint64>(id))});
  dlgebene::Zeigen();
  dlgebene* v = dlgebene::Instanz();
  auto zeilen = [&](const char* sql, int32_t id) { return Zahl(h, sql, {db::Value(static_cast<qint64>(id))}); };

  // "Nein" in the confirmation, then "No" to the berths: nothing is deleted
  v->lblEbene->setCurrentRow(0);
  // The answer is set up before the click, because the click opens a modal dialog and returns only
  // once that has been closed.
  WennModal<plan::dlgebeneloschen>([](plan::dlgebeneloschen* d) { d->CancelButton->click(); });
  v->Command5->click();
  QString frage;
  // The text is copied while the dialog is open and compared after the click, when the dialog has
  // been answered.
  WennModal<plan::dlgebeneloschen>([&frage](plan::dlgebeneloschen* d) {
    frage = d->lblloschanzeige->text();
    d->OKButton->click();
  });
  // The question about the berths comes after the confirmation and names their number; "No" here
  // still stops the whole deletion.
  r.no(QStringLiteral("noch 6 Liegeplätze"));
  v->Command5->click();
  EXPECT_EQ(frage, QStringLiteral("Ebene: Hafen Nord, wirklich Löschen?"));
  EXPECT_EQ(zeilen("SELECT COUNT(*) FROM Bereich WHERE ID = ?", nord), 1);
  EXPECT_EQ(p.iPlanAnzahl, 2);

  // "Yes": the plan, its berths and its areas go; the other plan moves down
  WennModal<plan::dlgebeneloschen>([](plan::dlgebeneloschen* d) { d->OKButton->click(); });
  r.yes(QStringLiteral("noch 6 Liegeplätze"));
  v->Command5->click();
  // The closed plan window is destroyed only here, so the QPointer check below needs this call
  // first.
  Aufraeumen();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(zeilen("SELECT COUNT(*) FROM Bereich WHERE ID = ?", nord), 0);
  EXPECT_EQ(zeilen("SELECT COUNT(*) FROM Liegeplatz WHERE BereichID = ?", nord), 0);
  // The berths are removed by plan ID, so the three of the other plan stay.
  EXPECT_EQ(zeilen("SELECT COUNT(*) FROM Liegeplatz WHERE BereichID = ?", sued), 3);
  EXPECT_EQ(zeilen("SELECT COUNT(*) FROM \"Übersicht\" WHERE BereichID = ?", nord), 0);
  EXPECT_EQ(zeilen("SELECT COUNT(*) FROM \"Übersicht\" WHERE BereichID = ?", sued), 1);
  EXPECT_FALSE(QFile::exists(vb::Pfad(p.sZeichnungsverzeichnis, QStringLiteral("PLAN%1.MPD").arg(nord))));
  EXPECT_TRUE(nordFenster.isNull()) << "the plan window is closed";
  EXPECT_EQ(p.iPlanAnzahl, 1);
  EXPECT_EQ(p.iAktPlan, 0);
  // Window, database ID and window handle move down together from index 1 to 0, and the freed
  // place is set to null. If one of them stayed behind, an index would mix two plans.
  EXPECT_EQ(p.frmPlan[0], suedFenster);
  EXPECT_EQ(p.lPlanTabelle[0][0], sued);
  EXPECT_EQ(p.lPlanTabelle[0][1], suedFenster->hWnd());
  EXPECT_EQ(p.frmPlan[1], nullptr);
  ASSERT_EQ(v->lblEbene->count(), 1);
  EXPECT_TRUE(v->lblEbene->selectedItems().isEmpty());

  // a row naming another file: that file stays; the last plan leaves an empty registry
  const QString fremd = vb::Pfad(p.sZeichnungsverzeichnis, QStringLiteral("ANDERS.MPD"));
  // Now there are two files: the drawing under the plan's usual name and the one its row names.
  // The deletion has to leave both.
  QFile::copy(h.zeichnungsdatei(0), fremd);
  p.dbMarina.Execute(QStringLiteral("UPDATE Bereich SET PlanDatei = 'ANDERS.MPD' WHERE ID = ?"), {db::Value(static_cast<qint64>(sued))});
  v->lblEbene->setCurrentRow(0);
  WennModal<plan::dlgebeneloschen>([](plan::dlgebeneloschen* d) { d->OKButton->click(); });
  r.yes(QStringLiteral("noch 3 Liegeplätze"));
  v->Command5->click();
  Aufraeumen();
  EXPECT_TRUE(QFile::exists(fremd));
  EXPECT_TRUE(QFile::exists(vb::Pfad(p.sZeichnungsverzeichnis, QStringLiteral("PLAN%1.MPD").arg(sued))));
  // With no plan left the count is 0 and the current index -1, which is no valid place in the
  // registry.
  EXPECT_EQ(p.iPlanAnzahl, 0);
  EXPECT_EQ(p.iAktPlan, -1);
  EXPECT_EQ(Zahl(h, "SELECT COUNT(*) FROM Bereich"), 0);
}

// The berths the question names are the berths deleted: one added on the plan at another
// workstation while the question stands, one deleted there or one let there meanwhile, keeps
// the plan, its berths, areas and drawing, and the message names the berth and what changed.
TEST(Planverwaltung, ABerthAddedDeletedOrLetElsewhereWhileTheQuestionStandsKeepsThePlan) {
  // Each case is one statement that gets the plan's ID as its only parameter, with the expected
  // message and berth count. Starting from 6, the added berth gives 7, the deleted one 5, and the
  // let berth leaves 6.
  const struct {
    const char* fall;
    const char* sql;
    const char* meldung;
    qint64 liegeplaetze;  // on the plan afterwards
  } faelle[] = {
      {"hinzugefügt", "INSERT INTO Liegeplatz (RNummer, BereichID, Belegung) VALUES (777777, ?, 'P-Frei')",
       "es wurde nichts gelöscht.\nHinzugekommen: Liegeplatz ohne Nummer mit der ID 777777.\nDer Plan wurde nicht "
       "gelöscht.",
       7},
      {"gelöscht", "DELETE FROM Liegeplatz WHERE RNummer = 100003 AND BereichID = ?",
       "es wurde nichts gelöscht.\nNicht mehr vorhanden: Liegeplatz 3.\nDer Plan wurde nicht gelöscht.", 5},
      {"vermietet", "UPDATE Liegeplatz SET Belegung = 'P-Belegt', Ad1Name = 'Neumieter' WHERE RNummer = 100001 AND BereichID = ?",
       "es wurde nichts gelöscht.\nGeändert: Liegeplatz 1 (Belegung, Ad1Name).\nDer Plan wurde nicht gelöscht.", 6},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Each case starts with a fresh harbour, so a change made in one cannot alter the count of 6
    // in the next.
    Hafen h;
    auto& p = h.zustand;
    ScriptedResponder r;
    // A second access to the same database, so its changes do not pass through the dialog or its
    // plan data.
    testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
    const int32_t nord = h.planId(0);
    p.dbMarina.Execute(QStringLiteral("INSERT INTO \"Übersicht\" (BereichID) VALUES (?)"), {db::Value(static_cast<qint64>(nord))});
    dlgebene::Zeigen();
    dlgebene* v = dlgebene::Instanz();
    v->lblEbene->setCurrentRow(0);
    WennModal<plan::dlgebeneloschen>([](plan::dlgebeneloschen* d) { d->OKButton->click(); });
    QByteArray danach;  // the berths as the other workstation left them
    // The statement runs while the question is being answered: the 6 berths have already been
    // named, but "Yes" has not yet taken effect. The deletion therefore has to compare the berths
    // named with those now in the table.
    r.yes(QStringLiteral("noch 6 Liegeplätze")).dabei([&] {
      anderer.Ausfuehren(QString::fromUtf8(f.sql), {QVariant(nord)});
      // Taken after the foreign change and over the berths of all plans, so the comparison below
      // fails if the refused deletion altered even one of them.
      danach = anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID"));
    });
    r.ok(QString::fromUtf8(f.meldung));
    v->Command5->click();
    Aufraeumen();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    const QList<db::Value> id{db::Value(static_cast<qint64>(nord))};
    EXPECT_EQ(Zahl(h, "SELECT COUNT(*) FROM Bereich WHERE ID = ?", id), 1);
    EXPECT_EQ(Zahl(h, "SELECT COUNT(*) FROM Liegeplatz WHERE BereichID = ?", id), f.liegeplaetze);
    EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID")), danach);
    // Area, file, registry and list are checked as well, since a refusal must not leave the plan
    // half deleted.
    EXPECT_EQ(Zahl(h, "SELECT COUNT(*) FROM \"Übersicht\" WHERE BereichID = ?", id), 1);
    EXPECT_TRUE(QFile::exists(vb::Pfad(p.sZeichnungsverzeichnis, QStringLiteral("PLAN%1.MPD").arg(nord))));
    EXPECT_EQ(p.iPlanAnzahl, 2);
    EXPECT_EQ(v->lblEbene->count(), 2);
  }
}

TEST(Planverwaltung, APlanWithoutBerthsIsDeletedWithoutTheBerthQuestion) {
  Hafen h;
  auto& p = h.zustand;
  QString meldung;
  // Calls the function directly, without the dialogs. The result holds the new ID, or nothing on
  // failure, with the reason in meldung.
  const auto id = plan::PlanAnlegen(QStringLiteral("Leer"), QStringLiteral("L"),
                                    vb::Pfad(p.sProgrammverzeichnis, QStringLiteral("template.mpd")), &meldung);
  ASSERT_TRUE(id) << meldung.toStdString();
  EXPECT_EQ(plan::LiegeplaetzeAufPlan(*id), 0);
  // An empty list says that no berths were shown to the user. Plan 0 has 6, so the deletion is
  // refused and the message gives the number.
  EXPECT_FALSE(plan::PlanLoeschen(h.planId(0), core::Gezeigt(), &meldung)) << "berths lie on it";
  EXPECT_TRUE(meldung.contains(QStringLiteral("6 Liegeplätze")));
  // Here the list is read from the database just before. It is empty and matches the plan, so the
  // plan goes without a question.
  ASSERT_TRUE(plan::PlanLoeschen(*id, plan::LiegeplaetzeDesPlans(p.dbMarina, *id), &meldung));
  EXPECT_EQ(p.iPlanAnzahl, 2);
  // An ID that is no longer registered gives -1.
  EXPECT_EQ(plan::PlanIndex(*id), -1);
}

TEST(Planverwaltung, ThePreviewPansWithTheMiddleButtonZoomsOutOnTheRightAndZoomsAWindowOnTheLeft) {
  Hafen h;
  dlgebene::Zeigen();
  dlgebene* v = dlgebene::Instanz();
  v->lblEbene->setCurrentRow(0);
  map::MapControl* k = v->Mapvoransicht;
  ASSERT_TRUE(k->Objects().ItemByPrimaryID(QStringLiteral("100001")).gueltig());
  // The position is noted first, because the checks measure the shift from it and not a fixed
  // place.
  const double x = k->ScrollX(), y = k->ScrollY();
  // Dragging from (10, 10) to (13, 9) moves the mouse by 3 and -1. The view scrolls the opposite
  // way, by -3 and +1, so the drawing follows the mouse.
  Q_EMIT k->MausEreignis(10, 10, map::maus::MitteUnten, 0);
  Q_EMIT k->MausEreignis(13, 9, map::maus::MitteOben, 0);
  EXPECT_NEAR(k->ScrollX(), x - 3, 1e-9);
  EXPECT_NEAR(k->ScrollY(), y + 1, 1e-9);
  // Zooming out shows more of the plan, so the visible width must grow; the factor itself is not
  // checked.
  const double breite = k->ansicht().sichtbar().width();
  Q_EMIT k->MausEreignis(0, 0, map::maus::RechtsUnten, 0);
  EXPECT_GT(k->ansicht().sichtbar().width(), breite);
  // Only the press is sent, so the zoom command that it starts is still running when it is
  // checked.
  Q_EMIT k->MausEreignis(0, 0, map::maus::LinksUnten, 0);
  EXPECT_EQ(k->laufenderBefehl(), 401);
  // Ticking the box takes effect on the preview at once, without selecting the plan again.
  v->Check1->setChecked(true);
  EXPECT_TRUE(k->ScrollBarsShown());
}

#include "core/Main.h"

#include "core/Aktion.h"
#include "core/model/Benutzerdatei.h"
#include "core/model/Datenbanken.h"
#include "core/Einstellungsdialoge.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "core/model/Praesenz.h"
#include "core/model/Verzeichnisse.h"
#include "core/frmMain.h"
#include "core/frmSplash.h"
#include "platform/db/Sperrwarten.h"
#include "platform/map/MpdDatei.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace core {

QString VeIniLesen(ProgrammZustand& p) {
  const QString pfad = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("ve.ini"));
  QString meldung;
  const auto items = vb::Einstellungsdatei::LesenFallsDa(pfad, 1, VeIniVorgabe(), &meldung);
  p.sVeIni = items.value_or(QStringList()).mid(0, 100);
  p.sVeIni << QString();
  p.bZoomAufAuswahl = ZoomAusVeIni(p.sVeIni, pfad, &meldung);
  return meldung;
}

bool PlanvorlageSchreiben(const QString& pfad, QString* fehler) {
  map::Zeichnung z;
  int reihenfolge = 0;
  auto layer = [&](const char* name, int32_t fuellung, int linienbreite = 1) {
    map::Layer l;
    l.name = QString::fromUtf8(name);
    l.fuellfarbe = fuellung;
    l.linie.breite = linienbreite;
    l.reihenfolge = reihenfolge++;
    z.layerHinzufuegen(l);
  };
  layer("0", -1);
  layer("RAUM", -1);
  layer("Liegeplatz", 0xFFFFFF);
  for (const char* n : {"Liegeplatz_FREI", "Liegeplatz_BELEGT", "P-Frei", "P-Belegt"}) layer(n, 0xC0C0C0);
  for (int i = 1; i <= 15; ++i) layer(QStringLiteral("Status-%1").arg(i).toUtf8().constData(), 0xC0C0C0);
  layer("Hilfslinien", -1);
  // the line width of the door layer is the size of the symbols (12 points)
  layer("TUER", -1, 12);
  layer("VIDEO", -1);
  layer("PC", -1);
  layer("Liegeplatz_PR", 0x0000FF);
  layer("TEXT", -1);
  return map::mpd::Speichern(z, pfad, fehler);
}

bool Starten(ProgrammZustand& p, const QStringList& argumente, QString* fehler) {
  p.bStartFertig = false;
  p.sProgrammverzeichnis = ProgrammverzeichnisBestimmen(argumente);
  const auto verzeichnisse = DravexIniLesenOderAnlegen(p.sProgrammverzeichnis, fehler);
  if (!verzeichnisse) return false;
  p.sDatenverzeichnis = verzeichnisse->datenverzeichnis;
  p.sZeichnungsverzeichnis = verzeichnisse->zeichnungsverzeichnis;

  // The workstation's own files are written with their defaults when they are missing: at a
  // first start, and on a further workstation whose dravex.ini names a shared data directory
  // and that brings no other file along.
  const QString ve = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("ve.ini"));
  if (!QFileInfo::exists(ve) && !vb::Einstellungsdatei::Schreiben(ve, {vb::EinstellungsEintrag::Zahl(0)}, fehler))
    return false;
  const QString vorlage = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("template.mpd"));
  if (!QFileInfo::exists(vorlage) && !PlanvorlageSchreiben(vorlage, fehler)) return false;
  // a damaged ve.ini stops nothing: the start goes on without zoom and says so
  if (const QString meldung = VeIniLesen(p); !meldung.isEmpty())
    ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
  p.iTimerZaehler = 0;

  // Every workstation writes to the shared data directory; without that the program ends
  // at once with a message instead of failing silently later.
  if (!DatenverzeichnisBeschreibbar(p.sDatenverzeichnis, fehler)) return false;
  if (!ZeichnungsverzeichnisBeschreibbar(p.sZeichnungsverzeichnis, fehler)) return false;
  auto dbs = DatenbankenOeffnen(p.sDatenverzeichnis, fehler);
  if (!dbs) return false;
  static_cast<Datenbanken&>(p) = *dbs;
  try {
    p.RecordsetsOeffnen();
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    p.AllesSchliessen();
    return false;
  }

  const QList<PlanZeile> plaene = BereichZeilen();
  if (plaene.size() > kMaxPlaene)
    ui::MsgBox(QStringLiteral("Die Plantabelle enthält %1 Pläne. Es können höchstens %2 Pläne geführt werden; "
                              "es werden die ersten %2 geöffnet.")
                   .arg(plaene.size())
                   .arg(kMaxPlaene),
               ui::vbExclamation, QStringLiteral("Hinweis"));
  int i = 0;
  for (; i < plaene.size() && i < kMaxPlaene; ++i) p.lPlanTabelle[i][0] = plaene[i].id;
  p.iPlanAnzahl = static_cast<int16_t>(i);
  p.iAktPlan = static_cast<int16_t>(i - 1);
  return true;
}

int Main(const QStringList& argumente, const std::function<void()>& registrieren) {
  db::SetzeSperrAnzeige(Wartecursoranzeige());
  ProgrammZustand zustand;
  SetzeProgramm(&zustand);
  std::unique_ptr<frmMain> haupt;
  // The end takes the program down in order: first every window, then the main window with
  // its plan windows, then the databases, last the program state. A window's unload reaches
  // the program state (the journal clears its flag there, the lists switch the plans' tools
  // back): taken down after the state it would end the program with an abort.
  auto ende = [&](int status) {
    FensterEntladen();
    haupt.reset();  // clears zustand.frmHaupt
    ui::setDialogParent(nullptr);
    zustand.AllesSchliessen();
    SetzeProgramm(nullptr);
    db::SetzeSperrAnzeige({});
    return status;
  };
  QString fehler;
  if (!Starten(zustand, argumente, &fehler)) {
    FehlerMelden(fehler + QStringLiteral("\n\nDas Programm wird beendet."));
    return ende(1);
  }
  if (!QFileInfo::exists(vb::DateiFinden(zustand.sProgrammverzeichnis, Benutzerdatei::Dateiname())) &&
      !AdministratorPasswortVergeben(zustand.sProgrammverzeichnis))
    return ende(1);

  if (registrieren) registrieren();

  haupt = std::make_unique<frmMain>();
  zustand.frmHaupt = haupt.get();
  ui::setDialogParent(haupt.get());
  bool beendet = false;
  QObject::connect(haupt.get(), &frmMain::beendet, [&beendet] {
    beendet = true;
    QCoreApplication::exit(0);
  });
  haupt->Load();
  haupt->show();
  {
    frmSplash anmeldung;
    anmeldung.exec();
  }
  if (beendet) return ende(0);
  // what an export left when the program died during it is finished before anyone works
  zustand.dienste.aufrufen(einstieg::ExportdateienAbschliessen);
  QSettings s;
  zustand.lSPZeilenMax = s.value(QStringLiteral("Schliessplan/ZeilenMax"), 500).toInt();
  zustand.lSPSpaltenMax = 256;
  zustand.bStartFertig = true;
  // the login leaves the keyboard with no window where no window manager hands it back: the
  // main window takes it, so its menus answer the keyboard at once
  haupt->raise();
  haupt->activateWindow();
  return ende(QApplication::exec());
}

}  // namespace core

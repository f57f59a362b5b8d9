#include "core/model/Archiv.h"

#include "core/model/Anhang.h"
#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "core/schema/MarinaSchema.h"
#include "db/Spalten.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace core {

DateiAnhang::DateiAnhang(const QString& datei, const QString& alias) : alias_(alias) {
  const db::Database& marina = P().dbMarina;
  const QString pfad = vb::DateiFinden(P().sDatenverzeichnis, datei);
  // Opening the file on its own creates it complete when it is missing; a file this program
  // opened so already and that is still there needs it no more (a move attaches two files
  // every time).
  static QSet<QString> vollstaendig;
  if (!vollstaendig.contains(pfad) || !QFileInfo::exists(pfad)) {
    db::Database::Open(pfad).Close();
    vollstaendig.insert(pfad);
  }
  marina.Attach(pfad, alias);
}

DateiAnhang::~DateiAnhang() {
  try {
    P().dbMarina.Detach(alias_);
  } catch (const db::Fehler&) {
    // the connection keeps the attachment until it closes; nothing was written through it
  }
}

namespace {

namespace L = spalten::marina::Liegeplatz;

const char16_t* const kMieterSpalten[] = {u"", u"PlatzNr", u"Anrede", u"Vorname", u"Name", u"Adresse", u"Plz", u"Ort",
                                          u"Land", u"GebDatum", u"Telefon", u"Mail", u"Kennzeichen", u"SegelNr",
                                          u"FreistellungBis"};

// The berth columns of a temporary tenant in Mieter's order 2 to 13: the date of birth before
// the phone, the e-mail before the plate, the exemption's first day last.
const db::Spaltenname kTmQuellen[] = {L::TmAnrede,    L::TmVorname,  L::TmName,        L::TmStrasse,
                                      L::TmPLZ,       L::TmOrt,      L::TmLand,        L::TmGebDatum,
                                      L::TmTelefon,   L::TmEMail,    L::TmKennzeichen, L::TmSegelNr};

// The berth's tenant, cleared by a booking out; the berth's own columns (number, plan, place,
// dimensions, supplies, photos, kind, tariff, jetty, zone, running number, the winter and guest
// marks) are not named and so keep their values.
constexpr db::Spaltenname kMieterteil[] = {
    L::Kennzeichen, L::BootsType, L::Schiffsart, L::Bootsname, L::BootsBreite, L::BootsLaenge, L::Tiefgang, L::PS,
    L::Bezahlt, L::Bemerkung, L::AZuschlag, L::AbgNr, L::GebuehrenKennzahl, L::Res22, L::PStrasse, L::PPlz, L::POrt,
    L::PTelefon, L::PFax, L::PMail, L::PNation, L::PLand, L::Jahresgebuehr, L::ObjNr, L::GebAbzug, L::FolgNr, L::Res50,
    L::Schifferpatent, L::Schiffsausweis, L::Betankung, L::SegelNr, L::Gewicht, L::PAnrede, L::PTelG, L::PMobil,
    L::EinbuchDatum, L::FreigabeBis, L::Lage, L::Res67, L::Bemerkung2, L::BeKO, L::Res70, L::Netto, L::Res72,
    L::VertragsBeginn, L::VertragsEnde, L::Res75, L::Res76, L::Freistellung, L::Res78, L::Res79, L::Res81, L::Gekuendet,
    L::NotizHM, L::Achtung, L::FreiZurVermietung, L::Status, L::Ad1Vorname, L::Ad1Name, L::Ad1Strasse, L::Ad1PLZ,
    L::Ad1Ort, L::Ad1Land, L::Ad1TelP, L::Ad1TelG, L::Ad1Natel, L::Ad1EMail, L::Ad1Fax, L::Ad1GebDatum, L::Ad2Vorname,
    L::Ad2Name, L::Ad2Strasse, L::Ad2PLZ, L::Ad2Ort, L::Ad2Land, L::Ad2TelP, L::Ad2TelG, L::Ad2Natel, L::Ad2EMail,
    L::Ad2Fax, L::Ad2GebDatum, L::Ad1Anrede, L::Ad2Anrede, L::SanAnlage, L::KranBatch, L::StegBatch, L::KranSchluessel,
    L::StegSchluessel, L::ReGleichAd1, L::ReGleichAd2, L::Ad3Vorname, L::Ad3Name, L::Ad3Strasse, L::Ad3PLZ, L::Ad3Ort,
    L::Ad3Land, L::Ad3Anrede, L::TmAnrede, L::TmVorname, L::TmName, L::TmStrasse, L::TmPLZ, L::TmOrt, L::TmLand,
    L::TmTelefon, L::TmGebDatum, L::TmKennzeichen, L::TmSegelNr, L::TmEMail, L::Res140, L::Ad3TelP, L::Ad3TelG,
    L::Ad3Natel, L::Ad3EMail, L::Ad3Fax, L::Ad3GebDatum, L::PKWKennz1, L::PKWKennz2, L::PKWKennz3, L::PKWKennz4,
    L::ParkKarte1, L::ParkKarte2, L::ParkKarte3, L::ParkKarte4, L::Verrechnen, L::Res156, L::Res157, L::Res158};

// "name = NULL" for each column, quoted.
QStringList Geleert(std::span<const db::Spaltenname> spalten) {
  QStringList setzen;
  for (const db::Spaltenname& s : spalten) setzen << db::Bezeichner(s.name.toString()) + QStringLiteral(" = NULL");
  return setzen;
}

bool Scheitern(QString* fehler, const QString& text) {
  if (fehler) *fehler = text;
  return false;
}

// The berth still holds `wert` in `spalte`, the value a question showed.
bool ZeigtNoch(const db::Database& marina, int64_t liegeplatzId, db::Spaltenname spalte, const db::Value& wert) {
  return !marina
              .OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE ID = ? AND \"%1\" IS ?").arg(spalte.name.toString()),
                             {db::Value(static_cast<qint64>(liegeplatzId)), wert}, db::Art::Snapshot)
              .Eof();
}

// The refusal of a berth changed since a question showed it, naming the berth and the column
// that changed, as every refused write names them.
QString GeaendertText(const QString& platz, db::Spaltenname spalte) {
  return QStringLiteral("Der Liegeplatz wurde inzwischen an einem anderen Arbeitsplatz geändert (%1).")
      .arg(db::Konflikt::Datensatz(platz, {spalte.name.toString()}));
}

// The berth by its number as stored, for a message.
QString Platzname(const db::Database& marina, int64_t liegeplatzId) {
  db::Recordset rs = marina.OpenRecordset(QStringLiteral("SELECT PlatzNr, RNummer FROM Liegeplatz WHERE ID = ?"),
                                          {db::Value(static_cast<qint64>(liegeplatzId))}, db::Art::Snapshot);
  return rs.Eof() ? QStringLiteral("Liegeplatz") : Liegeplatzname(rs(0).toString(), rs(1).toString());
}

}  // namespace

bool MieterWerteAusLiegeplatz(int64_t liegeplatzId, MieterWerte& werte) {
  db::Recordset rs = P().dbMarina.OpenRecordset(QStringLiteral("SELECT * FROM Liegeplatz WHERE ID = ?"),
                                                {db::Value(static_cast<qint64>(liegeplatzId))}, db::Art::Snapshot);
  if (rs.Eof()) return false;
  werte = {};
  werte[1] = rs(L::PlatzNr);
  for (int i = 0; i < 12; ++i) werte[static_cast<size_t>(2 + i)] = rs(kTmQuellen[i]);
  werte[14] = rs(L::Freistellung);
  return true;
}

void MieterAnhaengen(const db::Database& db, const QString& tabelle, const MieterWerte& werte, const QDate& heute) {
  QStringList namen;
  QList<db::Value> parameter;
  for (size_t i = 1; i < werte.size(); ++i) {
    const db::Value& v = werte[i];
    if (v.isNull() || v.toString().isEmpty()) continue;
    namen << QString::fromUtf16(kMieterSpalten[i]);
    parameter << db::Value(v.toString());
  }
  namen << QStringLiteral("ArchiviertAm");
  parameter << db::Value(heute);
  QStringList fragen;
  for (int i = 0; i < namen.size(); ++i) fragen << QStringLiteral("?");
  db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabelle, namen.join(u','), fragen.join(u',')),
             parameter);
}

bool MieterArchivieren(const MieterWerte& werte, QString* fehler) {
  try {
    const db::Database fs = db::Database::Open(vb::DateiFinden(P().sDatenverzeichnis, QStringLiteral("freistellung.mdb")));
    MieterAnhaengen(fs, QStringLiteral("Mieter"), werte, QDate::currentDate());
    return true;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

bool FreistellungBeenden(int64_t liegeplatzId, const db::Value& freistellung, QString* fehler) {
  try {
    DateiAnhang anhang(QStringLiteral("freistellung.mdb"), QStringLiteral("fs"));
    const db::Database& marina = P().dbMarina;
    db::Transaktion t(marina);
    // the berth as it is now, in the transaction that writes
    MieterWerte werte;
    if (!MieterWerteAusLiegeplatz(liegeplatzId, werte))
      return Scheitern(fehler, QStringLiteral("Der Liegeplatz ist in der Datenbank nicht mehr vorhanden."));
    if (!ZeigtNoch(marina, liegeplatzId, L::Freistellung, freistellung))
      return Scheitern(fehler, GeaendertText(Platzname(marina, liegeplatzId), L::Freistellung));
    MieterAnhaengen(marina, QStringLiteral("fs.Mieter"), werte, QDate::currentDate());
    // the exemption and the temporary tenant's columns the archive row took
    QStringList setzen = Geleert(std::span(&L::Freistellung, 1));
    setzen << Geleert(kTmQuellen);
    marina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(setzen.join(u',')),
                   {db::Value(static_cast<qint64>(liegeplatzId))});
    t.commit();
    return true;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

std::span<const db::Spaltenname> AusbuchungGeleerteSpalten() { return kMieterteil; }

void AusbuchungSchreiben(const db::Database& marina, const QString& historie, const Ausbuchung& a) {
  const db::Value schluessel(static_cast<qint64>(a.liegeplatzId));
  // the row copy: every declared column after the key as it is, an empty text as Null
  static const QList<db::Spalte> spalten = LiegeplatzSpalten();  // built once, not per booking out
  QStringList ziel, quelle;
  for (const db::Spalte& s : spalten) {
    if (s.name == L::ID.name) continue;
    const QString n = db::Bezeichner(s.name);
    ziel << n;
    quelle << QStringLiteral("NULLIF(%1, '')").arg(n);
  }
  db::Transaktion t(marina);
  if (a.tauschliste)
    marina.Execute(QStringLiteral("INSERT INTO PlatzTausch (%1) SELECT %2 FROM Liegeplatz WHERE ID = ?")
                       .arg(ziel.join(u','), quelle.join(u',')),
                   {schluessel});
  marina.Execute(QStringLiteral("INSERT INTO %3.Pachthistorie (%1, Ausbuchungsgrund, AusgebuchtAm) SELECT %2, ?, ? "
                                "FROM Liegeplatz WHERE ID = ?")
                     .arg(ziel.join(u','), quelle.join(u','), historie),
                 {db::Value(a.grund), db::Value(QDate::currentDate()), schluessel});
  QStringList setzen{db::Bezeichner(L::Belegung.name.toString()) + QStringLiteral(" = 'P-Frei'")};
  setzen << Geleert(AusbuchungGeleerteSpalten());
  marina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(setzen.join(u',')), {schluessel});
  t.commit();
}

bool Ausbuchen(const Ausbuchung& a, QString* fehler) {
  try {
    const db::Database& marina = P().dbMarina;
    const db::Value schluessel(static_cast<qint64>(a.liegeplatzId));
    DateiAnhang anhang(QStringLiteral("PlatzHistorie.mdb"), QStringLiteral("ph"));
    // the checks in the transaction that writes: the berth as it is now
    db::Transaktion t(marina);
    QString name;  // the berth by its number as stored (a window that showed it names it so)
    {
      db::Recordset rs = marina.OpenRecordset(
          QStringLiteral("SELECT Belegung, PlatzNr, RNummer FROM Liegeplatz WHERE ID = ?"), {schluessel}, db::Art::Snapshot);
      if (rs.Eof()) return Scheitern(fehler, QStringLiteral("Der Liegeplatz ist in der Datenbank nicht mehr vorhanden."));
      if (a.nurVermietet && rs(0).toString() == QStringLiteral("P-Frei"))
        return Scheitern(fehler, QStringLiteral("Platz ist derzeit nicht Vermietet!"));
      name = Liegeplatzname(rs(1).toString(), rs(2).toString());
    }
    if (a.gezeigt && !ZeigtNoch(marina, a.liegeplatzId, a.gezeigt->first, a.gezeigt->second))
      return Scheitern(fehler, GeaendertText(name, a.gezeigt->first));
    if (a.wieGezeigt) {
      // by the number it was shown with, where the showing held it
      const Listenstand& stand = a.wieGezeigt->Stand();
      if (stand.Spalten().contains(QStringLiteral("PlatzNr"))) name = Liegeplatzname(stand, schluessel);
      a.wieGezeigt->Pruefen(marina, schluessel, name, QStringLiteral("ausgebucht"));
    }
    AusbuchungSchreiben(marina, QStringLiteral("ph"), a);
    t.commit();
    return true;
  } catch (const db::Konflikt&) {
    throw;  // the berth changed since it was shown: the press shows it anew (core::WieGezeigt)
  } catch (const db::Geloescht&) {
    throw;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

}  // namespace core

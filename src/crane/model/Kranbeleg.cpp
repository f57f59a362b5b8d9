/*
 * Turns a filled mask into a printed receipt and a stored row. Belegwerte pairs each placeholder
 * with its text, and BelegFuellen puts the pairs into a document made from the template. Buchen
 * opens gaeste.mdb, has BelegAnhaengen add the row, runs the caller's print callback and commits
 * last, so the outcome depends on how far that order got. Placeholder names are shared between
 * Belegwerte and StandardBelegvorlage and have to change together.
 */
#include "crane/model/Kranbeleg.h"

#include "platform/db/Database.h"
#include "platform/rtf/Suchen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <QStringList>
#include <QTextDocument>

namespace crane {

namespace {

// An empty value stays empty, so an unused line does not print a lone ",-".
QString MitStrich(const QString& wert) { return wert.isEmpty() ? wert : wert + QStringLiteral(",-"); }

db::Value TextOderNull(const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); }

}  // namespace

QList<std::pair<QString, QString>> Belegwerte(const Kranbeleg& b, const QDate& heute) {
  QList<std::pair<QString, QString>> w{{QStringLiteral("#Name"), b.name}, {QStringLiteral("#BootNr"), b.bootsnummer}};
  for (int k = 0; k < kZeilen; ++k) {
    const Kranzeile& z = b.zeilen[k];
    const QString n = QString::number(k + 1);
    const QString preis = b.euro ? (k < 3 ? MitStrich(z.eurPreis) : z.eurPreis) : z.chfPreis;
    w.append({QStringLiteral("#Artikel") + n, z.artikel});
    w.append({QStringLiteral("#G") + n, preis});
    w.append({QStringLiteral("#A") + n, z.menge});
    w.append({QStringLiteral("#P") + n, MitStrich(b.euro ? z.eurBetrag : z.chfBetrag)});
  }
  w.append({QStringLiteral("#wh"), b.euro ? QStringLiteral("EUR") : QStringLiteral("CHF")});
  w.append({QStringLiteral("#Datum"), vb::FormatDatum(heute)});
  w.append({QStringLiteral("#GP"), MitStrich(b.euro ? b.eurGesamt : b.chfGesamt)});
  return w;
}

void BelegFuellen(QTextDocument* doc, const Kranbeleg& b, const QDate& heute) {
  for (const auto& [platzhalter, wert] : Belegwerte(b, heute)) rtf::Ersetzen(doc, platzhalter, wert, rtf::GanzesWort);
}

QByteArray StandardBelegvorlage() {
  QByteArray r =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
      "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt851\\margb851\n"
      "\\pard\\qc\\b\\fs32 Quittung Kranbetrieb\\b0\\fs20\\par\\par\n"
      "\\pard\\ql\\tx2835\\fs22 Name:\\tab #Name\\par\n"
      "Bootsnummer:\\tab #BootNr\\par\\par\n"
      "W\\'e4hrung:\\tab #wh\\par\\par\n"
      "\\pard\\ql\\tx4535\\tx5670\\tx7370\\fs22\\b Artikel\\tab Preis\\tab Menge\\tab Betrag\\b0\\par\n";
  // The line placeholders are built from kZeilen, as in Belegwerte, so both follow a change of the
  // line count.
  for (int k = 1; k <= kZeilen; ++k) {
    const QByteArray n = QByteArray::number(k);
    r += "#Artikel" + n + "\\tab #G" + n + "\\tab #A" + n + "\\tab #P" + n + "\\par\n";
  }
  r += "\\par\\b Gesamt:\\tab\\tab\\tab #GP\\b0\\par\\par\n"
       "\\pard\\ql\\tx2835 Datum:\\tab #Datum\\par\n}";
  return r;
}

// An existing template is left untouched, whatever it contains. angelegt is set to true only after
// a successful write, so a caller can tell a new file from one already there.
bool BelegvorlageSicherstellen(const QString& datenverzeichnis, bool* angelegt, QString* fehler) {
  if (angelegt) *angelegt = false;
  const QString pfad = vb::DateiFinden(datenverzeichnis, kBelegvorlage);
  if (QFileInfo::exists(pfad)) return true;
  if (!vb::DateiSchreiben(pfad, StandardBelegvorlage(), fehler)) return false;
  if (angelegt) *angelegt = true;
  return true;
}

int64_t BelegAnhaengen(const db::Database& gaeste, const Kranbeleg& b, const QDateTime& jetzt) {
  // The list leaves out column 0, the receipt number, so column c sits at index c - 1. With k
  // counting from 0, the third line's article has index 4 + 2 - 1 = 5, which is column 6. Entries
  // not assigned below stay Null, among them Uebertragen and the total of the other currency.
  QList<db::Value> werte(vr::Spaltenanzahl - 1);
  werte[vr::Name - 1] = TextOderNull(b.name);
  werte[vr::Bootsnummer - 1] = TextOderNull(b.bootsnummer);
  if (b.rechnung) werte[vr::Werft - 1] = TextOderNull(b.werft);
  for (int k = 0; k < kZeilen; ++k) {
    const Kranzeile& z = b.zeilen[k];
    werte[vr::Artikel1 + k - 1] = TextOderNull(z.artikel);
    werte[vr::CHGPreis1 + k - 1] = TextOderNull(z.chfPreis);
    werte[vr::Menge1 + k - 1] = TextOderNull(z.menge);
    werte[vr::EUGPreis1 + k - 1] = TextOderNull(z.eurPreis);
    werte[vr::CHTPreis1 + k - 1] = TextOderNull(z.chfBetrag);
    werte[vr::EUTPreis1 + k - 1] = TextOderNull(z.eurBetrag);
  }
  if (b.euro)
    werte[vr::EUGesPreis - 1] = TextOderNull(b.eurGesamt);
  else
    werte[vr::CHGesPreis - 1] = TextOderNull(b.chfGesamt);
  werte[vr::Datum - 1] = db::Value(jetzt.date());
  werte[vr::Zeit - 1] = db::Value(jetzt);
  // the columns by position (the table may name them otherwise); BelegNr is the database's
  db::Recordset rs = gaeste.OpenRecordset(QStringLiteral("Verrechnung"));
  // Checked before AddNew, because the columns are written by position and a narrower table has no
  // place for the last ones.
  if (rs.FieldCount() < vr::Spaltenanzahl)
    throw db::Fehler(QStringLiteral("Die Tabelle Verrechnung in %1 hat nicht die %2 Spalten der Kranbuchungen.")
                         .arg(gaeste.Name())
                         .arg(vr::Spaltenanzahl));
  rs.AddNew();
  // Null entries are not written at all, so those columns keep what AddNew gave them.
  for (int c = 1; c < vr::Spaltenanzahl; ++c)
    if (!werte[c - 1].isNull()) rs.setValue(c, werte[c - 1]);
  rs.Update();
  return rs.LastModifiedId();
}

QString Belegdrucker(const QString& kran, const QString& quittung, const QStringList& installiert) {
  // An empty name is ruled out first, so a missing printer setting leads to the guest receipt
  // printer.
  return !kran.isEmpty() && installiert.contains(kran) ? kran : quittung;
}

QString NichtGebuchtMeldung(const QString& grund) {
  return QStringLiteral("Die Buchung wurde nicht gespeichert:\n") + grund;
}

Buchungsergebnis Buchen(const QString& datenverzeichnis, const Kranbeleg& b, const QDateTime& jetzt,
                        const std::function<bool(QString* fehler)>& drucken) {
  Buchungsergebnis e;
  const QString pfad = vb::DateiFinden(datenverzeichnis, QStringLiteral("gaeste.mdb"));
  // Declared outside the try block because the catch block needs it to tell a failure before
  // printing from one after it.
  bool gedruckt = false;
  try {
    db::Database gaeste = db::Database::Open(pfad);
    db::Transaktion t(gaeste);
    // The row goes in before printing, so a database that refuses it stops the booking while no
    // paper has been used.
    e.belegNr = BelegAnhaengen(gaeste, b, jetzt);
    if (drucken) {
      QString fehler;
      if (!drucken(&fehler)) {
        e.meldung = fehler.isEmpty()
                        ? QStringLiteral("Der Beleg wurde nicht gedruckt; die Buchung wurde nicht gespeichert.")
                        : QStringLiteral("Der Beleg konnte nicht gedruckt werden; die Buchung wurde nicht gespeichert.\n") +
                              fehler;
        e.belegNr = 0;
        // Leaving without commit drops the added row. stand keeps its initial NichtGebucht, and
        // grund stays empty because the database did not fail.
        return e;
      }
      gedruckt = true;
    }
    t.commit();
    e.stand = Buchungsstand::Gebucht;
  } catch (const db::Fehler& f) {
    // The number may already be set when the commit fails, and it belongs to a row that was not
    // kept.
    e.belegNr = 0;
    e.grund = f.meldung();
    if (gedruckt) {
      e.stand = Buchungsstand::GedrucktAberNichtGebucht;
      e.meldung = QStringLiteral("Der Beleg wurde gedruckt, aber nicht gebucht:\n") + f.meldung();
    } else {
      e.stand = Buchungsstand::NichtGebucht;
      e.meldung = NichtGebuchtMeldung(f.meldung());
    }
  }
  return e;
}

}  // namespace crane

/*
 * Fills the printed berth data sheet: fixed lists of "$" placeholders are paired with values, and
 * the pairs are then written into a text document. PlatzhalterZuordnen joins placeholders and
 * values by position and completes the pairs with the other sheet's placeholders;
 * PlatzhalterFuellen works through the result on the document it is given. The lists, the callers'
 * order of values and the placeholders in the built-in RTF template have to change together,
 * because nothing checks them against each other here.
 */
#include "berth/model/Datenblattdruck.h"

#include "platform/rtf/Suchen.h"

#include <QTextCursor>
#include <QTextDocument>

namespace berth {

// Values meet this list by index, so an entry inserted or moved here shifts the later values
// unless the caller's list moves with it. The returned reference stays valid because the list is a
// function static, built on the first call.
const QStringList& PlatzhalterDatenblatt() {
  static const QStringList liste = {
      QStringLiteral("$datum"),         QStringLiteral("$hafenbezeichnung"), QStringLiteral("$stegbezeichnung"),
      QStringLiteral("$platznummer"),   QStringLiteral("$platzbreite"),      QStringLiteral("$platzlänge"),
      QStringLiteral("$pltiefgang"),    QStringLiteral("$strom"),            QStringLiteral("$wasser"),
      QStringLiteral("$tv"),            QStringLiteral("$Bemerkung"),        QStringLiteral("$bootsart"),
      QStringLiteral("$kwh"),           QStringLiteral("$bootstype"),        QStringLiteral("$bootsname"),
      QStringLiteral("$kennzeichen"),   QStringLiteral("$segelnummer"),      QStringLiteral("$bootsbreite"),
      QStringLiteral("$bootslänge"),    QStringLiteral("$bootstiefgang"),    QStringLiteral("$bootsgewicht"),
      QStringLiteral("$pname"),         QStringLiteral("$pstrasse"),         QStringLiteral("$plz"),
      QStringLiteral("$ort"),           QStringLiteral("$land"),             QStringLiteral("$telefonP"),
      QStringLiteral("$telefonG"),      QStringLiteral("$natel"),            QStringLiteral("$mail"),
      QStringLiteral("$fax"),           QStringLiteral("$gebDat"),           QStringLiteral("$patent"),
      QStringLiteral("$schiffsausweis"), QStringLiteral("$betankung"),       QStringLiteral("$jahresgeb"),
  };
  return liste;
}

// The order matches the plans' list up to "$land" and differs from there on, so values prepared
// for one list do not fit the other. "$telefon" and "$betriebsbewilligung" occur only in this one.
const QStringList& PlatzhalterDatenbankblatt() {
  static const QStringList liste = {
      QStringLiteral("$datum"),        QStringLiteral("$hafenbezeichnung"), QStringLiteral("$stegbezeichnung"),
      QStringLiteral("$platznummer"),  QStringLiteral("$platzbreite"),      QStringLiteral("$platzlänge"),
      QStringLiteral("$pltiefgang"),   QStringLiteral("$strom"),            QStringLiteral("$wasser"),
      QStringLiteral("$tv"),           QStringLiteral("$Bemerkung"),        QStringLiteral("$bootsart"),
      QStringLiteral("$kwh"),          QStringLiteral("$bootstype"),        QStringLiteral("$bootsname"),
      QStringLiteral("$kennzeichen"),  QStringLiteral("$segelnummer"),      QStringLiteral("$bootsbreite"),
      QStringLiteral("$bootslänge"),   QStringLiteral("$bootstiefgang"),    QStringLiteral("$bootsgewicht"),
      QStringLiteral("$pname"),        QStringLiteral("$pstrasse"),         QStringLiteral("$plz"),
      QStringLiteral("$ort"),          QStringLiteral("$land"),             QStringLiteral("$telefon"),
      QStringLiteral("$fax"),          QStringLiteral("$mail"),             QStringLiteral("$patent"),
      QStringLiteral("$betriebsbewilligung"), QStringLiteral("$betankung"), QStringLiteral("$jahresgeb"),
  };
  return liste;
}

// With the plans' 36 placeholders the result has 38 pairs: the 36 in their order, then "$telefon"
// and "$betriebsbewilligung" with empty values.
Platzhalterwerte PlatzhalterZuordnen(const QStringList& platzhalter, const QStringList& werte) {
  Platzhalterwerte paare;
  QStringList bekannt;
  for (int i = 0; i < platzhalter.size(); ++i) {
    // value(i) yields an empty text past the end of `werte`, where at(i) would be out of range.
    // Surplus values are ignored.
    paare.append({platzhalter.at(i), werte.value(i)});
    // Remembered in lower case because the fill ignores letter case: a second pair differing only
    // in case would be one more search for the same placeholder.
    bekannt << platzhalter.at(i).toLower();
  }
  // the one template holds the placeholders of both sheets: the other sheet's print empty
  for (const QStringList* liste : {&PlatzhalterDatenblatt(), &PlatzhalterDatenbankblatt()})
    for (const QString& p : *liste)
      if (!bekannt.contains(p.toLower())) {
        paare.append({p, QString()});
        // Recorded at once, so a placeholder standing in both lists is appended a single time.
        bekannt << p.toLower();
      }
  return paare;
}

QString Ausstattung(bool angehakt) { return angehakt ? QStringLiteral("vorhanden") : QStringLiteral("nein"); }
QString JaNein(bool angehakt) { return angehakt ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

void PlatzhalterFuellen(QTextDocument* dokument, const Platzhalterwerte& werte) {
  // One Fuellung serves all pairs. This loop keeps no record of the passages already inserted, so
  // the rule that inserted values are not searched again rests on that object.
  rtf::Fuellung fuellung(dokument);
  for (const auto& [platzhalter, wert] : werte) {
    int von = 0;
    for (;;) {
      QTextCursor treffer = fuellung.Suchen(platzhalter, von);
      if (treffer.isNull()) break;
      // selectionEnd() is the position just behind the match. At the end of a paragraph or of the
      // document no letter or digit stands there, so a placeholder in last place counts as whole.
      // An underscore prevents a match as well.
      const QChar danach = dokument->characterAt(treffer.selectionEnd());
      if (!danach.isLetterOrNumber() && danach != u'_') {
        fuellung.Einsetzen(treffer, wert);
        break;
      }
      // Moves one character past the start of the rejected match; searching from the same position
      // would find it again without end. If "$telefonP" stands before "$telefon", the search for
      // "$telefon" steps over the longer one here.
      von = treffer.selectionStart() + 1;
    }
  }
}

// A placeholder added to either list needs a place in this text too, or its value is not printed.
// Umlauts inside placeholders are escaped like those in labels: "$platzl\'e4nge" becomes
// "$platzlänge" once the RTF is read, which is the spelling in the lists.
QByteArray StandardvorlageLiegeplatzdaten() {
  // Labels and the placeholders of both sheets; the text is written with the code page's
  // escapes so the file is plain ASCII.
  static const char kText[] =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
      "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n"
      "\\f0\\fs20\n"
      "{\\b\\fs32 Liegeplatzdaten}\\par\n"
      "Datum: $datum\\par\\par\n"
      "{\\b Liegeplatz}\\par\n"
      "Hafen: $hafenbezeichnung\\tab Steg: $stegbezeichnung\\tab Platz Nr.: $platznummer\\par\n"
      "Platzbreite (m): $platzbreite\\tab Platzl\\'e4nge (m): $platzl\\'e4nge\\tab m\\'f6gl. Tiefgang (m): "
      "$pltiefgang\\par\n"
      "Strom: $strom\\tab Wasser: $wasser\\tab W-LAN: $tv\\par\n"
      "Bemerkungen: $Bemerkung\\par\\par\n"
      "{\\b Boot}\\par\n"
      "Schiffsart: $bootsart\\tab Leistung: $kwh\\tab Type: $bootstype\\par\n"
      "Name: $bootsname\\tab Kennzeichen: $kennzeichen\\tab Segelnummer: $segelnummer\\par\n"
      "Bootsbreite (m): $bootsbreite\\tab Bootsl\\'e4nge (m): $bootsl\\'e4nge\\tab Tiefgang (m): $bootstiefgang"
      "\\tab Gewicht (To): $bootsgewicht\\par\n"
      "Schifferpatent: $patent\\tab Schiffsausweis: $schiffsausweis\\tab Betriebsbewilligung: "
      "$betriebsbewilligung\\par\n"
      "Betankung: $betankung\\par\\par\n"
      "{\\b P\\'e4chter}\\par\n"
      "Name: $pname\\par\n"
      "Strasse: $pstrasse\\par\n"
      "Ort: $plz $ort\\tab Land: $land\\par\n"
      "Telefon: $telefon\\tab Telefon privat: $telefonP\\tab Telefon gesch\\'e4ftlich: $telefonG\\par\n"
      "Natel: $natel\\tab Fax: $fax\\par\n"
      "E-Mail: $mail\\tab Geburtsdatum: $gebDat\\par\\par\n"
      "Jahresgeb\\'fchr: $jahresgeb\\par\n"
      "}\n";
  return QByteArray(kText);
}

}  // namespace berth

// marina.mdb, declared once. The file is created complete from this declaration when it is
// missing (Database::Open); a later version adds what is new.
//
// Choices made where the callers leave a detail open (all queries: rows in a fixed order,
// texts compared without regard to case, every value bound as a parameter):
//  - The berth lists show a berth's plan by its short code (Bereich.Kuerzel), the same text
//    the berth list writes under "Plan (Blatt)" when it fills itself from the plans.
//  - Berth rows come plan by plan, then by berth number read as a number ("2" before
//    "10"), then by row key.
//  - A search text finds what begins with it (berth number, harbour, boat name, tenant,
//    person, key group, cylinder); the empty text finds all. The registration search finds
//    the text anywhere in the registration, since users type the plate or only the number.
//    Searches use the case-free LIKE with the typed text's "%" and "_" escaped, so they are
//    plain text, and letter case is ignored for umlauts too (SuchtextBedingung).
//  - A berth's harbour is its jetty column (Liegeplatz.Steg), which the master data fill
//    from the harbour designations of the table kennzahlen.
//  - A boat's registration is the plate and the sail number joined by a blank (the serial
//    letter prints the two parts the same way).
//  - The place-type code of AbfAllRoom and its dry-berth marker are both Liegeplatz.PlatzArt
//    ("1" is a dry berth).
//  - Locking-plan order is the running number (FortlNr) ascending with rows without a number
//    last, then the row key; so the cylinder with number n is row n - 1 and renumbering keeps
//    the numbers gapless.
//  - "Ebene" (the plan of a cylinder) is shown as the plan's short code; the full plan
//    designation is field 9 of AbfSpZyl.
//  - Free copies of a key are the KeyEinzel rows not issued (issue state 0 or Null); the key
//    counts of the lists count the same rows, so "copies minus free copies" is always the
//    number issued and the delete guards of the locking plan compare like with like.
//  - Key groups: column 2 the key number, column 3 the designation.
//  - SchlüsselZylinder and PersonSchlüssel carry a key column of their own after the two
//    columns the program uses, so the matrix queries and the key return can delete a row.
#include "core/schema/MarinaSchema.h"

namespace core {

namespace {

using db::Index;
using db::Spalte;

QString T(const char* s) { return QString::fromUtf8(s); }

// The berth columns 1 to 158 in their order (column 0 is the counter ID). Types: 't' text,
// 'm' memo, 'd' double, 'l' long, 'j' yes/no, 'D' date.
struct Liegeplatzspalte {
  const char* name;
  char typ;
};

const Liegeplatzspalte kLiegeplatz[] = {
    {"RNummer", 'd'},        {"BereichID", 'l'},      {"PlatzNr", 't'},        {"Kennzeichen", 't'},
    {"BootsType", 't'},      {"Schiffsart", 't'},     {"Bootsname", 't'},      {"BootsBreite", 't'},
    {"BootsLaenge", 't'},    {"Tiefgang", 't'},       {"PS", 't'},             {"ZeitraumBis", 't'},
    {"Winterliegeplatz", 't'}, {"GastBelegt", 'j'},   {"Bezahlt", 'j'},        {"Bemerkung", 'm'},
    {"WinterGenutzt", 't'},  {"Res18", 't'},          {"AZuschlag", 't'},      {"AbgNr", 't'},
    {"GebuehrenKennzahl", 't'}, {"Res22", 't'},       {"Belegung", 't'},       {"PStrasse", 't'},
    {"PPlz", 't'},           {"POrt", 't'},           {"PTelefon", 't'},       {"PFax", 't'},
    {"PMail", 't'},          {"PNation", 't'},        {"PLand", 't'},          {"Strom", 't'},
    {"Wasser", 't'},         {"WLAN", 't'},           {"PlatzBreite", 't'},    {"PlatzLaenge", 't'},
    {"PlatzTiefgang", 't'},  {"Stromart", 't'},       {"Foto1", 'm'},          {"Foto2", 'm'},
    {"Foto3", 'm'},          {"Foto4", 'm'},          {"Foto5", 'm'},          {"Jahresgebuehr", 't'},
    {"PlatzArt", 't'},       {"ObjNr", 't'},          {"GebAbzug", 't'},       {"FolgNr", 't'},
    {"TarifBez", 't'},       {"Res50", 't'},          {"Steg", 't'},           {"Res52", 't'},
    {"Schifferpatent", 't'}, {"Schiffsausweis", 't'}, {"Betankung", 't'},      {"SegelNr", 't'},
    {"Gewicht", 't'},        {"PAnrede", 't'},        {"Res59", 't'},          {"Res60", 't'},
    {"PTelG", 't'},          {"PMobil", 't'},         {"PlatzBreiteGem", 't'}, {"EinbuchDatum", 'D'},
    {"FreigabeBis", 't'},    {"Lage", 't'},           {"Res67", 't'},          {"Bemerkung2", 'm'},
    {"BeKO", 't'},           {"Res70", 't'},          {"Netto", 't'},          {"Res72", 't'},
    {"VertragsBeginn", 't'}, {"VertragsEnde", 't'},   {"Res75", 't'},          {"Res76", 't'},
    {"Freistellung", 't'},   {"Res78", 't'},          {"Res79", 't'},          {"Zone", 't'},
    {"Res81", 't'},          {"Gekuendet", 't'},      {"NotizHM", 'm'},        {"Achtung", 't'},
    {"FreiZurVermietung", 't'}, {"Status", 't'},      {"Ad1Vorname", 't'},     {"Ad1Name", 't'},
    {"Ad1Strasse", 't'},     {"Ad1PLZ", 't'},         {"Ad1Ort", 't'},         {"Ad1Land", 't'},
    {"Ad1TelP", 't'},        {"Ad1TelG", 't'},        {"Ad1Natel", 't'},       {"Ad1EMail", 't'},
    {"Ad1Fax", 't'},         {"Ad1GebDatum", 't'},    {"Ad2Vorname", 't'},     {"Ad2Name", 't'},
    {"Ad2Strasse", 't'},     {"Ad2PLZ", 't'},         {"Ad2Ort", 't'},         {"Ad2Land", 't'},
    {"Ad2TelP", 't'},        {"Ad2TelG", 't'},        {"Ad2Natel", 't'},       {"Ad2EMail", 't'},
    {"Ad2Fax", 't'},         {"Ad2GebDatum", 't'},    {"Ad1Anrede", 't'},      {"Ad2Anrede", 't'},
    {"SanAnlage", 'j'},      {"KranBatch", 'j'},      {"StegBatch", 'j'},      {"KranSchluessel", 'j'},
    {"StegSchluessel", 'j'}, {"ReGleichAd1", 'j'},    {"ReGleichAd2", 'j'},    {"Ad3Vorname", 't'},
    {"Ad3Name", 't'},        {"Ad3Strasse", 't'},     {"Ad3PLZ", 't'},         {"Ad3Ort", 't'},
    {"Ad3Land", 't'},        {"Ad3Anrede", 't'},      {"LfdNr", 'l'},          {"TmAnrede", 't'},
    {"TmVorname", 't'},      {"TmName", 't'},         {"TmStrasse", 't'},      {"TmPLZ", 't'},
    {"TmOrt", 't'},          {"TmLand", 't'},         {"TmTelefon", 't'},      {"TmGebDatum", 't'},
    {"TmKennzeichen", 't'},  {"TmSegelNr", 't'},      {"TmEMail", 't'},        {"Res140", 't'},
    {"Ad3TelP", 't'},        {"Ad3TelG", 't'},        {"Ad3Natel", 't'},       {"Ad3EMail", 't'},
    {"Ad3Fax", 't'},         {"Ad3GebDatum", 't'},    {"PKWKennz1", 't'},      {"PKWKennz2", 't'},
    {"PKWKennz3", 't'},      {"PKWKennz4", 't'},      {"ParkKarte1", 't'},     {"ParkKarte2", 't'},
    {"ParkKarte3", 't'},     {"ParkKarte4", 't'},     {"Verrechnen", 't'},     {"Res156", 't'},
    {"Res157", 't'},         {"Res158", 't'},
};
static_assert(sizeof(kLiegeplatz) / sizeof(kLiegeplatz[0]) == 158);  // columns 1 to 158 after the key

// ID and the 158 berth columns; the swap list PlatzTausch holds the same row.
}  // namespace

QList<Spalte> LiegeplatzSpalten() {
  QList<Spalte> s{Spalte::Counter(T("ID"))};
  for (const Liegeplatzspalte& c : kLiegeplatz) {
    const QString n = T(c.name);
    switch (c.typ) {
      case 'd': s << Spalte::Double(n); break;
      case 'l': s << Spalte::Long(n); break;
      case 'j': s << Spalte::YesNo(n); break;
      case 'D': s << Spalte::Date(n); break;
      case 'm': s << Spalte::Memo(n); break;
      default: s << Spalte::Text(n); break;
    }
  }
  return s;
}

namespace {

Index primaer(const QString& spalte = T("ID")) { return Index{T("PrimaryKey"), {spalte}, true}; }

QList<Spalte> katalog() { return {Spalte::Text(T("Bezeichnung"))}; }

// The berth columns every berth list reads: 0 number as shown, 1 plan, 2 row key, 3 the
// drawing number (PrimaryID of the berth polygon).
const char* const kBerthKopf = "SELECT L.PlatzNr, B.Kuerzel, L.ID, L.RNummer";
const char* const kBerthVon = " FROM Liegeplatz AS L LEFT JOIN Bereich AS B ON B.ID = L.BereichID";
const char* const kBerthOrdnung = " ORDER BY L.BereichID, CAST(L.PlatzNr AS INTEGER), L.PlatzNr, L.ID";

QString berth(const char* weitereSpalten, const QString& bedingung, const char* ordnung = kBerthOrdnung) {
  return T(kBerthKopf) + T(weitereSpalten) + T(kBerthVon) + bedingung + T(ordnung);
}

// A text column that begins with parameter ?1; the empty text (or none) finds every row.
QString beginntMit(const char* spalte) {
  return QStringLiteral(" WHERE (IFNULL(?1, '') = '' OR %1)").arg(SuchtextBedingung(T(spalte)));
}

// A flag column ("-1" when set) tested against a filter parameter: "-1" only rows with the
// feature, "0" only rows without, empty or Null no condition.
QString merkmal(int parameter, const QString& gesetzt) {
  return QStringLiteral("(IFNULL(CAST(?%1 AS TEXT), '') = '' OR (CAST(?%1 AS TEXT) = '-1' AND %2) OR "
                        "(CAST(?%1 AS TEXT) = '0' AND NOT (%2)))")
      .arg(parameter)
      .arg(gesetzt);
}
QString flagGesetzt(const char* spalte) { return QStringLiteral("IFNULL(L.%1, '') NOT IN ('', '0')").arg(T(spalte)); }

const char* const kRegistrierung = "TRIM(IFNULL(L.Kennzeichen, '') || ' ' || IFNULL(L.SegelNr, ''))";

// Locking-plan order: running number ascending, rows without a number last.
const char* const kZylinderOrdnung = " ORDER BY (Z.FortlNr IS NULL), Z.FortlNr, Z.ID";
const char* const kGruppenOrdnung = " ORDER BY (G.FortlNr IS NULL), G.FortlNr, G.ID";

// The field layout of AbfSpZyl (and AbfZylDef): 0 designation, 1 plan ("Ebene"), 2 running
// number, 3 length, 4 colour, 5 type, 6 special equipment, 7 own keys ("ES"), 8 cylinder
// number, 9 plan designation, 10 door object number, 11 cylinder id, 12 locking type,
// 13 plan id.
const char* const kZylinderZeile =
    "SELECT Z.Bezeichnung, B.Kuerzel AS Ebene, Z.FortlNr, Z.Laenge, Z.Farbe, Z.Typ, Z.Sonderausst, "
    "(SELECT count(*) FROM KeyEinzel AS K WHERE K.ZylinderID = Z.ID) AS ES, Z.ZylinderNr, B.Bezeichnung AS Plan, "
    "Z.TNummer, Z.ID, Z.Sperrtyp, Z.Ebene AS PlanID FROM Zylinder AS Z LEFT JOIN Bereich AS B ON B.ID = Z.Ebene";

// Key-group rows of the key lists: 0 running number, 1 designation, 2 key number, 3 copies
// not issued, 4 copies in all, 5 group id.
const char* const kGruppenZeile =
    "SELECT G.FortlNr, G.Bezeichnung, G.SNummer, "
    "(SELECT count(*) FROM KeyEinzel AS K WHERE K.GruppenID = G.ID AND IFNULL(K.Ausgegeben, 0) = 0) AS Frei, "
    "(SELECT count(*) FROM KeyEinzel AS K WHERE K.GruppenID = G.ID) AS Anzahl, G.ID FROM KeyGruppe AS G";

// Cylinder rows of the own-key lists: 0 running number, 1 designation, 2 plan, 3 own keys
// not issued, 4 own keys in all, 5 cylinder id, 6 door object number.
const char* const kEigenZeile =
    "SELECT Z.FortlNr, Z.Bezeichnung, B.Kuerzel AS Ebene, "
    "(SELECT count(*) FROM KeyEinzel AS K WHERE K.ZylinderID = Z.ID AND IFNULL(K.Ausgegeben, 0) = 0) AS Frei, "
    "(SELECT count(*) FROM KeyEinzel AS K WHERE K.ZylinderID = Z.ID) AS Anzahl, Z.ID, Z.TNummer "
    "FROM Zylinder AS Z LEFT JOIN Bereich AS B ON B.ID = Z.Ebene";

void berthTabellen(db::Schema& s) {
  s.tabelle(T("Liegeplatz"), LiegeplatzSpalten(),
            {primaer(), Index{T("RNummer"), {T("RNummer")}, true}, Index{T("BereichID"), {T("BereichID")}, false},
             Index{T("LfdNr"), {T("LfdNr")}, false}});
  // The running number (column 127) is given by the database when a row is added without
  // one; a copied row keeps the number it brings along.
  s.zusatz(T("CREATE TRIGGER IF NOT EXISTS \"Liegeplatz:LfdNr\" AFTER INSERT ON Liegeplatz WHEN NEW.LfdNr IS NULL "
             "BEGIN UPDATE Liegeplatz SET LfdNr = (SELECT IFNULL(MAX(LfdNr), 0) + 1 FROM Liegeplatz) "
             "WHERE rowid = NEW.rowid; END"));
  s.tabelle(T("Bereich"),
            {Spalte::Counter(T("ID")), Spalte::Text(T("Bezeichnung")), Spalte::Text(T("PlanDatei")), Spalte::Text(T("Kuerzel"), 20)},
            {primaer()});
  s.tabelle(T("Übersicht"), {Spalte::Counter(T("ID")), Spalte::Long(T("BereichID"))}, {Index{T("PlanID"), {T("ID")}, true}});
  s.tabelle(T("Bootstypen"), katalog());
  s.tabelle(T("RAUMBezeichnung"), katalog());
  s.tabelle(T("LiegeplatzBezeichnung"), katalog());
  s.tabelle(T("kennzahlen"), {Spalte::Text(T("Kennzahl"), 20), Spalte::Text(T("Hafenbezeichnung")), Spalte::Counter(T("ID"))},
            {primaer()});
  // The crane catalogues: the columns every reader takes by position, then a row key (3 and 2)
  // by which the catalogues change and delete the marked row, also when two rows share a name.
  s.tabelle(T("Artikel"), {Spalte::Text(T("Artikelbezeichnung")), Spalte::Text(T("PreisCHF"), 20),
                           Spalte::Text(T("PreisEUR"), 20), Spalte::Counter(T("ID"))});
  s.tabelle(T("Bootswerft"), {Spalte::Text(T("Kunde")), Spalte::Text(T("Ort")), Spalte::Counter(T("ID"))});
  s.tabelle(T("PlatzTausch"), LiegeplatzSpalten(), {primaer()});
  s.tabelle(T("autotext"), {Spalte::Memo(T("Textbaustein"))});
}

void schliessTabellen(db::Schema& s) {
  s.tabelle(T("Zylinder"),
            {Spalte::Counter(T("ID")), Spalte::Long(T("FortlNr")), Spalte::Double(T("TNummer")), Spalte::Long(T("Ebene")),
             Spalte::Text(T("Bezeichnung")), Spalte::Text(T("Typ")), Spalte::Text(T("Farbe")), Spalte::Text(T("Laenge")),
             Spalte::Text(T("Sonderausst")), Spalte::Text(T("ZylinderNr")), Spalte::Text(T("Sperrtyp"))},
            {primaer(), Index{T("TNummer"), {T("TNummer")}, false}});
  s.tabelle(T("Person"),
            {Spalte::Counter(T("ID")), Spalte::Text(T("naMe"), 50), Spalte::Text(T("Vorname"), 50), Spalte::Text(T("Straße"), 50),
             Spalte::Text(T("HNr"), 50), Spalte::Text(T("plZ"), 50), Spalte::Text(T("oRt"), 50), Spalte::Text(T("Tel_gesch"), 50),
             Spalte::Text(T("Tel_privat"), 50), Spalte::Text(T("FAX"), 50), Spalte::Text(T("Email"), 50),
             Spalte::Text(T("Firma"), 50), Spalte::Text(T("Abteilung"), 50), Spalte::Text(T("Bemerkungen"), 100),
             Spalte::Memo(T("Foto"))},
            {primaer(), Index{T("Name"), {T("naMe"), T("Vorname")}, false}});
  s.tabelle(T("KeyGruppe"),
            {Spalte::Counter(T("ID")), Spalte::Long(T("FortlNr")), Spalte::Text(T("SNummer")), Spalte::Text(T("Bezeichnung"))},
            {primaer()});
  s.tabelle(T("KeyEinzel"),
            {Spalte::Counter(T("ID")), Spalte::Long(T("GruppenID")), Spalte::Long(T("ZylinderID")), Spalte::Integer(T("Ausgegeben"))},
            {primaer(), Index{T("Gruppe"), {T("GruppenID")}, false}, Index{T("Zylinder"), {T("ZylinderID")}, false}});
  s.tabelle(T("SchlüsselZylinder"), {Spalte::Long(T("ID_Gruppe")), Spalte::Long(T("ID_Zylinder")), Spalte::Counter(T("ID"))},
            {primaer(), Index{T("Gruppe"), {T("ID_Gruppe")}, false}, Index{T("Zylinder"), {T("ID_Zylinder")}, false}});
  s.tabelle(T("PersonSchlüssel"), {Spalte::Long(T("ID_Person")), Spalte::Long(T("ID_Schlüssel")), Spalte::Counter(T("ID"))},
            {primaer(), Index{T("Person"), {T("ID_Person")}, false}, Index{T("Schluessel"), {T("ID_Schlüssel")}, false}});
  for (const char* k : {"ZylinderTyp", "Zylindersperrtyp", "ZylinderFärbung", "ZylinderLänge", "ZylinderSonder", "TürBezeichnung",
                        "KeyBezeichnung"})
    s.tabelle(T(k), katalog());
}

void berthAbfragen(db::Schema& s) {
  // AbfAllRoom, no parameters: 0-3 berth columns, 4 dry-berth marker, 5 plan id,
  // 6 place-type code.
  s.abfrage(T("AbfAllRoom"), berth(", L.PlatzArt, L.BereichID, L.PlatzArt", QString()));
  // AbfAllRoomBereich, ?1 plan id: the berths of one plan, columns as AbfAllRoom.
  s.abfrage(T("AbfAllRoomBereich"), berth(", L.PlatzArt, L.BereichID, L.PlatzArt", T(" WHERE L.BereichID = ?1")));
  // AbfRAUMsuche (also opened as "Abfraumsuche"), ?1 berth number text: 0-3, 4 plan id.
  s.abfrage(T("AbfRAUMsuche"), berth(", L.BereichID", beginntMit("L.PlatzNr")));
  // AbfRAUMsuche2, ?1 harbour designation: 0-3, 4 plan id.
  s.abfrage(T("AbfRAUMsuche2"), berth(", L.BereichID", beginntMit("L.Steg")));
  // abfliegeplatznummer, ?1 harbour designation: 0 the berth numbers of that harbour.
  s.abfrage(T("abfliegeplatznummer"),
            T("SELECT L.PlatzNr, L.ID FROM Liegeplatz AS L") + beginntMit("L.Steg") +
                T(" ORDER BY CAST(L.PlatzNr AS INTEGER), L.PlatzNr, L.ID"));
  // AbfVnummer, ?1 registration text (found anywhere in plate and sail number): 0-3,
  // 4 plan id, 5 the registration.
  s.abfrage(T("AbfVnummer"),
            T(kBerthKopf) + T(", L.BereichID, ") + T(kRegistrierung) + T(kBerthVon) +
                QStringLiteral(" WHERE IFNULL(?1, '') = '' OR %1").arg(SuchtextBedingung(T(kRegistrierung), true)) +
                T(kBerthOrdnung));
  // ABFZone, ?1 zone: 0-3, 4 plan id, 5 berth width, 6 berth length ("PlatzLänge");
  // the empty text finds the berths without zone.
  s.abfrage(T("ABFZone"), berth(", L.BereichID, L.PlatzBreite, L.PlatzLaenge",
                                T(" WHERE IFNULL(L.Zone, '') = IFNULL(?1, '') COLLATE NOCASE")));
  // Abfbootstype, ?1 boat kind: 0-3, 4 boat kind, 5 plan id.
  s.abfrage(T("Abfbootstype"), berth(", L.Schiffsart, L.BereichID", T(" WHERE L.Schiffsart = ?1")));
  // Abfbootstype2, ?1 boat type: 0-3, 4 boat type, 5 plan id.
  s.abfrage(T("Abfbootstype2"), berth(", L.BootsType, L.BereichID", T(" WHERE L.BootsType = ?1")));
  // Abfplatzsuchebootsname, ?1 boat name (its beginning): 0-3, 4 boat name, 5 plan id;
  // berths without a boat name are not listed.
  s.abfrage(T("Abfplatzsuchebootsname"),
            berth(", L.Bootsname, L.BereichID", (beginntMit("L.Bootsname") + T(" AND L.Bootsname IS NOT NULL")),
                  " ORDER BY L.Bootsname, L.BereichID, CAST(L.PlatzNr AS INTEGER), L.ID"));
  // Abfplatzsuchepächter, ?1 tenant surname (its beginning): 0-3, 4 surname, 5 plan id,
  // 6 plate, 7 first name; berths without a tenant are not listed.
  s.abfrage(T("Abfplatzsuchepächter"),
            berth(", L.Ad1Name, L.BereichID, L.Kennzeichen, L.Ad1Vorname",
                  (beginntMit("L.Ad1Name") + T(" AND IFNULL(L.Ad1Name, '') <> ''")),
                  " ORDER BY L.Ad1Name, L.Ad1Vorname, L.BereichID, CAST(L.PlatzNr AS INTEGER), L.ID"));
  // liegeplatzkombiefrage, six parameters by position, each "-1", "0" or empty/Null:
  // ?1 occupied (a tenant surname), ?2 rent paid, ?3 winter berth, ?4 power, ?5 water,
  // ?6 W-LAN. 0-3 berth columns, 4 occupancy mark, 5 plan id.
  s.abfrage(T("liegeplatzkombiefrage"),
            T(kBerthKopf) + T(", L.Belegung, L.BereichID") + T(kBerthVon) + T(" WHERE ") +
                QStringList{merkmal(1, T("IFNULL(L.Ad1Name, '') <> ''")), merkmal(2, T("IFNULL(L.Bezahlt, 0) <> 0")),
                            merkmal(3, flagGesetzt("Winterliegeplatz")), merkmal(4, flagGesetzt("Strom")),
                            merkmal(5, flagGesetzt("Wasser")), merkmal(6, flagGesetzt("WLAN"))}
                    .join(T(" AND ")) +
                T(kBerthOrdnung));
  // abfplatzkombie, no parameters: 0 berth number, 1 width, 2 length, 3 possible draught.
  s.abfrage(T("abfplatzkombie"),
            T("SELECT L.PlatzNr, L.PlatzBreite, L.PlatzLaenge, L.PlatzTiefgang, L.ID FROM Liegeplatz AS L") + T(kBerthOrdnung));
  // ABF-Boot, no parameters: 0 boat type, 1 registration; one row per berth with a boat.
  s.abfrage(T("ABF-Boot"),
            T("SELECT L.BootsType, NULLIF(") + T(kRegistrierung) + T(", '') AS Kennzeichen, L.ID FROM Liegeplatz AS L WHERE ") +
                T("IFNULL(L.BootsType, '') <> '' OR ") + T(kRegistrierung) + T(" <> '' ORDER BY L.BootsType, 2, L.ID"));
  // abfEXPORT, no parameters: the 25 columns the berth data export offers by name. Column 0
  // carries the berth number behind the four-character prefix "LP-A", which the export writer
  // drops again (so a number of four characters or fewer survives).
  s.abfrage(T("abfEXPORT"),
            T("SELECT 'LP-A' || IFNULL(L.PlatzNr, '') AS PlatzNr, B.Bezeichnung AS Hafen, B.Kuerzel, L.Steg, L.Zone, L.PlatzBreite, L.PlatzLaenge, "
              "L.PlatzTiefgang, L.Status, L.Ad1Anrede AS Anrede, L.Ad1Vorname AS Vorname, L.Ad1Name AS Name, "
              "L.Ad1Strasse AS Strasse, L.Ad1PLZ AS PLZ, L.Ad1Ort AS Ort, L.Ad1Land AS Land, L.Ad1TelP AS TelefonP, "
              "L.Ad1Natel AS Natel, L.Ad1EMail AS EMail, L.Kennzeichen, L.SegelNr, L.Bootsname, L.Schiffsart, "
              "L.VertragsBeginn, L.VertragsEnde") +
                T(kBerthVon) + T(kBerthOrdnung));
  // Abfserienbrief, ?1 berth number: the 39 values of a serial letter in the positions the
  // letter fills (0 number, 1 harbour, 2 plate, 3 boat kind, 4-11 tenant, 12-18 billing
  // address, 19-22 boat and berth size, 23 status, 24-27 contract dates, 28 tariff,
  // 29 jetty, 30 sail number, 31-38 second address, 39 the berth's key, so a letter row
  // finds its own berth where numbers are shared).
  s.abfrage(T("Abfserienbrief"),
            T("SELECT L.PlatzNr, B.Bezeichnung, L.Kennzeichen, L.Schiffsart, L.Ad1Anrede, L.Ad1Vorname, L.Ad1Name, "
              "L.Ad1Strasse, L.Ad1PLZ, L.Ad1Ort, L.Ad1Land, L.Ad1GebDatum, L.Ad3Anrede, L.Ad3Vorname, L.Ad3Name, "
              "L.Ad3Strasse, L.Ad3PLZ, L.Ad3Ort, L.Ad3Land, L.BootsBreite, L.BootsLaenge, L.PlatzBreite, L.PlatzLaenge, "
              "L.Status, L.VertragsBeginn, L.VertragsEnde, L.Gekuendet, L.Freistellung, L.TarifBez, L.Steg, L.SegelNr, "
              "L.Ad2Anrede, L.Ad2Vorname, L.Ad2Name, L.Ad2Strasse, L.Ad2PLZ, L.Ad2Ort, L.Ad2Land, L.Ad2GebDatum, L.ID") +
                T(kBerthVon) + T(" WHERE L.PlatzNr = ?1 ORDER BY L.ID"));
  // AbfKranName, ?1 surname (its beginning): 0 surname, 1 first name, 2 plate, 3 sail
  // number (the crane mask shows 2 and 3 as the boat number), 4-6 street, postcode, town.
  s.abfrage(T("AbfKranName"),
            T("SELECT L.Ad1Name, L.Ad1Vorname, L.Kennzeichen, L.SegelNr, L.Ad1Strasse, L.Ad1PLZ, L.Ad1Ort "
              "FROM Liegeplatz AS L") +
                beginntMit("L.Ad1Name") + T(" AND IFNULL(L.Ad1Name, '') <> '' ORDER BY L.Ad1Name, L.Ad1Vorname, L.ID"));
  // AbfPersonLiegeplatz, ?1 person id: 0 person id, 1 the berth number of the berth whose
  // tenant has the person's name (nothing in the program reads it yet).
  s.abfrage(T("AbfPersonLiegeplatz"),
            T("SELECT P.ID, L.PlatzNr FROM Person AS P JOIN Liegeplatz AS L ON L.Ad1Name = P.naMe "
              "AND IFNULL(L.Ad1Vorname, '') = IFNULL(P.Vorname, '') COLLATE NOCASE WHERE P.ID = ?1 ORDER BY L.ID"));
}

void schliessAbfragen(db::Schema& s) {
  // AbfSpZyl, no parameters: the cylinders in locking-plan order (layout at kZylinderZeile).
  s.abfrage(T("AbfSpZyl"), T(kZylinderZeile) + T(kZylinderOrdnung));
  // AbfZylDef, ?1 cylinder id: that cylinder's row in the layout of AbfSpZyl.
  s.abfrage(T("AbfZylDef"), T(kZylinderZeile) + T(" WHERE Z.ID = ?1"));
  // AbfSpKey, no parameters: 0 designation, 1 key number ("S-Nummer"), 2 copies ("Anz"),
  // 3 running number ("Nr."), 4 group id; locking-plan order.
  s.abfrage(T("AbfSpKey"),
            T("SELECT G.Bezeichnung, G.SNummer, (SELECT count(*) FROM KeyEinzel AS K WHERE K.GruppenID = G.ID) AS Anz, "
              "G.FortlNr, G.ID FROM KeyGruppe AS G") +
                T(kGruppenOrdnung));
  // AbfSPMatrAnzeige, ?1 cylinder id: one row per key group in AbfSpKey order; 0 group id,
  // 1 "X" when the group opens the cylinder, else Null; 2 running number.
  s.abfrage(T("AbfSPMatrAnzeige"),
            T("SELECT G.ID, CASE WHEN EXISTS (SELECT 1 FROM \"SchlüsselZylinder\" AS SZ WHERE SZ.ID_Gruppe = G.ID "
              "AND SZ.ID_Zylinder = ?1) THEN 'X' END AS Schliesst, G.FortlNr FROM KeyGruppe AS G") +
                T(kGruppenOrdnung));
  // AbfSpMatrix, ?1 cylinder id: the matrix rows of the cylinder, updatable: 0 cylinder id,
  // 1 group id, 2 row key.
  s.abfrage(T("AbfSpMatrix"),
            T("SELECT SZ.ID_Zylinder, SZ.ID_Gruppe, SZ.ID FROM \"SchlüsselZylinder\" AS SZ WHERE SZ.ID_Zylinder = ?1 ORDER BY SZ.ID"),
            T("SchlüsselZylinder"));
  // The matrix rows and the single keys of one key group (column "GruppenID", "ID_Gruppe")
  // or of one cylinder (own keys: "ZylinderID", "ID_Zylinder"), ?1 the group or cylinder id.
  const struct {
    const char* matrix;    // the matrix rows, updatable, in the table's layout: 0 group
                           // id, 1 cylinder id, 2 key
    const char* frei;      // one row per copy not issued, in issue order: 0 group or
                           // cylinder id, 1 issue state, 2 key id
    const char* ausgabe;   // the free keys in issue order: 0 key id, 1 group id, 2 cylinder
                           // id, 3 issue state
    const char* historie;  // every key, for the key history: 0 key id as the protocol logs it
    const char* keySpalte;
    const char* szSpalte;
  } nachHalter[] = {{"AbfGruppeZyl", "AbfFreeKey", "AbfKeyEinzelGruppe", "AbfHSKeyGruppe", "GruppenID", "ID_Gruppe"},
                    {"AbfZylGruppe", "AbfFreeEKey", "AbfKeyEinzelZylinder", "AbfHSKeyEinzel", "ZylinderID", "ID_Zylinder"}};
  for (const auto& h : nachHalter) {
    const QString k = T(h.keySpalte);
    s.abfrage(T(h.matrix),
              QStringLiteral("SELECT SZ.ID_Gruppe, SZ.ID_Zylinder, SZ.ID FROM \"SchlüsselZylinder\" AS SZ WHERE SZ.%1 = ?1 ORDER BY SZ.ID")
                  .arg(T(h.szSpalte)),
              T("SchlüsselZylinder"));
    const QString frei = QStringLiteral(" FROM KeyEinzel AS K WHERE K.%1 = ?1 AND IFNULL(K.Ausgegeben, 0) = 0 ORDER BY K.ID").arg(k);
    s.abfrage(T(h.frei), QStringLiteral("SELECT K.%1, K.Ausgegeben, K.ID").arg(k) + frei, T("KeyEinzel"));
    s.abfrage(T(h.ausgabe), T("SELECT K.ID, K.GruppenID, K.ZylinderID, K.Ausgegeben") + frei, T("KeyEinzel"));
    s.abfrage(T(h.historie), QStringLiteral("SELECT K.ID, K.%1 FROM KeyEinzel AS K WHERE K.%1 = ?1 ORDER BY K.ID").arg(k));
  }
  // AbfSortZylinder and AbfSortKeyGruppe, no parameters, updatable: 0 row key, 1 running
  // number (rewritten 1 to n), in locking-plan order.
  s.abfrage(T("AbfSortZylinder"), T("SELECT Z.ID, Z.FortlNr FROM Zylinder AS Z") + T(kZylinderOrdnung), T("Zylinder"));
  s.abfrage(T("AbfSortKeyGruppe"), T("SELECT G.ID, G.FortlNr FROM KeyGruppe AS G") + T(kGruppenOrdnung), T("KeyGruppe"));
  // AbfEKey, ?1 cylinder id: at most one row, 0 the number of own keys; none without keys.
  s.abfrage(T("AbfEKey"),
            T("SELECT count(*) AS Anzahl, K.ZylinderID FROM KeyEinzel AS K WHERE K.ZylinderID = ?1 GROUP BY K.ZylinderID"));
  // AbfFreeZylinder, no parameters: the cylinders in stock (no door object): 0 designation,
  // 1 cylinder number, 2 cylinder id, 3 type.
  s.abfrage(T("AbfFreeZylinder"),
            T("SELECT Z.Bezeichnung, Z.ZylinderNr, Z.ID, Z.Typ FROM Zylinder AS Z WHERE Z.TNummer IS NULL") + T(kZylinderOrdnung));
  // AbfGroupZyl, ?1 group id: the cylinders the group opens: 0 door object number, 1 plan
  // id, 2 cylinder id (named Id).
  s.abfrage(T("AbfGroupZyl"),
            T("SELECT Z.TNummer, Z.Ebene, Z.ID AS Id FROM Zylinder AS Z WHERE Z.ID IN "
              "(SELECT SZ.ID_Zylinder FROM \"SchlüsselZylinder\" AS SZ WHERE SZ.ID_Gruppe = ?1)") +
                T(kZylinderOrdnung));
  // AbfAllGroupKey, no parameters, and the searches Abfsortkeynummer (key number),
  // Abfsortkeyfort (running number), Abfsortkeybez (designation), ?1 the beginning of the
  // searched column: the key-group rows (layout at kGruppenZeile).
  s.abfrage(T("AbfAllGroupKey"), T(kGruppenZeile) + T(kGruppenOrdnung));
  s.abfrage(T("Abfsortkeynummer"), T(kGruppenZeile) + beginntMit("G.SNummer") +
                                       T(" ORDER BY (G.SNummer IS NULL), CAST(G.SNummer AS INTEGER), G.SNummer, G.ID"));
  s.abfrage(T("Abfsortkeyfort"), T(kGruppenZeile) + beginntMit("CAST(G.FortlNr AS TEXT)") + T(kGruppenOrdnung));
  s.abfrage(T("Abfsortkeybez"), T(kGruppenZeile) + beginntMit("G.Bezeichnung") +
                                    T(" ORDER BY (G.Bezeichnung IS NULL), G.Bezeichnung, G.ID"));
  // AbfAllEKey, no parameters; AbfAllEKeyBereich, ?1 plan id; Abfzylsuche, ?1 cylinder
  // number; Abfzylsuche2, ?1 designation (their beginnings): cylinder rows (kEigenZeile).
  s.abfrage(T("AbfAllEKey"), T(kEigenZeile) + T(kZylinderOrdnung));
  s.abfrage(T("AbfAllEKeyBereich"), T(kEigenZeile) + T(" WHERE Z.Ebene = ?1") + T(kZylinderOrdnung));
  s.abfrage(T("Abfzylsuche"), T(kEigenZeile) + beginntMit("Z.ZylinderNr") + T(kZylinderOrdnung));
  s.abfrage(T("Abfzylsuche2"), T(kEigenZeile) + beginntMit("Z.Bezeichnung") + T(kZylinderOrdnung));
  // AbfPersNachName, ?1 the beginning of the surname: 0-12 the person's texts, 13 photo,
  // 14 person id; by name.
  s.abfrage(T("AbfPersNachName"),
            T("SELECT P.naMe, P.Vorname, P.\"Straße\", P.HNr, P.plZ, P.oRt, P.Tel_gesch, P.Tel_privat, P.FAX, P.Email, "
              "P.Firma, P.Abteilung, P.Bemerkungen, P.Foto, P.ID FROM Person AS P") +
                beginntMit("P.naMe") + T(" ORDER BY P.naMe, P.Vorname, P.ID"),
            T("Person"));
  // AbfPersKey, ?1 person id: one row per key the person holds, in issue order: 0 person
  // id, 1 group id (0/Null: an own key), 2 group running number, 3 group designation,
  // 4 group key number, 5 cylinder id, 6 cylinder running number, 7 cylinder designation,
  // 8 cylinder plan ("Ebene"), 9 single key id, 10 link key.
  s.abfrage(T("AbfPersKey"),
            T("SELECT PS.ID_Person, K.GruppenID, G.FortlNr, G.Bezeichnung, G.SNummer, K.ZylinderID, Z.FortlNr, "
              "Z.Bezeichnung, B.Kuerzel AS Ebene, PS.\"ID_Schlüssel\", PS.ID FROM \"PersonSchlüssel\" AS PS "
              "LEFT JOIN KeyEinzel AS K ON K.ID = PS.\"ID_Schlüssel\" LEFT JOIN KeyGruppe AS G ON G.ID = K.GruppenID "
              "LEFT JOIN Zylinder AS Z ON Z.ID = K.ZylinderID LEFT JOIN Bereich AS B ON B.ID = Z.Ebene "
              "WHERE PS.ID_Person = ?1 ORDER BY PS.ID"));
  // AbfPersZylinder, ?1 person id: the cylinders the person's keys open (own keys and
  // group keys): 0 cylinder id, 1 door object number, 2 plan id, 3 designation.
  s.abfrage(T("AbfPersZylinder"),
            T("SELECT Z.ID, Z.TNummer, Z.Ebene, Z.Bezeichnung FROM Zylinder AS Z WHERE Z.ID IN ("
              "SELECT K.ZylinderID FROM \"PersonSchlüssel\" AS PS JOIN KeyEinzel AS K ON K.ID = PS.\"ID_Schlüssel\" "
              "WHERE PS.ID_Person = ?1 UNION SELECT SZ.ID_Zylinder FROM \"PersonSchlüssel\" AS PS "
              "JOIN KeyEinzel AS K ON K.ID = PS.\"ID_Schlüssel\" JOIN \"SchlüsselZylinder\" AS SZ ON SZ.ID_Gruppe = K.GruppenID "
              "WHERE PS.ID_Person = ?1)") +
                T(kZylinderOrdnung));
  // AbfZylinderPerson, ?1 cylinder id: the persons holding a key that opens it: column Id
  // the person id, then surname and first name; by name.
  s.abfrage(T("AbfZylinderPerson"),
            T("SELECT P.ID AS Id, P.naMe, P.Vorname FROM Person AS P WHERE P.ID IN ("
              "SELECT PS.ID_Person FROM \"PersonSchlüssel\" AS PS JOIN KeyEinzel AS K ON K.ID = PS.\"ID_Schlüssel\" "
              "WHERE K.ZylinderID = ?1 OR K.GruppenID IN (SELECT SZ.ID_Gruppe FROM \"SchlüsselZylinder\" AS SZ "
              "WHERE SZ.ID_Zylinder = ?1)) ORDER BY P.naMe, P.Vorname, P.ID"));
}

}  // namespace

QString SuchtextBedingung(const QString& ausdruck, bool irgendwo) {
  // "!" escapes the user's own wildcards (and itself).
  return QStringLiteral("%1 LIKE %2replace(replace(replace(?1, '!', '!!'), '%', '!%'), '_', '!_') || '%' ESCAPE '!'")
      .arg(ausdruck, irgendwo ? QStringLiteral("'%' || ") : QString());
}

db::Schema MarinaSchema() {
  // Version 2: the searches use the case-free LIKE. Version 3: the row keys of "Artikel" and
  // "Bootswerft" (older rows numbered in their stored order). Version 4: abfEXPORT's prefixed
  // berth number and the berth key of Abfserienbrief.
  db::Schema s(T("marina"), 4, "4ae629305d9da92b");
  berthTabellen(s);
  schliessTabellen(s);
  berthAbfragen(s);
  schliessAbfragen(s);
  return s;
}

void MarinaSchemaAnmelden() { db::SchemaAnmelden(T("marina.mdb"), MarinaSchema()); }

}  // namespace core

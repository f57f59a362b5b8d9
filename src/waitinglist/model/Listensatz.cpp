/*
 * Builds the three fixed descriptions from which the waiting-list and relocation windows take
 * their texts, tables and settings files. Each accessor returns a reference to a static object
 * made on first use, so callers share one read-only copy. The water-berth set is written out in
 * full, the dry-berth set starts as a copy of it and replaces what differs, and the relocation set
 * is built separately with its own column names. The helpers above them supply the lists and combo
 * entries.
 */
#include "waitinglist/model/Listensatz.h"

namespace waitinglist {

namespace {

QStringList Anreden() {
  return {QStringLiteral("Herr"), QStringLiteral("Frau"), QStringLiteral("Dr."), QStringLiteral("Firma"),
          QStringLiteral("Gebr.")};
}

QStringList LangeBootsarten() {
  return {QStringLiteral("Segelschiff"), QStringLiteral("Motorschiff"), QStringLiteral("Motorgondel"),
          QStringLiteral("Ruderboot"),   QStringLiteral("Arbeitsschiff"), QStringLiteral("Fähri-Boot"),
          QStringLiteral("unbekannt")};
}

QStringList KurzeBootsarten() {
  return {QStringLiteral("SY"), QStringLiteral("MB"), QStringLiteral("SJ"),
          QStringLiteral("MG"), QStringLiteral("HB"), QStringLiteral("SY/MB")};
}

// Leaves `spalten` empty, which marks the table as one with the applicant columns, and gives each
// list the long boat kinds. The labels keep their defaults until the caller changes them.
Liste EineListe(int nr, const char16_t* tabelle, const char16_t* quelle, const char16_t* tab, const char16_t* rahmen,
               const char16_t* kategorie, int briefListe, bool anredenVorgabe, bool leereZeile, const char16_t* druck,
               const char16_t* blatt, const char16_t* excel) {
  Liste l;
  l.nr = nr;
  l.tabelle = QString::fromUtf16(tabelle);
  l.quelle = QString::fromUtf16(quelle);
  l.tab = QString::fromUtf16(tab);
  l.rahmen = QString::fromUtf16(rahmen);
  l.kategorie = QString::fromUtf16(kategorie);
  l.briefListe = briefListe;
  l.anredenVorgabe = anredenVorgabe;
  l.leereZeile = leereZeile;
  l.druckTitel = QString::fromUtf16(druck);
  l.excelBlatt = QString::fromUtf16(blatt);
  l.excelTitel = QString::fromUtf16(excel);
  l.bootsarten = LangeBootsarten();
  return l;
}

// The four lists as both databases hold them; titles and combo entries are the water list's.
std::array<Liste, 4> VierListen() {
  // The number after the category is the letter dialogs' own count, which swaps the first two
  // lists: ListeZumBrief(2) returns list 1 and ListeZumBrief(1) returns list 2. List 4 names its
  // table as its source too.
  std::array<Liste, 4> l{
      EineListe(1, u"WL-Einheimische", u"WLE", u"Einheimische", u"Warteliste Einheimische", u"Einheimischer", 2, true,
                false, u"Warteliste Einheimische, vom ", u"Warteliste-Einheimische", u"Wartelistet Einheimische, "),
      EineListe(2, u"WL-Auswärtige", u"WLA", u"Kantonale (TG)", u"Kantonale (TG)", u"Auswärtige", 1, true, false,
                u"Warteliste Kantonale, vom ", u"Warteliste-Auswärtige", u"Wartelistet Kantonale, "),
      EineListe(3, u"WL-Einkauf", u"WLEI", u"Ausserkantonale (CH)", u"Warteliste Ausserkantonale (CH)", u"Auswärtige", 3,
                true, true, u"Warteliste Ausserk., vom ", u"Warteliste-Einkäufer", u"Wartelistet Ausserk., "),
      EineListe(4, u"WLAK", u"WLAK", u"Ausländer", u"Warteliste Ausländer", u"Auswärtige", 4, false, true,
                u"Wartel. Ausländer, vom ", u"Warteliste-Einkäufer", u"Wartelistet Ausländer, ")};
  // Only these three labels depart from the defaults in Liste; the dry-berth set later writes all
  // of them anew.
  l[1].beschriftungTelP = QStringLiteral("Tel P.");
  l[1].beschriftungEMail = QStringLiteral("e-Mail");
  l[2].beschriftungTelG = QStringLiteral("Tel.G");
  return l;
}

QStringList Bootstypen() {
  return {QStringLiteral("SY"), QStringLiteral("MB"), QStringLiteral("SJ"), QStringLiteral("MG"), QStringLiteral("HB"),
          QStringLiteral("SY/MB")};
}

// A relocation table's columns by ordinal; list 1 keeps the e-mail and the draught in 11 and
// 15 and adds the country as 21, lists 2 and 3 keep the check note and the berth wish there.
QStringList UmplatzierungSpalten(bool liste1) {
  // The position in the list is the ordinal, with the key at 0, so no entry may be inserted or
  // dropped in the middle. The ordinals differ from the applicant's: 8 is TelefonP here but the
  // country there.
  QStringList s{QStringLiteral("ID"),       QStringLiteral("Anrede"),   QStringLiteral("Eingang"),
                QStringLiteral("Vorname"),  QStringLiteral("Name"),     QStringLiteral("Adresse"),
                QStringLiteral("PLZ"),      QStringLiteral("Ort"),      QStringLiteral("TelefonP"),
                QStringLiteral("Mobil"),    QStringLiteral("TelefonG"),
                liste1 ? QStringLiteral("EMail") : QStringLiteral("Geprüft"),
                QStringLiteral("BootsBreite"), QStringLiteral("BootsLänge"), QStringLiteral("Bootstyp"),
                liste1 ? QStringLiteral("Tiefgang") : QStringLiteral("Platzwunsch"),
                QStringLiteral("StandortJetzt"), QStringLiteral("Bemerkung"), QStringLiteral("ZugewiesenPlatzNr"),
                QStringLiteral("ZugewiesenAm"), QStringLiteral("Achtung")};
  // Appended at the end so that ordinals 0 to 20 mean the same position in both variants; list 1
  // has 22 names, the others 21.
  if (liste1) s << QStringLiteral("Land");
  return s;
}

std::array<Liste, 4> DreiUmplatzierungslisten() {
  // Only three elements are filled. The fourth keeps number 0 and letter number 0, and
  // ListeZumBrief passes over it for that reason.
  std::array<Liste, 4> l;
  // The values follow the member order of Liste, so a member added there in between would shift
  // them. The filled `spalten` at the end is also what makes ExportfelderPruefen treat these lists
  // as relocations.
  l[0] = {1, QStringLiteral("UMP-Einheimische"), QStringLiteral("UMPE"), QStringLiteral("Einheimische"),
          QStringLiteral("Umplatzierung (best. Mieter)"), QString(), 2, true, false,
          QStringLiteral("Umplatzierungsliste, vom "), QStringLiteral("Umplatzierung-Einheimische"),
          QStringLiteral("Auszug Umplatzierung, "), UmplatzierungSpalten(true)};
  l[1] = {2, QStringLiteral("UMP-Auswärtige"), QStringLiteral("UMPA"), QStringLiteral("Kantonale (TG)"),
          QStringLiteral("Umplatzierung Kantonale (TG)"), QStringLiteral("Auswärtiger"), 1, true, false,
          QStringLiteral("Umplatzierung Auswärtige, vom "), QStringLiteral("Umplatzierung-Auswärtige"),
          QStringLiteral("Auszug Umplatzierungsliste Auswärtige, "), UmplatzierungSpalten(false)};
  l[2] = {3, QStringLiteral("UMP-Einkauf"), QStringLiteral("UMPEI"), QStringLiteral("Ausserkantonale (CH)"),
          QStringLiteral("Umplatzierung Ausserkantonale (CH)"), QStringLiteral("Einkäufer"), 3, true, false,
          QStringLiteral("Umplatzierung Einkäufer, vom "), QStringLiteral("Umplatzierungsliste-Einkäufer"),
          QStringLiteral("Auszug Umplatzierungsliste Einkäufer, "), UmplatzierungSpalten(false)};
  // list 1 offers the long boat kinds, lists 2 and 3 the registration's codes
  l[0].bootsarten = LangeBootsarten();
  l[1].bootsarten = l[2].bootsarten = Bootstypen();
  return l;
}

}  // namespace

const Listensatz& Umplatzierungen() {
  // no fee: no date file and no journal keys
  static const Listensatz s{QStringLiteral("Warteliste3"),
                            QStringLiteral("warteliste.mdb"),
                            QStringLiteral("Umplatzierung - Verwaltung"),
                            QStringLiteral("Zeige Mieter aus Umplazierung für PlatzNr. "),
                            QString(),
                            QStringLiteral("wmelvou.ini"),
                            QStringLiteral("Warteliste4"),
                            QStringLiteral("Anmeldung für Umplatzierung"),
                            core::einstieg::Vorlagen3,
                            core::einstieg::Vorlagen3a,
                            QString(),
                            DreiUmplatzierungslisten(),
                            Anreden(),
                            Bootstypen()};
  return s;
}

// Also the base of the dry-berth set: a change here reaches that window as well, unless the field
// is replaced there.
const Listensatz& Wasserliegeplaetze() {
  static const Listensatz s{QStringLiteral("warteliste"),
                            QStringLiteral("warteliste.mdb"),
                            QStringLiteral("Warteliste - Verwaltung"),
                            QStringLiteral("Zeige neuen Mieter aus Warteliste für PlatzNr. "),
                            QStringLiteral("vrsgexpdatW.ini"),
                            QStringLiteral("wmelvo.ini"),
                            QStringLiteral("Warteliste2"),
                            QStringLiteral("Neuanmeldung für Warteliste"),
                            core::einstieg::Vorlagen2,
                            core::einstieg::Vorlagen2a,
                            QStringLiteral("WL"),
                            VierListen(),
                            Anreden(),
                            LangeBootsarten()};
  return s;
}

const Listensatz& Trockenliegeplaetze() {
  static const Listensatz s = [] {
    // A full copy, so the changes below leave the water-berth set as it is. What is not replaced
    // stays shared in content: table names, views, tabs, categories, letter numbers, salutations,
    // the registration's boat kinds and the name of the column-width file.
    Listensatz t = Wasserliegeplaetze();
    t.fenster = QStringLiteral("wartelisteT");
    t.datenbank = QStringLiteral("wartelisteT.mdb");
    t.titel = QStringLiteral("Warteliste Trockenliegeplätze - Verwaltung");
    t.zuweisungsTitel = QStringLiteral("Zeige neuen Mieter aus Trockenplatz Warteliste für PlatzNr. ");
    t.exportdatumDatei = QStringLiteral("vrsgexpdatWT.ini");
    t.anmeldeDialog = QStringLiteral("Warteliste2T");
    t.anmeldeTitel = QStringLiteral("Neuanmeldung für WartelisteT");
    t.brief = core::einstieg::Vorlagen2T;
    t.serienbrief = core::einstieg::Vorlagen2aT;
    // Table names are the same in both databases, so the prefix has to tell the journal keys
    // apart: row 5 of WLAK exists in each file, but one key begins with WL and the other with WLT.
    t.quellPraefix = QStringLiteral("WLT");
    // Indexed by list number less 1. The entries for list 2 equal the water-berth titles, so that
    // list prints the same headings in both windows.
    const char16_t* const druck[4] = {u"WL-Trockenl Einh., vom ", u"Warteliste Kantonale, vom ",
                                      u"WL-TR Ausserk., vom ", u"WL-TR Ausländer, vom "};
    const char16_t* const excel[4] = {u"WL-TR Einheimische, ", u"Wartelistet Kantonale, ", u"WL-TR Ausserk., ",
                                      u"WL-TR Ausländer, "};
    for (size_t i = 0; i < 4; ++i) {
      Liste& l = t.listen.at(i);
      l.druckTitel = QString::fromUtf16(druck[i]);
      l.excelTitel = QString::fromUtf16(excel[i]);
      // Lists 1 to 3 offer the short codes instead of the long names copied from the water-berth
      // set; the box of list 4 gets no entries.
      l.bootsarten = i < 3 ? KurzeBootsarten() : QStringList();
      // Set for all four lists, because the copy brought along the differing spellings of lists 2
      // and 3, such as "Tel P." and "e-Mail".
      l.beschriftungTelG = QStringLiteral("Tel.G.");
      l.beschriftungTelP = QStringLiteral("Tel.P.");
      l.beschriftungEMail = QStringLiteral("E-Mail");
    }
    return t;
  }();
  return s;
}

}  // namespace waitinglist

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

std::array<Liste, 4> VierListen() {
  std::array<Liste, 4> l;
  l[0] = {1, QStringLiteral("WL-Einheimische"), QStringLiteral("WLE"), QStringLiteral("Einheimische"),
          QStringLiteral("Warteliste Einheimische"), QStringLiteral("Einheimischer"), 2, true, false,
          QStringLiteral("Warteliste Einheimische, vom "), QStringLiteral("Warteliste-Einheimische"),
          QStringLiteral("Wartelistet Einheimische, ")};
  l[1] = {2, QStringLiteral("WL-Auswärtige"), QStringLiteral("WLA"), QStringLiteral("Kantonale (TG)"),
          QStringLiteral("Kantonale (TG)"), QStringLiteral("Auswärtige"), 1, true, false,
          QStringLiteral("Warteliste Kantonale, vom "), QStringLiteral("Warteliste-Auswärtige"),
          QStringLiteral("Wartelistet Kantonale, ")};
  l[2] = {3, QStringLiteral("WL-Einkauf"), QStringLiteral("WLEI"), QStringLiteral("Ausserkantonale (CH)"),
          QStringLiteral("Warteliste Ausserkantonale (CH)"), QStringLiteral("Auswärtige"), 3, true, true,
          QStringLiteral("Warteliste Ausserk., vom "), QStringLiteral("Warteliste-Einkäufer"),
          QStringLiteral("Wartelistet Ausserk., ")};
  l[3] = {4, QStringLiteral("WLAK"), QStringLiteral("WLAK"), QStringLiteral("Ausländer"),
          QStringLiteral("Warteliste Ausländer"), QStringLiteral("Auswärtige"), 4, false, true,
          QStringLiteral("Wartel. Ausländer, vom "), QStringLiteral("Warteliste-Einkäufer"),
          QStringLiteral("Wartelistet Ausländer, ")};
  return l;
}

QStringList Bootstypen() {
  return {QStringLiteral("SY"), QStringLiteral("MB"), QStringLiteral("SJ"), QStringLiteral("MG"), QStringLiteral("HB"),
          QStringLiteral("SY/MB")};
}

// A relocation table's columns by ordinal; list 1 keeps the e-mail and the draught in 11 and
// 15 and adds the country as 21, lists 2 and 3 keep the check note and the berth wish there.
QStringList UmplatzierungSpalten(bool liste1) {
  QStringList s{QStringLiteral("ID"),       QStringLiteral("Anrede"),   QStringLiteral("Eingang"),
                QStringLiteral("Vorname"),  QStringLiteral("Name"),     QStringLiteral("Adresse"),
                QStringLiteral("PLZ"),      QStringLiteral("Ort"),      QStringLiteral("TelefonP"),
                QStringLiteral("Mobil"),    QStringLiteral("TelefonG"),
                liste1 ? QStringLiteral("EMail") : QStringLiteral("Geprüft"),
                QStringLiteral("BootsBreite"), QStringLiteral("BootsLänge"), QStringLiteral("Bootstyp"),
                liste1 ? QStringLiteral("Tiefgang") : QStringLiteral("Platzwunsch"),
                QStringLiteral("StandortJetzt"), QStringLiteral("Bemerkung"), QStringLiteral("ZugewiesenPlatzNr"),
                QStringLiteral("ZugewiesenAm"), QStringLiteral("Achtung")};
  if (liste1) s << QStringLiteral("Land");
  return s;
}

std::array<Liste, 4> DreiUmplatzierungslisten() {
  std::array<Liste, 4> l;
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
  return l;
}

}  // namespace

const Listensatz& Umplatzierungen() {
  static const Listensatz s{QStringLiteral("warteliste.mdb"),
                            QStringLiteral("Umplatzierung - Verwaltung"),
                            QStringLiteral("Zeige Mieter aus Umplazierung für PlatzNr. "),
                            QString(),
                            QStringLiteral("wmelvou.ini"),
                            QStringLiteral("Warteliste4"),
                            QStringLiteral("Anmeldung für Umplatzierung"),
                            QStringLiteral("Vorlagen3"),
                            QStringLiteral("Vorlagen3a"),
                            DreiUmplatzierungslisten(),
                            Anreden(),
                            LangeBootsarten(),
                            Bootstypen()};
  return s;
}

const Listensatz& Wasserliegeplaetze() {
  static const Listensatz s{QStringLiteral("warteliste.mdb"),
                            QStringLiteral("Warteliste - Verwaltung"),
                            QStringLiteral("Zeige neuen Mieter aus Warteliste für PlatzNr. "),
                            QStringLiteral("vrsgexpdatW.ini"),
                            QStringLiteral("wmelvo.ini"),
                            QStringLiteral("Warteliste2"),
                            QStringLiteral("Neuanmeldung für Warteliste"),
                            QStringLiteral("Vorlagen2"),
                            QStringLiteral("Vorlagen2a"),
                            VierListen(),
                            Anreden(),
                            LangeBootsarten(),
                            LangeBootsarten()};
  return s;
}

const Listensatz& Trockenliegeplaetze() {
  static const Listensatz s = [] {
    Listensatz t = Wasserliegeplaetze();
    t.datenbank = QStringLiteral("wartelisteT.mdb");
    t.zuweisungsTitel = QStringLiteral("Zeige neuen Mieter aus Trockenplatz Warteliste für PlatzNr. ");
    t.anmeldeDialog = QStringLiteral("Warteliste2T");
    t.anmeldeTitel = QStringLiteral("Neuanmeldung für WartelisteT");
    return t;
  }();
  return s;
}

}  // namespace waitinglist

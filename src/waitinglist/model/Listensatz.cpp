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

}  // namespace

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

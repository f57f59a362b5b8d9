/*
 * Builds the table of pop-up menus once, answers lookups in it by name, and works out the check
 * marks of the "Layer" submenus. Small helper functions describe entries, separators and submenus,
 * and the builder strings them together into menus in display order. Lookups hand out pointers
 * into that one table, which is not changed after it is built. The check marks are kept outside
 * it, in a Haken object passed in by the caller and addressed by "<container>.<entry>". The names
 * generated for the "Layer" entries and the names used for their marks come from two separate
 * places that must agree.
 */
#include "menus/model/Menues.h"

using namespace Qt::StringLiterals;

namespace menus {

namespace {

using L = std::vector<Eintrag>;

Eintrag E(const char* name, const char* caption) { return Eintrag{QString::fromUtf8(name), QString::fromUtf8(caption), false, {}}; }
// Like E but with ohneAktion set: the entry is shown and can be chosen, yet has no effect.
// Switching an entry from O to E therefore also calls for an action under its key.
Eintrag O(const char* name, const char* caption) { return Eintrag{QString::fromUtf8(name), QString::fromUtf8(caption), true, {}}; }
// Takes the children by value and moves them in, so nested submenus are built from the inside out
// without an extra copy at this step.
Eintrag S(const char* name, const char* caption, L kinder) {
  return Eintrag{QString::fromUtf8(name), QString::fromUtf8(caption), false, std::move(kinder)};
}
// The caption "-" is what istTrenner() tests; the empty name keeps a separator from having a key
// of its own.
Eintrag T() { return Eintrag{QString(), QStringLiteral("-"), false, {}}; }

// The "Layer" and "zeichnen" submenus of menu n, with the entry names of the drawing entries
// that differ from menu to menu.
L LayerUndZeichnen(int n, const char* zyl, const char* weg) {
  const QString k = QString::number(n);
  // In menus 8 and 9 the "Text" layer entry is shown without an action, while in the other
  // numbered menus it has one. "Raum" is without an action in all of them.
  const bool textOhne = n == 8 || n == 9;
  // Exists beside E because the names here are QStrings put together at run time and the
  // ohneAktion flag varies.
  auto e = [&](const QString& name, const char* caption, bool ohne) {
    return Eintrag{name, QString::fromUtf8(caption), ohne, {}};
  };
  // For n = 5 this yields "mnuLayerZyl5", "mnuLayerRaum5", "mnuLayerHilfslinie5" and
  // "mnuLayerText5". Namen() builds the same four names for the check marks, so a change to one
  // pattern must be made in both places.
  Eintrag layer{u"mnuLayer"_s + k, QStringLiteral("Layer"), false,
                {e(u"mnuLayerZyl"_s + k, "Zylinder", false), e(u"mnuLayerRaum"_s + k, "Raum", true),
                 e(u"mnuLayerHilfslinie"_s + k, "Wege", false), e(u"mnuLayerText"_s + k, "Text", textOhne)}};
  // The cylinder and path names come from the caller since they follow no common pattern; the
  // other two are derived from the number.
  Eintrag zeichnen{u"mnuZeichnen"_s + k, QStringLiteral("zeichnen"), false,
                   {e(QString::fromUtf8(zyl), "Zylinder", false), e(u"mnuRaumZeichnen"_s + k, "Raum", true),
                    e(QString::fromUtf8(weg), "Weg", false), e(u"mnuTextZeichnen"_s + k, "Text", false)}};
  return {layer, zeichnen};
}

// Appends rest behind vorn and returns the joined list. Both are own copies, so moving the entries
// out of rest affects no caller.
L Mit(L vorn, L rest) {
  for (auto& e : rest) vorn.push_back(std::move(e));
  return vorn;
}

Menue M(const char* container, const char* name, const char* caption, L eintraege) {
  return Menue{QString::fromUtf8(container), QString::fromUtf8(name), QString::fromUtf8(caption), std::move(eintraege)};
}

// The order of the push_back calls is the order AlleMenues() delivers, and the order inside each
// list is the order on screen. Names with umlauts, such as "mnuTextLöschen8", are read as UTF-8
// here and in the action keys, so the source files must stay in that encoding.
std::vector<Menue> Aufbauen() {
  const char* m1 = "mousemenu";
  const char* m2 = "mousemenu2";
  std::vector<Menue> v;
  // Drawing a path is offered twice, in the "zeichnen" submenu and as a direct entry; both names
  // are bound to the same action.
  v.push_back(M(m1, "menu1", "menu1",
                Mit(LayerUndZeichnen(1, "mnuZylZeichnen1", "mnuHilfslinenZeichnen1"),
                    {T(), E("mnuWegZeichnen", "Weg zeichnen"), E("weguzpf", "Weg Zupfen"), T(),
                     E("mnuAbfWegZyl1", "Weg --> Zylinder selektieren")})));
  v.push_back(M(m1, "menu3", "menu3",
                Mit(LayerUndZeichnen(3, "mnuZylinderZeichnen3", "mnuHilfslinieZeichnen3"),
                    {T(), E("mnuMove3", "verschieben"), E("mnuDelete3", "löschen"), T(),
                     E("mnuZylZeichnen3", "Zylinder zeichnen"), T(),
                     E("mnuGruppenSchlüssel", "im Schliessplan bearbeiten"), T(),
                     S("mnuAbfrage3", "Abfrage",
                       {E("mnuAbfZylPers3", "Zylinder --> Person"), E("mnuAbfZylKey3", "Zylinder --> Schlüssel"), T(),
                        E("hist", "History (Einzel/Gruppenabfrage)")}),
                     T(), E("mnuNewKeyGroup3", "neue Schlüsselgruppe"), T(),
                     E("mnuSymbolBearbeiten3", "Symbol bearbeiten"), T(), E("mnuProperty3", "Eigenschaften")})));
  // Built without LayerUndZeichnen, so LayerMenueNummer() returns 0 for this menu and the check
  // mark functions leave it alone.
  v.push_back(M(m1, "menu4", "menu4",
                {S("mnuBearbeiten4", "Bearbeiten",
                   {E("zupfen", "Ecke Zupfen"), E("mnuMove4", "verschieben"), E("mnuDelete4", "löschen")}),
                 T(), E("mnuRaumZeichnen4n", "Neuen Liegeplatz zeichnen"), T(),
                 E("platzfreigabe", "PlatzFreigabe"), E("platzmiete", "Platz Vermieten"), T(),
                 E("freiauf", "Freigabe Aufheben"), T(), E("mnuProperty4", "Stammdaten"), E("raumeigen", "Datenblatt"), T(),
                 E("paechterausbuchen", "Mieter Ausbuchen/Freistellung"),
                 S("mnuMieterZuweisen4", "Mieter Zuweisen",
                   {E("warteliste", "aus Warteliste"), E("umplazi", "aus Umplazierungstabelle"),
                    E("platztausch", "aus Platztausch")}),
                 T(), E("idzeig", "ID-Anzeigen")}));
  v.push_back(M(m1, "menu5", "menu5",
                Mit(LayerUndZeichnen(5, "mnuZylinderZeichnen5", "mnuHilfslinienZeichnen5"),
                    {T(), E("mnuNewKeyGroup5", "neue Schlüsselgruppe"), T(),
                     S("mnuAbfrage5", "Abfrage",
                       {E("mnuAbfZylPers5", "Zylinder --> Personen"), E("mnuAbfZylKey5", "Zylinder --> Schlüssel"), T(),
                        E("his", "History (Einzel/Gruppenabfrage)"), T(),
                        E("keykombie", "Zylinder --> Schlüsselkombinationsabfrage")})})));
  v.push_back(M(m1, "menu6", "menu6",
                Mit(LayerUndZeichnen(6, "mnuZylinderZeichnen6", "mnuHilfslinienZeichnen6"),
                    {T(), E("moveobj", "Verschieben"), T(),
                     S("mnuPlatzbelegung6", "Platzbelegung",
                       {E("liegplafrei", "Liegeplätze Freigeben"), E("liegabeleg", "Liegeplätze Belegen")})})));
  v.push_back(M(m1, "menu7", "menu7",
                Mit(LayerUndZeichnen(7, "mnuZylinderZeichnen7", "mnuHilfsZeichnen7"),
                    {T(), E("wegzylselect", "Weg --> Zylinder selektieren"), T(), E("wegzu", "zupfen"),
                     E("mnuErase", "löschen"), E("mnuEraseAll", "alle löschen"), T(),
                     E("mnuHilfslinienSichtbar", "Wege ausblenden")})));
  // "mnuTextMove9" belongs to this menu despite its 9. The move entry of menu9 is called "versch"
  // instead, and both send the same command.
  v.push_back(M(m1, "menu8", "menu8",
                Mit(LayerUndZeichnen(8, "mnuZylinderZeichnen8", "mnuWegeZeichnen8"),
                    {T(), E("mnuTextBearbeiten8", "bearbeiten"), E("mnuTextLöschen8", "löschen"),
                     E("mnuTextMove9", "verschieben"), E("textcopy", "kopieren")})));
  // "mnuTextBearbeiten9" is shown without an action, in contrast to "mnuTextBearbeiten8" in the
  // menu before.
  v.push_back(M(m1, "menu9", "menu9",
                Mit(LayerUndZeichnen(9, "mnuZylinderZeichnen9", "mnuHilfslinienZeichnen9"),
                    {T(), O("mnuTextBearbeiten9", "bearbeiten"), E("mnuTextLöschen9", "löschen"),
                     E("versch", "verschieben")})));
  v.push_back(M(m1, "SPzylinder", "SPzylinder",
                {E("mnuSPzylinderErase", "löschen"), E("mnuSPzylinderErase2", "löschen (Position beibehalten)"), T(),
                 E("mnuSPzylinderEdit", "bearbeiten")}));
  v.push_back(M(m1, "SPkey", "SPkey",
                {E("mnuSPkeyErase", "löschen"), E("mnuSPkeyErase2", "löschen (Position beibehalten)"), T(),
                 E("mnuSPkeyEdit", "bearbeiten")}));
  v.push_back(M(m1, "mnuImport", "Import", {E("mnuImportLöschen", "löschen")}));
  v.push_back(M(m1, "mnuAllKeyG", "AllKeyG",
                {E("mnuAllKeyPropertyGruppe", "Eigenschaften"), E("nachbest", "Nachbestellung"), T(),
                 E("mnuAllKeyGPersonen", "--> Personen")}));
  v.push_back(M(m1, "mnuZylPers", "ZylPers", {E("mnuPersonenDetailsAnzeigen1", "Details anzeigen")}));
  v.push_back(M(m1, "mnuRaumProperty", "Raum",
                {E("ausentf", "Auswahl Markieren"), T(), E("platzverm", "Platz Vermieten"), T(),
                 E("mnuRaumPropertyX", "Stammdaten"), E("Raumdetails", "Datenblatt")}));
  v.push_back(M(m1, "mnuZylinderProperty", "Zylinder", {E("mnuZylPropertyX", "Eigenschaften")}));
  v.push_back(M(m1, "mnuAbfZylKey", "ZylKey", {E("mnuZylKeyHistory", "--> Personen")}));
  v.push_back(M(m1, "mnuZgwKey", "zgwKey",
                {E("mnuZgwKeyDelete", "löschen"), E("mnuZgwKeyAdd", "hinzufügen"), T(),
                 E("mnuZgwKeyDialog", "Schlüssel Dialog")}));
  v.push_back(M(m1, "mnuPersList", "PersList",
                {E("mnuPersonDelete", "löschen"), E("mnuPShowZylinder", "Zylinder zeigen")}));
  v.push_back(M(m1, "pcmenu", "PCmenu",
                {E("movepc", "Verschieben"), O("erase1", "Löschen"), T(), O("pcdraw", "Neuen PC einzeichnen"), T(),
                 O("pcfrage", "Abfrage"), E("symbeig", "Symbol Bearbeiten"), O("change", "Eingenschaft")}));
  v.push_back(M(m1, "pcmenu2", "PCmenu2",
                {O("frage3", "Abfrage"), E("markau", "Markierung Aufheben"), T(),
                 E("mlo", "Markierte Objekte Löschen")}));
  v.push_back(M(m1, "video1", "Videomenu",
                {E("kamzeich", "Kamera einzeichnen"), T(), E("vmove", "Verschieben"), E("verase", "Löschen"), T(),
                 O("vshow", "Anzeigen")}));
  // The menu name itself starts like the container, so the full name to pop it by is
  // "mousemenu.mousemenu10". The doubled backslash in the caption shows as a single one.
  v.push_back(M(m1, "mousemenu10", "menu10",
                {E("textzal", "Text -> Zylinder"), T(), E("trenn4", "2. Text mit -> Trennung"),
                 E("text555", "2. Text mit Leerzeichen"), E("tttext", "2. Text mit \\ Trennung"),
                 E("tttzzz", "2. Text mit - Trennung"), T(), E("abbbruch", "Abbruch")}));
  v.push_back(M(m1, "menu11", "menu11", {O("textraum", "Text -> Raumbezeichnung"), E("abb", "Abbruch")}));
  v.push_back(M(m1, "menu13", "menu13",
                {E("neueb", "Neue anlegen"), T(), E("ebenumb", "umbenennen"), E("ebenlosch", "löschen")}));

  // From here on the menus belong to the second container, so their entries are keyed with
  // "mousemenu2." in front.
  v.push_back(M(m2, "mnu1", "mnu1",
                {E("hafbez", "Bezeichnung Ändern"), E("newentry", "Neuer Eintrag"), T(), E("haflosch", "Eintrag Löschen")}));
  v.push_back(M(m2, "mnu2", "mnu2", {E("busehen", "Buchung Einsehen"), T(), E("bustorno", "Buchung Stornieren")}));
  v.push_back(M(m2, "mnu3", "mnu3",
                {E("eändr", "Eintrag Ändern"), E("neintrag2", "Neuer Eintrag"), T(), E("elosch2", "Eintrag Löschen")}));
  v.push_back(M(m2, "mnu4", "mnu4",
                {E("eiändr3", "Eintrag Ändern"), E("nkunde", "Neuer Kunde"), T(), E("löku", "Kunde Löschen")}));
  v.push_back(M(m2, "mnu5", "mnu5", {E("platzvermietung", "Platz Vermieten")}));
  v.push_back(M(m2, "mnu6", "mnu6",
                {E("layfarb", "Farbe Ändern"), E("layfuellfarbe", "Füllfarbe Ändern"), E("layfuell", "Füllung Deaktivieren"),
                 T(),
                 S("abzg", "Anzeigereihenfolge",
                   {E("inhint", "in den Hintergrund"), E("indhvor", "in den Vordergrund"), T(),
                    E("einshin", "Eins nach Hinten"), E("einsvo", "Eins nach Vorne")}),
                 T(), E("umbenenn", "Umbenennen"), E("neulayer", "Neuen Layer Anlegen"), E("Laylosch", "Layer Löschen")}));
  v.push_back(M(m2, "mnu7", "mnu7",
                {E("proschie", "Provisorischen Liegeplatz Verschieben"), E("Quiseh", "Quittung Einsehen")}));
  v.push_back(M(m2, "mnu8", "mnu8", {E("movexxx", "Verschieben"), E("markaud", "Markierung Aufheben")}));
  v.push_back(M(m2, "menu14", "menu14",
                {E("stam", "Stammdaten"), T(), E("datbla", "Datenblatt"), T(), E("paus", "Mieter Ausbuchen"),
                 S("pzuw", "Mieter Zuweisen",
                   {E("auswa", "aus Warteliste"), E("uplaz", "aus Umplatzierungstabelle"),
                    E("platau", "aus Platztauschliste")})}));
  // Name and caption differ: the lookup uses the name, so "mousemenu2.mnu15" finds this menu and
  // "mousemenu2.menu15" does not. The same holds for mnu16.
  v.push_back(M(m2, "mnu15", "menu15",
                {E("DLOE", "markierten Datensatz Löschen"), T(), E("MBE", "markierten Datensatz Bearbeiten"),
                 E("Storno", "Storno")}));
  v.push_back(M(m2, "mnu16", "menu16", {E("datensatzbe2", "markierten Datensatz Bearbeiten")}));
  return v;
}

// Depth-first search in display order: an entry is tested before its children, and the first match
// wins, so a name used twice within one menu would hide the later entry. Headings of submenus can
// be found too. The result points into the list passed in and is valid no longer than that list.
const Eintrag* Suchen(const std::vector<Eintrag>& l, QStringView name) {
  for (const Eintrag& e : l) {
    // Without the separator test, a search for an empty name would return the first separator
    // line.
    if (!e.istTrenner() && e.name == name) return &e;
    if (const Eintrag* k = Suchen(e.kinder, name)) return k;
  }
  return nullptr;
}

}  // namespace

// The table is built on the first call and kept until the program ends. Since it is const and
// never rebuilt, pointers into it from MenueFinden() and EintragFinden() can be held on to.
const std::vector<Menue>& AlleMenues() {
  static const std::vector<Menue> menues = Aufbauen();
  return menues;
}

// Compares the full name, so a bare "menu4" finds nothing; the container must be in front.
const Menue* MenueFinden(QStringView vollerName) {
  for (const Menue& m : AlleMenues())
    if (m.vollerName() == vollerName) return &m;
  return nullptr;
}

// The search stays within the given menu and takes the bare entry name, without the container. A
// menu that is not part of the table must outlive the returned pointer.
const Eintrag* EintragFinden(const Menue& m, QStringView name) { return Suchen(m.eintraege, name); }

int LayerMenueNummer(const Menue& m) {
  if (m.container != QStringLiteral("mousemenu")) return 0;
  // Compares whole names, so "menu11" and "menu13" are not mistaken for menu1. The list has to
  // match the menus built with LayerUndZeichnen: one missing here would never get its check marks
  // updated.
  for (int n : {1, 3, 5, 6, 7, 8, 9})
    if (m.name == QStringLiteral("menu") + QString::number(n)) return n;
  return 0;
}

namespace {
struct LayerNamen {
  QString zyl, raum, wege, text;
};
// Expects a number from LayerMenueNummer() other than 0. For menu3 the first name is
// "mousemenu.mnuLayerZyl3"; including the container makes it usable directly as a key in Haken.
LayerNamen Namen(const Menue& m, int n) {
  const QString k = QString::number(n);
  const QString c = m.container + u'.';
  return {c + u"mnuLayerZyl"_s + k, c + u"mnuLayerRaum"_s + k, c + u"mnuLayerHilfslinie"_s + k,
          c + u"mnuLayerText"_s + k};
}
}  // namespace

void Oeffnungsschritt(const Menue& m, int layerTyp, Haken& haken) {
  const int n = LayerMenueNummer(m);
  if (n == 0) return;
  const LayerNamen l = Namen(m, n);
  // The kinds that have an entry in the submenu; for example, kind 4 is not among them.
  const bool bekannt = layerTyp == 1 || layerTyp == 2 || layerTyp == 3 || layerTyp == 6;
  haken.setzen(l.zyl, layerTyp == 1);
  haken.setzen(l.wege, layerTyp == 3);
  haken.setzen(l.text, layerTyp == 6);
  // Example: menu1 opened with kind 4 clears three marks and keeps "Raum" as it was, whereas menu5
  // with kind 4 clears all four. In menu3 with kind 1, "Zylinder" is set and a "Raum" mark from an
  // earlier opening stays, so two marks can show at once.
  const bool raumBleibt = (n == 1 && !bekannt) || (n == 3 && layerTyp == 1);
  if (!raumBleibt) haken.setzen(l.raum, layerTyp == 2);
}

// Expects the bare entry name, such as "mnuLayerText5". Unlike the opening step it writes "Raum"
// in every case, so a mark left standing there is removed by the next choice.
void LayerHakenSetzen(const Menue& m, QStringView eintrag, Haken& haken) {
  const int n = LayerMenueNummer(m);
  if (n == 0) return;
  const LayerNamen l = Namen(m, n);
  const QString gewaehlt = m.container + u'.' + eintrag.toString();
  // At most one of the four can match. A name that is not one of this menu's own, such as
  // "mnuLayerText6" passed with menu5, or one already carrying the container, matches none and
  // clears all four marks.
  for (const QString& e : {l.zyl, l.raum, l.wege, l.text}) haken.setzen(e, e == gewaehlt);
}

}  // namespace menus

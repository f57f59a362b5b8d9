/*
 * Fills named bookmarks of a .docx or RTF template with values and writes the result to a target
 * file. Laden unpacks the package into raw entries and parses body, headers and footers into
 * trees; Fuellen changes only the trees, and Speichern puts the serialised trees in place of the
 * raw entries of the same name. Loading therefore comes first and saving last. Serienbrief fills a
 * fresh copy of the body for each record and joins the copies into one document. VorlageFuellen
 * picks the RTF or the Word path by the file's first bytes, and BriefErstellen adds the target
 * path and the user's notice.
 */
#include "platform/office/WordVorlage.h"

#include "platform/office/Dokumente.h"
#include "platform/office/XmlBaum.h"
#include "platform/office/Zip.h"
#include "platform/rtf/Textmarken.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

namespace office {

namespace {

// Laden compares the root's xmlns declarations with this to learn the prefix that the searches put
// before element names.
const QString kWordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
// Speichern replaces this content type with kDokumentTyp, so that a filled template is declared as
// an ordinary document.
const QString kVorlageTyp = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
const QString kDokumentTyp = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");

// Elements that hold runs directly.
bool IstRunBehaelter(const QString& lokal) {
  // Local names without prefix. FuellenIn puts its run directly into the bookmark's parent only if
  // the parent is listed here; under a body or a table cell a run would not be valid.
  static const QStringList kNamen = {QStringLiteral("p"),      QStringLiteral("hyperlink"), QStringLiteral("smartTag"),
                                     QStringLiteral("ins"),    QStringLiteral("customXml"), QStringLiteral("fldSimple"),
                                     QStringLiteral("sdtContent")};
  return kNamen.contains(lokal);
}

// Properties of paragraphs, tables, rows, cells and sections stay when a range is emptied.
bool IstEigenschaft(const QString& lokal) {
  static const QStringList kNamen = {QStringLiteral("pPr"),  QStringLiteral("tblPr"), QStringLiteral("tblGrid"),
                                     QStringLiteral("trPr"), QStringLiteral("tcPr"),  QStringLiteral("sectPr")};
  return kNamen.contains(lokal);
}

// Cuts at the first colon: "w:pPr" gives "pPr"; a name without a prefix comes back unchanged.
QString Lokal(const QString& name) {
  const int i = name.indexOf(u':');
  return i < 0 ? name : name.mid(i + 1);
}

}  // namespace

// A package entry as read. Entries that are not parsed are held too, so that images, styles and
// the rest go back unchanged and in the same order.
struct WordVorlage::Eintrag {
  QString name;
  QByteArray daten;
};

// A parsed entry. After loading, its tree is what counts; the raw bytes in the Eintrag of the same
// name stay as read until Speichern writes the tree instead.
struct WordVorlage::Teil {
  QString name;  // entry in the package
  XmlDokument xml;
};

// These stand below the two structs because destroying or moving the containers needs complete
// types, which the class itself only declares.
WordVorlage::WordVorlage() = default;
WordVorlage::~WordVorlage() = default;
WordVorlage::WordVorlage(WordVorlage&&) noexcept = default;
WordVorlage& WordVorlage::operator=(WordVorlage&&) noexcept = default;

// A date with a time loses its time of day. Types without a case of their own, such as integers
// and strings, use Qt's conversion; an invalid variant gives an empty text, which empties the
// bookmark.
QString WordVorlage::WertAlsText(const QVariant& wert) {
  if (wert.typeId() == QMetaType::QDate) return vb::FormatDatum(wert.toDate());
  if (wert.typeId() == QMetaType::QDateTime) return vb::FormatDatum(wert.toDateTime().date());
  // A number reads as the program writes numbers: decimal comma, general number form.
  if (wert.typeId() == QMetaType::Double || wert.typeId() == QMetaType::Float) return vb::CStr(wert.toDouble());
  return wert.toString();
}

QStringList WordVorlage::FelderMitSteuerzeichen() const { return steuerzeichenFelder_; }

// On every failure both lists end up empty, so no half-read template remains. fehler may be null.
bool WordVorlage::Laden(const QString& pfad, QString* fehler) {
  eintraege_.clear();
  teile_.clear();
  QByteArray daten;
  if (!QFileInfo(pfad).isFile() || !vb::DateiLesen(pfad, &daten)) {
    if (fehler) *fehler = QStringLiteral("Die Vorlage %1 wurde nicht gefunden.").arg(pfad);
    return false;
  }
  // The signature of the OLE compound file. The check goes by content, so a binary document that
  // merely carries the ending .docx is caught as well.
  if (daten.startsWith("\xD0\xCF\x11\xE0")) {
    // An old binary document is converted once into a .docx beside it, which is used from then
    // on; the original stays as it is.
    const QFileInfo info(pfad);
    const QString kopie = vb::Pfad(info.absolutePath(), info.completeBaseName() + QStringLiteral(".docx"));
    // "Brief.doc" leads to "Brief.docx". A binary file already named "Brief.docx" would be its own
    // copy: the recursion would not end and the original could be overwritten, so it goes to the
    // error below.
    if (kopie != info.absoluteFilePath()) {
      // An existing copy is used without comparing dates; after a change to the .doc the copy has
      // to be deleted to be made again.
      if (QFileInfo(kopie).isFile()) return Laden(kopie, fehler);
      QString umwandlung;
      if (DocxUmwandeln(pfad, kopie, &umwandlung)) {
        ui::MsgBox(QStringLiteral("Die Vorlage %1 ist ein altes Word-Dokument (.doc). Sie wurde einmalig in %2 "
                                  "umgewandelt; diese Kopie wird von nun an verwendet. Das Original bleibt erhalten.")
                       .arg(info.fileName(), QFileInfo(kopie).fileName()),
                   ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
        return Laden(kopie, fehler);
      }
      // A conversion that failed without giving a reason falls through to the general message
      // below.
      if (!umwandlung.isEmpty()) {
        if (fehler)
          *fehler = umwandlung + QStringLiteral("\nBitte öffnen Sie sie einmal in der Textverarbeitung und speichern Sie "
                                                "sie als Word-Dokument (.docx).");
        return false;
      }
    }
    if (fehler)
      *fehler = QStringLiteral("Die Vorlage %1 ist ein altes Word-Dokument (.doc) und kann nicht gefüllt werden.\n"
                               "Bitte öffnen Sie sie einmal in der Textverarbeitung und speichern Sie sie "
                               "als Word-Dokument (.docx).")
                    .arg(info.fileName());
    return false;
  }
  const auto eintraege = ZipLesen(pfad);
  bool hatDokument = false;
  if (eintraege)
    for (const auto& e : *eintraege) hatDokument = hatDokument || e.first == QStringLiteral("word/document.xml");
  // Covers both a file that cannot be read as a zip and a zip of another kind, such as a workbook.
  if (!hatDokument) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 ist keine Word-Vorlage (.docx).").arg(QFileInfo(pfad).fileName());
    return false;
  }
  // Matches "word/header.xml" and "word/footer12.xml" but not "word/footnotes.xml" or
  // "word/comments.xml"; bookmarks in parts that do not match are neither listed nor filled.
  static const QRegularExpression kTextteil(QStringLiteral("^word/(document|header\\d*|footer\\d*)\\.xml$"));
  for (const auto& [name, inhalt] : *eintraege) {
    if (kTextteil.match(name).hasMatch()) {
      auto t = std::make_unique<Teil>();
      t->name = name;
      QString xmlFehler;
      if (!t->xml.Lesen(inhalt, &xmlFehler)) {
        if (fehler) *fehler = QStringLiteral("Die Word-Vorlage %1 ist beschädigt (%2).").arg(QFileInfo(pfad).fileName(), xmlFehler);
        teile_.clear();
        eintraege_.clear();
        return false;
      }
      // The prefix is taken from the document part ("xmlns:w" without its first six characters is
      // "w") and then used for headers and footers as well.
      if (name == QStringLiteral("word/document.xml")) {
        // The prefix bound to the WordprocessingML namespace (always "w" in practice).
        for (const auto& a : t->xml.Wurzel()->attribute)
          if (a.second == kWordNs && a.first.startsWith(QStringLiteral("xmlns:"))) praefix_ = a.first.mid(6);
        // The body goes to the front wherever it stands in the package: Serienbrief takes front()
        // as the body, and the bookmark searches look there first.
        teile_.insert(teile_.begin(), std::move(t));
      } else {
        teile_.push_back(std::move(t));
      }
    }
    if (name == QStringLiteral("[Content_Types].xml")) istVorlage_ = inhalt.contains(kVorlageTyp.toUtf8());
    // Parsed parts are stored here too: their entry keeps the place in the package, and Speichern
    // finds the tree by its name.
    eintraege_.push_back({name, inhalt});
  }
  return true;
}

namespace {

// The bookmark's start and end elements in one part.
struct Textmarke {
  // Both point into the part's tree and own nothing. ende stays null when no matching end follows
  // the start.
  XmlKnoten* start = nullptr;
  XmlKnoten* ende = nullptr;
};

// The `n`-th bookmark of that name (counted from 0): a bookmark in a text box stands twice,
// in the drawing (mc:Choice) and in its older VML copy (mc:Fallback).
Textmarke Finden(XmlKnoten* wurzel, const QString& w, const QString& name, int n = 0) {
  // One walk in document order: first to the wanted start, then on to the end that belongs to it.
  Textmarke t;
  const QString startName = w + QStringLiteral(":bookmarkStart");
  const QString endeName = w + QStringLiteral(":bookmarkEnd");
  const QString nameAttr = w + QStringLiteral(":name");
  const QString idAttr = w + QStringLiteral(":id");
  QString id;
  for (XmlKnoten* k = wurzel; k; k = Naechster(k)) {
    if (!t.start) {
      // n is lowered only when the name matches, because the conditions are tested from left to
      // right. With n = 1 the first match lowers it to 0 and the second is taken.
      if (k->istElement(startName) && k->attribut(nameAttr).compare(name, Qt::CaseInsensitive) == 0 && n-- == 0) {
        t.start = k;
        // An end element carries no name, only the id, so the id has to pair the two.
        id = k->attribut(idAttr);
      }
    } else if (k->istElement(endeName) && k->attribut(idAttr) == id) {
      t.ende = k;
      break;
    }
  }
  return t;
}

// The search begins at the parent, so for a paragraph it finds the one around it, if there is one.
// Null means that the node stands outside paragraphs, for instance directly in the body.
XmlKnoten* Absatz(XmlKnoten* k, const QString& w) {
  for (XmlKnoten* e = k ? k->eltern : nullptr; e; e = e->eltern)
    if (e->istElement(w + QStringLiteral(":p"))) return e;
  return nullptr;
}

// The run properties at the bookmark's start: of the first run inside it, else of the last
// run before it in its paragraph, else of the paragraph mark.
std::unique_ptr<XmlKnoten> FormatAmAnfang(const Textmarke& t, const QString& w) {
  // Returns a copy that the caller owns. It has to be called before Leeren, which removes the very
  // runs whose format is wanted.
  const QString run = w + QStringLiteral(":r");
  const QString rPr = w + QStringLiteral(":rPr");
  // The first run decides even when it has no properties: the result is then null and the value
  // gets the paragraph's plain format, instead of that of a later run.
  for (XmlKnoten* k = Naechster(t.start); k && k != t.ende; k = Naechster(k))
    if (k->istElement(run)) return k->kind(rPr) ? k->kind(rPr)->kopie() : nullptr;
  XmlKnoten* p = Absatz(t.start, w);
  if (!p) return nullptr;
  XmlKnoten* letzter = nullptr;
  for (XmlKnoten* k = p; k && k != t.start; k = Naechster(k))
    if (k->istElement(run)) letzter = k;
  if (letzter) return letzter->kind(rPr) ? letzter->kind(rPr)->kopie() : nullptr;
  if (XmlKnoten* pPr = p->kind(w + QStringLiteral(":pPr")))
    if (XmlKnoten* marke = pPr->kind(rPr)) {
      // The marks are taken from the copy, so the paragraph mark itself keeps its revision state.
      auto f = marke->kopie();
      // Revision marks of the paragraph mark do not belong to the text.
      static const QStringList kRevision = {QStringLiteral("ins"), QStringLiteral("del"), QStringLiteral("moveFrom"),
                                            QStringLiteral("moveTo"), QStringLiteral("rPrChange")};
      std::erase_if(f->kinder, [](const std::unique_ptr<XmlKnoten>& c) {
        return c->art == XmlKnoten::Art::Element && kRevision.contains(Lokal(c->name));
      });
      return f;
    }
  return nullptr;
}

// A run with the value: lines (and Word's own line break, the vertical tab) become breaks,
// tabs tab characters. Other control characters cannot stand in a document and are dropped;
// `verworfen` is then set.
std::unique_ptr<XmlKnoten> Lauf(const QString& wert, std::unique_ptr<XmlKnoten> format, const QString& w,
                                bool* verworfen) {
  // "A\r\nB\tC" becomes one run with the children text A, break, text B, tab, text C, so a single
  // format applies to the whole value.
  auto r = XmlKnoten::Element(w + QStringLiteral(":r"));
  // The properties have to be the first child of a run.
  if (format) r->anhaengen(std::move(format));
  QString text = wert;
  // The pair goes first; otherwise each "\r\n" would turn into two breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QString stueck;
  auto stueckSchreiben = [&] {
    // Neighbouring breaks leave no empty text element between them. An empty value still yields a
    // run with its format, where a later filling finds it again.
    if (stueck.isEmpty()) return;
    auto t = XmlKnoten::Element(w + QStringLiteral(":t"));
    // Without this attribute Word drops spaces at the beginning and end of the text.
    t->setzeAttribut(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    t->anhaengen(XmlKnoten::TextKnoten(stueck));
    r->anhaengen(std::move(t));
    stueck.clear();
  };
  for (QChar c : text) {
    if (c == u'\n' || c == u'\v' || c == u'\t') {
      stueckSchreiben();
      r->anhaengen(XmlKnoten::Element(w + (c == u'\t' ? QStringLiteral(":tab") : QStringLiteral(":br"))));
    } else if (c.category() == QChar::Other_Control) {
      *verworfen = true;
    } else {
      stueck += c;
    }
  }
  stueckSchreiben();
  return r;
}

// Removes what lies between the bookmark's start and end. Elements that contain the end are
// kept (and entered), as are the properties of kept elements; bookmark marks of other
// bookmarks inside the range are kept at the start so no bookmark loses a half. When start
// and end lie in two paragraphs of one container, the end's paragraph joins the start's.
void Leeren(const Textmarke& t, const QString& w) {
  // Nodes are collected first and removed afterwards, since taking one out during the walk would
  // cut off the way to the next. Skipping the subtree of a collected node keeps its descendants
  // out of the list, so nothing is removed twice.
  std::vector<XmlKnoten*> weg;
  for (XmlKnoten* k = Naechster(t.start); k && k != t.ende;) {
    // Removing such an element would take the bookmark's end with it. With the start in paragraph
    // 1 and the end in paragraph 3, paragraph 2 goes as a whole, while paragraph 3 is entered and
    // loses only what precedes the end.
    if (IstVorfahr(k, t.ende)) {
      k = Naechster(k);
      continue;
    }
    // Holds only for properties whose parent contains the end and therefore stays; those of a
    // removed paragraph or table go with it.
    if (k->art == XmlKnoten::Art::Element && IstEigenschaft(Lokal(k->name)) && IstVorfahr(k->eltern, t.ende)) {
      k = Naechster(k, true);
      continue;
    }
    weg.push_back(k);
    k = Naechster(k, true);
  }
  const QString bStart = w + QStringLiteral(":bookmarkStart");
  const QString bEnde = w + QStringLiteral(":bookmarkEnd");
  std::vector<std::unique_ptr<XmlKnoten>> marken;
  for (XmlKnoten* k : weg) {
    // raus owns the subtree and destroys it at the end of each pass, which is why the marks are
    // copied.
    const auto raus = k->herausnehmen();
    for (XmlKnoten* m = raus.get(); m; m = Naechster(m))  // the subtree only: it has no parent now
      if (m->istElement(bStart) || m->istElement(bEnde)) marken.push_back(m->kopie());
  }
  // Each insertion moves the start one place on, so index() is asked anew and the marks keep their
  // order in front of it.
  for (auto& m : marken) t.start->eltern->einfuegen(t.start->index(), std::move(m));

  XmlKnoten* ps = Absatz(t.start, w);
  XmlKnoten* pe = Absatz(t.ende, w);
  // "Dear [A" and "B] Smith" in two paragraphs become "Dear [] Smith" in one. The comparison of
  // the parents keeps paragraphs of two table cells from being joined.
  if (ps && pe && ps != pe && ps->eltern == pe->eltern) {
    const QString pPr = w + QStringLiteral(":pPr");
    while (!pe->kinder.empty()) {
      auto k = pe->kinder.front()->herausnehmen();
      // The joined paragraph keeps the properties of the first one; a second pPr would be invalid,
      // so this one is destroyed here.
      if (k->istElement(pPr)) continue;
      ps->anhaengen(std::move(k));
    }
    pe->herausnehmen();
  }
}

void FuellenIn(const Textmarke& t, const QString& wert, const QString& w, bool* verworfen) {
  XmlKnoten* behaelter = t.start->eltern;
  // The paragraph is checked as well because containers such as sdtContent and customXml can also
  // stand around whole paragraphs, where a run has no place.
  if (!behaelter || !IstRunBehaelter(Lokal(behaelter->name)) || !Absatz(t.start, w)) {
    // A bookmark that starts between paragraphs (around whole paragraphs or a table): its
    // start moves into the first paragraph it covers, which takes the value.
    XmlKnoten* p = nullptr;
    for (XmlKnoten* k = Naechster(t.start); k && k != t.ende; k = Naechster(k))
      if (k->istElement(w + QStringLiteral(":p"))) {
        p = k;
        break;
      }
    // Without a paragraph in the range there is no place for a run, and the tree stays as it is.
    if (!p) return;
    auto start = t.start->herausnehmen();
    behaelter = p;
    // The properties have to remain the paragraph's first child, so the start goes behind them.
    // Only the owner changes: t.start still points to the same node.
    p->einfuegen(p->kind(w + QStringLiteral(":pPr")) ? 1 : 0, std::move(start));
  }
  auto format = FormatAmAnfang(t, w);
  Leeren(t, w);
  // The index is read after Leeren, which may have put other marks before the start. The value
  // lands between start and end, so the bookmark can be read or filled again.
  behaelter->einfuegen(t.start->index() + 1, Lauf(wert, std::move(format), w, verworfen));
}

QString TextIn(const Textmarke& t, const QString& w) {
  // Only text inside text elements counts, so field instructions are left out. Every break reads
  // as "\n": a value filled as "A\vB" comes back as "A\nB". A change of paragraph adds nothing.
  QString text;
  for (XmlKnoten* k = Naechster(t.start); k && k != t.ende; k = Naechster(k)) {
    if (k->art == XmlKnoten::Art::Text && k->eltern && k->eltern->istElement(w + QStringLiteral(":t"))) text += k->text;
    if (k->istElement(w + QStringLiteral(":br"))) text += u'\n';
    if (k->istElement(w + QStringLiteral(":tab"))) text += u'\t';
  }
  return text;
}

}  // namespace

// A start alone is enough here, while Fuellen returns false for a bookmark without an end.
bool WordVorlage::HatTextmarke(const QString& name) const {
  for (const auto& t : teile_)
    if (Finden(t->xml.Wurzel(), praefix_, name).start) return true;
  return false;
}

QStringList WordVorlage::Textmarken() const {
  // Names of the body come first, then those of headers and footers in package order; of several
  // spellings the first one met is kept.
  QStringList namen;
  const QString startName = praefix_ + QStringLiteral(":bookmarkStart");
  for (const auto& t : teile_)
    for (XmlKnoten* k = t->xml.Wurzel(); k; k = Naechster(k))
      if (k->istElement(startName)) {
        const QString name = k->attribut(praefix_ + QStringLiteral(":name"));
        if (!namen.contains(name, Qt::CaseInsensitive)) namen.append(name);  // a text box holds its bookmarks twice
      }
  return namen;
}

// The first part that has the bookmark decides: one that stands in the body and in a header is
// filled in the body only. False means that it was not found or that none of its copies has an
// end.
bool WordVorlage::Fuellen(const QString& name, const QVariant& wert) {
  const QString text = WertAlsText(wert);
  for (const auto& t : teile_) {
    bool gefunden = false;
    bool gefuellt = false;
    bool verworfen = false;
    // Every copy of the bookmark in the part: a text box's drawing and its VML fallback.
    for (int n = 0;; ++n) {
      // Filling rebuilds the tree, so each copy is searched from the root again. Counting with n
      // still works because a filled bookmark keeps its marks.
      const Textmarke m = Finden(t->xml.Wurzel(), praefix_, name, n);
      if (!m.start) break;
      gefunden = true;
      if (!m.ende) continue;  // a bookmark without its end marks no place
      FuellenIn(m, text, praefix_, &verworfen);
      gefuellt = true;
    }
    if (verworfen && !steuerzeichenFelder_.contains(name, Qt::CaseInsensitive)) steuerzeichenFelder_.append(name);
    if (gefunden) return gefuellt;
  }
  return false;
}

// Names that the template lacks are passed over. The order matters for nested bookmarks: filling
// the outer one later removes the text of the inner one.
void WordVorlage::Fuellen(const Textmarkenwerte& werte) {
  for (const auto& [name, wert] : werte) Fuellen(name, wert);
}

// Reads the first copy only, and goes on to the next part if the end is missing. An empty result
// can mean an empty bookmark or none at all.
QString WordVorlage::TextVon(const QString& name) const {
  for (const auto& t : teile_) {
    const Textmarke m = Finden(t->xml.Wurzel(), praefix_, name);
    if (m.start && m.ende) return TextIn(m, praefix_);
  }
  return {};
}

// Works on copies of the entries and leaves the object unchanged, so it can be filled further and
// saved again.
bool WordVorlage::Speichern(const QString& pfad, QString* fehler) const {
  ZipEintraege ausgabe;
  for (const Eintrag& e : eintraege_) {
    QByteArray daten = e.daten;
    for (const auto& t : teile_)
      if (t->name == e.name) daten = t->xml.Schreiben();
    if (istVorlage_ && e.name == QStringLiteral("[Content_Types].xml")) daten.replace(kVorlageTyp.toUtf8(), kDokumentTyp.toUtf8());
    ausgabe.emplace_back(e.name, daten);
  }
  return ZipSchreiben(pfad, ausgabe, fehler);
}

namespace {

// The numbering of a mail merge: a numbered list counts on through a whole document, so each
// record's copy of the text gets numbering instances of its own that start anew, and every
// letter's list counts from its first item.
class Neunummerierung {
 public:
  Neunummerierung(const QString& w, const QByteArray& numbering, const QByteArray& stile) : w_(w) {
    // A missing or unreadable numbering part leaves nummern_ empty; Aktiv() then returns false and
    // Serienbrief leaves the numbering alone.
    if (numbering.isEmpty() || !xml_.Lesen(numbering) || !xml_.Wurzel()) return;
    for (const auto& k : xml_.Wurzel()->kinder) {
      if (k->istElement(w_ + QStringLiteral(":num"))) {
        const QString id = k->attribut(w_ + QStringLiteral(":numId"));
        nummern_[id] = k.get();
        // With the ids 1, 2 and 7 the first new instance gets 8.
        naechsteId_ = std::max(naechsteId_, id.toInt() + 1);
      }
      if (k->istElement(w_ + QStringLiteral(":abstractNum")))
        abstrakte_[k->attribut(w_ + QStringLiteral(":abstractNumId"))] = k.get();
    }
    XmlDokument stilXml;
    // Without styles, paragraphs that name their numbering themselves are still handled. The style
    // tree lives only in this constructor, so stilNummer_ keeps strings and no nodes.
    if (stile.isEmpty() || !stilXml.Lesen(stile) || !stilXml.Wurzel()) return;
    // Paragraph styles that number their paragraphs, through the styles they are based on.
    std::map<QString, XmlKnoten*> stilKnoten;
    for (const auto& k : stilXml.Wurzel()->kinder)
      if (k->istElement(w_ + QStringLiteral(":style"))) stilKnoten[k->attribut(w_ + QStringLiteral(":styleId"))] = k.get();
    for (const auto& [id, knoten] : stilKnoten) {
      XmlKnoten* stil = knoten;
      // The limit ends the walk when styles are based on each other in a circle.
      for (int tiefe = 0; stil && tiefe < 20; ++tiefe) {
        XmlKnoten* pPr = stil->kind(w_ + QStringLiteral(":pPr"));
        XmlKnoten* numPr = pPr ? pPr->kind(w_ + QStringLiteral(":numPr")) : nullptr;
        // The nearest numbering in the chain decides. If its id has no instance, as with 0, which
        // switches numbering off, the style gets no entry and its base styles are not asked.
        if (numPr) {
          XmlKnoten* num = numPr->kind(w_ + QStringLiteral(":numId"));
          XmlKnoten* ebene = numPr->kind(w_ + QStringLiteral(":ilvl"));
          if (num && nummern_.count(num->attribut(w_ + QStringLiteral(":val"))))
            stilNummer_[id] = {num->attribut(w_ + QStringLiteral(":val")),
                               ebene ? ebene->attribut(w_ + QStringLiteral(":val")) : QStringLiteral("0")};
          break;
        }
        XmlKnoten* basis = stil->kind(w_ + QStringLiteral(":basedOn"));
        const auto it = basis ? stilKnoten.find(basis->attribut(w_ + QStringLiteral(":val"))) : stilKnoten.end();
        stil = it == stilKnoten.end() ? nullptr : it->second;
      }
    }
  }

  bool Aktiv() const { return !nummern_.empty(); }

  // Gives the numbered paragraphs of one record's copy numbering instances of their own.
  void Neu(XmlKnoten* koerper) {
    // Lives for one call: paragraphs of one list share the new instance within a record, and the
    // next record gets another. If the highest id is 7, list 3 becomes 8 in the second record and
    // 9 in the third.
    std::map<QString, QString> ersatz;
    const QString pName = w_ + QStringLiteral(":p");
    const QString pPrName = w_ + QStringLiteral(":pPr");
    const QString numPrName = w_ + QStringLiteral(":numPr");
    const QString val = w_ + QStringLiteral(":val");
    for (XmlKnoten* p = koerper; p; p = Naechster(p)) {
      if (!p->istElement(pName)) continue;
      XmlKnoten* pPr = p->kind(pPrName);
      XmlKnoten* numPr = pPr ? pPr->kind(numPrName) : nullptr;
      // Numbering in the paragraph itself takes precedence over its style. An id without an
      // instance, such as 0, stays as it is.
      if (numPr) {
        XmlKnoten* num = numPr->kind(w_ + QStringLiteral(":numId"));
        if (num && nummern_.count(num->attribut(val))) num->setzeAttribut(val, Ersatz(num->attribut(val), &ersatz));
        continue;
      }
      XmlKnoten* stil = pPr ? pPr->kind(w_ + QStringLiteral(":pStyle")) : nullptr;
      const auto it = stil ? stilNummer_.find(stil->attribut(val)) : stilNummer_.end();
      if (it == stilNummer_.end()) continue;
      // The style's numbering, named in the paragraph with the record's own instance.
      auto neu = XmlKnoten::Element(numPrName);
      // The schema wants the level before the id.
      neu->anhaengen(XmlKnoten::Element(w_ + QStringLiteral(":ilvl")))->setzeAttribut(val, it->second.second);
      neu->anhaengen(XmlKnoten::Element(w_ + QStringLiteral(":numId")))->setzeAttribut(val, Ersatz(it->second.first, &ersatz));
      static const QStringList kDavor = {QStringLiteral("pStyle"),         QStringLiteral("keepNext"),
                                         QStringLiteral("keepLines"),      QStringLiteral("pageBreakBefore"),
                                         QStringLiteral("framePr"),        QStringLiteral("widowControl")};
      // These elements precede the numbering in the schema's order, so it goes after the last of
      // them: with pStyle, keepNext and spacing the position is 2.
      int pos = 0;
      for (size_t i = 0; i < pPr->kinder.size(); ++i)
        if (pPr->kinder[i]->art == XmlKnoten::Art::Element && kDavor.contains(Lokal(pPr->kinder[i]->name)))
          pos = static_cast<int>(i) + 1;
      pPr->einfuegen(pos, std::move(neu));
    }
  }

  QByteArray Schreiben() const { return xml_.Schreiben(); }

 private:
  // The record's instance for a numbering: a copy that starts every level anew.
  QString Ersatz(const QString& alt, std::map<QString, QString>* ersatz) {
    auto it = ersatz->find(alt);
    if (it != ersatz->end()) return it->second;
    const QString id = QString::number(naechsteId_++);
    XmlKnoten* vorlage = nummern_.at(alt);
    // The copy still refers to the same abstract list, so the look of the numbers does not change.
    auto num = vorlage->kopie();
    num->setzeAttribut(w_ + QStringLiteral(":numId"), id);
    XmlKnoten* abstraktId = num->kind(w_ + QStringLiteral(":abstractNumId"));
    const auto abstrakt = abstraktId ? abstrakte_.find(abstraktId->attribut(w_ + QStringLiteral(":val"))) : abstrakte_.end();
    // Word lists have nine levels, 0 to 8. Instances of one abstract list count on together unless
    // a level has a start of its own, so each level gets one; a start already set in the template
    // is kept.
    for (int ebene = 0; ebene < 9; ++ebene) {
      const QString ilvl = QString::number(ebene);
      XmlKnoten* ueberschreibung = nullptr;
      for (const auto& k : num->kinder)
        if (k->istElement(w_ + QStringLiteral(":lvlOverride")) && k->attribut(w_ + QStringLiteral(":ilvl")) == ilvl)
          ueberschreibung = k.get();
      if (ueberschreibung && ueberschreibung->kind(w_ + QStringLiteral(":startOverride"))) continue;
      if (!ueberschreibung) {
        ueberschreibung = num->anhaengen(XmlKnoten::Element(w_ + QStringLiteral(":lvlOverride")));
        ueberschreibung->setzeAttribut(w_ + QStringLiteral(":ilvl"), ilvl);
      }
      auto start = XmlKnoten::Element(w_ + QStringLiteral(":startOverride"));
      start->setzeAttribut(w_ + QStringLiteral(":val"), Start(ueberschreibung, abstrakt == abstrakte_.end() ? nullptr : abstrakt->second, ilvl));
      // Within the override the start has to come before a level definition.
      ueberschreibung->einfuegen(0, std::move(start));
    }
    // The new instance goes after the last one, where the numbering part lists them.
    XmlKnoten* wurzel = xml_.Wurzel();
    // Other elements can follow the instances, so the end of the part is not necessarily the right
    // place.
    int pos = static_cast<int>(wurzel->kinder.size());
    for (size_t i = 0; i < wurzel->kinder.size(); ++i)
      if (wurzel->kinder[i]->istElement(w_ + QStringLiteral(":num"))) pos = static_cast<int>(i) + 1;
    wurzel->einfuegen(pos, std::move(num));
    (*ersatz)[alt] = id;
    // The new id is not entered in nummern_: each record is copied from the template and therefore
    // names only the template's ids.
    return id;
  }

  // The start value of a level: of the instance's own level definition, else of the list's;
  // a level the list does not define starts at 1.
  QString Start(const XmlKnoten* ueberschreibung, const XmlKnoten* abstrakt, const QString& ilvl) const {
    const QString lvlName = w_ + QStringLiteral(":lvl");
    const XmlKnoten* lvl = ueberschreibung->kind(lvlName);
    if (!lvl && abstrakt)
      for (const auto& k : abstrakt->kinder)
        if (k->istElement(lvlName) && k->attribut(w_ + QStringLiteral(":ilvl")) == ilvl) lvl = k.get();
    if (!lvl) return QStringLiteral("1");
    const XmlKnoten* start = lvl->kind(w_ + QStringLiteral(":start"));
    // A level that is defined but names no start begins at 0, the format's default.
    return start ? start->attribut(w_ + QStringLiteral(":val")) : QStringLiteral("0");
  }

  QString w_;
  XmlDokument xml_;
  // These pointers look into xml_. Inserting further instances moves only the owning pointers, so
  // the nodes stay where they are.
  std::map<QString, XmlKnoten*> nummern_;    // numId -> w:num
  std::map<QString, XmlKnoten*> abstrakte_;  // abstractNumId -> w:abstractNum
  std::map<QString, std::pair<QString, QString>> stilNummer_;  // styleId -> numId, ilvl
  // Counts on over all records, so no two of them share an instance.
  int naechsteId_ = 1;
};

}  // namespace

bool WordVorlage::Serienbrief(const QString& vorlage, const QList<Textmarkenwerte>& datensaetze, const QString& ziel,
                              QString* fehler, QStringList* felderMitSteuerzeichen) {
  // Holds the package and takes up the finished letters; einzel below is only the workplace for
  // one record at a time.
  WordVorlage basis;
  if (!basis.Laden(vorlage, fehler)) return false;
  const QString w = basis.praefix_;
  // Points into the entry list, which must neither grow nor shrink until the numbering is written
  // back near the end.
  QByteArray* numberingDaten = nullptr;
  QByteArray stileDaten;
  for (Eintrag& e : basis.eintraege_) {
    if (e.name == QStringLiteral("word/numbering.xml")) numberingDaten = &e.daten;
    if (e.name == QStringLiteral("word/styles.xml")) stileDaten = e.daten;
  }
  Neunummerierung nummerierung(w, numberingDaten ? *numberingDaten : QByteArray(), stileDaten);
  XmlDokument& dokument = basis.teile_.front()->xml;
  XmlKnoten* body = dokument.Wurzel()->kind(w + QStringLiteral(":body"));
  if (!body) {
    if (fehler) *fehler = QStringLiteral("Die Word-Vorlage %1 hat keinen Text.").arg(QFileInfo(vorlage).fileName());
    return false;
  }
  // The body's last section properties stay at the end; each record's copy ends a section.
  std::unique_ptr<XmlKnoten> abschnitt;
  // Taken out before the content is moved to inhalt, so that the copies do not carry it along.
  if (!body->kinder.empty() && body->kinder.back()->istElement(w + QStringLiteral(":sectPr")))
    abschnitt = body->kinder.back()->herausnehmen();
  // Stays unfilled as the pattern for every record, while the emptied body collects the results.
  std::vector<std::unique_ptr<XmlKnoten>> inhalt;
  while (!body->kinder.empty()) inhalt.push_back(body->kinder.front()->herausnehmen());

  // The template's text is filled once per record in a part of its own.
  WordVorlage einzel;
  // einzel is never loaded, so it needs the prefix set by hand for its bookmark searches. It has
  // the body as its only part: headers and footers, shared by the letters, get no values.
  einzel.praefix_ = w;
  einzel.teile_.push_back(std::make_unique<Teil>());
  XmlKnoten& huelle = einzel.teile_.front()->xml.Baum();
  int zeichnungsNummer = 1;
  for (int i = 0; i < datensaetze.size(); ++i) {
    huelle.kinder.clear();
    XmlKnoten* koerper = huelle.anhaengen(XmlKnoten::Element(w + QStringLiteral(":body")));
    for (const auto& k : inhalt) koerper->anhaengen(k->kopie());
    einzel.Fuellen(datensaetze[i]);
    // The first record keeps the template's own numbering; only the later ones need new instances.
    if (i > 0 && nummerierung.Aktiv()) nummerierung.Neu(koerper);
    // Names and ids that must be unique in a document: bookmarks go, drawings are numbered.
    for (XmlKnoten* k = koerper; k;) {
      // Possible only after filling, which finds its places by these marks. The next node is
      // fetched before removal, since the removed one no longer leads on.
      if (k->istElement(w + QStringLiteral(":bookmarkStart")) || k->istElement(w + QStringLiteral(":bookmarkEnd"))) {
        XmlKnoten* naechster = Naechster(k, true);
        k->herausnehmen();
        k = naechster;
        continue;
      }
      if (k->art == XmlKnoten::Art::Element && Lokal(k->name) == QStringLiteral("docPr"))
        k->setzeAttribut(QStringLiteral("id"), QString::number(zeichnungsNummer++));
      // These optional paragraph ids would be repeated in every copy, so they are left out.
      k->entferneAttribut(QStringLiteral("w14:paraId"));
      k->entferneAttribut(QStringLiteral("w14:textId"));
      k = Naechster(k);
    }
    const bool letzter = i + 1 == datensaetze.size();
    // With three records the first two end with a copy of the section properties; the third uses
    // the originals at the end of the body.
    if (!letzter && abschnitt) {
      // The record's last paragraph ends its section, which begins on a new page.
      auto sectPr = abschnitt->kopie();
      const QString typName = w + QStringLiteral(":type");
      // Removed before the position is worked out, so that the index fits and only one type
      // remains.
      if (XmlKnoten* typ = sectPr->kind(typName)) typ->herausnehmen();
      int pos = 0;
      for (size_t j = 0; j < sectPr->kinder.size(); ++j) {
        const QString l = Lokal(sectPr->kinder[j]->name);
        if (l == QStringLiteral("headerReference") || l == QStringLiteral("footerReference") ||
            l == QStringLiteral("footnotePr") || l == QStringLiteral("endnotePr"))
          pos = static_cast<int>(j) + 1;
      }
      auto typ = XmlKnoten::Element(typName);
      typ->setzeAttribut(w + QStringLiteral(":val"), QStringLiteral("nextPage"));
      sectPr->einfuegen(pos, std::move(typ));
      XmlKnoten* p = koerper->kinder.empty() ? nullptr : koerper->kinder.back().get();
      const QString pPrName = w + QStringLiteral(":pPr");
      // A new paragraph is needed when the text ends with a table, say, or when the last paragraph
      // already closes a section, as it can hold only one.
      if (!p || !p->istElement(w + QStringLiteral(":p")) || (p->kind(pPrName) && p->kind(pPrName)->kind(sectPr->name)))
        p = koerper->anhaengen(XmlKnoten::Element(w + QStringLiteral(":p")));
      XmlKnoten* pPr = p->kind(pPrName);
      if (!pPr) pPr = p->einfuegen(0, XmlKnoten::Element(pPrName));
      // A recorded change of the properties has to stay last in the paragraph properties, so the
      // section goes before it.
      const int vorAenderung = pPr->kind(w + QStringLiteral(":pPrChange")) ? pPr->kind(w + QStringLiteral(":pPrChange"))->index()
                                                                        : static_cast<int>(pPr->kinder.size());
      pPr->einfuegen(vorAenderung, std::move(sectPr));
    } else if (!letzter) {
      // Without section properties a page break in a paragraph of its own separates the letters;
      // none follows the last one.
      auto p = XmlKnoten::Element(w + QStringLiteral(":p"));
      auto r = p->anhaengen(XmlKnoten::Element(w + QStringLiteral(":r")));
      auto br = r->anhaengen(XmlKnoten::Element(w + QStringLiteral(":br")));
      br->setzeAttribut(w + QStringLiteral(":type"), QStringLiteral("page"));
      koerper->anhaengen(std::move(p));
    }
    while (!koerper->kinder.empty()) body->anhaengen(koerper->kinder.front()->herausnehmen());
  }
  // Section properties of the body have to be its last child, so they return only after all the
  // letters.
  if (abschnitt) body->anhaengen(std::move(abschnitt));
  // Bookmarks of headers and footers would repeat with every section: they are dropped too.
  for (size_t t = 1; t < basis.teile_.size(); ++t)
    for (XmlKnoten* k = basis.teile_[t]->xml.Wurzel(); k;) {
      if (k->istElement(w + QStringLiteral(":bookmarkStart")) || k->istElement(w + QStringLiteral(":bookmarkEnd"))) {
        XmlKnoten* naechster = Naechster(k, true);
        k->herausnehmen();
        k = naechster;
        continue;
      }
      k = Naechster(k);
    }
  // With a single record no instance was added and the part keeps its original bytes. This has to
  // happen before Speichern, which reads the entries.
  if (numberingDaten && datensaetze.size() > 1 && nummerierung.Aktiv()) *numberingDaten = nummerierung.Schreiben();
  if (felderMitSteuerzeichen) *felderMitSteuerzeichen = einzel.steuerzeichenFelder_;
  return basis.Speichern(ziel, fehler);
}

// Goes by content, not by ending. A file that cannot be opened counts as not RTF, and Laden then
// reports the error.
bool IstRtfVorlage(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) && f.read(5) == "{\\rtf";
}

bool VorlageFuellen(const QString& vorlage, const Textmarkenwerte& werte, const QString& ziel, QString* fehler,
                    QStringList* felderMitSteuerzeichen) {
  // Cleared first because the RTF path does not report fields and an old list would otherwise
  // remain.
  if (felderMitSteuerzeichen) felderMitSteuerzeichen->clear();
  if (IstRtfVorlage(vorlage)) {
    QByteArray rtf;
    if (!vb::DateiLesen(vorlage, &rtf, fehler)) return false;
    for (const auto& [name, wert] : werte) rtf::TextmarkeFuellen(&rtf, name, WordVorlage::WertAlsText(wert));
    return vb::DateiSchreiben(ziel, rtf, fehler);
  }
  WordVorlage v;
  if (!v.Laden(vorlage, fehler)) return false;
  v.Fuellen(werte);
  if (felderMitSteuerzeichen) *felderMitSteuerzeichen = v.FelderMitSteuerzeichen();
  return v.Speichern(ziel, fehler);
}

// Needs at least one name: one gives the singular sentence, several are joined, as in "A", "B".
QString SteuerzeichenHinweis(const QStringList& felder) {
  QStringList namen;
  for (const QString& f : felder) namen << u'"' + f + u'"';
  return felder.size() == 1
             ? QStringLiteral("Der Wert der Textmarke %1 enthielt Steuerzeichen; sie wurden weggelassen.").arg(namen.first())
             : QStringLiteral("Die Werte der Textmarken %1 enthielten Steuerzeichen; sie wurden weggelassen.")
                   .arg(namen.join(QStringLiteral(", ")));
}

QString BriefErstellen(const QString& vorlage, const Textmarkenwerte& werte, const QString& verzeichnis) {
  const QString endung = IstRtfVorlage(vorlage) ? QStringLiteral("rtf") : QStringLiteral("docx");
  QStringList steuerzeichen;
  // The list is filled by reference while the file is being made, so it can be read only after
  // this call.
  const QString pfad = ErstellenUndOeffnen(
      NeuerDateipfad(QFileInfo(vorlage).completeBaseName(), endung, verzeichnis),
      [&](const QString& ziel, QString* fehler) { return VorlageFuellen(vorlage, werte, ziel, fehler, &steuerzeichen); });
  // Without a path there is no letter to which the notice could refer.
  if (!pfad.isEmpty() && !steuerzeichen.isEmpty())
    ui::MsgBox(SteuerzeichenHinweis(steuerzeichen), ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
  return pfad;
}

}  // namespace office

/*
 * Reads XML into a tree of nodes and writes such a tree back as XML. The reader hangs each node it
 * keeps under a current node, which moves down at a start tag and up at an end tag; the writer
 * walks the same tree from its invisible top node. A parent owns its children through unique_ptr,
 * while `eltern` is a bare pointer back, so nodes are to be moved with the attach and detach
 * methods, which keep both sides in step. The navigation functions rely on those back pointers.
 */
#include "platform/office/XmlBaum.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace office {

// A missing attribute gives a null string, so isEmpty() cannot tell it from an attribute whose
// value is empty.
QString XmlKnoten::attribut(const QString& n) const {
  for (const auto& a : attribute)
    if (a.first == n) return a.second;
  return {};
}

// An existing attribute keeps its place and only its value changes; a new one goes to the end, so
// the written order stays stable.
void XmlKnoten::setzeAttribut(const QString& n, const QString& wert) {
  for (auto& a : attribute)
    if (a.first == n) {
      a.second = wert;
      return;
    }
  attribute.append({n, wert});
}

void XmlKnoten::entferneAttribut(const QString& n) {
  attribute.removeIf([&n](const QPair<QString, QString>& a) { return a.first == n; });
}

// Searches the siblings one by one, so the cost grows with their number; -1 for a node without a
// parent.
int XmlKnoten::index() const {
  if (!eltern) return -1;
  for (size_t i = 0; i < eltern->kinder.size(); ++i)
    if (eltern->kinder[i].get() == this) return static_cast<int>(i);
  return -1;
}

XmlKnoten* XmlKnoten::kind(const QString& n) const {
  for (const auto& k : kinder)
    if (k->istElement(n)) return k.get();
  return nullptr;
}

XmlKnoten* XmlKnoten::anhaengen(std::unique_ptr<XmlKnoten> k) {
  k->eltern = this;
  kinder.push_back(std::move(k));
  return kinder.back().get();
}

XmlKnoten* XmlKnoten::einfuegen(int pos, std::unique_ptr<XmlKnoten> k) {
  k->eltern = this;
  // Positions outside the range are moved to its ends: with 3 children, -1 inserts at the front
  // and 9 appends.
  pos = std::clamp(pos, 0, static_cast<int>(kinder.size()));
  return kinder.insert(kinder.begin() + pos, std::move(k))->get();
}

// Hands the subtree to the caller, and dropping the result deletes it. A node without a parent is
// not owned by the tree, so it gives nullptr.
std::unique_ptr<XmlKnoten> XmlKnoten::herausnehmen() {
  const int i = index();
  if (i < 0) return nullptr;
  XmlKnoten* e = eltern;
  // The node is moved out before its slot is erased; erasing first would destroy the node this
  // method is running on.
  std::unique_ptr<XmlKnoten> selbst = std::move(e->kinder[i]);
  e->kinder.erase(e->kinder.begin() + i);
  selbst->eltern = nullptr;
  return selbst;
}

// A deep copy without a parent of its own; anhaengen points the copied children at their copied
// parent, not at the original.
std::unique_ptr<XmlKnoten> XmlKnoten::kopie() const {
  auto k = std::make_unique<XmlKnoten>();
  k->art = art;
  k->name = name;
  k->attribute = attribute;
  k->text = text;
  for (const auto& c : kinder) k->anhaengen(c->kopie());
  return k;
}

std::unique_ptr<XmlKnoten> XmlKnoten::Element(const QString& name) {
  auto k = std::make_unique<XmlKnoten>();
  k->name = name;
  return k;
}

std::unique_ptr<XmlKnoten> XmlKnoten::TextKnoten(const QString& text) {
  auto k = std::make_unique<XmlKnoten>();
  k->art = Art::Text;
  k->text = text;
  return k;
}

// Without a child to enter, climbs until an ancestor has a following sibling. In a(b(c), d) the
// node after c is d, found by way of b. The climb goes on to the top of the tree, so a caller
// walking one subtree must check for its end.
XmlKnoten* Naechster(const XmlKnoten* k, bool ohneKinder) {
  if (!ohneKinder && !k->kinder.empty()) return k->kinder.front().get();
  while (k && k->eltern) {
    const int i = k->index();
    if (i + 1 < static_cast<int>(k->eltern->kinder.size())) return k->eltern->kinder[i + 1].get();
    k = k->eltern;
  }
  return nullptr;
}

// A node does not count as its own ancestor, and a null `k` gives false.
bool IstVorfahr(const XmlKnoten* vorfahr, const XmlKnoten* k) {
  for (const XmlKnoten* e = k ? k->eltern : nullptr; e; e = e->eltern)
    if (e == vorfahr) return true;
  return false;
}

bool XmlDokument::Lesen(const QByteArray& daten, QString* fehler) {
  // The old tree goes before parsing starts, so pointers into it are invalid even when the read
  // fails.
  baum_.kinder.clear();
  QXmlStreamReader r(daten);
  r.setNamespaceProcessing(false);
  XmlKnoten* aktuell = &baum_;
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartDocument: standalone_ = r.isStandaloneDocument(); break;
      case QXmlStreamReader::StartElement: {
        auto k = XmlKnoten::Element(r.qualifiedName().toString());
        for (const QXmlStreamAttribute& a : r.attributes())
          k->attribute.append({a.qualifiedName().toString(), a.value().toString()});
        aktuell = aktuell->anhaengen(std::move(k));
        break;
      }
      case QXmlStreamReader::EndElement:
        // Only the top node has no parent, so the current node can never climb out of the tree.
        if (aktuell->eltern) aktuell = aktuell->eltern;
        break;
      case QXmlStreamReader::Characters: {
        if (aktuell == &baum_) break;  // blanks around the document element
        auto k = XmlKnoten::TextKnoten(r.text().toString());
        // Kept as a kind of its own so that writing produces a CDATA section again instead of
        // escaped text.
        if (r.isCDATA()) k->art = XmlKnoten::Art::CData;
        aktuell->anhaengen(std::move(k));
        break;
      }
      case QXmlStreamReader::Comment: {
        auto k = std::make_unique<XmlKnoten>();
        k->art = XmlKnoten::Art::Kommentar;
        k->text = r.text().toString();
        aktuell->anhaengen(std::move(k));
        break;
      }
      case QXmlStreamReader::ProcessingInstruction: {
        auto k = std::make_unique<XmlKnoten>();
        k->art = XmlKnoten::Art::Anweisung;
        k->name = r.processingInstructionTarget().toString();
        k->text = r.processingInstructionData().toString();
        aktuell->anhaengen(std::move(k));
        break;
      }
      default: break;
    }
  }
  if (r.hasError() || !Wurzel()) {
    if (fehler) *fehler = r.errorString();
    return false;
  }
  return true;
}

QByteArray XmlDokument::Schreiben() const {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(false);
  w.writeStartDocument(QStringLiteral("1.0"), standalone_);
  // An explicit stack instead of recursion: deep documents never exhaust the call stack.
  struct Schritt {
    const XmlKnoten* k;
    size_t naechstes;
  };
  std::vector<Schritt> stapel{{&baum_, 0}};
  while (!stapel.empty()) {
    Schritt& s = stapel.back();
    if (s.naechstes >= s.k->kinder.size()) {
      // The top node is only a container: no start tag was written for it, so none is closed.
      if (s.k != &baum_) w.writeEndElement();
      stapel.pop_back();
      continue;
    }
    // The position moves on before a child is pushed, because push_back may move the vector's
    // storage and leave `s` dangling; `s` must not be used after the push.
    const XmlKnoten* k = s.k->kinder[s.naechstes++].get();
    switch (k->art) {
      case XmlKnoten::Art::Element:
        w.writeStartElement(k->name);
        for (const auto& a : k->attribute) w.writeAttribute(a.first, a.second);
        stapel.push_back({k, 0});
        break;
      case XmlKnoten::Art::Text: w.writeCharacters(k->text); break;
      case XmlKnoten::Art::CData: w.writeCDATA(k->text); break;
      case XmlKnoten::Art::Kommentar: w.writeComment(k->text); break;
      case XmlKnoten::Art::Anweisung: w.writeProcessingInstruction(k->name, k->text); break;
    }
  }
  w.writeEndDocument();
  return out;
}

// Comments and instructions may stand before the document element, so the first child is not
// necessarily the root.
XmlKnoten* XmlDokument::Wurzel() const {
  for (const auto& k : baum_.kinder)
    if (k->art == XmlKnoten::Art::Element) return k.get();
  return nullptr;
}

}  // namespace office

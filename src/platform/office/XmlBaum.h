// A small XML tree for the parts of Office files: read with QXmlStreamReader without
// namespace processing (names keep their prefixes, namespace declarations stay attributes),
// changed in place and written back with QXmlStreamWriter, so everything the program does not
// touch comes out as it went in.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

namespace office {

struct XmlKnoten {
  enum class Art { Element, Text, CData, Kommentar, Anweisung };
  Art art = Art::Element;
  QString name;                              // element name with prefix; target of an instruction
  QList<QPair<QString, QString>> attribute;  // in their order
  QString text;                              // text, comment, instruction data
  std::vector<std::unique_ptr<XmlKnoten>> kinder;
  XmlKnoten* eltern = nullptr;

  bool istElement(const QString& n) const { return art == Art::Element && name == n; }
  QString attribut(const QString& n) const;
  void setzeAttribut(const QString& n, const QString& wert);
  void entferneAttribut(const QString& n);
  // The position among the parent's children.
  int index() const;
  XmlKnoten* kind(const QString& n) const;  // the first child element of that name
  XmlKnoten* anhaengen(std::unique_ptr<XmlKnoten> k);
  XmlKnoten* einfuegen(int pos, std::unique_ptr<XmlKnoten> k);
  std::unique_ptr<XmlKnoten> herausnehmen();  // out of the parent
  std::unique_ptr<XmlKnoten> kopie() const;

  static std::unique_ptr<XmlKnoten> Element(const QString& name);
  static std::unique_ptr<XmlKnoten> TextKnoten(const QString& text);
};

// The next node in document order (children first), nullptr at the end. With `ohneKinder`
// the node's own subtree is passed over.
XmlKnoten* Naechster(const XmlKnoten* k, bool ohneKinder = false);
bool IstVorfahr(const XmlKnoten* vorfahr, const XmlKnoten* k);

class XmlDokument {
 public:
  // False, with an error text, when the bytes are not well-formed XML.
  bool Lesen(const QByteArray& daten, QString* fehler = nullptr);
  QByteArray Schreiben() const;
  XmlKnoten* Wurzel() const;  // the document element
  XmlKnoten& Baum() { return baum_; }

 private:
  XmlKnoten baum_;  // holds the document element and the nodes around it
  bool standalone_ = false;
};

}  // namespace office

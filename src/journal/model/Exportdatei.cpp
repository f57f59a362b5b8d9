/*
 * Turns export documents into the bytes of an accounting file and finds a free path for it.
 * ExportdateiBytes first runs ExportdokumentPruefen over all documents, and only if none is
 * refused does it write their numbered records and a closing record with the total. The ExportZahl
 * overloads give prices and quantities their form in the file; callers apply them while filling a
 * document, not the writer. ExportdateiPfad works independently of the content and creates
 * nothing.
 */
#include "journal/model/Exportdatei.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>

namespace journal {

namespace {

// Pads to five digits, 3 becoming "00003"; longer numbers are not cut.
QString Satznummer(int n) { return QString::number(n).rightJustified(5, u'0'); }

}  // namespace

// Returns the first message found, address fields before positions, or an empty text when nothing
// is refused.
QString ExportdokumentPruefen(const ExportDokument& d) {
  if (QString m = core::ExportfelderPruefen(d.bezug, {{u"Name", d.name},
                                                      {u"Land", d.land},
                                                      {u"Straße", d.strasse},
                                                      {u"PLZ", d.plz},
                                                      {u"Ort", d.ort},
                                                      {u"Text", d.text}});
      !m.isEmpty())
    return m;
  for (const ExportPosition& p : d.positionen)
    if (QString m = core::ExportfelderPruefen(d.bezug, {{u"Positionstext", p.text},
                                                        {u"Einzelpreis", p.einzelpreis},
                                                        {u"Menge", p.menge},
                                                        {u"Einheit", p.einheit},
                                                        {u"Kontonummer", p.konto}});
        !m.isEmpty())
      return m;
  return {};
}

// Six digits, one more than a record number: 7 becomes "000007".
QString Dokumentnummer(int n) { return QString::number(n).rightJustified(6, u'0'); }

// Four decimals with a point whatever separator the formatting yields: 12.5 becomes "12.5000".
QString ExportZahl(double wert) { return vb::Format(wert, QStringLiteral("0.0000")).replace(u',', u'.'); }

// Empty stays empty instead of turning into zero. Text that is no number is kept, with commas made
// points: "a,b" becomes "a.b".
QString ExportZahl(const QString& wert) {
  if (wert.isEmpty()) return {};
  double d = 0;
  if (vb::ParseBetrag(wert, &d)) return ExportZahl(d);
  return QString(wert).replace(u',', u'.');
}

std::optional<QByteArray> ExportdateiBytes(const QList<ExportDokument>& dokumente, const QDateTime& jetzt,
                                           QString* fehler) {
  // All documents are checked before the first byte is built, so one refused document means no
  // content at all.
  for (const ExportDokument& d : dokumente) {
    const QString m = ExportdokumentPruefen(d);
    if (m.isEmpty()) continue;
    if (fehler) *fehler = m;
    return std::nullopt;
  }
  // Each line is appended piece by piece, straight in Windows-1252, into one buffer
  // (thousands of documents: no temporary string per piece, no second pass over the text).
  QByteArray text(static_cast<qsizetype>(dokumente.size()) * 400 + 256, Qt::Uninitialized);
  // Bytes really used; text.size() is the room available, and whatever lies past laenge is
  // uninitialised.
  qsizetype laenge = 0;
  int saetze = 0;
  // Needs one byte per character plus 2 for the line end. If the room is short, the buffer at
  // least doubles; the write pointer is taken after that, since resizing may move the data.
  auto zeile = [&](std::initializer_list<QStringView> teile) {
    qsizetype noetig = 2;
    for (QStringView t : teile) noetig += t.size();
    if (laenge + noetig > text.size()) text.resize(std::max(text.size() * 2, laenge + noetig));
    char* z = text.data() + laenge;
    for (QStringView t : teile)
      for (QChar c : t) {
        // ASCII and U+00A0 to U+00FF have the same codes in Windows-1252 and are copied directly.
        // Others go through the converter: the euro sign U+20AC becomes byte 0x80.
        const char16_t u = c.unicode();
        *z++ = u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? static_cast<char>(u) : vb::Windows1252(QString(c)).at(0);
      }
    *z++ = '\r';
    *z++ = '\n';
    laenge = z - text.data();
  };
  const QString jahr = QString::number(jetzt.date().year());
  int nr = 0;
  for (const ExportDokument& d : dokumente) {
    const QString dok = Dokumentnummer(++nr);
    zeile({dok, u";00001;FK;IET;901;;;", jahr, u";;;;"});
    zeile({dok, u";00002;PE;I;;", d.name, u";", d.land, u";;;;;;", d.strasse, u";;;;", d.plz, u";", d.ort, u";",
           d.land, u" ;"});
    // The two fixed records above are 1 and 2. With a text as 3, the first position takes 4 and 5,
    // the second 6 and 7.
    int satz = 2;
    if (!d.text.isEmpty()) zeile({dok, u";", Satznummer(++satz), u";TX;TA;Z;;;", d.text, u";"});
    for (const ExportPosition& p : d.positionen) {
      // Kept because the BU record must point back to its FP record; that reference is written
      // unpadded, "4" for record "00004".
      const int fp = ++satz;
      zeile({dok, u";", Satznummer(fp), u";FP;901;", p.text, u";;;;;;;;;;;Z;", p.einzelpreis, u";;;", p.menge, u";",
             p.einheit, u";", p.feld22, u";;;;;;;;"});
      zeile({dok, u";", Satznummer(++satz), u";BU; ", QString::number(fp), u";P;100;", p.konto, u";;U80;E;;;H;"});
    }
    // satz is now the document's last record number and therefore its record count; the closing
    // record is not included in the sum.
    saetze += satz;
  }
  zeile({u"000000;00000;KO;", QString::number(saetze), u";73;IETCont73;", vb::FormatDatum(jetzt.date()), u";",
         jetzt.time().toString(QStringLiteral("hh:mm")), u";SSTF;1;"});
  // Cuts off the unused tail, which would otherwise end up in the file.
  text.resize(laenge);
  return text;
}

std::optional<QString> ExportdateiPfad(const QString& ordner, const QString& praefix, const QDate& tag,
                                       const QString& bezeichnung, QString* fehler) {
  // Stores the message if the caller wants one and gives nullopt, so each check below can fail in
  // a single return.
  auto scheitern = [&](const QString& t) -> std::optional<QString> {
    if (fehler) *fehler = t;
    return std::nullopt;
  };
  // Tested before existence, so that such a path gets its own explanation rather than being
  // reported as a missing folder.
  if (vb::IstWindowsPfad(ordner))
    return scheitern(QStringLiteral("Der Pfad für den Datenexport „%1“ ist ein Windows-Pfad. Bitte wählen Sie unter "
                                    "„VRSG-Exportverweise“ einen Ordner dieses Rechners.")
                         .arg(ordner));
  if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
    return scheitern(QStringLiteral("Der Ordner für den Datenexport „%1“ existiert nicht. Bitte wählen Sie unter "
                                    "„VRSG-Exportverweise“ einen vorhandenen Ordner.")
                         .arg(ordner));
  // A slash would make the name lead into another folder than the one just checked.
  if (bezeichnung.contains(u'/') || bezeichnung.contains(u'\\') || praefix.contains(u'/'))
    return scheitern(QStringLiteral("Die Dateibezeichnung „%1“ darf keinen Schrägstrich enthalten.").arg(bezeichnung));
  const QString basis = praefix + vb::FormatDatum(tag);
  // The first try has no number; after that "-2", "-3" and so on go between date and label until a
  // name is free, so an existing file's path is not returned.
  for (int n = 1;; ++n) {
    const QString name = basis + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + bezeichnung;
    const QString pfad = vb::Pfad(ordner, name);
    if (!QFileInfo::exists(pfad)) return pfad;
  }
}

}  // namespace journal

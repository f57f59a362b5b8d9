// libFuzzer entry for the RTF reader: every input is read into a document, written back and
// read again (the text must come back the same), and pasted into a second document. Build and
// run with bauen.sh.
#include "platform/rtf/Rtf.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QByteArray rtf(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  QTextDocument doc;
  if (!rtf::Lesen(rtf, &doc)) return 0;
  const QByteArray geschrieben = rtf::Schreiben(doc);
  QTextDocument zurueck;
  rtf::Lesen(geschrieben, &zurueck);
  if (zurueck.toPlainText() != doc.toPlainText()) __builtin_trap();
  QTextDocument ziel;
  ziel.setPlainText(QStringLiteral("vorher nachher"));
  QTextCursor c(&ziel);
  c.setPosition(7);
  rtf::Einfuegen(c, rtf);
  return 0;
}

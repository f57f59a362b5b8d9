// Writes the header of column constants (db/Spalten.h) from the schema declarations of every
// database: one namespace per database and table, one db::Spaltenname per column with its
// position (and a Text column's width), and the table's column count. Run by the build; the
// header is never edited by hand.
//
//   velmaro_spaltennamen <output file>
#include "core/schema/ArchivSchema.h"
#include "core/schema/MarinaSchema.h"
#include "guests/schema/GaesteSchema.h"
#include "journal/schema/VrsgSchema.h"
#include "locking/schema/ProtocolSchema.h"
#include "notes/schema/NotizenSchema.h"
#include "platform/vb/Dateien.h"
#include "waitinglist/schema/WartelisteSchema.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QTextStream>
#include <cstdio>

namespace {

// Identifiers spell umlauts out; anything else that is not a letter, digit or underscore
// becomes an underscore.
QString Bezeichner(const QString& name) {
  QString b;
  for (QChar c : name) {
    switch (c.unicode()) {
      case u'ä': b += QStringLiteral("ae"); break;
      case u'ö': b += QStringLiteral("oe"); break;
      case u'ü': b += QStringLiteral("ue"); break;
      case u'Ä': b += QStringLiteral("Ae"); break;
      case u'Ö': b += QStringLiteral("Oe"); break;
      case u'Ü': b += QStringLiteral("Ue"); break;
      case u'ß': b += QStringLiteral("ss"); break;
      default: b += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' ? c : QChar(u'_');
    }
  }
  if (b.isEmpty() || b.front().isDigit()) b.prepend(u'_');
  return b;
}

QString Literal(const QString& text) {
  QString l;
  for (QChar c : text) {
    if (c.unicode() < 128 && c != u'"' && c != u'\\') l += c;
    else l += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
  }
  return l;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmaro_spaltennamen <output file>\n");
    return 2;
  }
  struct Datenbank {
    const char* ns;
    const char* datei;
    db::Schema schema;
  };
  const Datenbank datenbanken[] = {
      {"marina", "marina.mdb", core::MarinaSchema()},
      {"warteliste", "warteliste.mdb and wartelisteT.mdb", waitinglist::WartelisteSchema()},
      {"protocol", "Protocol.mdb", locking::ProtocolSchema()},
      {"notizen", "notizen.mdb", notes::NotizenSchema()},
      {"freistellung", "freistellung.mdb", core::FreistellungSchema()},
      {"platzhistorie", "PlatzHistorie.mdb", core::PlatzHistorieSchema()},
      {"gaeste", "gaeste.mdb", guests::GaesteSchema()},
      {"gaesteT", "gaesteT.mdb", guests::GaesteTSchema()},
      {"vrsg", "vrsg.mdb", journal::VrsgSchema()},
  };

  QString text;
  QTextStream out(&text);
  out << "// Generated at build time from the schema declarations; do not edit.\n"
         "// spalten::<database>::<table>::<column> is the column by name, position and width.\n"
         "#pragma once\n\n#include \"platform/db/Spaltenname.h\"\n\nnamespace spalten {\n";
  for (const Datenbank& d : datenbanken) {
    out << "\n// " << d.datei << "\nnamespace " << d.ns << " {\n";
    for (const db::Tabelle& t : d.schema.tabellen()) {
      out << "namespace " << Bezeichner(t.name) << " {\n";
      QSet<QString> vergeben;
      for (int i = 0; i < t.spalten.size(); ++i) {
        QString b = Bezeichner(t.spalten[i].name);
        while (vergeben.contains(b)) b += u'_';
        vergeben.insert(b);
        const db::Spalte& sp = t.spalten[i];
        out << "inline constexpr db::Spaltenname " << b << "{u\"" << Literal(sp.name) << "\", " << i;
        if (sp.typ == db::Typ::Text && sp.groesse > 0) out << ", " << sp.groesse;
        out << "};\n";
      }
      out << "inline constexpr int Spaltenanzahl = " << t.spalten.size() << ";\n}  // namespace "
          << Bezeichner(t.name) << "\n";
    }
    out << "}  // namespace " << d.ns << "\n";
  }
  out << "\n}  // namespace spalten\n";
  out.flush();
  // an unchanged header keeps its time stamp: nothing that includes it is compiled again
  const QString ziel = QString::fromLocal8Bit(argv[1]);
  QByteArray bisher;
  if (vb::DateiLesen(ziel, &bisher) && bisher == text.toUtf8()) return 0;
  QString fehler;
  if (!vb::DateiSchreiben(ziel, text.toUtf8(), &fehler)) {
    std::fprintf(stderr, "%s\n", qPrintable(fehler));
    return 1;
  }
  return 0;
}

/*
 * Fills a chosen letter template with the invoice being entered in the journal. The base dialog
 * receives the path of vorlage2.ini, looked up in the data directory. On creation, two lookup
 * functions, one reading the journal's fields by name and one asking the waiting list's panel,
 * supply the values that go to the letter builder together with the template.
 */
#include "journal/Vorlagen7.h"

#include "core/model/Programm.h"
#include "journal/Journal.h"
#include "journal/model/Rechnungsbrief.h"
#include "platform/office/WordVorlage.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace journal {

Vorlagen7::Vorlagen7()
    : ui::VorlagenDialog(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("vorlage2.ini"))) {
  setObjectName(QStringLiteral("Vorlagen7"));
  Check1 = Option("Check1", QStringLiteral("1. Adresse übernehmen"), false);
  Check2 = Option("Check2", QStringLiteral("2. Adresse übernehmen"), false);
  Check3 = Option("Check3", QStringLiteral("Rechnungsadresse"), false);
  Ausschliessend({Check1, Check2, Check3});
  Check1->setChecked(true);
}

bool Vorlagen7::Erstellen(const QString& vorlage) {
  // the journal is open while this dialog is (closing it closes the dialog)
  const Journal* j = Journal::Geladen() ? Journal::Instanz() : nullptr;
  // Without a loaded journal, or for a name not among the fields below, the answer is an empty
  // text.
  const Feldtext journalFeld = [j](const QString& name) -> QString {
    if (!j) return QString();
    if (name == u"Combo4") return j->Combo4->currentText();
    for (const QLineEdit* e : {j->Text6, j->Text7, j->Text8, j->Text9, j->Text2, j->Text12, j->Text3, j->Text4, j->Text13})
      if (e->objectName() == name) return e->text();
    return QString();
  };
  const Feldtext warteliste = [](const QString& name) {
    return core::P().dienste.rufen(core::einstieg::warteliste_Panel, name).value_or(QString());
  };
  const auto werte = Rechnungsbriefwerte(journalFeld, warteliste, QDate::currentDate());
  // An empty result from the letter builder is reported as failure.
  return !office::BriefErstellen(vorlage, werte).isEmpty();
}

}  // namespace journal

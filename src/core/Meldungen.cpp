/*
 * Keeps the wording, buttons and titles of shared messages in one place, so that windows pass in
 * just the text that varies. Everything is shown through the ui dialogs.
 */
#include "core/Meldungen.h"

#include "platform/ui/Anwendung.h"
#include "platform/ui/Dialoge.h"

namespace core {

QString KeineBerechtigungText() {
  return QStringLiteral("Ihnen fehlt die Berechtigung für diese Funktion!\rBitte wenden Sie sich an Ihren "
                        "System-Administrator");
}

void KeineBerechtigung() { ui::MsgBox(KeineBerechtigungText(), ui::vbOKOnly, QStringLiteral("Hinweis!")); }

void FehlerMelden(const QString& text) { ui::FehlerAnzeigen(text); }

QString KonfliktFrage() {
  return QStringLiteral("Sollen die gespeicherten Werte jetzt angezeigt werden? Ihre Eingaben gehen dabei verloren.");
}

// The offer follows the message after a blank line; an answer other than Yes counts as keeping the
// entries, so nothing typed is lost by default.
bool KonfliktMelden(const QString& meldung) {
  return ui::MsgBox(meldung + QStringLiteral("\r\r") + KonfliktFrage(), ui::vbYesNo + ui::vbExclamation,
                    QStringLiteral("Datensatz geändert")) == ui::vbYes;
}

void GeloeschtMelden(const QString& meldung) {
  ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Datensatz gelöscht"));
}

void GeaendertMelden(const QString& meldung) {
  ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Datensatz geändert"));
}

}  // namespace core

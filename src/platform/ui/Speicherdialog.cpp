/*
 * Loops over the save dialog and an overwrite question until a path has the ending or the user
 * cancels.
 */
#include "platform/ui/Speicherdialog.h"

#include "platform/ui/Dialoge.h"

#include <QFileInfo>

namespace ui {

QString UeberschreibenFrage(const QString& pfad) {
  return QStringLiteral("Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?").arg(QFileInfo(pfad).fileName());
}

QString DateiSpeichernMitEndung(const QString& titel, const QString& filter, const QString& verzeichnis,
                                const QString& vorgabe, const QString& endung) {
  QString ordner = verzeichnis, name = vorgabe;
  for (;;) {
    const QString gewaehlt = DateiSpeichern(titel, filter, ordner, name);
    // Tested before the ending is added, as a cancelled dialog's empty text would otherwise become
    // the path ".pdf".
    if (gewaehlt.isEmpty() || gewaehlt.endsWith(endung, Qt::CaseInsensitive)) return gewaehlt;
    const QString datei = gewaehlt + endung;
    // a link that points nowhere stands as well: the print would replace what it points to
    const QFileInfo fi(datei);
    if (!fi.exists() && !fi.isSymLink()) return datei;
    if (MsgBox(UeberschreibenFrage(datei), vbYesNo + vbExclamation + vbDefaultButton2, titel) == vbYes) return datei;
    // The next round starts in the folder chosen last, not in `verzeichnis`, and "brief" comes
    // back as "brief.pdf", which then passes the ending test unchanged.
    ordner = fi.absolutePath();
    name = fi.fileName();
  }
}

}  // namespace ui

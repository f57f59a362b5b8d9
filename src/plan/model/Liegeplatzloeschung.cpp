#include "plan/model/Liegeplatzloeschung.h"

#include "core/model/Platzname.h"
#include "platform/vb/Vb.h"

namespace plan {

core::Gezeigt LiegeplaetzeLesen(const db::Database& marina, const QString& bedingung,
                                    const QList<db::Value>& parameter) {
  return core::Gezeigt::Lesen(marina, QStringLiteral("Liegeplatz"), QStringLiteral("ID"), bedingung, parameter);
}

core::Gezeigt LiegeplaetzeDerPolygone(const db::Database& marina, const QStringList& primaryIds) {
  // a polygon's number finds its row as LiegeplatzSuchen does: by its numeric value
  QStringList nummern;
  for (const QString& id : primaryIds)
    if (!id.trimmed().isEmpty()) nummern << QString::number(vb::Val(id), 'g', 17);
  return LiegeplaetzeLesen(marina, QStringLiteral("RNummer IN (SELECT value FROM json_each(?))"),
                           {db::Value(u'[' + nummern.join(u',') + u']')});
}

core::Gezeigt LiegeplaetzeDesPlans(const db::Database& marina, qint64 bereichId) {
  return LiegeplaetzeLesen(marina, QStringLiteral("BereichID = ?"), {db::Value(bereichId)});
}

QString LoeschungPruefen(const db::Database& marina, const core::Gezeigt& gezeigt, const QString& folge) {
  core::Listenstand jetzt;
  const core::Listenabweichung a = gezeigt.Abweichung(marina, core::Listenstand::Umfang::Genau, {}, {}, &jetzt);
  if (a.Leer()) return QString();
  // a berth by the number it was shown with, one that joined by the number it has now
  const auto name = [&](const db::Value& id) {
    return core::Liegeplatzname(gezeigt.Enthaelt(id) ? gezeigt.Stand() : jetzt, id);
  };
  return QStringLiteral("Seit der Frage wurden Liegeplätze an einem anderen Arbeitsplatz geändert; es wurde nichts "
                        "gelöscht.\n%1\n%2")
      .arg(a.Text(name), folge);
}

}  // namespace plan

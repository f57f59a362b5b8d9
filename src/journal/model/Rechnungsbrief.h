// The invoice letter of the journal's "Neue Rechnung": its bookmarks in the order they are
// filled, with the values of the new-invoice frame and of the applicant in the waiting list.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

namespace journal {

// A control's text by its name; a null text when the window is not open.
using Feldtext = std::function<QString(const QString&)>;

// Bookmark name and value, in fill order: the invoice names ("ReName1".."ReKTOInfo") from the
// journal's fields, "TDat" (today, a date), the applicant names from the waiting list's field
// set of its tab "Kantonale (TG)". Values are the controls' texts unchanged. When the waiting
// list is not open its names are left out, so those bookmarks keep the template's text.
QList<QPair<QString, QVariant>> Rechnungsbriefwerte(const Feldtext& journal, const Feldtext& warteliste,
                                                    const QDate& heute);

}  // namespace journal

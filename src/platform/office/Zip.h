// Zip packages (.docx and .xlsx files are zip packages of XML parts), through minizip, the
// zip library the spreadsheet writer uses as well.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace office {

using ZipEintraege = std::vector<std::pair<QString, QByteArray>>;

// The entries of the package file in their order; nullopt when it is no readable zip package.
std::optional<ZipEintraege> ZipLesen(const QString& pfad);
// Writes a package of the entries in the given order (deflated), all or nothing.
bool ZipSchreiben(const QString& pfad, const ZipEintraege& eintraege, QString* fehler = nullptr);

}  // namespace office

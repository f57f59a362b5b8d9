// The printed berth data sheet: the RTF template liegeplatzdaten.rtf in the data directory,
// whose "$" placeholders get the values the berth sheets show. Both sheets (the plans' and
// the database's) fill the one template with their own lists of placeholders.
//
// The fill rule of one placeholder: it is found without regard to letter case and only
// whole, i.e. not followed by a letter or digit ("$telefon" never matches the start of
// "$telefonP"); only its first occurrence is replaced, and the value takes the placeholder's
// character format; values inserted before are never searched again (a remark holding
// "$pname" stays as typed); a placeholder the template lacks inserts nothing.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace berth {

// Placeholder and value, in the order they are replaced.
using Platzhalterwerte = QList<QPair<QString, QString>>;

// The 36 placeholders of the plans' berth data sheet, in their order ("$datum" ...
// "$jahresgeb").
const QStringList& PlatzhalterDatenblatt();
// The 33 placeholders of the database berth sheet, in their order.
const QStringList& PlatzhalterDatenbankblatt();

// Pairs the placeholders with the values given in the same order (missing values are empty),
// followed by every placeholder of the two sheets' lists not among them, with an empty value:
// the sheets share one template, so the other sheet's placeholders print empty.
Platzhalterwerte PlatzhalterZuordnen(const QStringList& platzhalter, const QStringList& werte);

// The words of the check boxes: equipment "vorhanden"/"nein", licences "Ja"/"Nein"; a box
// counts as ticked only when it is checked (a grey box gives the second word).
QString Ausstattung(bool angehakt);
QString JaNein(bool angehakt);

// Replaces the placeholders in the document by the fill rule above.
void PlatzhalterFuellen(QTextDocument* dokument, const Platzhalterwerte& werte);

// The template's file name and the template shipped with the program (labels and the
// placeholders of both sheets), written into the data directory when it is missing there.
inline constexpr char kLiegeplatzdatenVorlage[] = "liegeplatzdaten.rtf";
QByteArray StandardvorlageLiegeplatzdaten();

}  // namespace berth

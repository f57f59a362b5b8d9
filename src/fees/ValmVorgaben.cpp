/*
 * Edits fourteen fees kept in two settings files and prints them as a Word list. Five tables of
 * numbered entries drive both the dialog and the default template, so the two show the same fees
 * in the same order. An entry's number n ties everything together: the box is named Text followed
 * by n, sits at index n - 1, and fills the bookmark L followed by n. The constructor builds the
 * boxes and loads them, Command1_Click checks and saves them, and Command3_Click fills the
 * template without saving.
 */
#include "fees/ValmVorgaben.h"
#include "core/Fensterhilfen.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "fees/Vorgabenhilfen.h"
#include "journal/model/Gebuehrendateien.h"
#include "journal/model/Wartelisteneinstellungen.h"
#include "platform/office/Docx.h"
#include "platform/ui/Dialoge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fees {

namespace {

// The number is the entry's identity, not its position on screen. Changing it moves the entry to
// another array slot, and so to another value in the settings files, and to another bookmark.
struct Box {
  int nummer;
  const char16_t* label;
  const char16_t* meldung;  // how the messages name it where the label alone is ambiguous
};

const Box kMieten[] = {{1, u"Wasserliegeplatz Hafen Nerrau Preis/qm", nullptr},
                       {2, u"Wasserliegeplatz Grossschiffhafen Preis/qm", nullptr},
                       {3, u"Trockenliegeplatz (pausch)", nullptr},
                       {4, u"Katamaranplatz (pausch)", nullptr}};
const Box kBetrieb[] = {{5, u"Steg 1 - 3 / 8 - 12 Hafen Nerrau", nullptr},
                        {6, u"Steg 4 - 7 Hafen Nerrau", nullptr},
                        {7, u"Grossschiffahrtshafen", u"Betriebskosten Grossschiffahrtshafen"}};
const Box kVorsaison[] = {{8, u"Schiffslänge bis 8m", u"Vor- und Nachsaison: Schiffslänge bis 8m"},
                          {9, u"Schiffslänge über 8m", u"Vor- und Nachsaison: Schiffslänge über 8m"}};
const Box kHauptsaison[] = {{10, u"Schiffslänge bis 8m", u"Hauptsaison: Schiffslänge bis 8m"},
                            {11, u"jeder weitere angefangene Meter", u"Hauptsaison: jeder weitere angefangene Meter"}};
// Box 14 stands above box 13 on purpose of display alone; the numbers still lead to Text[13] and
// Text[12].
const Box kUnten[] = {{12, u"Jahresgebühr pro Parkkarte", nullptr},
                      {14, u"Neuer Mieter in Warteliste", nullptr},
                      {13, u"Bearbeitungsgebühr Warteliste", nullptr}};

// The shipped tariff list: each value beside its label.
office::ZipEintraege Tarifvorlage() {
  // Runs on across the groups, so the fourteen paragraphs get the ids 0 to 13 without a repeat.
  int id = 0;
  QString t = QStringLiteral(
      "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr><w:t>Gebühren Valmsee</w:t></w:r></w:p>");
  // A pointer does not carry the table's length, so each count must match its table. A count too
  // large would read past the end, one too small would drop a fee from the list.
  const std::initializer_list<std::pair<const Box*, int>> gruppen = {
      {kMieten, 4}, {kBetrieb, 3}, {kVorsaison, 2}, {kHauptsaison, 2}, {kUnten, 3}};
  for (const auto& [boxen, n] : gruppen)
    for (int i = 0; i < n; ++i) {
      // The longer name is preferred because "Schiffslänge bis 8m" is the label of both box 8 and
      // box 10, and the list has no season captions to tell them apart.
      const Box& b = boxen[i];
      t += office::TextmarkenAbsatz(QString::fromUtf16(b.meldung ? b.meldung : b.label) + QStringLiteral(": "),
                                    QStringLiteral("L%1").arg(b.nummer), id++, QStringLiteral("-"), false);
    }
  return office::DocxPaket(t);
}

}  // namespace

ValmVorgaben::ValmVorgaben() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "ValmVorgaben", QStringLiteral("Valmsee Gebühren - Vorgaben"));
  // Works in two ways. Without a layout it creates a titled group box and returns it; with one it
  // adds the rows there from row erste on, ignores the title and returns null, which is why those
  // calls drop the result.
  auto rahmen = [this](QWidget* eltern, const QString& titel, std::initializer_list<Box> boxen, int erste = 0,
                       QGridLayout* l = nullptr) {
    QGroupBox* g = nullptr;
    if (!l) {
      g = new QGroupBox(titel, eltern);
      l = new QGridLayout(g);
    }
    int zeile = erste;
    for (const Box& b : boxen) {
      const int i = b.nummer - 1;
      // The temporary name lives until the end of this statement, which is enough because
      // VorgabeZeile turns it into a QString of its own.
      Text[i] = VorgabeZeile(l, zeile++, QStringLiteral("Text%1").arg(b.nummer).toLatin1().constData(),
                             QString::fromUtf16(b.label));
      core::Wertbreite(Text[i], core::kBetragswert);
      beschriftung_[i] = QString::fromUtf16(b.meldung ? b.meldung : b.label);
    }
    return g;
  };
  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(rahmen(this, QStringLiteral("Liegeplätze Jahresmieten"),
                          {kMieten[0], kMieten[1], kMieten[2], kMieten[3]}));
  haupt->addWidget(new QLabel(QStringLiteral("Für Auswärtige gilt ein Zuschlag von 20%"), this));
  haupt->addWidget(rahmen(this, QStringLiteral("Betriebskosten"), {kBetrieb[0], kBetrieb[1], kBetrieb[2]}));
  auto* gaeste = new QGroupBox(QStringLiteral("Gästeliegeplätze"), this);
  auto* gl = new QGridLayout(gaeste);
  gl->addWidget(new QLabel(QStringLiteral("Vor- und Nachsaison (01.03. bis 30.04. / 01.10. bis 30.11.)"), gaeste), 0, 0, 1, 2);
  // The season captions take rows 0 and 3, so these boxes start at row 1 and fill rows 1 and 2,
  // and the main season's start at row 4.
  rahmen(gaeste, {}, {kVorsaison[0], kVorsaison[1]}, 1, gl);
  gl->addWidget(new QLabel(QStringLiteral("Hauptsaison ( 01.05. bis 30.09.)"), gaeste), 3, 0, 1, 2);
  rahmen(gaeste, {}, {kHauptsaison[0], kHauptsaison[1]}, 4, gl);
  haupt->addWidget(gaeste);
  auto* unten = new QWidget(this);
  auto* ul = new QGridLayout(unten);
  ul->setContentsMargins(0, 0, 0, 0);
  rahmen(unten, {}, {kUnten[0], kUnten[1], kUnten[2]}, 0, ul);
  haupt->addWidget(unten);
  Command3 = core::Knopf(this, "Command3", "Tarifliste Drucken");
  Command1 = core::Knopf(this, "Command1", "Speichern");
  Command2 = core::Knopf(this, "Command2", "Abbrechen");
  haupt->addLayout(core::KnopfZeile({Command3, Command1, Command2}));

  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);

  // load: every opening reads both files again
  const QString d = core::P().sDatenverzeichnis;
  const journal::Gebuehrenposten gebq = journal::GebQLesen(d);
  LesefehlerMelden(d, QStringLiteral("GebQ.ini"), gebq.fehler);
  // item counts from 1 and Text from 0. The entries must end before index 12, as the two slots
  // after them belong to the waiting-list fees.
  for (int k = 1; k <= journal::kGebQPosten; ++k) Text[k - 1]->setText(gebq.item(k));
  const journal::Wartelistengebuehren w = journal::WartelistengebuehrenLesen(d);
  LesefehlerMelden(d, QStringLiteral("GebQ2.ini"), w.fehler);
  Text[12]->setText(w.bearbeitung);
  Text[13]->setText(w.neuanmeldung);
}

bool ValmVorgaben::Command1_Click() {
  QList<Vorgabefeld> felder;
  // Each box counts as a number here, so text that is no number stops the saving before either
  // file is touched.
  for (int i = 0; i < 14; ++i) felder.append({beschriftung_[i], Text[i], true});
  if (!VorgabenPruefen(felder)) return false;
  QStringList gebq;
  for (int i = 0; i < journal::kGebQPosten; ++i) gebq << Text[i]->text();
  const QString d = core::P().sDatenverzeichnis;
  QString fehler;
  // The waiting-list fees are written once the first file has succeeded; a failure there leaves
  // the first file already updated and the dialog open.
  if (!journal::GebQSchreiben(d, gebq, &fehler) ||
      !journal::WartelistengebuehrenSchreiben(d, Text[12]->text(), Text[13]->text(), &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbCritical, QStringLiteral("Hinweis"));
    return false;
  }
  close();
  return true;
}

QString ValmVorgaben::Command3_Click() {
  office::Textmarkenwerte werte;
  // The names must match the bookmarks Tarifvorlage creates: index 0 fills L1, index 13 fills L14.
  for (int i = 0; i < 14; ++i) werte.append({QStringLiteral("L%1").arg(i + 1), Text[i]->text()});
  return VorlageAusfuellen(QStringLiteral("Gebuehren"), Tarifvorlage(), werte);
}

}  // namespace fees

/*
 * Builds the letter editor window, loads its lists once and routes each toolbar button by its key
 * string to a handler that works on the rich text box rtb. The print run in Command1_Click takes
 * the letter from rtb, hands it with zeilen_ and the database to SerienbriefDrucken, and receives
 * each filled letter back through a callback that prints it or gathers it for one PDF. zeilen_
 * feeds both the berth grid and the run, so what the grid lists is what gets printed. Laden has to
 * come last in the constructor, because it fills widgets created before it.
 */
#include "letters/serienbrief.h"

#include "core/Aktion.h"
#include "core/DlgPrintConf.h"
#include "core/Fensterhilfen.h"
#include "core/Knopfbild.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Speicherdialog.h"
#include "platform/ui/Tabfolge.h"
#include "platform/vb/Dateien.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace letters {

namespace {

constexpr char kHinweis[] = "Hinweis";
constexpr char kFilter[] = "Vorlagen(*.rtf)|*.rtf";
// The clipboard's rich-text kinds: the first is what word processors on Linux offer, the
// second what Windows programs know.
constexpr char kRtfArten[][16] = {"text/rtf", "application/rtf"};

// One toolbar button. schluessel is also the action's object name and the string compared in
// tbToolBar_ButtonClick, so a key changed here must be changed there as well; otherwise the button
// does nothing when pressed.
struct Taste {
  const char* schluessel;
  const char* tipp;
  const char* thema;
  const char* zeichen;
  bool trennerDanach;
};
// The toolbar in its order: key, tip text, theme icon, the sign of our own icon.
constexpr Taste kTasten[] = {
    {"Neu", "Neue Vorlage Erstellen", "document-new", "N", false},
    {"Öffnen", "Vorlage Öffnen", "document-open", "Ö", false},
    {"Speichern", "Vorlage Speichern", "document-save", "S", true},
    {"Drucken", "Vorlage Drucken", "document-print", "D", true},
    {"Ausschneiden", "Ausschneiden", "edit-cut", "X", false},
    {"Kopieren", "Kopieren", "edit-copy", "C", false},
    {"Einfügen", "Einfügen", "edit-paste", "V", true},
    {"Fett", "Fett", "format-text-bold", "F", false},
    {"Kursiv", "Kursiv", "format-text-italic", "K", false},
    {"Unterstrichen", "Unterstrichen", "format-text-underline", "U", true},
    {"Links ausrichten", "Links ausrichten", "format-justify-left", "≡", false},
    {"Zentrieren", "Zentrieren", "format-justify-center", "☰", false},
    {"Rechts ausrichten", "Rechts ausrichten", "format-justify-right", "≣", true},
    {"textfarbe", "TextFarbe", "format-text-color", "A", true},
    {"tekleiner", "markierter Text Kleiner", "zoom-out", "A-", false},
    {"tegroesser", "markierter Text Grösser", "zoom-in", "A+", false},
};

}  // namespace

serienbrief::serienbrief() : QWidget(core::Hauptfenster(), Qt::Window) {
  setObjectName(QStringLiteral("serienbrief"));
  setWindowTitle(QStringLiteral("Serienbrief - Editor"));
  // grid1 does not exist yet at this point, though resizeEvent uses it. Qt holds the resize event
  // of a hidden widget back until the window is shown, so the handler first runs after the
  // constructor is through.
  resize(core::Pixel(11500), core::Pixel(8200));

  tbToolBar = core::Element<QToolBar>(this, "tbToolBar");
  tbToolBar->setIconSize(QSize(20, 20));
  // Pressing one alignment button releases the other two. Bold, italic and underline stay outside
  // the group because they can be combined.
  auto* ausrichtung = new QActionGroup(this);
  ausrichtung->setExclusive(true);
  for (const Taste& t : kTasten) {
    // The keys contain umlauts ("Öffnen", "Einfügen"), so they are read as UTF-8; the theme names
    // are plain ASCII.
    const QString schluessel = QString::fromUtf8(t.schluessel);
    QAction* a = core::KnopfAnfuegen(tbToolBar, QString::fromLatin1(t.thema), QString::fromUtf8(t.zeichen), schluessel);
    a->setObjectName(schluessel);
    a->setToolTip(QString::fromUtf8(t.tipp));
    const bool umschalter = schluessel == QStringLiteral("Fett") || schluessel == QStringLiteral("Kursiv") ||
                            schluessel == QStringLiteral("Unterstrichen");
    // "Zentrieren" is named separately because it lacks the word "ausrichten" that the other two
    // alignment keys share.
    const bool ausrichter = schluessel.contains(QStringLiteral("ausrichten")) || schluessel == QStringLiteral("Zentrieren");
    a->setCheckable(umschalter || ausrichter);
    if (ausrichter) ausrichtung->addAction(a);
    // The key is captured by value, since the loop's string is gone when the button is clicked.
    // triggered is not raised by setChecked, so the handler can correct the button's state without
    // calling itself again.
    connect(a, &QAction::triggered, this, [this, schluessel] { tbToolBar_ButtonClick(schluessel); });
    if (t.trennerDanach) tbToolBar->addSeparator();
  }
  Combo2 = core::Element<QComboBox>(this, "Combo2");
  Combo2->setPlaceholderText(QStringLiteral("<- AutoText Einfügen"));
  Combo2->setMinimumContentsLength(24);
  Combo2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // every pick inserts, also a second pick of the same block
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });

  rtb = core::Element<RichTextBox>(this, "rtb");
  rtb->ZeilenWieGedruckt(true);  // the letter's lines break in the box where they break on paper
  ui::TabAlsZeichen(rtb);         // the letter's text takes Tab as a word processor does
  ProgressBar1 = core::Element<QProgressBar>(this, "ProgressBar1");
  // This range only serves the idle bar; a run replaces the maximum with the number of berths.
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  Command3 = core::Knopf(this, "Command3", "Drucker Einrichten");
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("Kopien:"));
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  // Numbers above the ten offered can be typed, which is why the run checks the text before it
  // uses it.
  Combo1->setEditable(true);
  Command1 = core::Knopf(this, "Command1", "Serienbrief jetzt Drucken");
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Gew. Platznummern:"));
  grid1 = core::Element<grid::FlexGrid>(this, "grid1");
  Label2 = core::Element<QLabel>(this, "Label2");
  Command2 = core::Knopf(this, "Command2", "Beenden");

  auto* oben = new QHBoxLayout;
  oben->addWidget(tbToolBar);
  oben->addWidget(Combo2);
  oben->addStretch(1);
  auto* links = new QVBoxLayout;
  links->addWidget(rtb, 1);
  links->addWidget(ProgressBar1);
  auto* kopien = new QHBoxLayout;
  kopien->addWidget(Label1);
  kopien->addWidget(Combo1, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Command3);
  rechts->addLayout(kopien);
  rechts->addWidget(Command1);
  rechts->addSpacing(core::Pixel(120));
  rechts->addWidget(Label3);
  rechts->addWidget(grid1, 1);
  rechts->addWidget(Label2);
  rechts->addWidget(Command2);
  // A layout cannot be given a fixed width, so the right-hand side gets a widget of its own. When
  // the window grows, all the extra width goes to the editor.
  auto* spalte = new QWidget(this);
  spalte->setLayout(rechts);
  spalte->setFixedWidth(core::Pixel(2600));
  auto* mitte = new QHBoxLayout;
  mitte->addLayout(links, 1);
  mitte->addWidget(spalte);
  auto* ganz = new QVBoxLayout(this);
  ganz->addLayout(oben);
  ganz->addLayout(mitte, 1);

  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  Laden();
}

// Fills the grid, the count, the copies box and the text blocks. It is meant to run once per
// window: zeilen_ is emptied first, but the entries of Combo1 and Combo2 are appended to what is
// there.
void serienbrief::Laden() {
  auto& p = core::P();
  // the berth list's rows after its header; reading them loads the list without showing it
  zeilen_.clear();
  // No answer from the berth list counts as an empty list: the grid then has no rows and a run has
  // no berth to print for.
  for (const auto& [nummer, id] : p.dienste.rufen(core::einstieg::DlgRaumAnz_Platzliste).value_or(QList<QPair<QString, int64_t>>{}))
    zeilen_.append({nummer, id});
  const int n = static_cast<int>(zeilen_.size());
  // Without a header row or column, grid row r is zeilen_[r] with no offset, and an empty list can
  // be shown as zero rows.
  grid1->setFixedRows(0);
  grid1->setFixedCols(0);
  grid1->setCols(1);
  grid1->setRows(n);
  for (int r = 0; r < n; ++r) grid1->setTextMatrix(r, 0, zeilen_.at(r).platzNr);
  Label2->setText(Datensaetze(n));
  grid1->setColAlignment(0, grid::flexAlignLeftCenter);
  grid1->setColWidth(0, grid1->Width());
  for (int i = 1; i <= 10; ++i) Combo1->addItem(QString::number(i));
  Combo1->setCurrentIndex(0);
  // The text blocks come last, so a closed database costs only them; the berths and the copies box
  // are filled by then.
  core::AktionAusfuehren([this, &p] {
    if (!p.dbMarina.isOpen()) return;
    for (db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("autotext")); !rs.Eof(); rs.MoveNext())
      Combo2->addItem(rs(0).toString());  // Null: an empty entry
    // With no current entry the box shows its placeholder. activated is raised by the user's picks
    // only, so setting the index here inserts nothing into the letter.
    Combo2->setCurrentIndex(-1);
  });
}

// Searches by object name, which the constructor set to the key. The toolbar's separators are
// actions too, but they have no object name and so match none of the keys.
QAction* serienbrief::Knopf(const QString& schluessel) const {
  for (QAction* a : tbToolBar->actions())
    if (a->objectName() == schluessel) return a;
  return nullptr;
}

QString serienbrief::Vorlagenordner() const {
  return vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("Vorlagen"));
}

// Carries out the button with this key; an unknown key falls through the chain and changes
// nothing. The tests can call it directly, so the button's own state is not relied on.
void serienbrief::tbToolBar_ButtonClick(const QString& schluessel) {
  QAction* knopf = Knopf(schluessel);
  // a toggle shows pressed when the selection has the attribute afterwards
  auto umschalten = [&](auto lesen, auto setzen) {
    // Without a value from the getter the text stays as it is and the button ends up released.
    // Otherwise the value is inverted and read again: bold text gives true, false is set, false is
    // read, and the button is up. Qt has already flipped the checkable action before triggered
    // arrives, so setChecked brings it back in line with the text.
    const std::optional<bool> jetzt = (rtb->*lesen)();
    if (jetzt) (rtb->*setzen)(!*jetzt);
    if (knopf) knopf->setChecked((rtb->*lesen)().value_or(false));
  };
  auto groesse = [&](double schritt) {
    // If the selection yields no single size, nothing is changed. A selection of 12 points becomes
    // 11 with the step -1 and 13 with +1.
    if (const std::optional<double> pt = rtb->SelFontSize()) rtb->SelFontSize(*pt + schritt);
  };
  if (schluessel == QStringLiteral("Neu")) {
    NeueVorlage();
  } else if (schluessel == QStringLiteral("Öffnen")) {
    VorlageHolen();
  } else if (schluessel == QStringLiteral("Speichern")) {
    VorlageSpeichern();
  } else if (schluessel == QStringLiteral("Drucken")) {
    VorlageDrucken();
  } else if (schluessel == QStringLiteral("Ausschneiden")) {
    TextKopieren(true);
  } else if (schluessel == QStringLiteral("Kopieren")) {
    TextKopieren(false);
  } else if (schluessel == QStringLiteral("Einfügen")) {
    TextEinfuegen();
  } else if (schluessel == QStringLiteral("Fett")) {
    // SelBold is overloaded as getter and setter, and a generic lambda cannot choose between
    // overloads. The casts pick the const version that returns an optional and the version that
    // takes a bool; italic and underline below need the same.
    umschalten(static_cast<std::optional<bool> (RichTextBox::*)() const>(&RichTextBox::SelBold),
               static_cast<void (RichTextBox::*)(bool)>(&RichTextBox::SelBold));
  } else if (schluessel == QStringLiteral("Kursiv")) {
    umschalten(static_cast<std::optional<bool> (RichTextBox::*)() const>(&RichTextBox::SelItalic),
               static_cast<void (RichTextBox::*)(bool)>(&RichTextBox::SelItalic));
  } else if (schluessel == QStringLiteral("Unterstrichen")) {
    umschalten(static_cast<std::optional<bool> (RichTextBox::*)() const>(&RichTextBox::SelUnderline),
               static_cast<void (RichTextBox::*)(bool)>(&RichTextBox::SelUnderline));
  } else if (schluessel == QStringLiteral("Links ausrichten")) {
    // The alignment keys only set the paragraph; which of the three buttons looks pressed is left
    // to the exclusive action group.
    rtb->SelAlignment(RichTextBox::rtfLeft);
  } else if (schluessel == QStringLiteral("Zentrieren")) {
    rtb->SelAlignment(RichTextBox::rtfCenter);
  } else if (schluessel == QStringLiteral("Rechts ausrichten")) {
    rtb->SelAlignment(RichTextBox::rtfRight);
  } else if (schluessel == QStringLiteral("textfarbe")) {
    TextfarbeWaehlen();
  } else if (schluessel == QStringLiteral("tekleiner")) {
    groesse(-1);
  } else if (schluessel == QStringLiteral("tegroesser")) {
    groesse(+1);
  }
}

// Any answer but Yes keeps the current letter, and so does an empty path from
// core::VorlageBereitstellen.
void serienbrief::NeueVorlage() {
  if (ui::MsgBox(QStringLiteral("Aktueller Brief wird jetzt gelöscht!"), ui::vbYesNo, QString::fromLatin1(kHinweis)) !=
      ui::vbYes)
    return;
  const QString pfad = core::VorlageBereitstellen(QString::fromLatin1(kSerienbriefVorlage), StandardSerienbrief());
  if (!pfad.isEmpty()) rtb->LoadFile(pfad);  // an unreadable letter leaves the letter as it was
}

// The question comes before the file dialog, so the user can still back out in either one; the
// letter is replaced only once a file has been chosen.
void serienbrief::VorlageHolen() {
  if (ui::MsgBox(QStringLiteral("Aktueller Brief wird jetzt gelöscht!"), ui::vbYesNo, QString::fromLatin1(kHinweis)) !=
      ui::vbYes)
    return;
  const QString pfad =
      ui::DateiOeffnen(QStringLiteral("Vorlage Holen"), QString::fromLatin1(kFilter), Vorlagenordner());
  if (!pfad.isEmpty()) rtb->LoadFile(pfad);
}

void serienbrief::VorlageSpeichern() {
  const QString gewaehlt = ui::DateiSpeichernMitEndung(QStringLiteral("Vorlage Speichern"), QString::fromLatin1(kFilter),
                                                      Vorlagenordner(), QString(), QStringLiteral(".rtf"));
  // An empty name means the dialog was cancelled, so nothing is written and no message appears.
  if (gewaehlt.isEmpty()) return;
  QString fehler;
  // a letter that could not be saved is said so: the user would else take it for saved
  if (!rtb->SaveFile(gewaehlt, RichTextBox::rtfRTF, &fehler))
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QString::fromLatin1(kHinweis));
}

void serienbrief::VorlageDrucken() {
  const QString name = print::AktuellerDrucker();
  // The printer is opened before the dialog because the dialog works on this object, and SelPrint
  // then prints with the same one.
  std::unique_ptr<QPrinter> drucker = print::DruckerOeffnen(name);
  bool nurAuswahl = false;
  // Printing the selection alone is offered only when something is selected; nurAuswahl brings the
  // user's choice back.
  if (!ui::DruckDialog(drucker.get(), QStringLiteral("Drucken"), rtb->SelLength() > 0, &nurAuswahl)) return;
  QString fehler;
  // A failure without a text stays silent; a message box is shown only when there is something to
  // say.
  if (!rtb->SelPrint(*drucker, name, nurAuswahl, &fehler) && !fehler.isEmpty()) ui::MsgBox(fehler);
}

void serienbrief::TextKopieren(bool ausschneiden) {
  // With nothing selected, the clipboard keeps what it had instead of being overwritten with an
  // empty text.
  if (rtb->SelLength() == 0) return;
  auto* daten = new QMimeData;
  const QByteArray rtf = rtb->SelRTF();
  // Both rich-text kinds carry the same bytes, so a program finds the letter under whichever name
  // it asks for.
  for (const char* art : kRtfArten) daten->setData(QString::fromLatin1(art), rtf);
  daten->setText(rtb->SelText());
  // The clipboard takes ownership of daten, so it must not be deleted here.
  QGuiApplication::clipboard()->setMimeData(daten);
  // Cutting is copying followed by replacing the selection with nothing. It comes last, because
  // the selection has to be read before it is removed.
  if (ausschneiden) rtb->SelText(QString());
}

// Decides by content, not by source: a text block or plain clipboard text may itself be RTF
// source, which goes in with its formatting, while other text is inserted as it stands.
void serienbrief::RichTextEinfuegen(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  if (rtf::IstRtf(bytes))
    rtb->SelRTF(bytes);
  else
    rtb->SelText(text);
}

// Prefers rich text to plain text, so a piece copied in this editor keeps its formatting. A
// clipboard with neither, such as one holding only a picture, changes nothing.
void serienbrief::TextEinfuegen() {
  const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
  if (!daten) return;
  // A kind counts only if its data really is RTF. If the first is offered but does not hold RTF,
  // the second is tried, and after that the plain text.
  for (const char* art : kRtfArten)
    if (daten->hasFormat(QString::fromLatin1(art)) && rtf::IstRtf(daten->data(QString::fromLatin1(art)))) {
      rtb->SelRTF(daten->data(QString::fromLatin1(art)));
      return;
    }
  if (daten->hasText()) RichTextEinfuegen(daten->text());
}

void serienbrief::TextfarbeWaehlen() {
  // The dialog starts with the selection's colour, or with black (0) when there is no single one.
  // Cancelling returns no value and leaves the text alone.
  if (const std::optional<int32_t> farbe = ui::FarbeWaehlen(rtb->SelColor().value_or(0))) rtb->SelColor(*farbe);
}

void serienbrief::Combo2_Click() {
  const int i = Combo2->currentIndex();
  // The index is -1 as long as no entry is current, which can happen when the handler is called
  // directly.
  if (i < 0) return;
  RichTextEinfuegen(Combo2->itemText(i));
}

// Prints the letter once per berth. The copies and the target are settled first, so each early
// return leaves the letter and the working copy untouched; only then is the letter saved, run,
// written to the PDF if there is one, and put back.
void serienbrief::Command1_Click() {
  auto& p = core::P();
  ProgressBar1->setValue(0);
  const std::optional<int> kopien = SerienbriefKopien(Combo1->currentText());
  if (!kopien) {
    ui::MsgBox(QStringLiteral("Bitte bei \"Kopien:\" eine ganze Zahl von 1 bis 32767 eingeben."), ui::vbExclamation);
    return;
  }
  // On a printer each letter is a job of its own. Without one the run goes into one PDF file,
  // asked for once: every letter in order, each on its own pages, its copies one after another.
  const QString name = print::AktuellerDrucker();
  // From here on datei is also the switch between the two ways of printing: it is released when
  // there is a real printer and stays set when the run goes into a file.
  std::unique_ptr<QPrinter> datei = print::DruckerOeffnen(name);
  if (print::Druckziel(*datei))
    datei.reset();
  else if (!print::ZielSichern(*datei))
    return;  // the question for the file cancelled: nothing printed
  // The letter has to be taken before the run starts, because drucken overwrites the box with each
  // filled letter. The same bytes feed the run and restore the box afterwards.
  const QByteArray brief = rtb->TextRTF();
  // the working copy is written for whoever wants to see the letter of the last run; the run
  // itself prints from the letter in memory, so another workstation's run never mixes in
  vb::DateiSchreiben(vb::DateiFinden(p.sDatenverzeichnis, QString::fromLatin1(kArbeitskopie)), brief);
  // With a minimum and maximum of 0, QProgressBar shows an endless busy animation, so an empty
  // list still gets a maximum of 1.
  ProgressBar1->setMaximum(std::max<int>(1, static_cast<int>(zeilen_.size())));
  std::vector<std::unique_ptr<QTextDocument>> briefe;  // the letters of the file, filled
  // Called with each filled letter. In file mode the result true means only that the letter was
  // gathered; whether it counts as printed is settled when the file is written after the run.
  const auto drucken = [&, n = *kopien](const QTextDocument& doc, QString* fehler) {
    // the editor shows each berth's letter while it is printed
    rtb->TextRTF(rtf::Schreiben(doc));
    // repaint draws at once. The run holds up the event loop, so an update would show only after
    // the last letter.
    rtb->repaint();
    if (datei) {
      // doc belongs to the caller and is lent for this call only, so the file needs a copy of its
      // own.
      briefe.push_back(rtf::Kopie(doc));
      return true;
    }
    std::unique_ptr<QPrinter> drucker = print::DruckerOeffnen(name);
    // On paper the printer makes the copies itself; in the file they are made by repeating the
    // letter.
    drucker->setCopyCount(n);
    return rtf::Drucken(doc, *drucker, name, fehler);
  };
  Serienbrieflauf lauf =
      SerienbriefDrucken(brief, zeilen_, p.dbMarina, drucken, [] { return QDate::currentDate(); },
                         [this](int r) { ProgressBar1->setValue(r); });
  QString dateifehler;
  if (datei && !briefe.empty()) {
    // The list only borrows the documents, and briefe keeps them alive until the file is written.
    // Three berths A, B, C with two copies give A A B B C C: six entries for three documents.
    std::vector<const QTextDocument*> seiten;
    for (const auto& b : briefe)
      for (int k = 0; k < *kopien; ++k) seiten.push_back(b.get());
    // the file is written whole or not at all: no letter of it counts as sent then
    if (!rtf::Drucken(seiten, *datei, name, &dateifehler)) lauf.gedruckt = 0;
  }
  rtb->TextRTF(brief);  // the letter with its placeholders again, as the run found it
  ui::MsgBox((dateifehler.isEmpty() ? QString() : dateifehler + QStringLiteral("\r\r")) + Schlussmeldung(lauf),
             ui::vbOKOnly);
  // The bar is reset after the message is closed, so it shows how far the run got while the user
  // reads the result.
  ProgressBar1->setValue(0);
}

void serienbrief::Command2_Click() {
  if (ui::MsgBox(QStringLiteral("Wollen Sie sicher Beenden?"), ui::vbYesNo, QString::fromLatin1(kHinweis)) == ui::vbYes)
    close();
}

void serienbrief::Command3_Click() { print::DruckerEinrichten(QStringLiteral("Drucker Einrichten")); }

// "Beenden" and the close box both end up here. The berth list is called only if the close was
// accepted, since otherwise the editor is still open.
void serienbrief::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  if (e->isAccepted()) core::P().dienste.aufrufen(core::einstieg::DlgRaumAnz);
}

void serienbrief::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  grid1->setColWidth(0, grid1->Width());  // the one column fills the grid
}

// Stores only a function. No window is created here; that is left until the entry is called.
void SerienbriefRegistrieren() {
  core::P().dienste.registrieren(core::einstieg::serienbrief, [] { serienbrief::Vorholen(); });
}

}  // namespace letters

/*
 * Three linked lists let the user pick a template file: a drive change moves the folder list, a
 * folder change refills the file list, and a click on a file hands its full path to the dialog's
 * hidden text box, which OK reads. The chooser remembers the last folder under each drive root.
 * The dialog starts at the place kept in a two-entry settings file (drive, then folder) and writes
 * the current place back on OK before the letter is made. Signals drive all this, so the
 * connections must stand before the first folder is set.
 */
#include "platform/ui/Vorlagenwahl.h"

#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStorageInfo>

namespace ui {

namespace {

// Folder rows show an indented short name; the full path travels with the item under this role.
constexpr int kPfadRolle = Qt::UserRole;

// Brings a path to one spelling so that paths can be compared as text: " /srv//a/../b/ " becomes
// "/srv/b".
QString sauber(const QString& pfad) { return QDir::cleanPath(QDir::fromNativeSeparators(pfad.trimmed())); }

bool ordnerDa(const QString& pfad) { return !pfad.isEmpty() && QFileInfo(pfad).isDir(); }

// An item written by the old Windows program: a drive letter ("c:", "c: [DATA]") or a
// Windows folder.
bool ausWindows(const QString& item) {
  // Anchored at the start only, so text after the colon, as in "c: [DATA]", still matches.
  static const QRegularExpression laufwerk(QStringLiteral("^\\s*[A-Za-z]:"));
  return laufwerk.match(item).hasMatch() || vb::IstWindowsPfad(item);
}

}  // namespace

// --- the settings file ------------------------------------------------------------------------

Vorlagenort VorlagenortLesen(const QString& datei, QString* meldung) {
  const QString folge = QStringLiteral("die Wahl beginnt, wo sie ohne die Datei beginnt.");
  // Without a value the result is an empty place, which leaves the chooser at its start folder.
  const std::optional<QStringList> items = vb::Einstellungsdatei::LesenFallsDa(datei, 2, folge, meldung);
  if (!items) return {};
  Vorlagenort ort;
  ort.laufwerk = items->value(0);
  ort.ordner = items->value(1);
  // a place of the old Windows program is no place on this computer: it is named (the first
  // of them) and left empty
  QString* teile[] = {&ort.laufwerk, &ort.ordner};
  // Both entries are checked and cleared, but only the first message is kept: with "c:" and
  // "c:\briefe" the message names entry 1, and both end up empty.
  for (int i = 0; i < 2; ++i) {
    if (!ausWindows(*teile[i])) continue;
    if (meldung && meldung->isEmpty())
      *meldung = vb::MitFolge(QStringLiteral("Die Einstellungsdatei %1 nennt in Eintrag %2 den Windows-Pfad „%3“, den es "
                                             "auf diesem Rechner nicht gibt")
                                  .arg(datei)
                                  .arg(i + 1)
                                  .arg(*teile[i]),
                              folge);
    teile[i]->clear();
  }
  // Runs after the Windows check, since a Windows path is not absolute here either and would get
  // the wrong message. A relative folder discards the drive as well.
  if (!ort.ordner.isEmpty() && !QFileInfo(ort.ordner).isAbsolute()) {
    if (meldung) *meldung = vb::Einstellungsdatei::EintragFalsch(datei, 2, ort.ordner, QStringLiteral("kein Ordnerpfad"), folge);
    return {};
  }
  return ort;
}

bool VorlagenortSchreiben(const QString& datei, const Vorlagenort& ort, QString* fehler) {
  // The order of the two entries must match the one VorlagenortLesen expects.
  return vb::Einstellungsdatei::SchreibenTexte(datei, {ort.laufwerk, ort.ordner}, fehler);
}

// --- drives ----------------------------------------------------------------------------------

Laufwerksliste::Laufwerksliste(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("Drive1"));
  setLaufwerke(VerfuegbareLaufwerke());
  // A change by click, key or wheel all come as a change of the current index.
  connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT Change(); });
}

QStringList Laufwerksliste::VerfuegbareLaufwerke() {
  // The home directory goes first because setLaufwerke selects index 0. Mounted volumes that
  // repeat either root are skipped below.
  QStringList wurzeln{sauber(QDir::homePath()), QStringLiteral("/")};
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    const QString w = sauber(v.rootPath());
    if (!QFileInfo(w).isDir()) continue;  // a single file mounted into a container
    if (!wurzeln.contains(w)) wurzeln << w;
  }
  return wurzeln;
}

void Laufwerksliste::setLaufwerke(const QStringList& wurzeln) {
  // Refilling emits no Change, so a caller that replaces the drives must bring the folder list
  // along itself.
  const QSignalBlocker sperre(this);
  clear();
  for (const QString& w : wurzeln) addItem(sauber(w));
  setCurrentIndex(count() > 0 ? 0 : -1);
}

QString Laufwerksliste::Drive() const { return currentText(); }

// Selects a drive only if it is in the list and its directory still exists; otherwise the
// selection stays. True does not mean Change was emitted: selecting the current drive again emits
// nothing.
bool Laufwerksliste::setDrive(const QString& laufwerk) {
  const int i = findText(sauber(laufwerk), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (laufwerk.trimmed().isEmpty() || i < 0 || !ordnerDa(itemText(i))) return false;
  setCurrentIndex(i);
  return true;
}

// The longest matching root wins: with "/" and "/home/x" listed, "/home/x/briefe" belongs to
// "/home/x". The added slash keeps "/home/xy" out of "/home/x". The result is empty if no root
// contains the path.
QString Laufwerksliste::LaufwerkVon(const QString& pfad) const {
  const QString p = sauber(pfad);
  QString bestes;
  for (int i = 0; i < count(); ++i) {
    const QString w = itemText(i);
    const bool darin = p == w || p.startsWith(w.endsWith(u'/') ? w : w + u'/');
    if (darin && w.size() > bestes.size()) bestes = w;
  }
  return bestes;
}

// --- folders ---------------------------------------------------------------------------------

Ordnerliste::Ordnerliste(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("Dir1"));
  // A single click leaves Path() as it is; only a double click or Enter opens the folder.
  connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT Click(); });
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* it) { setPath(it->data(kPfadRolle).toString()); });
}

// On failure the list and path stay untouched, and the folder already shown returns true without a
// signal. Change comes last, so its receivers see the new path and rows.
bool Ordnerliste::setPath(const QString& ordner) {
  const QString p = sauber(ordner);
  if (!ordnerDa(p)) return false;
  const QString neu = QFileInfo(p).absoluteFilePath();
  if (neu == pfad_) return true;
  pfad_ = neu;
  fuellen();
  Q_EMIT Change();
  return true;
}

void Ordnerliste::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
    setPath(currentItem()->data(kPfadRolle).toString());
    return;
  }
  QListWidget::keyPressEvent(e);
}

// For "/srv/briefe" with a subfolder "alt" the rows are "/", "srv" indented by 2, "briefe" by 4
// and "alt" by 6.
void Ordnerliste::fuellen() {
  clear();
  // The way down from the root to the folder, each step indented, the folder itself current.
  QStringList stufen;
  for (QDir d(pfad_);; ) {
    stufen.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  int tiefe = 0;
  for (const QString& s : std::as_const(stufen)) {
    // The file name of the root is empty, so the root shows its path instead.
    const QString name = QDir(s).isRoot() ? s : QFileInfo(s).fileName();
    auto* it = new QListWidgetItem(QString(2 * tiefe++, u' ') + name, this);
    it->setData(kPfadRolle, s);
  }
  // Must come before the subfolders are added, while the last row is still the folder itself.
  setCurrentRow(count() - 1);
  const QDir d(pfad_);
  for (const QString& u : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* it = new QListWidgetItem(QString(2 * tiefe, u' ') + u, this);
    it->setData(kPfadRolle, d.filePath(u));
  }
}

// --- files -----------------------------------------------------------------------------------

Dateiliste::Dateiliste(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("File1"));
  connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT Click(); });
}

// Unlike the folder list, this rereads the directory even when the folder is unchanged, and it
// emits nothing.
bool Dateiliste::setPath(const QString& ordner) {
  const QString p = sauber(ordner);
  if (!ordnerDa(p)) return false;
  pfad_ = QFileInfo(p).absoluteFilePath();
  fuellen();
  return true;
}

void Dateiliste::setPattern(const QString& muster) {
  muster_ = muster;
  // Before a folder is set, only the pattern is stored; an empty QDir path would list the working
  // directory.
  if (!pfad_.isEmpty()) fuellen();
}

QString Dateiliste::FileName() const { return currentItem() ? currentItem()->text() : QString(); }

QStringList Dateiliste::Dateien() const {
  QStringList namen;
  for (int i = 0; i < count(); ++i) namen << item(i)->text();
  return namen;
}

// Splits the pattern at semicolons: "*.dot; *.*" gives the filters "*.dot" and "*". A pattern
// without parts lists every file.
void Dateiliste::fuellen() {
  clear();
  QStringList filter;
  for (const QString& m : muster_.split(u';', Qt::SkipEmptyParts)) {
    const QString t = m.trimmed();
    // "*.*" meant every file, also one without an extension.
    filter << (t == u"*.*" ? QStringLiteral("*") : t);
  }
  if (filter.isEmpty()) filter << QStringLiteral("*");
  addItems(QDir(pfad_).entryList(filter, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// --- the chooser -----------------------------------------------------------------------------

VorlagenWahl::VorlagenWahl(QWidget* parent)
    : QWidget(parent), Drive1(new Laufwerksliste(this)), Dir1(new Ordnerliste(this)), File1(new Dateiliste(this)) {
  auto* raster = new QGridLayout(this);
  raster->setContentsMargins(0, 0, 0, 0);
  raster->addWidget(Drive1, 0, 0);
  raster->addWidget(Dir1, 1, 0);
  raster->addWidget(File1, 0, 1, 2, 1);

  connect(Drive1, &Laufwerksliste::Change, this, [this] {
    const QString lw = Drive1->Drive();
    // Returns to the folder last shown under this drive, or to the drive's root if there is none
    // or it no longer exists.
    if (!Dir1->setPath(aktuellerOrdner_.value(lw, lw))) Dir1->setPath(lw);
  });
  auto dateienZeigen = [this] {
    // The folder is stored under the root that contains it, which need not be the selected drive:
    // with "/" selected, a folder below home is remembered for home.
    const QString lw = Drive1->LaufwerkVon(Dir1->Path());
    if (!lw.isEmpty()) aktuellerOrdner_.insert(lw, Dir1->Path());
    File1->setPath(Dir1->Path());
  };
  connect(Dir1, &Ordnerliste::Change, this, dateienZeigen);
  // Path() is unchanged after a single click, so this rereads the files of the open folder.
  connect(Dir1, &Ordnerliste::Click, this, dateienZeigen);
  connect(File1, &Dateiliste::Click, this, [this] {
    if (File1->FileName().isEmpty()) return;
    vorlage_ = QDir(File1->Path()).filePath(File1->FileName());
    Q_EMIT Gewaehlt(vorlage_);
  });

  // Start on the home directory.
  const QString heim = sauber(QDir::homePath());
  Drive1->setDrive(Drive1->LaufwerkVon(heim));
  // Home is usually selected already, so setDrive emits no Change; this call is what fills the
  // folder and file lists.
  Dir1->setPath(heim);
}

// The drive goes first because changing it moves the folder list, which could replace a folder
// lying under another listed root. Empty or vanished entries are refused and leave the lists where
// they stand.
void VorlagenWahl::Wiederherstellen(const QString& laufwerk, const QString& ordner) {
  Drive1->setDrive(laufwerk);
  Dir1->setPath(ordner);
}

// --- the dialog --------------------------------------------------------------------------------

VorlagenDialog::VorlagenDialog(const QString& einstellungsdatei, QWidget* parent)
    : QDialog(parent),
      Wahl(new VorlagenWahl(this)),
      Drive1(Wahl->Drive1),
      Dir1(Wahl->Dir1),
      File1(Wahl->File1),
      Label1(new QLabel(QStringLiteral("Vorlage antippen:"), this)),
      Text1(new QLineEdit(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Abbrechen"), this)),
      einstellungsdatei_(einstellungsdatei),
      optionen_(new QVBoxLayout) {
  setWindowTitle(QStringLiteral("Vorlage wählen"));
  Label1->setObjectName(QStringLiteral("Label1"));
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->hide();  // the chosen path, out of sight
  OKButton->setObjectName(QStringLiteral("OKButton"));
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  // Buttons in a QDialog are auto-default otherwise, and Enter, which opens a folder in the list,
  // could press one.
  OKButton->setAutoDefault(false);
  CancelButton->setAutoDefault(false);

  // These layouts take the three lists out of the chooser's own grid and make them children of the
  // dialog. The chooser must live on, as it still carries the connections between them.
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Label1);
  rechts->addWidget(File1, 1);
  rechts->addLayout(optionen_);
  auto* links = new QVBoxLayout;
  links->addWidget(Drive1);
  links->addWidget(Dir1, 1);
  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(CancelButton);
  knoepfe->addWidget(OKButton);
  knoepfe->addStretch();
  auto* raster = new QHBoxLayout(this);
  raster->addLayout(links, 1);
  raster->addLayout(rechts, 1);
  raster->addLayout(knoepfe);

  connect(Wahl, &VorlagenWahl::Gewaehlt, Text1, &QLineEdit::setText);
  connect(OKButton, &QPushButton::clicked, this, &VorlagenDialog::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, [this] { schliessen(QDialog::Rejected); });

  QString meldung;
  const Vorlagenort ort = VorlagenortLesen(einstellungsdatei_, &meldung);
  // Restoring the place emits no Gewaehlt, so the text box stays empty until a file is clicked.
  Wahl->Wiederherstellen(ort.laufwerk, ort.ordner);
  if (!meldung.isEmpty()) MsgBox(meldung, vbExclamation, QStringLiteral("Hinweis"));
}

// A box that is not visible stays out of the layout but still exists as a child with its name and
// check state.
QCheckBox* VorlagenDialog::Option(const char* name, const QString& text, bool sichtbar) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(QString::fromLatin1(name));
  if (sichtbar)
    optionen_->addWidget(box);
  else
    box->hide();
  return box;
}

void VorlagenDialog::Anfuegen(QWidget* steuerelement) { optionen_->addWidget(steuerelement); }

// Checking one box unchecks the others; their toggled(false) returns at once, which ends the
// chain. All boxes may be off. The handlers hold plain pointers, so the boxes must live equally
// long.
void VorlagenDialog::Ausschliessend(const QList<QCheckBox*>& boxen) {
  for (QCheckBox* box : boxen)
    QObject::connect(box, &QCheckBox::toggled, box, [box, boxen](bool an) {
      if (!an) return;
      for (QCheckBox* andere : boxen)
        if (andere != box) andere->setChecked(false);
    });
}

// If no file is chosen, or Bereit or Erstellen returns false, the dialog stays open with its
// choices.
void VorlagenDialog::OKButton_Click() {
  const QString vorlage = Text1->text();
  if (vorlage.isEmpty()) {
    MsgBox(QStringLiteral("keine Vorlage gewählt!"), vbOKOnly);
    return;
  }
  if (!Bereit()) return;
  // The place is remembered before the letter is made, as the lists show it now. A settings
  // file that cannot be written is reported; the letter is made all the same.
  QString fehler;
  if (!VorlagenortSchreiben(einstellungsdatei_, {Drive1->Drive(), Dir1->Path()}, &fehler))
    MsgBox(fehler, vbExclamation);
  if (Erstellen(vorlage)) schliessen(QDialog::Accepted);
}

// Deletion is deferred because this runs inside a button's click handler, which must return first.
// Without the attribute the dialog object remains with its owner.
void VorlagenDialog::schliessen(int ergebnis) {
  done(ergebnis);
  // a modeless dialog is unloaded too, so the next showing starts afresh
  if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

}  // namespace ui

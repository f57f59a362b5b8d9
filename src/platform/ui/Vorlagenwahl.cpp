#include "platform/ui/Vorlagenwahl.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStorageInfo>

namespace ui {

namespace {

constexpr int kPfadRolle = Qt::UserRole;

QString sauber(const QString& pfad) { return QDir::cleanPath(QDir::fromNativeSeparators(pfad.trimmed())); }

bool ordnerDa(const QString& pfad) { return !pfad.isEmpty() && QFileInfo(pfad).isDir(); }

}  // namespace

// --- drives ----------------------------------------------------------------------------------

Laufwerksliste::Laufwerksliste(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("Drive1"));
  setLaufwerke(VerfuegbareLaufwerke());
  // A change by click, key or wheel all come as a change of the current index.
  connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT Change(); });
}

QStringList Laufwerksliste::VerfuegbareLaufwerke() {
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
  const QSignalBlocker sperre(this);
  clear();
  for (const QString& w : wurzeln) addItem(sauber(w));
  setCurrentIndex(count() > 0 ? 0 : -1);
}

QString Laufwerksliste::Drive() const { return currentText(); }

bool Laufwerksliste::setDrive(const QString& laufwerk) {
  const int i = findText(sauber(laufwerk), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (laufwerk.trimmed().isEmpty() || i < 0 || !ordnerDa(itemText(i))) return false;
  setCurrentIndex(i);
  return true;
}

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
  connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT Click(); });
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* it) { setPath(it->data(kPfadRolle).toString()); });
}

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
    const QString name = QDir(s).isRoot() ? s : QFileInfo(s).fileName();
    auto* it = new QListWidgetItem(QString(2 * tiefe++, u' ') + name, this);
    it->setData(kPfadRolle, s);
  }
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

bool Dateiliste::setPath(const QString& ordner) {
  const QString p = sauber(ordner);
  if (!ordnerDa(p)) return false;
  pfad_ = QFileInfo(p).absoluteFilePath();
  fuellen();
  return true;
}

void Dateiliste::setPattern(const QString& muster) {
  muster_ = muster;
  if (!pfad_.isEmpty()) fuellen();
}

QString Dateiliste::FileName() const { return currentItem() ? currentItem()->text() : QString(); }

QStringList Dateiliste::Dateien() const {
  QStringList namen;
  for (int i = 0; i < count(); ++i) namen << item(i)->text();
  return namen;
}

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
    if (!Dir1->setPath(aktuellerOrdner_.value(lw, lw))) Dir1->setPath(lw);
  });
  auto dateienZeigen = [this] {
    const QString lw = Drive1->LaufwerkVon(Dir1->Path());
    if (!lw.isEmpty()) aktuellerOrdner_.insert(lw, Dir1->Path());
    File1->setPath(Dir1->Path());
  };
  connect(Dir1, &Ordnerliste::Change, this, dateienZeigen);
  connect(Dir1, &Ordnerliste::Click, this, dateienZeigen);
  connect(File1, &Dateiliste::Click, this, [this] {
    if (File1->FileName().isEmpty()) return;
    vorlage_ = QDir(File1->Path()).filePath(File1->FileName());
    Q_EMIT Gewaehlt(vorlage_);
  });

  // Start on the home directory.
  const QString heim = sauber(QDir::homePath());
  Drive1->setDrive(Drive1->LaufwerkVon(heim));
  Dir1->setPath(heim);
}

void VorlagenWahl::Wiederherstellen(const QString& laufwerk, const QString& ordner) {
  Drive1->setDrive(laufwerk);
  Dir1->setPath(ordner);
}

}  // namespace ui

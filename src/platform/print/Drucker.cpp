#include "platform/print/Drucker.h"

#include "platform/ui/Dialoge.h"
#include "platform/ui/Speicherdialog.h"
#include "platform/vb/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace print {

namespace {

// The machine's printers, as CUPS (through Qt) lists them.
class SystemDrucker final : public Druckerquelle {
 public:
  QStringList Namen() const override { return QPrinterInfo::availablePrinterNames(); }
  QString Standard() const override { return QPrinterInfo::defaultPrinterName(); }
  void Einrichten(QPrinter& p, const QString& name) override {
    // Qt gives the printer its default paper and its own unprintable margins
    if (!QPrinterInfo::printerInfo(name).isNull()) p.setPrinterName(name);
  }
  void AuftragBeginnen(QPrinter&, const QString&) override {}
  QString NameVon(const QPrinter& p) const override {
    return p.outputFormat() == QPrinter::NativeFormat ? p.printerName() : QString();
  }
};

QPageLayout StandardLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

struct Zustand {
  Druckerquelle* quelle = nullptr;  // nullptr: the system's
  QString aktuell;
  bool aktuellGesetzt = false;
};

Zustand g_zustand;
QString g_pdfVerzeichnis;  // folder of the PDF file chosen last
QHash<QString, QPageLayout> g_layouts;  // page settings per printer of the installed source
QHash<QString, QPageLayout> g_eingerichtet;  // paper and orientation from "Drucker einrichten"

void NeuBeginnen() {
  g_zustand.aktuellGesetzt = false;
  g_zustand.aktuell.clear();
  g_layouts.clear();
  g_eingerichtet.clear();
}

}  // namespace

Druckerquelle& Quelle() {
  static SystemDrucker system;
  return g_zustand.quelle ? *g_zustand.quelle : system;
}

void SetzeQuelle(Druckerquelle* q) {
  g_zustand.quelle = q;
  NeuBeginnen();
}

QStringList DruckerNamen() { return Quelle().Namen(); }
int DruckerAnzahl() { return static_cast<int>(DruckerNamen().size()); }
QString DruckerName(int index) { return DruckerNamen().value(index); }

int DruckerIndex(const QString& name) {
  const QStringList namen = DruckerNamen();
  for (int i = static_cast<int>(namen.size()) - 1; i >= 0; --i)
    if (namen[i] == name) return i;
  return -1;
}

QString AktuellerDrucker() {
  if (!g_zustand.aktuellGesetzt) {
    const QStringList namen = DruckerNamen();
    const QString standard = Quelle().Standard();
    g_zustand.aktuell = namen.contains(standard) ? standard : namen.value(0);
    g_zustand.aktuellGesetzt = true;
  }
  return g_zustand.aktuell;
}

void SetzeAktuellenDrucker(const QString& name) {
  g_zustand.aktuell = name;
  g_zustand.aktuellGesetzt = true;
}

bool SetzeAktuellenDrucker(int index) {
  const QString name = DruckerName(index);
  if (index < 0 || name.isNull()) return false;
  SetzeAktuellenDrucker(name);
  return true;
}

QString KeinDruckerText() { return QStringLiteral("Kein Drucker installiert."); }

void KeinDruckerMelden() { ui::MsgBox(KeinDruckerText(), ui::vbOKOnly); }

QPageLayout Seitenlayout(const QString& name) {
  auto it = g_layouts.constFind(name);
  if (it != g_layouts.constEnd()) return *it;
  QPageLayout l = StandardLayout();
  if (!name.isEmpty() && DruckerIndex(name) >= 0) {
    const auto p = DruckerOeffnen(name);
    if (p->pageLayout().isValid()) l = p->pageLayout();
  }
  g_layouts.insert(name, l);
  return l;
}

std::unique_ptr<QPrinter> DruckerOeffnen(const QString& name) {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  FuerDruckerEinrichten(*p, name);
  return p;
}

void FuerDruckerEinrichten(QPrinter& p, const QString& name) {
  Quelle().Einrichten(p, name);
  const auto it = g_eingerichtet.constFind(name);
  if (it != g_eingerichtet.constEnd()) p.setPageLayout(*it);
}

QString GewaehlterDrucker(const QPrinter& p, const QString& bisher) {
  const QString name = Quelle().NameVon(p);
  return name.isEmpty() || DruckerIndex(name) < 0 ? bisher : name;
}

bool Druckziel(const QPrinter& p) {
  if (!p.outputFileName().isEmpty()) return true;
  const QString name = Quelle().NameVon(p);
  return !name.isEmpty() && DruckerIndex(name) >= 0;
}

QString PdfVerzeichnis() {
  if (!g_pdfVerzeichnis.isEmpty()) return g_pdfVerzeichnis;
  const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return dokumente.isEmpty() ? QDir::homePath() : dokumente;
}

namespace {
void ResteMelden(const QString& datei);
}  // namespace

bool ZielSichern(QPrinter& p) {
  if (Druckziel(p)) {
    if (!p.outputFileName().isEmpty()) ResteMelden(p.outputFileName());
    return true;
  }
  const QString datei = ui::DateiSpeichernMitEndung(QStringLiteral("In PDF-Datei drucken"),
                                                    QStringLiteral("PDF-Datei (*.pdf)|*.pdf"), PdfVerzeichnis(),
                                                    QStringLiteral("Druck.pdf"), QStringLiteral(".pdf"));
  if (datei.isEmpty()) return false;
  g_pdfVerzeichnis = QFileInfo(datei).absolutePath();
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(datei);
  ResteMelden(datei);
  return true;
}

bool DruckerEinrichten(const QString& titel) {
  if (DruckerAnzahl() == 0) {
    KeinDruckerMelden();
    return false;
  }
  const QString bisher = AktuellerDrucker();
  const auto p = DruckerOeffnen(bisher);
  if (!ui::DruckDialog(p.get(), titel)) return false;
  const QString name = GewaehlterDrucker(*p, bisher);
  // paper and orientation are kept; a file chosen here is no printer and is not kept
  g_eingerichtet.insert(name, p->pageLayout());
  g_layouts.remove(name);
  SetzeAktuellenDrucker(name);
  return true;
}

// --- DruckerWechsel ----------------------------------------------------------

DruckerWechsel::DruckerWechsel(const QString& name) {
  const int n = DruckerAnzahl();
  if (n == 0) {
    KeinDruckerMelden();
    ok_ = true;  // the print asks for a PDF file; there is no printer to switch
    ohneDrucker_ = true;
    return;
  }
  const int vorher = DruckerIndex(AktuellerDrucker());
  vorher_ = DruckerName(vorher >= 0 ? vorher : 0);
  const int neu = DruckerIndex(name);
  SetzeAktuellenDrucker(neu >= 0 ? neu : 0);
  ok_ = true;
}

DruckerWechsel::~DruckerWechsel() {
  if (ok_ && !ohneDrucker_) SetzeAktuellenDrucker(vorher_);
}

// --- Druckdatei --------------------------------------------------------------

namespace {

// Whether the PDF file at `pfad` was written to its end: it ends with "%%EOF", and at the
// offset its "startxref" names stands its cross-reference table. The engine counts that
// offset from the bytes it handed on, so a write lost before the table (a file system that
// filled up and had room again later) moves the table off it.
bool PdfVollstaendig(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const qint64 groesse = f.size();
  const qint64 schluss = std::min<qint64>(groesse, 1024);
  if (schluss < 16 || !f.seek(groesse - schluss)) return false;
  const QByteArray ende = f.read(schluss).trimmed();
  if (!ende.endsWith("%%EOF")) return false;
  const qsizetype marke = ende.lastIndexOf("startxref");
  if (marke < 0) return false;
  bool zahl = false;
  const qint64 tabelle =
      ende.mid(marke + 9, ende.size() - 5 - marke - 9).trimmed().toLongLong(&zahl);
  if (!zahl || tabelle <= 0 || tabelle >= groesse || !f.seek(tabelle)) return false;
  return f.read(4) == "xref";
}

QString NichtGeschrieben(const QString& datei, const QString& grund) {
  return grund.isEmpty() ? QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden.").arg(datei)
                         : QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(datei, grund);
}

}  // namespace

QString Druckentwurf(const QString& datei) {
  return vb::Nebenname(datei, QStringLiteral(".velmaro-druck-"), QStringLiteral(".entwurf"));
}

namespace {

// Where the file a print replaces is kept until the action it belongs to holds.
QString Beiseite(const QString& datei) {
  return vb::Nebenname(datei, QStringLiteral(".velmaro-druck-"), QStringLiteral(".vorher"));
}

// What a stopped print left for the file `ort` (a link followed), finished before the next
// print into it; the path of a replaced file that is kept for the user, else empty.
QString ResteAufraeumen(const QString& ort) {
  QFile::remove(Druckentwurf(ort));  // a draft is never the print
  return vb::Ersetzung::Aufraeumen(ort, Beiseite(ort));
}

void ResteMelden(const QString& datei) {
  const QString ort = vb::Verweisziel(datei);
  if (ort.isEmpty()) return;  // the print names the reason
  const QString behalten = ResteAufraeumen(ort);
  if (!behalten.isEmpty())
    ui::MsgBox(QStringLiteral("Ein früherer Druck in die Datei %1 wurde unterbrochen. Die Datei, die dort vorher "
                              "stand, liegt nun unter %2.")
                   .arg(datei, behalten),
               ui::vbInformation, QStringLiteral("Hinweis"));
}

}  // namespace

Druckdatei::Druckdatei(Druckdatei&& andere) noexcept
    : ziel_(std::exchange(andere.ziel_, QString())),
      ort_(std::exchange(andere.ort_, QString())),
      entwurf_(std::exchange(andere.entwurf_, QString())),
      beiseite_(std::exchange(andere.beiseite_, QString())),
      ersetzung_(std::move(andere.ersetzung_)) {}

Druckdatei& Druckdatei::operator=(Druckdatei&& andere) noexcept {
  if (this != &andere) {
    Verwerfen();
    ziel_ = std::exchange(andere.ziel_, QString());
    ort_ = std::exchange(andere.ort_, QString());
    entwurf_ = std::exchange(andere.entwurf_, QString());
    beiseite_ = std::exchange(andere.beiseite_, QString());
    ersetzung_ = std::move(andere.ersetzung_);
  }
  return *this;
}

Druckdatei::~Druckdatei() { Verwerfen(); }

bool Druckdatei::Einsetzen(QString* fehler) {
  if (!Offen()) return true;
  QString f;
  if (!ersetzung_.Einsetzen(entwurf_, ort_, beiseite_, &f)) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 konnte nicht abgelegt werden: %2").arg(ziel_, f);
    return false;
  }
  entwurf_.clear();
  return true;
}

void Druckdatei::Bestaetigen() { ersetzung_.Bestaetigen(); }

bool Druckdatei::Zuruecknehmen(QString* fehler) { return ersetzung_.Zuruecknehmen(fehler); }

void Druckdatei::Verwerfen() {
  ersetzung_.Zuruecknehmen();
  if (!Offen()) return;
  if (QFile::remove(entwurf_)) vb::OrdnerSichern(QFileInfo(entwurf_).absolutePath());
  entwurf_.clear();
}

// --- Druckauftrag ------------------------------------------------------------

Druckauftrag::Druckauftrag(QPrinter& drucker, const QString& name) : drucker_(drucker), name_(name) {
  Quelle().AuftragBeginnen(drucker_, name_);
  const QString ziel = drucker_.outputFormat() == QPrinter::PdfFormat ? drucker_.outputFileName() : QString();
  if (!ziel.isEmpty()) {
    datei_.ziel_ = ziel;
    // a link's file is what the print replaces; a folder under the name cannot take it
    QString grund;
    datei_.ort_ = vb::Verweisziel(ziel, &grund);
    if (datei_.ort_.isEmpty() || QFileInfo(datei_.ort_).isDir()) {
      fehler_ = NichtGeschrieben(ziel, datei_.ort_.isEmpty() ? grund : vb::Systemgrund(EISDIR));
      return;
    }
    datei_.entwurf_ = Druckentwurf(datei_.ort_);
    datei_.beiseite_ = Beiseite(datei_.ort_);
    ResteAufraeumen(datei_.ort_);
    drucker_.setOutputFileName(datei_.entwurf_);
  }
  maler_ = std::make_unique<QPainter>();
  if (maler_->begin(&drucker_)) return;
  maler_.reset();
  if (!datei_.Offen()) return;
  // the engine does not say why it could not make the draft: trying it again tells
  fehler_ = NichtGeschrieben(ziel, vb::Schreibgrund(datei_.entwurf_));
  datei_.Verwerfen();
  drucker_.setOutputFileName(ziel);
}

Druckauftrag::~Druckauftrag() {
  if (maler_) maler_->end();
  if (!datei_.ziel_.isEmpty()) drucker_.setOutputFileName(datei_.ziel_);
}

bool Druckauftrag::ok() const { return maler_ != nullptr; }

QPainter& Druckauftrag::Maler() { return *maler_; }

void Druckauftrag::NeueSeite() {
  if (maler_) drucker_.newPage();
}

int Druckauftrag::Durchgaenge() const {
  return drucker_.supportsMultipleCopies() ? 1 : std::max(1, drucker_.copyCount());
}

bool Druckauftrag::Beenden(QString* fehler) {
  Druckdatei datei;
  if (!Fertigstellen(&datei, fehler)) return false;
  datei.Bestaetigen();
  return true;
}

bool Druckauftrag::Fertigstellen(Druckdatei* datei, QString* fehler) {
  if (!maler_) {
    if (fehler && !fehler_.isEmpty()) *fehler = fehler_;
    return false;
  }
  const bool ok = maler_->end() && drucker_.printerState() != QPrinter::Error;
  maler_.reset();
  if (datei_.ziel_.isEmpty()) return ok;
  // the printer is the user's file again (a dialog shows it, the next job writes it)
  drucker_.setOutputFileName(datei_.ziel_);
  // The engine writes on when the file system refuses bytes: whether all of them arrived is
  // seen in the draft, and the system's reason is asked of it before it goes.
  QString grund;
  if (!ok || !PdfVollstaendig(datei_.entwurf_) || !vb::DateiSichern(datei_.entwurf_, &grund)) {
    if (grund.isEmpty()) grund = vb::Schreibgrund(datei_.entwurf_);
    if (fehler) *fehler = NichtGeschrieben(datei_.ziel_, grund);
    datei_.Verwerfen();
    return false;
  }
  // whole: it takes the file's place now, before whatever depends on it commits
  if (!datei_.Einsetzen(fehler)) {
    datei_.Verwerfen();
    return false;
  }
  *datei = std::move(datei_);
  datei_.ziel_ = datei->ziel_;  // for the destructor's printer, which stays the user's file
  return true;
}

// --- PdfDrucker --------------------------------------------------------------

PdfDrucker::PdfDrucker(const QString& verzeichnis, const QStringList& namen)
    : verzeichnis_(verzeichnis), namen_(namen) {
  QDir().mkpath(verzeichnis_);
  vorherQuelle_ = g_zustand.quelle;
  vorherDrucker_ = g_zustand.aktuellGesetzt ? g_zustand.aktuell : QString();
  vorherGesetzt_ = g_zustand.aktuellGesetzt;
  SetzeQuelle(this);
}

PdfDrucker::~PdfDrucker() {
  if (g_zustand.quelle != this) return;
  SetzeQuelle(vorherQuelle_);
  if (vorherGesetzt_) SetzeAktuellenDrucker(vorherDrucker_);
}

void PdfDrucker::SetzeSeitenlayout(const QString& name, const QPageLayout& layout) {
  layouts_.insert(name, layout);
  g_layouts.remove(name);
}

QStringList PdfDrucker::Auftraege(const QString& name) const {
  QStringList out;
  for (const QString& f : dateien_.value(name))
    if (QFile::exists(f)) out << f;
  return out;
}

QString PdfDrucker::LetzterAuftrag(const QString& name) const {
  const QStringList a = Auftraege(name);
  return a.isEmpty() ? QString() : a.last();
}

void PdfDrucker::Einrichten(QPrinter& p, const QString& name) {
  p.setOutputFileName(QString());
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setFullPage(false);
  p.setPageLayout(layouts_.value(
      name, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                        QPageLayout::Millimeter)));
  p.setDocName(name);
}

bool PdfDrucker::eigeneDatei(const QString& datei) const {
  for (const QStringList& dateien : dateien_)
    if (dateien.contains(datei)) return true;
  return false;
}

QString PdfDrucker::NameVon(const QPrinter& p) const {
  if (!p.outputFileName().isEmpty() && !eigeneDatei(p.outputFileName())) return {};
  return namen_.contains(p.docName()) ? p.docName() : QString();
}

void PdfDrucker::AuftragBeginnen(QPrinter& p, const QString& name) {
  // a file the user chose in a print dialog gets the job
  if (!p.outputFileName().isEmpty() && !eigeneDatei(p.outputFileName())) return;
  QString datei = name;
  for (QChar& c : datei)
    if (!c.isLetterOrNumber() && c != u'-' && c != u'_') c = u'_';
  const int n = ++zaehler_[name];
  datei = verzeichnis_ + u'/' + datei + u'-' + QString::number(n) + QStringLiteral(".pdf");
  p.setOutputFileName(datei);
  dateien_[name] << datei;
}

}  // namespace print

#include "platform/ui/Dialoge.h"

#include "platform/vb/Vb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QCursor>
#include <QEvent>
#include <QDrag>
#include <QMimeData>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>

namespace ui {

namespace {

Responder* g_responder = nullptr;
QPointer<QWidget> g_parent;

QString titelOderStandard(const QString& t) { return t.isEmpty() ? QStringLiteral("Velmaro") : t; }

// The real dialogs.
class QtResponder final : public Responder {
 public:
  Reply answer(const Prompt& p) override {
    Reply r;
    // the dialog stands over the window it came from, which is active again once it closes
    const QPointer<QWidget> herkunft = Herkunft();
    QWidget* eltern = herkunft.data();
    switch (p.kind) {
      case Prompt::Kind::Message: r.button = messageBox(p, eltern); break;
      case Prompt::Kind::Input: {
        bool ok = false;
        r.text = QInputDialog::getText(eltern, p.title, p.text, p.password ? QLineEdit::Password : QLineEdit::Normal,
                                       p.defaultText, &ok);
        r.accepted = ok;
        break;
      }
      case Prompt::Kind::OpenFile:
      case Prompt::Kind::SaveFile: {
        QString start = p.directory;
        if (!p.defaultText.isEmpty()) start = start.isEmpty() ? p.defaultText : start + u'/' + p.defaultText;
        r.text = p.kind == Prompt::Kind::OpenFile
                     ? QFileDialog::getOpenFileName(eltern, p.text, start, QtFilter(p.filter))
                     : QFileDialog::getSaveFileName(eltern, p.text, start, QtFilter(p.filter));
        r.accepted = !r.text.isEmpty();
        break;
      }
      case Prompt::Kind::Folder:
        r.text = QFileDialog::getExistingDirectory(eltern, p.text, p.directory);
        r.accepted = !r.text.isEmpty();
        break;
      case Prompt::Kind::Color: {
        const QColor c = QColorDialog::getColor(vb::FarbeAusZahl(p.color), eltern, p.text);
        r.accepted = c.isValid();
        r.color = c.isValid() ? vb::ZahlAusFarbe(c) : p.color;
        break;
      }
      case Prompt::Kind::Print: {
        // on the heap: a window it came from that goes while it shows takes it along
        const QPointer<QPrintDialog> dlg = new QPrintDialog(p.printer, eltern);
        if (!p.text.isEmpty()) dlg->setWindowTitle(p.text);
        dlg->setOption(QAbstractPrintDialog::PrintToFile, true);  // always offers a PDF file
        dlg->setOption(QAbstractPrintDialog::PrintPageRange, false);
        dlg->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dlg->setOption(QAbstractPrintDialog::PrintSelection, p.selection);
        p.printer->setPrintRange(p.selection ? QPrinter::Selection : QPrinter::AllPages);
        r.accepted = dlg->exec() == QDialog::Accepted && dlg;
        r.selection = r.accepted && p.selection && p.printer->printRange() == QPrinter::Selection;
        delete dlg.data();
        break;
      }
      case Prompt::Kind::Menu: {
        QMenu menu(g_parent);
        menuFuellen(menu, p.menue, QString());
        QAction* a = menu.exec(QCursor::pos());
        r.accepted = a != nullptr;
        if (a) r.text = a->data().toString();
        break;
      }
      case Prompt::Kind::Drag: {
        auto* mime = new QMimeData;
        for (auto it = p.daten.cbegin(); it != p.daten.cend(); ++it) mime->setData(it.key(), it.value());
        auto* ziehen = new QDrag(p.quelle);
        ziehen->setMimeData(mime);
        r.accepted = ziehen->exec(Qt::CopyAction) != Qt::IgnoreAction;
        break;
      }
    }
    if (p.kind != Prompt::Kind::Menu && p.kind != Prompt::Kind::Drag) Zurueckgeben(herkunft);
    return r;
  }

 private:
  static void menuFuellen(QMenu& menu, const QList<MenuePunkt>& punkte, const QString& pfad) {
    for (const MenuePunkt& m : punkte) {
      if (m.caption == QStringLiteral("-")) {
        menu.addSeparator();
        continue;
      }
      const QString eigen = pfad.isEmpty() ? m.caption : pfad + kMenuePfadTrenner.toString() + m.caption;
      if (!m.kinder.isEmpty()) {
        QMenu* sub = menu.addMenu(m.caption);
        sub->setEnabled(m.enabled);
        menuFuellen(*sub, m.kinder, eigen);
        continue;
      }
      QAction* a = menu.addAction(m.caption);
      a->setEnabled(m.enabled);
      a->setCheckable(m.checked);
      a->setChecked(m.checked);
      a->setData(eigen);
    }
  }
  static int messageBox(const Prompt& p, QWidget* eltern) {
    // on the heap: a window it came from that goes while it shows takes it along
    const QPointer<QMessageBox> halter = new QMessageBox(eltern);
    QMessageBox& box = *halter;
    box.setWindowTitle(titelOderStandard(p.title));
    box.setText(p.text);
    const int icon = p.style & 0x70;
    box.setIcon(icon == vbCritical      ? QMessageBox::Critical
                : icon == vbQuestion    ? QMessageBox::Question
                : icon == vbExclamation ? QMessageBox::Warning
                : icon == vbInformation ? QMessageBox::Information
                                        : QMessageBox::NoIcon);
    struct K {
      QMessageBox::StandardButton qt;
      int vb;
      QString text;
    };
    QList<K> knoepfe;
    const auto ok = K{QMessageBox::Ok, vbOK, QStringLiteral("OK")};
    const auto abbrechen = K{QMessageBox::Cancel, vbCancel, QStringLiteral("Abbrechen")};
    const auto ja = K{QMessageBox::Yes, vbYes, QStringLiteral("Ja")};
    const auto nein = K{QMessageBox::No, vbNo, QStringLiteral("Nein")};
    const auto wiederholen = K{QMessageBox::Retry, vbRetry, QStringLiteral("Wiederholen")};
    switch (p.buttons()) {
      case vbOKCancel: knoepfe = {ok, abbrechen}; break;
      case vbAbortRetryIgnore:
        knoepfe = {K{QMessageBox::Abort, vbAbort, QStringLiteral("Abbrechen")}, wiederholen,
                   K{QMessageBox::Ignore, vbIgnore, QStringLiteral("Ignorieren")}};
        break;
      case vbYesNoCancel: knoepfe = {ja, nein, abbrechen}; break;
      case vbYesNo: knoepfe = {ja, nein}; break;
      case vbRetryCancel: knoepfe = {wiederholen, abbrechen}; break;
      default: knoepfe = {ok}; break;
    }
    QMessageBox::StandardButtons alle;
    for (const auto& k : knoepfe) alle |= k.qt;
    box.setStandardButtons(alle);
    for (const auto& k : knoepfe) box.button(k.qt)->setText(k.text);
    const int vorgabe = (p.style & vbDefaultButton3) ? 2 : (p.style & vbDefaultButton2) ? 1 : 0;
    if (vorgabe < knoepfe.size()) box.setDefaultButton(knoepfe[vorgabe].qt);
    const int gedrueckt = box.exec();
    delete halter.data();
    for (const auto& k : knoepfe)
      if (k.qt == gedrueckt) return k.vb;
    // closed with Esc or the close box: the cancel button when there is one, else the last
    if (p.buttons() == vbYesNo) return vbNo;
    if (p.buttons() == vbOKOnly) return vbOK;
    return vbCancel;
  }
};

Responder& aktiv() {
  static QtResponder echt;
  return g_responder ? *g_responder : echt;
}

}  // namespace

bool Prompt::isQuestion() const { return !(kind == Kind::Message && buttons() == vbOKOnly); }

QString Prompt::describe() const {
  static const char* const namen[] = {"Meldung", "Eingabe", "Datei öffnen", "Datei speichern",
                                      "Verzeichnis", "Farbe", "Drucken", "Menü", "Ziehen"};
  return QStringLiteral("[%1] «%2» %3").arg(QString::fromUtf8(namen[static_cast<int>(kind)]), title, text);
}

QString MenuePoppen(const QString& name, const QList<MenuePunkt>& punkte) {
  Prompt p;
  p.kind = Prompt::Kind::Menu;
  p.title = name;
  p.text = name;
  p.menue = punkte;
  const Reply r = aktiv().answer(p);
  return r.accepted ? r.text : QString();
}

bool Ziehen(QWidget* quelle, const QMap<QString, QByteArray>& daten) {
  Prompt p;
  p.kind = Prompt::Kind::Drag;
  p.quelle = quelle;
  p.text = quelle ? quelle->objectName() : QString();
  p.daten = daten;
  return aktiv().answer(p).accepted;
}

void setResponder(Responder* r) { g_responder = r; }
Responder* responder() { return g_responder; }
void setDialogParent(QWidget* w) { g_parent = w; }

namespace {
// the window the last dialog gave the focus back to: the window system makes it active only
// a moment later, so a dialog that follows at once comes from it too
QPointer<QWidget> g_zurueck;
}  // namespace

QWidget* Herkunft() {
  QWidget* aktiv = QApplication::activeWindow();
  if (aktiv && aktiv->isVisible() && aktiv->windowType() != Qt::Popup && aktiv->windowType() != Qt::ToolTip)
    return aktiv;
  if (g_zurueck && g_zurueck->isVisible() && !g_zurueck->isMinimized()) return g_zurueck;
  return g_parent;
}

QWidget* Zurueckgegeben() {
  if (!g_zurueck || !g_zurueck->isVisible() || g_zurueck->isMinimized()) return nullptr;
  const QWidget* aktiv = QApplication::activeWindow();
  return !aktiv || aktiv == g_zurueck ? g_zurueck.data() : nullptr;
}

void Zurueckgeben(QWidget* herkunft) {
  if (!herkunft || !herkunft->isVisible() || herkunft->isMinimized()) return;
  g_zurueck = herkunft;
  herkunft->raise();
  herkunft->activateWindow();
}

namespace {

// The window a shown window was asked from, held by it: the focus goes back there once it closes.
constexpr const char* kBesitzer = "velmaroBesitzer";
// the window the window system made active last
QPointer<QWidget> g_zuletztAktiv;
class Besitzer final : public QObject {
 public:
  Besitzer(QWidget* fenster, QWidget* von) : QObject(fenster), von(von) { setObjectName(QString::fromLatin1(kBesitzer)); }
  QPointer<QWidget> von;
};

Besitzer* BesitzerVon(const QWidget* fenster) {
  return dynamic_cast<Besitzer*>(fenster->findChild<QObject*>(QString::fromLatin1(kBesitzer), Qt::FindDirectChildrenOnly));
}

// Whether `von` stands over `fenster` already (is owned by it, or by one it owns).
bool UeberIhm(const QWidget* von, const QWidget* fenster) {
  const QWindow* ziel = fenster->windowHandle();
  for (const QWindow* w = von->windowHandle(); w; w = w->transientParent())
    if (w == ziel) return true;
  return false;
}

}  // namespace

void FensterstapelEreignis(QObject* empfaenger, QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  if ((art != QEvent::Show && art != QEvent::Hide && art != QEvent::WindowActivate) || !empfaenger->isWidgetType())
    return;
  auto* fenster = static_cast<QWidget*>(empfaenger);
  if (!fenster->isWindow()) return;
  if (art == QEvent::WindowActivate) {
    g_zuletztAktiv = fenster;
    return;
  }
  if (art == QEvent::Hide) {
    // A window closed while the user works in it gives the focus back to the window it was asked
    // from (a minimised one keeps it where the window system puts it). The application lets go
    // of the active window before the window hides: the one activated last counts.
    const QWidget* aktiv = QApplication::activeWindow();
    if (ereignis->spontaneous() || (aktiv ? aktiv != fenster : g_zuletztAktiv != fenster)) return;
    if (Besitzer* b = BesitzerVon(fenster); b && b->von && b->von != fenster) Zurueckgeben(b->von);
    return;
  }
  QWidget* haupt = g_parent;
  if (!haupt || fenster == haupt || !haupt->isVisible() ||
      fenster->testAttribute(Qt::WA_DontShowOnScreen))
    return;
  switch (fenster->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool: break;
    default: return;  // menus, tooltips, splash screens
  }
  // over the window it was opened from; one the program opens over the main window while the
  // user works in another of its windows (a dialog of a list) was asked from that one
  QWidget* besitzer = fenster->parentWidget() ? fenster->parentWidget()->window() : haupt;
  bool gefragt = false;  // asked from another window than the one it belongs to
  if (besitzer == haupt)
    if (QWidget* von = Herkunft(); von && von != haupt && von != fenster && von->isWindow() && !UeberIhm(von, fenster)) {
      besitzer = von;
      gefragt = true;
    }
  QWindow* eigen = fenster->windowHandle();
  QWindow* ueber = besitzer->windowHandle();
  if (!eigen || !ueber) return;
  if (!eigen->transientParent() || gefragt) eigen->setTransientParent(ueber);
  if (Besitzer* b = BesitzerVon(fenster)) b->von = besitzer;
  else new Besitzer(fenster, besitzer);
  // The window system keeps a window over its owner only for a dialog's kind of window (X11
  // writes the owner only for those): a plain window is shown as such, with its buttons to
  // minimise and maximise. The widget keeps its own kind. Set while it shows, before the window
  // system maps it.
  if (eigen->type() == Qt::Window && eigen->transientParent())
    eigen->setFlags((eigen->flags() & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

int MsgBox(const QString& text, int style, const QString& title) {
  Prompt p;
  p.kind = Prompt::Kind::Message;
  p.text = text;
  p.style = style;
  p.title = titelOderStandard(title);
  return aktiv().answer(p).button;
}

QString InputBox(const QString& prompt, const QString& title, const QString& vorgabe, bool* abgebrochen) {
  Prompt p;
  p.kind = Prompt::Kind::Input;
  p.text = prompt;
  p.title = titelOderStandard(title);
  p.defaultText = vorgabe;
  const Reply r = aktiv().answer(p);
  if (abgebrochen) *abgebrochen = !r.accepted;
  return r.accepted ? r.text : QString();
}

std::optional<QString> PasswortEingabe(const QString& prompt, const QString& title) {
  Prompt p;
  p.kind = Prompt::Kind::Input;
  p.text = prompt;
  p.title = titelOderStandard(title);
  p.password = true;
  const Reply r = aktiv().answer(p);
  if (!r.accepted) return std::nullopt;
  return r.text;
}

static QString dateiDialog(Prompt::Kind art, const QString& titel, const QString& filter, const QString& verzeichnis,
                           const QString& vorgabe) {
  Prompt p;
  p.kind = art;
  p.text = titel;
  p.title = titel;
  p.filter = filter;
  p.directory = verzeichnis;
  p.defaultText = vorgabe;
  const Reply r = aktiv().answer(p);
  return r.accepted ? r.text : QString();
}

QString DateiOeffnen(const QString& titel, const QString& filter, const QString& verzeichnis, const QString& vorgabe) {
  return dateiDialog(Prompt::Kind::OpenFile, titel, filter, verzeichnis, vorgabe);
}

QString DateiSpeichern(const QString& titel, const QString& filter, const QString& verzeichnis,
                       const QString& vorgabe) {
  return dateiDialog(Prompt::Kind::SaveFile, titel, filter, verzeichnis, vorgabe);
}

QString VerzeichnisWaehlen(const QString& titel, const QString& verzeichnis) {
  return dateiDialog(Prompt::Kind::Folder, titel, QString(), verzeichnis, QString());
}

std::optional<int32_t> FarbeWaehlen(int32_t anfang, const QString& titel) {
  Prompt p;
  p.kind = Prompt::Kind::Color;
  p.text = titel;
  p.title = titel;
  p.color = anfang;
  const Reply r = aktiv().answer(p);
  if (!r.accepted) return std::nullopt;
  return r.color;
}

bool DruckDialog(QPrinter* drucker, const QString& titel) { return DruckDialog(drucker, titel, false, nullptr); }

bool DruckDialog(QPrinter* drucker, const QString& titel, bool auswahlVorhanden, bool* nurAuswahl) {
  Prompt p;
  p.kind = Prompt::Kind::Print;
  p.text = titel;
  p.title = titel;
  p.printer = drucker;
  p.selection = auswahlVorhanden;
  const Reply r = aktiv().answer(p);
  if (nurAuswahl) *nurAuswahl = r.accepted && auswahlVorhanden && r.selection;
  return r.accepted;
}

QString QtFilter(const QString& filter) {
  if (filter.isEmpty()) return {};
  const QStringList teile = filter.split(u'|');
  QStringList out;
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    const QString beschreibung = teile[i].trimmed();
    QString muster = teile[i + 1].trimmed();
    muster.replace(u';', u' ');
    if (beschreibung.contains(u'(')) {
      // keep the description, but make sure Qt sees the real patterns
      const int k = beschreibung.indexOf(u'(');
      out << beschreibung.left(k).trimmed() + QStringLiteral(" (") + muster + u')';
    } else {
      out << beschreibung + QStringLiteral(" (") + muster + u')';
    }
  }
  if (teile.size() % 2 == 1 && out.isEmpty()) out << teile[0];
  return out.join(QStringLiteral(";;"));
}

}  // namespace ui

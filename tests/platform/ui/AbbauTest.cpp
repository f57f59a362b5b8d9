// The window layer's rule: once a window's destruction has begun, no handler connected to the
// signals of the window or of anything in it runs, however the signal comes (a box's FocusOut
// while ~QDialog hides the window, a selection model told that its model went while ~QWidget
// deletes the children); while the window lives, its handlers run as ever. And every widget
// class of the program declares Q_OBJECT, without which the rule cannot see its destruction.
#include "platform/ui/Anwendung.h"
#include "support/Modal.h"
#include "support/TestVerzeichnisse.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringListModel>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

// What the handlers saw: "lebt" for a run on the whole window, "im Abbau" for a run on a window
// that no longer is of its class. The handlers touch nothing of the window but its class.
using Protokoll = std::vector<std::string>;

// The model first: the first child to go when the window deletes its children, so that the
// list's selection model reports the loss while the window is being taken down.
void Aufbauen(QWidget* fenster, const QMetaObject* klasse, Protokoll* p) {
  auto* modell = new QStringListModel({QStringLiteral("a"), QStringLiteral("b")}, fenster);
  auto* feld = new QLineEdit(fenster);
  feld->setObjectName(QStringLiteral("feld"));
  (new QLineEdit(fenster))->setObjectName(QStringLiteral("anderes"));
  auto* liste = new QListView(fenster);
  liste->setModel(modell);
  auto melden = [fenster, klasse, p] {
    p->push_back(fenster->metaObject() == klasse ? "lebt" : "im Abbau");
  };
  QObject::connect(feld, &QLineEdit::editingFinished, fenster, melden);
  QObject::connect(liste->selectionModel(), &QItemSelectionModel::modelChanged, fenster, melden);
}

class Probedialog : public QDialog {
  Q_OBJECT
 public:
  explicit Probedialog(Protokoll* p) { Aufbauen(this, &staticMetaObject, p); }
};

// A plain widget window without a layout: nothing sends it an event before its children go.
class Probeflaeche : public QWidget {
  Q_OBJECT
 public:
  explicit Probeflaeche(Protokoll* p) { Aufbauen(this, &staticMetaObject, p); }
};

void Tippen(QWidget* feld) {
  QKeyEvent taste(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  QApplication::sendEvent(feld, &taste);
}

TEST(Fensterabbau, KeinHandlerLaeuftMehrWennDasFensterAbgebautWird) {
  ASSERT_NE(dynamic_cast<ui::Anwendung*>(QCoreApplication::instance()), nullptr);
  const struct {
    const char* name;
    std::function<QWidget*(Protokoll*)> bauen;
    bool gezeigt;  // shown, the focus in the box with a text typed
  } faelle[] = {
      {"dialog shown", [](Protokoll* p) { return new Probedialog(p); }, true},
      {"dialog never shown", [](Protokoll* p) { return new Probedialog(p); }, false},
      {"widget window shown", [](Protokoll* p) { return new Probeflaeche(p); }, true},
      {"widget window never shown", [](Protokoll* p) { return new Probeflaeche(p); }, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Protokoll p;
    QWidget* fenster = f.bauen(&p);
    if (f.gezeigt) {
      fenster->show();
      fenster->activateWindow();
      testing_support::Ereignisse();
      ASSERT_TRUE(fenster->isActiveWindow());
      auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("feld"));
      feld->setFocus();
      Tippen(feld);
      // while the window lives, its handler runs as the focus leaves the box
      fenster->findChild<QLineEdit*>(QStringLiteral("anderes"))->setFocus();
      EXPECT_EQ(p, Protokoll{"lebt"});
      feld->setFocus();
      Tippen(feld);
      ASSERT_EQ(QApplication::focusWidget(), feld);
    }
    p.clear();
    delete fenster;
    EXPECT_EQ(p, Protokoll{});
  }
}

// --- every widget class of the program declares Q_OBJECT -----------------------------------

// Whether the Qt class `name` is a widget, read from Qt's own headers: its chain of first bases
// reaches QWidget. A class without a header among the widget headers is none.
bool IstQtWidget(const QString& name, QMap<QString, bool>& bekannt) {
  if (name == u"QWidget") return true;
  if (const auto it = bekannt.constFind(name); it != bekannt.constEnd()) return *it;
  bool widget = false;
  QFile kopf(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets/") + name.toLower() +
             QStringLiteral(".h"));
  if (kopf.open(QIODevice::ReadOnly)) {
    const QRegularExpression basis(QStringLiteral("class\\s+Q_WIDGETS_EXPORT\\s+%1\\s*:\\s*public\\s+(\\w+)").arg(name));
    const QRegularExpressionMatch m = basis.match(QString::fromUtf8(kopf.readAll()));
    widget = m.hasMatch() && IstQtWidget(m.captured(1), bekannt);
  }
  bekannt.insert(name, widget);
  return widget;
}

struct Klasse {
  QString datei;
  QStringList basen;
  bool qObject;
};

// The class definitions of the program's sources: name, bases (last name part, no template
// arguments) and whether Q_OBJECT opens the body.
QMultiMap<QString, Klasse> KlassenLesen(const QString& wurzel) {
  const QRegularExpression kommentar(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"),
                                     QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression kopf(QStringLiteral("\\b(?:class|struct)\\s+(\\w+)(?:\\s+final)?\\s*:(?!:)([^;{}()]*)\\{"));
  const QRegularExpression vorlage(QStringLiteral("<[^<>]*>"));
  const QRegularExpression letzterName(QStringLiteral("(\\w+)\\s*$"));
  QMultiMap<QString, Klasse> klassen;
  QDirIterator it(wurzel, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile datei(it.next());
    if (!datei.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(datei.readAll()).remove(kommentar);
    for (const QRegularExpressionMatch& m : kopf.globalMatch(text)) {
      QString basen = m.captured(2);
      while (basen.contains(vorlage)) basen.remove(vorlage);
      Klasse k{it.filePath().mid(wurzel.size() + 1), {}, text.mid(m.capturedEnd()).trimmed().startsWith(u"Q_OBJECT")};
      for (const QString& b : basen.split(u',', Qt::SkipEmptyParts)) k.basen << letzterName.match(b).captured(1);
      klassen.insert(m.captured(1), k);
    }
  }
  return klassen;
}

TEST(Fensterabbau, JedeWidgetklasseDesProgrammsTraegtQ_OBJECT) {
  QMap<QString, bool> qt;
  ASSERT_TRUE(IstQtWidget(QStringLiteral("QDialog"), qt)) << "Qt's widget headers are not where Qt says";
  const QMultiMap<QString, Klasse> klassen = KlassenLesen(testing_support::Quellverzeichnis() + QStringLiteral("/src"));
  // a class of the program is a widget when a base is a Qt widget or a widget class of the program
  QMap<QString, bool> widget;
  std::function<bool(const QString&)> istWidget = [&](const QString& name) {
    if (name.size() > 1 && name[0] == u'Q' && name[1].isUpper()) return IstQtWidget(name, qt);
    if (const auto it = widget.constFind(name); it != widget.constEnd()) return *it;
    widget.insert(name, false);  // a cycle through equal names counts as no widget
    bool ja = false;
    for (auto it = klassen.constFind(name); it != klassen.constEnd() && it.key() == name && !ja; ++it)
      for (const QString& b : it->basen) ja = ja || istWidget(b);
    widget.insert(name, ja);
    return ja;
  };
  QStringList ohne;
  QSet<QString> widgets;
  for (auto it = klassen.constBegin(); it != klassen.constEnd(); ++it) {
    bool ja = false;
    for (const QString& b : it->basen) ja = ja || istWidget(b);
    if (!ja) continue;
    widgets.insert(it.key());
    if (!it->qObject) ohne << it->datei + QStringLiteral(": ") + it.key();
  }
  // the reading finds the windows: the guest rental, the journal, the grid
  for (const char* name : {"dlgplatzmiete", "Journal", "FlexGrid", "Warteliste3"})
    EXPECT_TRUE(widgets.contains(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(ohne.isEmpty()) << "widget classes without Q_OBJECT: " << ohne.join(QStringLiteral(", ")).toStdString();
}

}  // namespace

#include "AbbauTest.moc"

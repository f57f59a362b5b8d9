// The invoice letter of "Neue Rechnung": the shared chooser with vorlage2.ini, the bookmarks
// from the frame as it stands at OK and from the waiting list's applicant, the template
// untouched, and the dialog closing with the journal.
#include "core/model/Programm.h"
#include "journal/Journal.h"
#include "journal/Vorlagen7.h"
#include "platform/ui/Vorlagenwahl.h"
#include "support/Briefvorlage.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::Hafen;

namespace {

void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(Rechnungsbrief, FuelltAusDemRahmenUndDerWarteliste) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  const QString ordner = daten + u"/Briefe"_s;
  QDir().mkpath(ordner);
  const QString vorlage = testing_support::BriefvorlageSchreiben(
      ordner + u"/Rechnung.docx"_s, {u"ReName2"_s, u"ReMeng"_s, u"ReGeb"_s, u"ReKTO"_s, u"TDat"_s, u"Name"_s,
                                     u"Blänge"_s, u"Mail"_s});
  ASSERT_FALSE(vorlage.isEmpty());
  const QByteArray original = testing_support::Dateiinhalt(vorlage);
  testing_support::Geoeffnet geoeffnet;

  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->Command7->click();
  ASSERT_TRUE(j->Command15->isEnabled());
  j->Text6->setText(u"Muster"_s);
  j->Combo4->setEditText(u"1400"_s);
  j->Text2->setText(u"2"_s);
  j->Text12->setText(u"12,5"_s);

  j->Command15->click();
  ASSERT_TRUE(journal::Vorlagen7::Geladen());
  journal::Vorlagen7* v = journal::Vorlagen7::Instanz();
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(v->isModal());
  EXPECT_TRUE(v->Check1->isChecked());
  EXPECT_TRUE(v->Check1->isHidden());
  v->Dir1->setPath(ordner);
  const auto it = v->File1->findItems(u"Rechnung.docx"_s, Qt::MatchExactly);
  ASSERT_EQ(it.size(), 1);
  v->File1->setCurrentItem(it.first());
  Q_EMIT v->File1->itemClicked(it.first());
  // the frame is edited while the dialog is open: the letter takes it as it stands at OK
  j->Text2->setText(u"3"_s);
  v->OKButton->click();
  Aufraeumen();
  EXPECT_FALSE(journal::Vorlagen7::Geladen());

  ASSERT_EQ(geoeffnet.pfade.size(), 1);
  const auto texte = testing_support::Textmarkentexte(geoeffnet.pfade.first());
  EXPECT_EQ(texte.value(u"ReName2"_s), u"Muster"_s);
  EXPECT_EQ(texte.value(u"ReMeng"_s), u"3"_s);
  EXPECT_EQ(texte.value(u"ReGeb"_s), u"37,5"_s);
  EXPECT_EQ(texte.value(u"ReKTO"_s), u"1400"_s);
  EXPECT_EQ(texte.value(u"TDat"_s), QDate::currentDate().toString(u"dd.MM.yyyy"_s));
  // no waiting list open: the applicant's bookmarks keep the template's text
  EXPECT_EQ(texte.value(u"Name"_s), u"[Name]"_s);
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), original);
  const ui::Vorlagenort ort = ui::VorlagenortLesen(daten + u"/vorlage2.ini"_s);
  EXPECT_EQ(ort.ordner, ordner);

  // the waiting list open: its applicant (the field set of "Kantonale (TG)") goes in; the
  // dialog opens again where the last one was confirmed
  core::P().dienste.ersetzen(core::einstieg::warteliste_Panel, [](QString feld) {
    if (feld == u"Text27") return u"Bewerber"_s;
    if (feld == u"Text18") return u"8,5"_s;
    return u""_s;
  });
  j->Command15->click();
  v = journal::Vorlagen7::Instanz();
  EXPECT_EQ(v->Dir1->Path(), ordner);
  v->Text1->setText(vorlage);
  v->OKButton->click();
  Aufraeumen();
  ASSERT_EQ(geoeffnet.pfade.size(), 2);
  const auto zweite = testing_support::Textmarkentexte(geoeffnet.pfade.last());
  EXPECT_EQ(zweite.value(u"Name"_s), u"Bewerber"_s);
  EXPECT_EQ(zweite.value(u"Blänge"_s), u"8,5"_s);
  EXPECT_EQ(zweite.value(u"Mail"_s), u""_s);

  // closing the journal closes the letter dialog
  j->Command15->click();
  ASSERT_TRUE(journal::Vorlagen7::Geladen());
  j->close();
  Aufraeumen();
  EXPECT_FALSE(journal::Journal::Geladen());
  EXPECT_FALSE(journal::Vorlagen7::Geladen());
}

TEST(Rechnungsbrief, OhneVorlageUndMitUnlesbarerDatei) {
  Hafen h;
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->Command7->click();
  j->Command15->click();
  journal::Vorlagen7* v = journal::Vorlagen7::Instanz();
  const QString ini = h.zustand.sDatenverzeichnis + u"/vorlage2.ini"_s;
  {
    testing_support::ScriptedResponder r;
    r.ok(u"keine Vorlage gewählt!"_s);
    v->OKButton->click();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_FALSE(QFile::exists(ini));
  EXPECT_TRUE(journal::Vorlagen7::Geladen());
  // a file that is no Word document: its reason, the dialog stays open
  const QString kaputt = h.zustand.sDatenverzeichnis + u"/kaputt.docx"_s;
  {
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Dokument");
  }
  v->Text1->setText(kaputt);
  {
    testing_support::ScriptedResponder r;
    v->OKButton->click();
    EXPECT_EQ(r.asked().size(), 1u);
  }
  Aufraeumen();
  EXPECT_TRUE(journal::Vorlagen7::Geladen());
  EXPECT_TRUE(QFile::exists(ini));
  v->CancelButton->click();
  Aufraeumen();
  EXPECT_FALSE(journal::Vorlagen7::Geladen());
}

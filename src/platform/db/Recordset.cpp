// The two kinds of recordset: the table cursor (moves by "next row after the current key in
// index order", rows fetched ahead in blocks) and the query result (rows held in the
// query's order, each tied to its base-table row by key where the query is updatable).
#include "platform/db/Intern.h"

#include "platform/vb/Vb.h"

#include <cstring>
#include <ctime>

namespace db::detail {

namespace {

QByteArray zuLesezeichen(qint64 n) {
  QByteArray b(sizeof(qint64), '\0');
  std::memcpy(b.data(), &n, sizeof(qint64));
  return b;
}

bool ausLesezeichen(const QByteArray& b, qint64* n) {
  if (b.size() != sizeof(qint64)) return false;
  std::memcpy(n, b.constData(), sizeof(qint64));
  return true;
}

// Compares a field value with a criterion value: numbers by value, dates by moment, texts
// without regard to case. Returns false in *vergleichbar when one side is Null.
int vergleichen(const Value& a, const Value& b, bool* vergleichbar) {
  *vergleichbar = !a.isNull() && !b.isNull();
  if (!*vergleichbar) return 0;
  auto istDatum = [](const Value& v) { return v.art() == Value::Art::Datum || v.art() == Value::Art::DatumZeit; };
  if (istDatum(a) && istDatum(b)) {
    // local date and time of day in their order, without a QDateTime for each comparison
    const QDate tagA = a.toDate(), tagB = b.toDate();
    if (tagA != tagB) return tagA < tagB ? -1 : 1;
    const QTime ta = a.toTime(), tb = b.toTime();
    return ta < tb ? -1 : (tb < ta ? 1 : 0);
  }
  if (istDatum(a) || istDatum(b)) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    if (x.isValid() && y.isValid()) return x < y ? -1 : (y < x ? 1 : 0);
  }
  auto alsZahl = [](const Value& v, double* d) {
    if (v.isNumber()) {
      *d = v.toDouble();
      return true;
    }
    return v.art() == Value::Art::Text && vb::ParseBetrag(v.toString(), d);
  };
  double x = 0, y = 0;
  if ((a.isNumber() || b.isNumber()) && alsZahl(a, &x) && alsZahl(b, &y)) return x < y ? -1 : (y < x ? 1 : 0);
  return TexteVergleichen(a.toString(), b.toString());
}

bool bedingungErfuellt(const Value& feld, const QString& op, const Value& wert) {
  const QString o = op.trimmed().toLower();
  if (o == u"is null") return feld.isNull();
  if (o == u"is not null") return !feld.isNull();
  if (o == u"like") return !feld.isNull() && PasstMuster(feld.toString(), wert.toString(), Musterart::Kriterium);
  bool ok = false;
  const int c = vergleichen(feld, wert, &ok);
  if (!ok) return false;
  if (o == u"=") return c == 0;
  if (o == u"<>") return c != 0;
  if (o == u"<") return c < 0;
  if (o == u"<=") return c <= 0;
  if (o == u">") return c > 0;
  if (o == u">=") return c >= 0;
  throw Fehler(QStringLiteral("Unbekannter Vergleich \"%1\" im Suchkriterium.").arg(op));
}

// Writing one row of a table by its rowid: the statements and their run as one short write.
QString aenderungsSql(const TabellenInfo& t, const QList<int>& spalten) {
  QStringList zuw;
  for (int i = 0; i < spalten.size(); ++i) zuw << QStringLiteral("%1 = ?%2").arg(Bezeichner(t.spalten[spalten[i]].name)).arg(i + 1);
  return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3").arg(t.qualifiziert, zuw.join(QStringLiteral(", "))).arg(spalten.size() + 1);
}

QString einfuegeSql(const TabellenInfo& t, const QList<int>& spalten) {
  if (spalten.isEmpty()) return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t.qualifiziert);
  QStringList namen, platz;
  for (int i = 0; i < spalten.size(); ++i) {
    namen << Bezeichner(t.spalten[spalten[i]].name);
    platz << QStringLiteral("?%1").arg(i + 1);
  }
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.qualifiziert, namen.join(QStringLiteral(", ")), platz.join(QStringLiteral(", ")));
}

// Binds the values (and for an UPDATE the rowid after them), runs the statement as one
// short write and returns the number of rows changed and the rowid of a new row.
// With `b` (an edit) the write is refused when another workstation changed the row since
// Edit read it; the check runs with the file held, so nothing can slip in between.
std::pair<int, qint64> schreiben(Verbindung& v, sqlite3_stmt* s, const QMap<int, Value>& werte, qint64 rowid, const QString& wobei,
                                 const Bearbeitung* b = nullptr) {
  std::pair<int, qint64> ergebnis{0, 0};
  v.schreibend([&] {
    if (b && b->konflikt)
      throw Konflikt::Bei(wobei, b->geaendert);
    Lauf l(v, s, wobei);
    int i = 0;
    for (const Value& w : werte) binden(s, ++i, w);
    if (rowid >= 0) sqlite3_bind_int64(s, i + 1, rowid);
    l.schritt();
    ergebnis = {sqlite3_changes(v.db()), sqlite3_last_insert_rowid(v.db())};
  });
  return ergebnis;
}

void zeileLoeschen(Verbindung& v, const TabellenInfo& t, qint64 rowid) {
  sqlite3_stmt* s = v.anweisung(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(t.qualifiziert));
  v.schreibend([&] {
    Lauf l(v, s, t.name);
    sqlite3_bind_int64(s, 1, rowid);
    l.schritt();
  });
}

[[noreturn]] void nichtMehrVorhanden(const QString& tabelle) {
  throw Fehler(QStringLiteral("Der Datensatz ist in %1 nicht mehr vorhanden; die Änderung wurde nicht gespeichert.").arg(tabelle));
}

}  // namespace

// --- RecordsetImpl -------------------------------------------------------------------------

void RecordsetImpl::geschlossen() const {
  throw Fehler(QStringLiteral("Der Datenzugriff auf %1 ist geschlossen.").arg(name_));
}

RecordsetImpl::~RecordsetImpl() { bearbeitungBeenden(); }

void RecordsetImpl::bearbeitungBeenden() {
  if (!bearbeitungAngemeldet_) return;
  bearbeitungAngemeldet_ = false;
  if (v_) v_->bearbeitungBeenden(&bearbeitung_);
}

void RecordsetImpl::schliessen() {
  if (!offen_) return;
  offen_ = false;
  modus_ = Recordset::EditModus::Keiner;
  puffer_.clear();
  bearbeitungBeenden();
  zuruecksetzen();
  v_.reset();  // a closed recordset no longer holds the file open
}

void RecordsetImpl::keinAktuellerDatensatz() const {
  throw Fehler(QStringLiteral("Kein aktueller Datensatz (%1).").arg(name_));
}

void RecordsetImpl::setIndex(const QString&) {
  throw Fehler(QStringLiteral("Ein Index lässt sich nur für eine Tabelle setzen (%1).").arg(name_));
}

void RecordsetImpl::seek(const QString&, const QList<Value>&) {
  throw Fehler(QStringLiteral("Seek geht nur auf einer Tabelle mit gesetztem Index (%1).").arg(name_));
}

int RecordsetImpl::spalteSuchen(const QString& feld) const {
  const int n = fieldCount();
  for (int i = 0; i < n; ++i)
    if (fieldName(i).compare(feld, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int RecordsetImpl::ordinalVon(const QString& feld) const {
  const int i = spalteSuchen(feld);
  if (i >= 0) return i;
  throw Fehler(QStringLiteral("Das Feld %1 gibt es in %2 nicht.").arg(feld, name_));
}

Value RecordsetImpl::wert(int ordinal) {
  if (ordinal < 0 || ordinal >= fieldCount())
    throw Fehler(QStringLiteral("Das Feld Nr. %1 gibt es in %2 nicht.").arg(ordinal).arg(name_));
  if (modus_ != Recordset::EditModus::Keiner) {
    auto it = puffer_.constFind(ordinal);
    if (it != puffer_.constEnd()) return *it;
    if (modus_ == Recordset::EditModus::Neu) return {};
  }
  return zeilenwert(ordinal);
}

void RecordsetImpl::addNew() {
  pruefenOffen();
  if (!aktualisierbar()) throw Fehler(QStringLiteral("%1 lässt sich nicht ändern (nur lesbar).").arg(name_));
  bearbeitungBeenden();
  modus_ = Recordset::EditModus::Neu;
  puffer_.clear();
}

void RecordsetImpl::edit() {
  pruefenOffen();
  if (!aktualisierbar()) throw Fehler(QStringLiteral("%1 lässt sich nicht ändern (nur lesbar).").arg(name_));
  pruefeAktuelleZeile();
  bearbeitungBeenden();
  modus_ = Recordset::EditModus::Keiner;
  puffer_.clear();
  // Edit starts from the row as it is stored now, not as it was when the cursor met it.
  std::shared_ptr<TabellenInfo> t;
  qint64 rowid = 0;
  if (zeileFuerEdit(&t, &rowid)) {
    v_->bearbeitungBeginnen(&bearbeitung_, std::move(t), rowid);
    bearbeitungAngemeldet_ = true;
  }
  modus_ = Recordset::EditModus::Bearbeiten;
}

void RecordsetImpl::setzen(int ordinal, const Value& w) {
  pruefenOffen();
  if (modus_ == Recordset::EditModus::Keiner)
    throw Fehler(QStringLiteral("Ein Feld lässt sich nur nach AddNew oder Edit setzen (%1).").arg(name_));
  if (ordinal < 0 || ordinal >= fieldCount())
    throw Fehler(QStringLiteral("Das Feld Nr. %1 gibt es in %2 nicht.").arg(ordinal).arg(name_));
  puffer_.insert(ordinal, speicherform(ordinal, w));
}

void RecordsetImpl::update() {
  pruefenOffen();
  if (modus_ == Recordset::EditModus::Keiner)
    throw Fehler(QStringLiteral("Update ohne AddNew oder Edit (%1).").arg(name_));
  if (modus_ == Recordset::EditModus::Neu) {
    lastModifiedId_ = schreibenNeu(puffer_);
  } else if (!puffer_.isEmpty()) {
    schreibenBearbeiten(puffer_);  // on a conflict the edit and its values stay
  }
  bearbeitungBeenden();
  modus_ = Recordset::EditModus::Keiner;
  puffer_.clear();
}

void RecordsetImpl::cancelUpdate() {
  bearbeitungBeenden();
  modus_ = Recordset::EditModus::Keiner;
  puffer_.clear();
}

QByteArray RecordsetImpl::lastModified() const {
  if (lastModifiedId_ == 0) throw Fehler(QStringLiteral("In %1 wurde noch kein Datensatz geschrieben.").arg(name_));
  return bookmarkVonSchluessel(lastModifiedId_);
}

void RecordsetImpl::finden(const Kriterium& k, bool vonVorn, bool vorwaerts) {
  pruefenOffen();
  struct B {
    int spalte;
    QString op;
    Value wert;
  };
  static const QStringList ops{QStringLiteral("="),  QStringLiteral("<>"),      QStringLiteral("<"),
                               QStringLiteral("<="), QStringLiteral(">"),       QStringLiteral(">="),
                               QStringLiteral("like"), QStringLiteral("is null"), QStringLiteral("is not null")};
  QList<B> bed;
  for (const auto& b : k.bedingungen()) {
    if (!ops.contains(b.op.trimmed().toLower()))
      throw Fehler(QStringLiteral("Unbekannter Vergleich \"%1\" im Suchkriterium (%2).").arg(b.op, name_));
    bed.append(B{ordinalVon(b.spalte), b.op, b.wert});
  }
  QByteArray merk;
  try {
    merk = bookmark();
  } catch (const Fehler&) {
  }
  if (vonVorn) vorwaerts ? moveFirst() : moveLast();
  else vorwaerts ? moveNext() : movePrevious();
  while (vorwaerts ? !eof() : !bof()) {
    bool treffer = !k.istOder();
    try {
      for (const B& b : bed) {
        const bool erfuellt = bedingungErfuellt(zeilenwert(b.spalte), b.op, b.wert);
        if (k.istOder() && erfuellt) {
          treffer = true;
          break;
        }
        if (!k.istOder() && !erfuellt) {
          treffer = false;
          break;
        }
      }
    } catch (const Fehler&) {
      treffer = false;  // a row deleted meanwhile
    }
    if (bed.isEmpty()) treffer = true;
    if (treffer) {
      noMatch_ = false;
      return;
    }
    vorwaerts ? moveNext() : movePrevious();
  }
  noMatch_ = true;
  if (!merk.isEmpty()) {
    try {
      setBookmark(merk);
    } catch (const Fehler&) {
    }
  }
}

// --- table cursor --------------------------------------------------------------------------

namespace {

// How old fetched rows may be before a move checks whether another workstation committed.
constexpr qint64 kBlockPruefMs = 100;

// Milliseconds of a monotonic clock, asked on every move through fetched rows. The coarse
// clock is read without asking the hardware and is exact to a few milliseconds, plenty for
// the check above.
qint64 uhrMs() {
#if defined(CLOCK_MONOTONIC_COARSE)
  timespec t;
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0) return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
#endif
  static const QElapsedTimer seit = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return seit.elapsed();
}

class TabellenCursor final : public RecordsetImpl {
 public:
  TabellenCursor(std::shared_ptr<Verbindung> v, std::shared_ptr<TabellenInfo> t)
      : RecordsetImpl(std::move(v), t->name), t_(std::move(t)) {
    const int n = static_cast<int>(t_->spalten.size());
    heiss_.assign(n, 0);
    heissPos_.assign(n, -1);
    // Narrow tables are read whole; wide ones learn which columns the caller reads.
    if (n <= 24)
      for (int i = 0; i < n; ++i) heissSetzen(i);
    moveFirst();
  }

  bool aktualisierbar() const override { return true; }
  int fieldCount() const override { return static_cast<int>(t_->spalten.size()); }
  QString fieldName(int o) const override { return t_->spalten[o].name; }
  Typ fieldType(int o) const override { return t_->spalten[o].typ; }
  int spalteSuchen(const QString& name) const override { return t_->spalte(name); }

  // The common case first: a column already fetched with the current row, nothing written
  // since, no edit under way.
  Value wert(int o) override {
    if (modus_ == Recordset::EditModus::Keiner && pos_ == Pos::Zeile && !geloescht_ && o >= 0 &&
        o < static_cast<int>(heiss_.size()) && heiss_[o] && block_.heissStand == heissStand_ && block_.version == v_->version())
      return heissWert(o);
    return RecordsetImpl::wert(o);
  }

  void setIndex(const QString& name) override {
    pruefenOffen();
    const IndexInfo* ix = nullptr;
    if (!name.isEmpty()) {
      ix = t_->index(name);
      if (!ix) throw Fehler(QStringLiteral("Den Index %1 gibt es in der Tabelle %2 nicht.").arg(name, t_->name));
    }
    index_ = ix;
    ordnung_.clear();
    if (ix && !ix->rowidOrdnung) ordnung_ = ix->spalten;
    anweisungenVerwerfen();
    // The current row stays current; its key in the new order is read. A row deleted
    // meanwhile has no place in the new order: the cursor is then behind the last row.
    if (pos_ == Pos::Zeile && (geloescht_ || !punktBlock(rowid()))) {
      pos_ = Pos::Eof;
      geloescht_ = false;
    }
  }
  QString index() const override { return index_ ? index_->name : QString(); }

  void seek(const QString& op, const QList<Value>& keys) override {
    pruefenOffen();
    if (!index_) throw Fehler(QStringLiteral("Vor Seek muss ein Index der Tabelle %1 gesetzt werden.").arg(t_->name));
    const int m = static_cast<int>(keys.size());
    if (m < 1 || m > index_->spalten.size())
      throw Fehler(QStringLiteral("Seek auf %1 braucht 1 bis %2 Schlüsselwerte.").arg(t_->name).arg(index_->spalten.size()));
    const QString o = op.trimmed();
    if (o != u"=" && o != u"<" && o != u"<=" && o != u">" && o != u">=")
      throw Fehler(QStringLiteral("Unbekannter Vergleich \"%1\" für Seek (%2).").arg(op, t_->name));
    std::vector<Value> werte;
    bool nullDabei = false;
    try {
      for (int j = 0; j < m; ++j) {
        const int sp = index_->spalten[j];
        werte.push_back(zuSpeicher(keys[j], t_->spalten[sp].typ, {*t_, sp}));
        nullDabei = nullDabei || werte.back().isNull();
      }
    } catch (const Fehler&) {
      nichtGefunden();  // a key that cannot be a value of the column finds nothing
      return;
    }
    if (nullDabei && o != u"=") {
      nichtGefunden();
      return;
    }
    const int schluessel = (o == u"=" ? 0 : o == u"<" ? 1 : o == u"<=" ? 2 : o == u">" ? 3 : 4) * 64 + m;
    sqlite3_stmt* s = seekAnweisungen_.value(schluessel);
    if (!s) {
      QStringList spalten, platz, bed;
      for (int j = 0; j < m; ++j) {
        spalten << Bezeichner(t_->spalten[index_->spalten[j]].name);
        platz << QStringLiteral("?%1").arg(j + 1);
        bed << spalten.last() + QStringLiteral(" IS ?%1").arg(j + 1);
      }
      const bool rueckwaerts = o.startsWith(u'<');
      const QString wo = o == u"=" ? bed.join(QStringLiteral(" AND "))
                                   : QStringLiteral("(%1) %2 (%3)").arg(spalten.join(u','), o, platz.join(u','));
      QStringList ordnung;
      for (int sp : index_->spalten) ordnung << Bezeichner(t_->spalten[sp].name) + (rueckwaerts ? QStringLiteral(" DESC") : QString());
      ordnung << (rueckwaerts ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
      s = v_->anweisung(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 1")
                            .arg(auswahl(), t_->qualifiziert, wo, ordnung.join(QStringLiteral(", "))));
      seekAnweisungen_.insert(schluessel, s);
    }
    Block& b = reserve_;
    {
      Lauf l(*v_, s, t_->name);
      for (int j = 0; j < m; ++j) binden(s, j + 1, werte[j]);
      blockLesen(l, &b, !o.startsWith(u'<'), 1);
    }
    if (b.zeilen() == 0) return nichtGefunden();
    aufReserve();
    noMatch_ = false;
  }

  void moveFirst() override { endeHolen(true); }
  void moveLast() override { endeHolen(false); }

  void moveNext() override {
    pruefenOffen();
    if (pos_ == Pos::Eof) return;
    if (pos_ == Pos::Bof) return moveFirst();
    schritt(true);
  }
  void movePrevious() override {
    pruefenOffen();
    if (pos_ == Pos::Bof) return;
    if (pos_ == Pos::Eof) return moveLast();
    schritt(false);
  }
  bool eof() const override { return pos_ == Pos::Eof || leer_; }
  bool bof() const override { return pos_ == Pos::Bof || leer_; }

  qint64 recordCount() override {
    pruefenOffen();
    const qint64 version = v_->version();
    if (anzahlVersion_ != version || !anzahlZeit_.isValid() || anzahlZeit_.hasExpired(1000)) {
      sqlite3_stmt* s = v_->anweisung(QStringLiteral("SELECT count(*) FROM %1").arg(t_->qualifiziert));
      Lauf l(*v_, s, t_->name);
      anzahl_ = l.schritt() ? sqlite3_column_int64(s, 0) : 0;
      anzahlVersion_ = version;
      anzahlZeit_.start();
    }
    return anzahl_;
  }

  void loeschen() override {
    pruefenOffen();
    pruefeAktuelleZeile();
    bearbeitungBeenden();
    modus_ = Recordset::EditModus::Keiner;
    puffer_.clear();
    zeileLoeschen(*v_, *t_, rowid());
    // The cursor stays on the deleted place: its key leads the walk on.
    geloescht_ = true;
  }

  QByteArray bookmark() const override {
    pruefenOffen();
    pruefeAktuelleZeile();
    return zuLesezeichen(rowid());
  }

  void setBookmark(const QByteArray& b) override {
    pruefenOffen();
    qint64 r = 0;
    if (!ausLesezeichen(b, &r)) throw Fehler(QStringLiteral("Ungültiges Lesezeichen für %1.").arg(t_->name));
    if (!punktBlock(r)) throw Fehler(QStringLiteral("Der Datensatz des Lesezeichens ist in %1 nicht mehr vorhanden.").arg(t_->name));
  }

  void requery() override {
    pruefenOffen();
    anweisungenVerwerfen();
    anzahlVersion_ = -1;
    moveFirst();
  }

 protected:
  Value zeilenwert(int o) override {
    pruefeAktuelleZeile();
    if (block_.version != v_->version()) {
      // Something was written through this process since the row was read: read it again.
      if (!punktBlock(rowid())) {
        geloescht_ = true;
        throw Fehler(QStringLiteral("Der Datensatz wurde gelöscht (%1).").arg(t_->name));
      }
    }
    if (heiss_[o] && block_.heissStand == heissStand_) return heissWert(o);
    // A column not read so far: from now on it is fetched with every row.
    heissSetzen(o);
    anweisungenVerwerfen();
    if (!punktBlock(rowid())) {
      geloescht_ = true;
      throw Fehler(QStringLiteral("Der Datensatz wurde gelöscht (%1).").arg(t_->name));
    }
    return heissWert(o);
  }

  void pruefeAktuelleZeile() const override {
    if (pos_ != Pos::Zeile) keinAktuellerDatensatz();
    if (geloescht_) throw Fehler(QStringLiteral("Der Datensatz wurde gelöscht (%1).").arg(t_->name));
  }

  Value speicherform(int o, const Value& w) const override {
    if (o == t_->rowidSpalte)
      throw Fehler(QStringLiteral("Das Feld %1 vergibt die Datenbank; es lässt sich nicht setzen.").arg(t_->feldName(o)));
    return zuSpeicher(w, t_->spalten[o].typ, {*t_, o});
  }

  void schreibenBearbeiten(const QMap<int, Value>& werte) override {
    pruefeAktuelleZeile();
    sqlite3_stmt*& s = schreibAnweisungen_[spaltenSchluessel('U', werte)];
    if (!s) s = v_->anweisung(aenderungsSql(*t_, werte.keys()));
    const qint64 r = rowid();
    if (schreiben(*v_, s, werte, r, t_->name, bearbeitungAngemeldet_ ? &bearbeitung_ : nullptr).first == 0) {
      geloescht_ = true;
      nichtMehrVorhanden(t_->name);
    }
    lastModifiedId_ = r;
    // The row stays current, at its place in the order after the change. A change of a column
    // of the order moves that place: the row is read again at once. Otherwise its place is
    // the same, and its values are read again when next asked for (the write made the
    // fetched ones older than the connection).
    for (int o : ordnung_)
      if (werte.contains(o)) {
        punktBlock(r);
        break;
      }
  }

  qint64 schreibenNeu(const QMap<int, Value>& werte) override {
    sqlite3_stmt*& s = schreibAnweisungen_[spaltenSchluessel('I', werte)];
    if (!s) s = v_->anweisung(einfuegeSql(*t_, werte.keys()));
    return schreiben(*v_, s, werte, -1, t_->name).second;
  }

  QByteArray bookmarkVonSchluessel(qint64 k) const override { return zuLesezeichen(k); }

  bool zeileFuerEdit(std::shared_ptr<TabellenInfo>* t, qint64* r) override {
    // Rows read inside this connection's open transaction are current; others are read again.
    const bool aktuell = block_.version == v_->version() && block_.sperre != 0 && block_.sperre == v_->sperre();
    if (!aktuell && !punktBlock(rowid())) {
      geloescht_ = true;
      throw Fehler(QStringLiteral("Der Datensatz wurde gelöscht (%1).").arg(t_->name));
    }
    *t = t_;
    *r = rowid();
    return true;
  }

  void zuruecksetzen() override {
    block_ = Block();
    reserve_ = Block();
    anweisungenVerwerfen();
  }

 private:
  enum class Pos { Bof, Eof, Zeile };

  // A stored value kept in a block: the number, or where its bytes lie in the block's arena
  // (24 bytes: a block is written and read for every row a walk passes).
  struct Zelle {
    union {
      qint64 i;
      double d;
    } zahl{};
    int off = 0;
    int n = 0;
    signed char klasse = SQLITE_NULL;
  };

  // Rows fetched in one statement, in fetch order (`vor`: the walking order, else its
  // reverse); the current row is one of them. Values stay in their stored form until read.
  struct Block {
    std::vector<qint64> rowids;
    std::vector<Zelle> schluessel;  // per row the order's columns
    std::vector<Zelle> werte;       // per row the columns read so far (heissListe_ order)
    std::vector<char> bytes;        // texts and blobs of the cells
    int nSchluessel = 0;
    int nWerte = 0;
    int heissStand = -1;
    qint64 version = -1;
    qint64 sperre = 0;       // the transaction of this connection it was read in (0: none)
    qint64 fremdEpoche = 0;  // what this connection knew of other workstations' commits
    bool vor = true;
    qint64 gelesenMs = 0;  // when it was read or last found current (uhrMs)
    int zeilen() const { return static_cast<int>(rowids.size()); }
    void leeren() {
      rowids.clear();
      schluessel.clear();
      werte.clear();
      bytes.clear();
    }
    Roh roh(const Zelle& z) const {
      Roh r{z.klasse, 0, 0, bytes.data() + z.off, z.n};
      if (z.klasse == SQLITE_INTEGER) r.i = z.zahl.i;
      if (z.klasse == SQLITE_FLOAT) r.d = z.zahl.d;
      return r;
    }
    void anhaengen(std::vector<Zelle>& ziel, const Roh& r) {
      Zelle z;
      if (r.klasse == SQLITE_FLOAT) z.zahl.d = r.d;
      else z.zahl.i = r.i;
      z.off = static_cast<int>(bytes.size());
      z.n = r.n;
      z.klasse = static_cast<signed char>(r.klasse);
      if (r.p && r.n > 0) bytes.insert(bytes.end(), r.p, r.p + r.n);
      ziel.push_back(z);
    }
  };

  qint64 rowid() const { return block_.rowids[idx_]; }
  Value schluessel(int j) const { return wertAus(block_.roh(block_.schluessel[idx_ * block_.nSchluessel + j]), Typ::Ohne); }
  Value heissWert(int o) const {
    return wertAus(block_.roh(block_.werte[idx_ * block_.nWerte + heissPos_[o]]), t_->spalten[o].typ);
  }

  // The set of columns a write names, as the key of its cached statement.
  static QByteArray spaltenSchluessel(char art, const QMap<int, Value>& werte) {
    QByteArray k(1, art);
    for (auto it = werte.begin(); it != werte.end(); ++it) k.append(reinterpret_cast<const char*>(&it.key()), sizeof(int));
    return k;
  }

  void heissSetzen(int o) {
    if (heiss_[o]) return;
    heiss_[o] = 1;
    heissPos_[o] = static_cast<int>(heissListe_.size());
    heissListe_.push_back(o);
    ++heissStand_;
  }

  void anweisungenVerwerfen() {
    stufen_.clear();
    seekAnweisungen_.clear();
    punktAnweisung_ = nullptr;
    endeAnweisung_[0] = endeAnweisung_[1] = nullptr;
  }

  void nichtGefunden() {
    noMatch_ = true;
    pos_ = Pos::Eof;
    leer_ = false;
  }

  // The rows just fetched into reserve_ become the current block (the old block's storage
  // is kept for the next fetch), its first row the current row.
  void aufReserve() {
    std::swap(block_, reserve_);
    idx_ = 0;
    pos_ = Pos::Zeile;
    leer_ = false;
    geloescht_ = false;
  }

  // rowid, the order's columns, the columns read so far
  QString auswahl() const {
    QStringList a{QStringLiteral("rowid")};
    for (int sp : ordnung_) a << Bezeichner(t_->spalten[sp].name);
    for (int sp : heissListe_) a << Bezeichner(t_->spalten[sp].name);
    return a.join(QStringLiteral(", "));
  }

  QString ordnung(bool vor) const {
    QStringList o;
    for (int sp : ordnung_) o << Bezeichner(t_->spalten[sp].name) + (vor ? QString() : QStringLiteral(" DESC"));
    o << (vor ? QStringLiteral("rowid") : QStringLiteral("rowid DESC"));
    return o.join(QStringLiteral(", "));
  }

  void blockLesen(Lauf& l, Block* b, bool vor, int erwartet) {
    b->leeren();
    b->nSchluessel = static_cast<int>(ordnung_.size());
    b->nWerte = static_cast<int>(heissListe_.size());
    b->heissStand = heissStand_;
    b->version = v_->version();
    b->sperre = v_->sperre();
    b->fremdEpoche = v_->fremdEpoche();
    b->vor = vor;
    b->gelesenMs = uhrMs();
    b->rowids.reserve(erwartet);
    b->schluessel.reserve(static_cast<size_t>(erwartet) * b->nSchluessel);
    b->werte.reserve(static_cast<size_t>(erwartet) * b->nWerte);
    sqlite3_stmt* s = l.s();
    while (l.schritt()) {
      b->rowids.push_back(sqlite3_column_int64(s, 0));
      for (int j = 0; j < b->nSchluessel; ++j) b->anhaengen(b->schluessel, rohLesen(s, 1 + j));
      for (int j = 0; j < b->nWerte; ++j) b->anhaengen(b->werte, rohLesen(s, 1 + b->nSchluessel + j));
    }
  }

  // The row with this rowid alone becomes the current row; false when it is gone.
  bool punktBlock(qint64 r) {
    if (!punktAnweisung_)
      punktAnweisung_ = v_->anweisung(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(auswahl(), t_->qualifiziert));
    Block& b = reserve_;
    {
      Lauf l(*v_, punktAnweisung_, t_->name);
      sqlite3_bind_int64(punktAnweisung_, 1, r);
      blockLesen(l, &b, true, 1);
    }
    if (b.zeilen() == 0) return false;
    aufReserve();
    return true;
  }

  void endeHolen(bool vor) {
    pruefenOffen();
    sqlite3_stmt*& s = endeAnweisung_[vor ? 0 : 1];
    if (!s)
      s = v_->anweisung(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT ?1").arg(auswahl(), t_->qualifiziert, ordnung(vor)));
    groesse_ = 16;
    Block& b = reserve_;
    {
      Lauf l(*v_, s, t_->name);
      sqlite3_bind_int64(s, 1, groesse_);
      blockLesen(l, &b, vor, groesse_);
    }
    if (b.zeilen() == 0) {
      pos_ = vor ? Pos::Eof : Pos::Bof;
      leer_ = true;
      return;
    }
    aufReserve();
  }

  // The statement for one level of the "next row after the key" cascade: the first `ebene`
  // order columns equal to the key, the next one (the rowid on the last level) beyond it.
  // `nullen`: instead of the keys below the current one at this level, the rows whose column
  // of this level is Null (they come before every other key of the level).
  sqlite3_stmt* stufe(bool vor, int ebene, bool nullWert, bool nullen = false) {
    const int schluessel = (vor ? 1 : 0) | (nullWert ? 2 : 0) | (nullen ? 4 : 0) | (ebene << 3);
    if (sqlite3_stmt* s = stufen_.value(schluessel)) return s;
    const int n = static_cast<int>(ordnung_.size());
    QStringList bed;
    int p = 0;
    for (int j = 0; j < ebene; ++j) bed << QStringLiteral("%1 IS ?%2").arg(Bezeichner(t_->spalten[ordnung_[j]].name)).arg(++p);
    if (ebene < n) {
      const QString sp = Bezeichner(t_->spalten[ordnung_[ebene]].name);
      if (nullen) bed << sp + QStringLiteral(" IS NULL");
      else bed << (nullWert ? sp + QStringLiteral(" IS NOT NULL") : QStringLiteral("%1 %2 ?%3").arg(sp, vor ? QStringLiteral(">") : QStringLiteral("<")).arg(++p));
    } else {
      bed << QStringLiteral("rowid %1 ?%2").arg(vor ? QStringLiteral(">") : QStringLiteral("<")).arg(++p);
    }
    sqlite3_stmt* s = v_->anweisung(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT ?%5")
                                        .arg(auswahl(), t_->qualifiziert, bed.join(QStringLiteral(" AND ")), ordnung(vor))
                                        .arg(p + 1));
    stufen_.insert(schluessel, s);
    return s;
  }

  // The fetched rows serve the next moves while nothing was written through this process
  // and the columns read are the same. Other workstations: rows read under this
  // connection's open transaction cannot change; rows younger than kBlockPruefMs are used
  // as they are; older ones are checked with PRAGMA data_version (one cheap read) and
  // fetched again when another connection committed since.
  bool blockGueltig() {
    if (block_.version != v_->version() || block_.heissStand != heissStand_) return false;
    if (block_.sperre != 0 && block_.sperre == v_->sperre()) return true;
    const qint64 jetzt = uhrMs();
    if (jetzt - block_.gelesenMs < kBlockPruefMs) return true;
    v_->datenStand();
    if (v_->fremdEpoche() != block_.fremdEpoche) return false;
    block_.gelesenMs = jetzt;
    return true;
  }

  void schritt(bool vor) {
    const int d = vor == block_.vor ? 1 : -1;
    const int ziel = idx_ + d;
    const bool imBlock = ziel >= 0 && ziel < block_.zeilen();
    if (imBlock && !geloescht_ && blockGueltig()) {
      idx_ = ziel;
      return;
    }
    // Fetch the rows after the current key. A block left with unused rows (rows written
    // between the moves) was too big; one used up may grow: to as many rows as hold 4,096
    // values (at least 64 rows, up to 1,024), so a walk that reads few columns starts fewer
    // statements while a block and the one fetched after it stay small enough to be read
    // from the processor's cache (about 100 KB each), not from memory, as the walk passes.
    if (imBlock) {
      groesse_ = std::max(1, groesse_ / 4);
    } else {
      const int werteJeZeile = 1 + static_cast<int>(ordnung_.size() + heissListe_.size());
      groesse_ = std::min(std::clamp(4096 / werteJeZeile, 64, 1024), groesse_ * 2);
    }
    const int n = static_cast<int>(ordnung_.size());
    const qint64 r = rowid();
    std::vector<Value> key(n);
    for (int j = 0; j < n; ++j) key[j] = schluessel(j);
    Block& b = reserve_;
    b.leeren();
    for (int ebene = n; ebene >= 0 && b.zeilen() == 0; --ebene) {
      const bool nullWert = ebene < n && key[ebene].isNull();
      if (nullWert && !vor) continue;  // nothing lies before Null in the order
      // Backwards from a key that is not Null, the rows below it at this level come first,
      // then those whose column is Null ("<" leaves them out).
      const bool nullenDanach = !vor && ebene < n;
      for (const bool nullen : {false, true}) {
        if (nullen && (!nullenDanach || b.zeilen() > 0)) break;
        sqlite3_stmt* s = stufe(vor, ebene, nullWert, nullen);
        Lauf l(*v_, s, t_->name);
        int p = 0;
        for (int j = 0; j < ebene; ++j) binden(s, ++p, key[j]);
        if (ebene < n) {
          if (!nullWert && !nullen) binden(s, ++p, key[ebene]);
        } else {
          sqlite3_bind_int64(s, ++p, r);
        }
        sqlite3_bind_int64(s, p + 1, groesse_);
        blockLesen(l, &b, vor, groesse_);
      }
    }
    if (b.zeilen() == 0) {
      pos_ = vor ? Pos::Eof : Pos::Bof;
      return;
    }
    aufReserve();
  }

  std::shared_ptr<TabellenInfo> t_;
  const IndexInfo* index_ = nullptr;
  QList<int> ordnung_;  // columns of the walking order (empty: rowid order)
  Pos pos_ = Pos::Bof;
  bool leer_ = false;       // the last move from an end found no row at all
  bool geloescht_ = false;  // the current row was deleted
  Block block_;
  Block reserve_;  // storage for the next fetch
  int idx_ = 0;
  int groesse_ = 16;
  std::vector<char> heiss_;
  std::vector<int> heissPos_;
  std::vector<int> heissListe_;
  int heissStand_ = 0;
  QHash<int, sqlite3_stmt*> stufen_;
  QHash<int, sqlite3_stmt*> seekAnweisungen_;
  QHash<QByteArray, sqlite3_stmt*> schreibAnweisungen_;
  sqlite3_stmt* punktAnweisung_ = nullptr;
  sqlite3_stmt* endeAnweisung_[2] = {nullptr, nullptr};
  qint64 anzahl_ = 0;
  qint64 anzahlVersion_ = -1;
  QElapsedTimer anzahlZeit_;
};

// --- query result --------------------------------------------------------------------------

class AbfrageCursor final : public RecordsetImpl {
 public:
  AbfrageCursor(std::shared_ptr<Verbindung> v, const QString& name, const QString& sql, const QList<Value>& parameter,
                const QString& basis, Art art)
      : RecordsetImpl(std::move(v), name), sql_(sql), parameter_(parameter), basisName_(basis), art_(art) {
    ausfuehren();
  }

  bool aktualisierbar() const override { return art_ != Art::Snapshot && basis_ && schluesselSpalte_ >= 0; }
  int fieldCount() const override { return static_cast<int>(spalten_.size()); }
  QString fieldName(int o) const override { return spalten_[o].name; }
  Typ fieldType(int o) const override { return spalten_[o].typ; }

  void moveFirst() override {
    pruefenOffen();
    pos_ = naechste(-1, true);
  }
  void moveLast() override {
    pruefenOffen();
    pos_ = naechste(static_cast<qint64>(zeilen_.size()), false);
  }
  void moveNext() override {
    pruefenOffen();
    if (pos_ >= static_cast<qint64>(zeilen_.size())) return;
    pos_ = naechste(pos_, true);
  }
  void movePrevious() override {
    pruefenOffen();
    if (pos_ < 0) return;
    pos_ = naechste(pos_, false);
  }
  bool eof() const override { return pos_ >= static_cast<qint64>(zeilen_.size()) || lebend_ == 0; }
  bool bof() const override { return pos_ < 0 || lebend_ == 0; }
  qint64 recordCount() override {
    pruefenOffen();
    return lebend_;
  }

  void loeschen() override {
    pruefenOffen();
    if (!aktualisierbar()) throw Fehler(QStringLiteral("%1 lässt sich nicht ändern (nur lesbar).").arg(name_));
    pruefeAktuelleZeile();
    bearbeitungBeenden();
    modus_ = Recordset::EditModus::Keiner;
    puffer_.clear();
    Z& z = zeilen_[pos_];
    zeileLoeschen(*v_, *basis_, z.werte[schluesselSpalte_].toLongLong());
    z.geloescht = true;
    --lebend_;
  }

  QByteArray bookmark() const override {
    pruefenOffen();
    pruefeAktuelleZeile();
    return zuLesezeichen(pos_);
  }

  void setBookmark(const QByteArray& b) override {
    pruefenOffen();
    qint64 p = 0;
    if (!ausLesezeichen(b, &p) || p < 0 || p >= static_cast<qint64>(zeilen_.size()))
      throw Fehler(QStringLiteral("Ungültiges Lesezeichen für %1.").arg(name_));
    if (zeilen_[p].geloescht) throw Fehler(QStringLiteral("Der Datensatz des Lesezeichens wurde gelöscht (%1).").arg(name_));
    pos_ = p;
  }

  void requery() override {
    pruefenOffen();
    ausfuehren();
  }

 protected:
  Value zeilenwert(int o) override {
    pruefeAktuelleZeile();
    Z& z = zeilen_[pos_];
    auffrischen(z);
    if (z.geloescht) throw Fehler(QStringLiteral("Der Datensatz wurde gelöscht (%1).").arg(name_));
    return z.werte[o];
  }

  void pruefeAktuelleZeile() const override {
    if (pos_ < 0 || pos_ >= static_cast<qint64>(zeilen_.size())) keinAktuellerDatensatz();
    if (zeilen_[pos_].geloescht) throw Fehler(QStringLiteral("Der Datensatz wurde gelöscht (%1).").arg(name_));
  }

  Value speicherform(int o, const Value& w) const override {
    const int bs = basisSpalte_[o];
    if (bs < 0 || bs == basis_->rowidSpalte)
      throw Fehler(QStringLiteral("Das Feld %1 von %2 lässt sich nicht ändern.").arg(spalten_[o].name, name_));
    return zuSpeicher(w, basis_->spalten[bs].typ, {*basis_, bs});
  }

  void schreibenBearbeiten(const QMap<int, Value>& werte) override {
    pruefeAktuelleZeile();
    Z& z = zeilen_[pos_];
    const qint64 key = z.werte[schluesselSpalte_].toLongLong();
    if (schreiben(*v_, v_->anweisung(aenderungsSql(*basis_, basisSpalten(werte))), werte, key, basis_->name,
                  bearbeitungAngemeldet_ ? &bearbeitung_ : nullptr)
            .first == 0) {
      z.geloescht = true;
      --lebend_;
      nichtMehrVorhanden(basis_->name);
    }
    lastModifiedId_ = key;
    z.version = -1;  // read the written columns back
  }

  qint64 schreibenNeu(const QMap<int, Value>& werte) override {
    const qint64 neu = schreiben(*v_, v_->anweisung(einfuegeSql(*basis_, basisSpalten(werte))), werte, -1, basis_->name).second;
    // The new row joins the end of the result, as the base table holds it.
    Z z;
    z.werte.resize(spalten_.size());
    z.werte[schluesselSpalte_] = Value(neu);
    z.version = -1;
    zeilen_.push_back(std::move(z));
    ++lebend_;
    return neu;
  }

  QByteArray bookmarkVonSchluessel(qint64 k) const override {
    for (size_t i = 0; i < zeilen_.size(); ++i)
      if (!zeilen_[i].geloescht && zeilen_[i].werte[schluesselSpalte_].toLongLong() == k) return zuLesezeichen(static_cast<qint64>(i));
    throw Fehler(QStringLiteral("Der zuletzt geschriebene Datensatz ist nicht in %1.").arg(name_));
  }

  bool zeileFuerEdit(std::shared_ptr<TabellenInfo>* t, qint64* r) override {
    Z& z = zeilen_[pos_];
    z.version = -1;  // read the base-table columns again
    auffrischen(z);
    if (z.geloescht) throw Fehler(QStringLiteral("Der Datensatz wurde gelöscht (%1).").arg(name_));
    *t = basis_;
    *r = z.werte[schluesselSpalte_].toLongLong();
    return true;
  }

  void zuruecksetzen() override { zeilen_.clear(); }

  // The base-table columns behind the result columns that were set.
  QList<int> basisSpalten(const QMap<int, Value>& werte) const {
    QList<int> b;
    for (auto it = werte.begin(); it != werte.end(); ++it) b << basisSpalte_[it.key()];
    return b;
  }

 private:
  struct Z {
    std::vector<Value> werte;
    qint64 version = 0;
    bool geloescht = false;
  };

  qint64 naechste(qint64 von, bool vor) const {
    const qint64 n = static_cast<qint64>(zeilen_.size());
    qint64 p = von;
    do {
      p += vor ? 1 : -1;
    } while (p >= 0 && p < n && zeilen_[p].geloescht);
    if (p < 0) return -1;
    if (p >= n) return n;
    return p;
  }

  void ausfuehren() {
    sqlite3_stmt* s = v_->anweisung(sql_);
    const int anzahl = sqlite3_bind_parameter_count(s);
    Lauf l(*v_, s, name_);
    for (int i = 0; i < anzahl; ++i) binden(s, i + 1, i < parameter_.size() ? parameter_[i] : Value());
    if (spalten_.empty()) spaltenBestimmen(s);
    zeilen_.clear();
    const int n = static_cast<int>(spalten_.size());
    const qint64 version = v_->version();
    while (l.schritt()) {
      Z z;
      z.werte.reserve(n);
      for (int i = 0; i < n; ++i) z.werte.push_back(lesen(s, i, spalten_[i].typ));
      z.version = version;
      zeilen_.push_back(std::move(z));
    }
    lebend_ = static_cast<qint64>(zeilen_.size());
    pos_ = 0;
  }

  // Whether result column i may be its table's counter: SQLite's own schema says when it is no
  // key column at all, without the table's description being read (a file attached for one
  // action is described anew each time).
  static bool vielleichtSchluessel(sqlite3_stmt* s, int i) {
    int pk = 1;
    return sqlite3_table_column_metadata(sqlite3_db_handle(s), sqlite3_column_database_name(s, i),
                                         sqlite3_column_table_name(s, i), sqlite3_column_origin_name(s, i), nullptr,
                                         nullptr, nullptr, &pk, nullptr) != SQLITE_OK ||
           pk != 0;
  }

  void spaltenBestimmen(sqlite3_stmt* s) {
    const int n = sqlite3_column_count(s);
    auto text = [](const char* c) { return c ? QString::fromUtf8(c) : QString(); };
    if (!basisName_.isEmpty()) basis_ = v_->tabelle(basisName_);
    for (int i = 0; i < n; ++i) {
      SpaltenInfo sp;
      sp.name = text(sqlite3_column_name(s, i));
      sp.typ = typDerErgebnisspalte(s, i);
      spalten_.push_back(sp);
      const QString tabelle = text(sqlite3_column_table_name(s, i));
      const QString herkunft = text(sqlite3_column_origin_name(s, i));
      const QString schema = text(sqlite3_column_database_name(s, i));
      // SQL text without a declared base table: the first table whose counter is selected.
      if (!basis_ && basisName_.isEmpty() && !tabelle.isEmpty() && vielleichtSchluessel(s, i)) {
        auto t = v_->tabelle(schema == u"main" ? tabelle : schema + u'.' + tabelle);
        if (t && t->rowidSpalte >= 0 && t->spalte(herkunft) == t->rowidSpalte) basis_ = t;
      }
      basisHerkunft_.append({schema, tabelle, herkunft});
    }
    basisSpalte_.assign(n, -1);
    if (!basis_) return;
    for (int i = 0; i < n; ++i) {
      const auto& [schema, tabelle, herkunft] = basisHerkunft_[i];
      if (schema != basis_->schema || tabelle.compare(basis_->name, Qt::CaseInsensitive) != 0) continue;
      basisSpalte_[i] = basis_->spalte(herkunft);
      if (schluesselSpalte_ < 0 && basisSpalte_[i] >= 0 && basisSpalte_[i] == basis_->rowidSpalte) schluesselSpalte_ = i;
    }
    if (schluesselSpalte_ >= 0) {
      QStringList spalten;
      for (int i = 0; i < n; ++i)
        if (basisSpalte_[i] >= 0) spalten << Bezeichner(basis_->spalten[basisSpalte_[i]].name);
      auffrischSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(spalten.join(QStringLiteral(", ")), basis_->qualifiziert);
    }
  }

  // A row tied to its base-table row is read again from there when anything was written
  // since it was read.
  void auffrischen(Z& z) {
    if (art_ == Art::Snapshot || schluesselSpalte_ < 0) return;
    const qint64 version = v_->version();
    if (z.version == version) return;
    sqlite3_stmt* s = v_->anweisung(auffrischSql_);
    Lauf l(*v_, s, name_);
    sqlite3_bind_int64(s, 1, z.werte[schluesselSpalte_].toLongLong());
    if (!l.schritt()) {
      z.geloescht = true;
      --lebend_;
      return;
    }
    int j = 0;
    for (size_t i = 0; i < spalten_.size(); ++i)
      if (basisSpalte_[i] >= 0) z.werte[i] = lesen(s, j++, basis_->spalten[basisSpalte_[i]].typ);
    z.version = version;
  }

  QString sql_;
  QList<Value> parameter_;
  QString basisName_;
  Art art_;
  std::shared_ptr<TabellenInfo> basis_;
  int schluesselSpalte_ = -1;
  std::vector<SpaltenInfo> spalten_;
  std::vector<int> basisSpalte_;
  QList<std::tuple<QString, QString, QString>> basisHerkunft_;
  QString auffrischSql_;
  std::vector<Z> zeilen_;
  qint64 lebend_ = 0;
  qint64 pos_ = 0;
};

}  // namespace

std::shared_ptr<RecordsetImpl> TabellenCursorOeffnen(std::shared_ptr<Verbindung> v, std::shared_ptr<TabellenInfo> t) {
  return std::make_shared<TabellenCursor>(std::move(v), std::move(t));
}

std::shared_ptr<RecordsetImpl> AbfrageOeffnen(std::shared_ptr<Verbindung> v, const QString& name, const QString& sql,
                                              const QList<Value>& parameter, const QString& basis, Art art) {
  return std::make_shared<AbfrageCursor>(std::move(v), name, sql, parameter, basis, art);
}

}  // namespace db::detail

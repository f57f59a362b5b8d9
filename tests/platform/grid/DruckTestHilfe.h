// Reading printed PDF files back: the words with their places, and pages.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <tuple>
#include <type_traits>
#include <vector>

namespace testing_support {

struct PdfWort {
  int seite = 0;  // from 0
  QString text;
  double x = 0, y = 0;  // top-left corner in points from the paper's top-left corner
  double rechts = 0;    // right edge in points
};

struct PdfSeite {
  double breite = 0, hoehe = 0;  // points
};

// Words of the PDF (pdftotext -bbox), page by page, each page in reading order.
std::vector<PdfWort> PdfWoerter(const QString& pfad, std::vector<PdfSeite>* seiten = nullptr);
// The text of each page (pdftotext -layout), in order.
QStringList PdfSeitentexte(const QString& pfad);

// Records every emission of a signal with its arguments.
template <class Obj, class... Args>
class Aufnahme {
 public:
  Aufnahme(Obj* sender, void (Obj::*signal)(Args...)) {
    QObject::connect(sender, signal, &kontext_, [this](Args... a) { werte.emplace_back(a...); });
  }
  int count() const { return static_cast<int>(werte.size()); }
  const auto& last() const { return werte.back(); }
  std::vector<std::tuple<std::decay_t<Args>...>> werte;

 private:
  QObject kontext_;
};

}  // namespace testing_support

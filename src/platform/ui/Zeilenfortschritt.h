// The wait cursor and the window "Bitte warten..." that counts the rows of a long list job (an
// Excel list) as they are done: a line "<was>: 12.000 von 50.001 Zeilen geschrieben" over a
// bar, for as long as the object lives. The job runs on the one user-interface thread, so the
// window is repainted from the count itself: at the first count, then at most every tenth of a
// second, and at the last row. Meanwhile no user input is taken, so nothing can change the list
// under the job. Without a graphical application (a benchmark, a tool) it shows nothing.
#pragma once

#include "platform/ui/Wartecursor.h"

#include <QString>
#include <memory>
#include <optional>

namespace ui {

class Zeilenfortschritt {
 public:
  explicit Zeilenfortschritt(const QString& was);
  ~Zeilenfortschritt();
  Zeilenfortschritt(const Zeilenfortschritt&) = delete;
  Zeilenfortschritt& operator=(const Zeilenfortschritt&) = delete;

  // `fertig` of `gesamt` rows are done.
  void zeilen(int fertig, int gesamt);

 private:
  struct Fenster;
  QString was_;
  std::optional<Wartecursor> cursor_;
  std::unique_ptr<Fenster> fenster_;
};

}  // namespace ui

/*
 * Recognises words built only from digits and number or date punctuation.
 */
#include "platform/print/Einpassen.h"

namespace print {

bool IstZahlwort(QStringView wort) {
  bool ziffer = false;
  for (QChar c : wort) {
    if (c.isDigit()) {
      ziffer = true;
      continue;
    }
    if (!QStringView(u".,:/-+'\u2019%").contains(c)) return false;
  }
  // False for an empty word or bare punctuation such as "-".
  return ziffer;
}

}  // namespace print

#include "platform/rtf/Textmarken.h"

#include "platform/vb/Dateien.h"

#include <QRegularExpression>

namespace rtf {

namespace {

// The group "{\*\bkmkstart name}" (or end), with optional blanks as word processors write.
QRegularExpression gruppe(const char* art, const QString& name) {
  return QRegularExpression(QStringLiteral("\\{\\s*\\\\\\*\\s*\\\\%1\\s+%2\\s*\\}")
                                .arg(QString::fromLatin1(art), QRegularExpression::escape(name)),
                            QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

QByteArray RtfText(const QString& text) {
  QByteArray out;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == u'\n') {
      out += "\\line ";
    } else if (u == u'\t') {
      out += "\\tab ";
    } else if (u >= 0x20 && u < 0x80) {
      out += static_cast<char>(u);
    } else {
      const QByteArray cp = vb::Windows1252(QString(c));
      if (cp != "?") {
        out += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(cp[0]), 2, 16, QLatin1Char('0')).toLatin1();
      } else {
        out += "\\u" + QByteArray::number(static_cast<int16_t>(u)) + '?';
      }
    }
  }
  return out;
}

bool HatTextmarke(const QByteArray& rtf, const QString& name) {
  return gruppe("bkmkstart", name).match(QString::fromLatin1(rtf)).hasMatch();
}

bool TextmarkeFuellen(QByteArray* rtf, const QString& name, const QString& wert) {
  // RTF is 7-bit text; Latin-1 maps every byte to one character and back
  const QString text = QString::fromLatin1(*rtf);
  const auto start = gruppe("bkmkstart", name).match(text);
  if (!start.hasMatch()) return false;
  const auto ende = gruppe("bkmkend", name).match(text, start.capturedEnd());
  const int von = static_cast<int>(start.capturedEnd());
  const int bis = ende.hasMatch() ? static_cast<int>(ende.capturedStart()) : von;
  // what the bookmark covered may open or close groups (a bookmark over several format runs):
  // those braces stay, in their order, so the file keeps its structure
  QByteArray klammern;
  int tiefe = 0;
  bool ausgeglichen = true;
  for (int i = von; i < bis; ++i) {
    const char c = rtf->at(i);
    if (c == '\\') {
      ++i;  // an escaped character is no brace
      continue;
    }
    if (c == '{') ++tiefe;
    if (c == '}' && --tiefe < 0) ausgeglichen = false;
    if (c == '{' || c == '}') klammern += c;
  }
  if (tiefe != 0) ausgeglichen = false;
  QByteArray neu = rtf->left(von);
  neu += RtfText(wert);
  if (!ausgeglichen) neu += klammern;
  if (!ende.hasMatch()) neu += "{\\*\\bkmkend " + name.toLatin1() + '}';
  neu += rtf->mid(bis);
  *rtf = neu;
  return true;
}

}  // namespace rtf

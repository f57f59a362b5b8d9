// Driving modal windows from a test: the action is queued before the code that opens the
// window runs, and is carried out once the window is the active modal widget.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

// Polls for the active modal widget that `passt` accepts; runs `aktion` on it once.
// When none shows within `zeitMs`, the test fails.
void WennModal(std::function<bool(QWidget*)> passt, std::function<void(QWidget*)> aktion, int zeitMs = 5000);

// Runs `aktion` on the next modal widget of class T.
template <class T>
void WennModal(std::function<void(T*)> aktion, int zeitMs = 5000) {
  WennModal([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
            [aktion](QWidget* w) { aktion(qobject_cast<T*>(w)); }, zeitMs);
}

// Runs `aktion` on the next modal widget with this window title.
void WennModalMitTitel(const QString& titel, std::function<void(QWidget*)> aktion, int zeitMs = 5000);

// Runs `aktion` and tells whether a modal window showed while it ran. `dann` does what the
// user would do with it (it is closed after that when still open), so a test of a window that must not open
// goes on when it opens all the same.
bool ModalGezeigt(const std::function<void()>& aktion, const std::function<void(QWidget*)>& dann = {});

// Lets queued events run for a moment.
void Ereignisse(int ms = 0);

}  // namespace testing_support

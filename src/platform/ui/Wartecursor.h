// The wait cursor over the whole program while a long action runs. Create one on the stack
// at the start of the action; the pointer comes back when it goes out of scope, on every way
// out: the normal end, an early return and an exception alike. Nested ones are fine (the
// pointer returns when the outermost ends).
#pragma once

namespace ui {

class Wartecursor {
 public:
  Wartecursor();
  ~Wartecursor();
  Wartecursor(const Wartecursor&) = delete;
  Wartecursor& operator=(const Wartecursor&) = delete;
};

}  // namespace ui

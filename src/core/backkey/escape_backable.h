#pragma once

// Something the back key can reach while it is on the back stack.
class IEscapeBackable {
 public:
  virtual ~IEscapeBackable() = default;
  virtual void EscapeButtonAction() = 0;
};

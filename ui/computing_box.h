#pragma once
// The small "Information" box that says a computation is running (GetStr(kComputingKey),
// "Computing..."): 30 x 5, centred on the desktop, without a close icon. It
// is drawn and shown on the terminal as it is made, before the computation
// starts, however short that is, and taken away when it goes. Without an
// application (the command-line runner) it does nothing.

class Dialog;

class ComputingBox {
 public:
  ComputingBox();
  ~ComputingBox();
  ComputingBox(const ComputingBox&) = delete;
  ComputingBox& operator=(const ComputingBox&) = delete;

 private:
  Dialog* box_ = nullptr;
};

#pragma once
// The right-aligned OK / Cancel row that ends the program's dialogs.
#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace duovex {

// Makes OK ("OkBtn", the default button) and Cancel ("CancelBtn", which rejects) after a stretch.
// OK runs onOk, or accepts the dialog when onOk is empty.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel,
                         std::function<void()> onOk = {});

}  // namespace duovex

#pragma once
// File times as the windows show them: in the designed form ("01/04/27 11:10:02 am") while the
// windows speak English, in the locale's own form where a catalogue of its language is
// installed. Reports, snapshots and the headless modes keep the designed form.
#include <QFont>
#include <QString>
#include <cstdint>

namespace duovex {

// The packed time of an entry (as FileTimeText takes it) for a window.
QString WindowTimeText(int32_t packedTime);
// Pixels a column needs for every time WindowTimeText gives in font.
int WindowTimeWidth(const QFont& font);

}  // namespace duovex

#pragma once
// The window library's texts share one translation context, "Duovex": TTr::tr("...") anywhere,
// QT_TRANSLATE_NOOP("Duovex", "...") for tables translated where they are shown.
#include <QCoreApplication>
#include <QString>

namespace duovex {

class TTr {
  Q_DECLARE_TR_FUNCTIONS(Duovex)
};

}  // namespace duovex

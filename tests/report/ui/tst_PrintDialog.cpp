// The print dialogs offer nothing the reports do not honour: no Collate, no Reverse.
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>

#include "report/ui/PainterCanvas.h"
#include "support/WindowTest.h"

using namespace duovex;

class PrintDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void collateAndReverseAreHidden() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    HideUnhonouredPrintOptions(dialog);
    auto* collate = dialog.findChild<QCheckBox*>("collate");
    auto* reverse = dialog.findChild<QCheckBox*>("reverse");
    QVERIFY(collate && reverse);
    // As a dialog with a printer would show them.
    collate->show();
    reverse->show();
    reverse->setChecked(true);
    dialog.show();
    QVERIFY(!(dialog.options() & QAbstractPrintDialog::PrintCollateCopies));
    QVERIFY(!collate->isVisibleTo(&dialog));
    QVERIFY(!reverse->isVisibleTo(&dialog));
    QVERIFY(!reverse->isChecked());
    dialog.reject();
  }
};

DUOVEX_QTEST_MAIN(PrintDialogTest)
#include "tst_PrintDialog.moc"

// The windows in German and French: the catalogue of the language is installed in-process, the
// folder window, the viewer and the dialogs are opened on the fixtures, and every text they show
// (titles, menus, actions, buttons, labels, group boxes, tabs, combo entries, tool tips) must be a
// translation: a text the catalogue translates that is still shown in English fails, and so does
// a text the catalogue does not know at all, unless it is a fixture name, a number or a date.
// With DUOVEX_SHOTS unset, one German picture per window goes to /tmp/duovex-de-*.png.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

#include "content/ui/CompareFilesOnly.h"
#include "core/OptionsMain.h"
#include "core/ViewerOptions.h"
#include "core/ui/PathWarning.h"
#include "core/ui/PickDirs.h"
#include "core/ui/SaveSession.h"
#include "fileops/FileOpDialogs.h"
#include "fileops/ui/CopyWarning.h"
#include "fileops/ui/DeleteConfirm.h"
#include "fileops/ui/DeleteWarning.h"
#include "fileops/ui/RenameDlg.h"
#include "folders/ComparisonCounts.h"
#include "platform/DosTime.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/Translators.h"
#include "report/ui/ReportDlg.h"
#include "report/ui/ReportForm.h"
#include "support/WindowTest.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"
#include "ui/LayoutCheck.h"
#include "ui/common/LocalDates.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/AboutBox.h"
#include "ui/main/ComparisonInfo.h"
#include "ui/main/CutOffForm.h"
#include "ui/main/FindFilename.h"
#include "ui/main/MainFormFixture.h"
#include "ui/options/MainProperties.h"
#include "ui/options/NewPlugin.h"
#include "ui/options/NewRules.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/RulesProperties.h"
#include "ui/options/ToolbarConfig.h"
#include "ui/options/ViewerProperties.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerDialogs.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

using TMake = std::function<std::unique_ptr<QWidget>(QWidget* parent)>;

// A text as a tool tip or button shows an action's: without its "&" and trailing "...".
QString Plain(QString text) {
  // "Save &As..." gives "Save As". The dots go only when they end the text, and blanks are trimmed
  // last.
  text.remove('&');
  if (text.endsWith("...")) text.chop(3);
  return text.trimmed();
}

// One shipped catalogue: each source text with its translation.
struct TCatalogue {
  // Keyed by the source text as written and by its Plain form, so that a tool tip made from a menu
  // text is found too. A source that occurs twice keeps its last translation here, while
  // Translated keeps both.
  QHash<QString, QString> Translation;
  QSet<QString> Translated;
  std::vector<QRegularExpression> Composed;  // the translations with %1... as any text

  void Load(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
      // readNextStartElement also returns false at an end tag, so false does not mean the file is
      // done; only atEnd ends the loop.
      if (!xml.readNextStartElement()) continue;
      // Held until the translation element that follows it in the same message.
      if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      if (xml.name() == QLatin1String("translation")) {
        const QString text = xml.readElementText();
        Translation.insert(source, text);
        Translation.insert(Plain(source), Plain(text));
        Translated.insert(text);
        Translated.insert(Plain(text));
        // "%1 Elemente kopieren" becomes the pattern "^.* Elemente kopieren$". The pieces between
        // the placeholders are escaped, so dots and brackets in them match only themselves, and
        // the dot option lets an inserted value run over several lines.
        if (text.contains(QRegularExpression("%[1-9]"))) {
          QStringList pieces;
          for (const QString& piece : Plain(text).split(QRegularExpression("%[1-9]")))
            pieces << QRegularExpression::escape(piece);
          Composed.emplace_back("^" + pieces.join(".*") + "$",
                                QRegularExpression::DotMatchesEverythingOption);
        }
      }
    }
    QVERIFY(!Translation.isEmpty());
  }
};

// The texts a window shows that are its data, not its words.
const QStringList FixtureTexts = {"same.txt",     "newer.txt",
                                  "left.txt",     "right.txt",
                                  "Default",      "Duovex",
                                  "UTF-8",        "Arial",
                                  "Courier New",  "*.*",
                                  "DUOVEX16.INI", "Permission denied"};  // the last: strerror

}  // namespace

// Lets QtTest carry the maker functions in a data column.
Q_DECLARE_METATYPE(TMake)

class tst_Translations : public QObject, public test::MainFormFixture {
  Q_OBJECT

  TCatalogue Catalogue;
  // The language Catalogue holds now; empty at first, so the first init loads one.
  QString Language;
  // Gathered instead of failing at once, so that one run names all the untranslated texts of a
  // window.
  QStringList Failures;
  QStringList Allowed;  // Qt's own button texts in the language, and the fixture's paths
  // Declared before the options objects, so it is constructed before them and destroyed after
  // them.
  test::IsolatedHome OptionsHome;
  TMainOptions MainOptions;
  TViewerOptions ViewerOptions;
  TViewerListLook Look;
  TFolderCompareRules FolderRules;
  TRulesObject TextRules;

  // Goes from the surest answer to the weakest: allowed text, source text, translation,
  // translation with values filled in, and last whether any words remain once the data is taken
  // out. Adds to Failures and does not stop the test.
  void Check(const QString& shown, const QString& where) {
    const QString text = shown.trimmed();
    if (text.isEmpty() || Allowed.contains(text)) return;
    auto known = Catalogue.Translation.constFind(text);
    if (known != Catalogue.Translation.constEnd()) {
      // A source text is a failure unless its translation is spelled the same. The return below
      // keeps such a word from being tested further.
      if (*known != text) Failures << where + ": English \"" + text + "\"";
      return;
    }
    if (Catalogue.Translated.contains(text)) return;
    for (const QRegularExpression& composed : Catalogue.Composed)
      if (composed.match(text).hasMatch()) return;
    // The patterns are built from Plain text, so a shown text with "&" or dots needs the same
    // treatment. The untrimmed text is tried because a pattern such as "Name: %1" with an empty
    // value needs the blank that trimming takes away.
    for (const QRegularExpression& composed : Catalogue.Composed)
      if (composed.match(Plain(text)).hasMatch() || composed.match(shown).hasMatch()) return;
    QString words = text;
    for (const QString& fixture : Allowed + FixtureTexts) words.remove(fixture);
    // Paths, file names, masks and the fixed date format are data.
    words.remove(QRegularExpression(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d [ap]m)"));
    words.remove(QRegularExpression(R"(\S*[/.*<>]\S*)"));
    // Numbers, signs and single letters may remain; two letters in a row count as a word.
    if (!words.contains(QRegularExpression("[A-Za-z]{2,}"))) return;
    // A message of several lines may be composed of translated lines.
    if (text.contains('\n')) {
      // Reached only after the text failed as a whole. The lines hold no line break themselves, so
      // this goes one level deep.
      for (const QString& line : text.split('\n')) Check(line, where);
      return;
    }
    Failures << where + ": not in the catalogue \"" + text + "\"";
  }

  void CheckAction(QAction* action, const QString& where) {
    if (action->isSeparator()) return;
    Check(action->text(), where + " action");
    // Without a tool tip of its own an action gives one that Qt derives from its text, already
    // checked above. For "Open..." Qt also drops the dots, so that one is checked after all and is
    // found by its Plain form.
    if (action->toolTip() != QString(action->text()).remove('&'))
      Check(action->toolTip(), where + " tool tip");
    // CheckMenu and CheckAction call each other down through the submenus; the growing path in
    // where tells which item failed.
    if (QMenu* menu = action->menu()) CheckMenu(menu, where + "/" + action->text());
  }

  void CheckMenu(QMenu* menu, const QString& where) {
    Check(menu->title(), where + " menu");
    for (QAction* action : menu->actions()) CheckAction(action, where);
  }

  // Every text of the window and of the widgets and actions inside it.
  void CheckWindow(QWidget* window, const QString& where) {
    Check(window->windowTitle(), where + " title");
    // findChildren does not ask for visibility, so texts on notebook pages not in front are
    // checked too. A text reached by two ways, as a menu both among the widgets and through its
    // action, may be reported twice.
    for (QWidget* w : window->findChildren<QWidget*>()) {
      const QString at = where + " " + w->metaObject()->className() + " " + w->objectName();
      if (!w->toolTip().isEmpty()) Check(w->toolTip(), at + " tool tip");
      if (auto* button = qobject_cast<QAbstractButton*>(w)) Check(button->text(), at);
      if (auto* label = qobject_cast<QLabel*>(w)) Check(label->text(), at);
      if (auto* box = qobject_cast<QGroupBox*>(w)) Check(box->title(), at);
      // What stands in the field is input; only its placeholder is the program's own wording.
      if (auto* edit = qobject_cast<QLineEdit*>(w)) Check(edit->placeholderText(), at);
      if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i) Check(tabs->tabText(i), at + " tab");
      // An editable box may list what was typed into it, so only fixed lists are checked.
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
        for (int i = 0; i < combo->count(); ++i) Check(combo->itemText(i), at + " entry");
      if (auto* menu = qobject_cast<QMenu*>(w)) CheckMenu(menu, at);
    }
    for (QAction* action : window->findChildren<QAction*>()) CheckAction(action, where);
  }

  // Each menu (and the menu bar) gives each of its keyboard accelerators to one item.
  void CheckAccelerators(QWidget* window, const QString& where) {
    QList<QWidget*> menus;
    for (QMenu* menu : window->findChildren<QMenu*>()) menus << menu;
    // The titles in the menu bar compete for letters with each other, just as the items of one
    // menu do.
    if (auto* main = qobject_cast<QMainWindow*>(window)) menus << main->menuBar();
    for (QWidget* menu : menus) {
      // Starts empty for each menu: the same letter in two menus is no clash.
      QHash<QChar, QString> taken;
      for (QAction* action : menu->actions()) {
        const QString text = action->text();
        // The pattern asks for a character after the "&", so text[at + 1] exists. "Save &As" gives
        // "a"; lower case, since "&File" and "&find" answer to the same key.
        const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
        if (action->isSeparator() || at < 0) continue;
        const QChar key = text[at + 1].toLower();
        if (taken.contains(key))
          Failures << where + " " + menu->objectName() + ": \"" + text + "\" and \"" + taken[key] +
                          "\" share &" + key;
        // Replaces the earlier entry on a clash, so a third item with the same letter is reported
        // against the second.
        taken.insert(key, text);
      }
    }
  }

  // The list is emptied before the check, because a failing QVERIFY2 returns at once and the same
  // test object serves the following rows, which would inherit the old failures.
  void ExpectNoFailures() {
    const QString report = Failures.join("\n");
    Failures.clear();
    QVERIFY2(report.isEmpty(), qPrintable(Language + ":\n" + report));
  }

  // German alone, so the French run does not overwrite the pictures.
  void Shot(QWidget* window, const QString& name) {
    if (Language != "de") return;
    window->grab().save("/tmp/duovex-de-" + name + ".png");
  }

 private slots:
  // Rows of initTestCase_data are global: QtTest runs each test function once per language, and
  // with its own rows in each. The five rows of engineMessages make ten runs.
  void initTestCase_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QString("de");
    QTest::newRow("fr") << QString("fr");
  }

  void init() {
    QFETCH_GLOBAL(QString, language);
    if (language != Language) {
      Language = language;
      // Load only adds, so without a fresh catalogue German texts left on a French window would
      // still count as translated.
      Catalogue = TCatalogue();
      Catalogue.Load(QString(DUOVEX_TS_FOLDER) + "/duovex_" + language + ".ts");
    }
    // Must come before the button texts below are asked for and before a test builds its windows,
    // as both take their words from the installed translators.
    QVERIFY(InstallTranslators(QLocale(language), DUOVEX_QM_FOLDER));
    // Built anew for each run: the button texts depend on the language and the paths on the trees
    // just set up.
    Allowed.clear();
    for (const char* button : {"OK", "Cancel", "Apply", "Close", "Help", "&Yes", "&No"})
      Allowed << QCoreApplication::translate("QPlatformTheme", button);
    SetUpHome();
    CurrentSession.Filters.Add("*.*");
    SetUpTrees({{"same.txt", "same"}, {"newer.txt", "old"}},
               {{"same.txt", "same"}, {"newer.txt", "newer"}});
    Allowed << QString::fromStdString(Left->Root()) << QString::fromStdString(Right->Root());
  }

  // The window goes before the translators, since taking a translator out sends a language change
  // to the windows that are open.
  void cleanup() {
    Form.reset();
    UninstallTranslators();
    ResetWindowTestState();
  }

  // The locale picks the catalogue; a language without one keeps the English texts.
  void localeChoosesTheCatalogue() {
    QVERIFY(TTrProbe("&File") != "&File");
    // No Swedish catalogue, so the call gives false. It must also take out the language installed
    // by init, or the next line would still find a translation.
    QVERIFY(!InstallTranslators(QLocale("sv"), DUOVEX_QM_FOLDER));
    QCOMPARE(TTrProbe("&File"), QString("&File"));
  }

  // The windows write file times in the locale's form; English keeps the designed one.
  void datesFollowTheLocale() {
    // One in the afternoon on the first of June: the hour tells 24-hour from am/pm forms, and day
    // and month differ, so their order shows.
    const int32_t packed = PackedTimeOf(test::LocalTime(2024, 6, 1, 13, 5, 6));
    QFETCH_GLOBAL(QString, language);
    QCOMPARE(WindowTimeText(packed),
             language == "de" ? QString("01.06.24 13:05:06") : QString("01/06/2024 13:05:06"));
    UninstallTranslators();
    // Without a translator the month comes first and 13 becomes 01 pm.
    QCOMPARE(WindowTimeText(packed), QString("06/01/24 01:05:06 pm"));
  }

  void folderWindow() {
    Open(Left->Root(), Right->Root());
    CheckWindow(Form.get(), "folder window");
    CheckAccelerators(Form.get(), "folder window");
    // Made after the window was checked, because as its child it would be searched along with it.
    // Being local, it is destroyed before cleanup deletes the parent, which would otherwise delete
    // it too.
    TToolbarConfig toolbar(Form->MainToolbar, Form.get());
    toolbar.show();
    CheckWindow(&toolbar, "toolbar properties");
    test::ExpectTextsFit(&toolbar, "toolbar properties");
    Shot(Form.get(), "folders");
    ExpectNoFailures();
  }

  void viewer() {
    test::ViewerFixture viewer;
    // The second line differs and the others match, so the viewer has both kinds of lines to show.
    TViewerForm& form = viewer.OpenTexts("a\nb\nc\n", "a\nx\nc\n");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CheckWindow(&form, "viewer");
    CheckAccelerators(&form, "viewer");
    Shot(&form, "viewer");
    ExpectNoFailures();
  }

  void dialogs_data() {
    QTest::addColumn<TMake>("make");
    // Taking the maker as TMake turns each lambda into the column's type; a bare lambda would not
    // match the type declared by addColumn.
    auto row = [](const char* name, TMake make) { QTest::newRow(name) << make; };
    // The rows hold functions, not dialogs, since QtTest calls a data function before init. Left
    // and Right are read only when dialogs() calls the maker, and by then they are the trees of
    // the current run.
    row("two files", [this](QWidget* p) {
      return std::make_unique<TCompareFilesOnly>(Left->Root() + "/newer.txt",
                                                 Right->Root() + "/newer.txt", p);
    });
    row("report preview", [](QWidget* p) { return std::make_unique<TReportForm>(p); });
    row("help", [](QWidget* p) { return std::make_unique<THelpWindow>(p); });
    row("sync progress", [](QWidget* p) { return std::make_unique<TSyncProgress>(p); });
    row("session settings", [](QWidget* p) { return std::make_unique<TPickDirs>(p); });
    row("main options", [this](QWidget* p) {
      return std::make_unique<TMainProperties>(MainOptions, Qt::white, p);
    });
    row("viewer options",
        [this](QWidget* p) { return std::make_unique<TViewerProperties>(ViewerOptions, Look, p); });
    row("rules", [this](QWidget* p) {
      return std::make_unique<TRulesProperties>("DUOVEX16.INI", FolderRules, TextRules, p);
    });
    row("cutoff", [](QWidget* p) { return std::make_unique<TCutOffForm>(0x00210000, false, p); });
    row("find filename", [](QWidget* p) { return std::make_unique<TFindFilename>(p); });
    row("go to line", [](QWidget* p) { return std::make_unique<TGoToLine>(p); });
    row("find text", [](QWidget* p) { return std::make_unique<TFindDialog>(p); });
    row("copy to clipboard", [](QWidget* p) { return std::make_unique<TClipboardDlg>(p); });
    row("report choice", [](QWidget* p) { return std::make_unique<TReportDlg>(p); });
    row("about", [](QWidget* p) { return std::make_unique<TAboutBox>(p); });
    row("comparison info", [](QWidget* p) {
      return std::make_unique<TComparisonInfo>(TComparisonCounts{12, 3, 4, 5}, p);
    });
    row("new rules",
        [](QWidget* p) { return std::make_unique<TNewRules>(QStringList{"Default"}, p); });
    row("new plugin", [](QWidget* p) { return std::make_unique<TNewPlugin>(p); });
    row("save session", [](QWidget* p) {
      return std::make_unique<TSaveSession>(QStringList{"Default"}, QString(), p);
    });
    row("path warning",
        [](QWidget* p) { return std::make_unique<TPathWarning>("/gone/same.txt", "/gone", p); });
    // The texts of this dialog and of the three below come with a message, so each maker loads
    // one; an empty dialog would leave them unchecked.
    row("rename", [](QWidget* p) {
      auto dialog = std::make_unique<TRenameDlg>(p);
      dialog->Load(RenameMessage("same.txt"));
      return dialog;
    });
    row("copy warning", [](QWidget* p) {
      auto dialog = std::make_unique<TCopyWarning>(p);
      dialog->Load(CopyWarningMessage("/b/same.txt", "01/02/26 10:00:00 am", "/a/same.txt",
                                      "01/01/26 10:00:00 am"));
      return dialog;
    });
    row("delete confirm", [](QWidget* p) {
      auto dialog = std::make_unique<TDeleteConfirm>(p);
      dialog->Load(DeleteConfirmMessage(2, 3, 3));
      return dialog;
    });
    row("delete warning", [](QWidget* p) {
      auto dialog = std::make_unique<TDeleteWarning>(p);
      // Both texts are handed over in English; the check passes only if the dialog shows them
      // translated.
      dialog->Load(DeleteWarningMessage("Confirm Delete Folder", "/a/same.txt",
                                        "and ALL ITS CONTENTS will be removed.\r\rAre you sure?"));
      return dialog;
    });
  }

  void dialogs() {
    QFETCH(TMake, make);
    // Declared before the dialog, so the dialog is destroyed first. The other way round the owner
    // would delete its child and the unique_ptr would delete it again.
    QWidget owner;
    std::unique_ptr<QWidget> dialog = make(&owner);
    dialog->show();
    auto* pages = dialog->findChild<QTabWidget*>();
    // A dialog without a notebook goes through once. Each page is brought to the front in turn so
    // that its texts are measured while it is the current one.
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
      if (pages) pages->setCurrentIndex(page);
      CheckWindow(dialog.get(), QTest::currentDataTag());
      test::ExpectTextsFit(dialog.get(), QTest::currentDataTag());  // longer words still fit
    }
    ExpectNoFailures();
  }

  // The quick comparison's window shows its caption translated; its report lines take the
  // engine's caption, which stays English.
  void reportWindowKeepsTheEnginesCaption() {
    QFETCH_GLOBAL(QString, language);
    TReportForm form;
    form.show();
    form.SetCaption("Binary Compare");
    form.SetStatus("All 3 file(s) match");
    // Caption gives back the text as it was set, whatever the title shows, so the report lines do
    // not change with the language.
    QCOMPARE(form.Caption(), std::string("Binary Compare"));
    if (language == "de") QCOMPARE(form.windowTitle(), QString("Binärer Vergleich"));
    CheckWindow(&form, "quick comparison");
    ExpectNoFailures();
  }

  // Messages the engine composes in English reach the user in the language, names kept.
  void engineMessages_data() {
    // The engine parts its lines with "\r" and the box must show "\n". Exact wording is given for
    // German only; in French CheckWindow alone judges the text.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("copy") << "Copy 3 items\r\rfrom /a\rto /b"
                          << "3 Elemente kopieren\n\nvon /a\nnach /b";
    // The folder name itself holds "%1". Filling in the values one after another would put "/b"
    // into the name; it has to come out as it went in.
    QTest::newRow("one item") << "Copy 1 item\r\rfrom /a/x 50%1\rto /b"
                              << "1 Element kopieren\n\nvon /a/x 50%1\nnach /b";
    // The part after the blank line has a number and a translation of its own and must be
    // translated inside the outer message.
    QTest::newRow("nested") << "No files to sync\r\r2 older than the cutoff"
                            << "Keine Dateien zu synchronisieren\n\n2 älter als der Stichtag";
    QTest::newRow("line by line")
        << "Could not open source file /a/same.txt\rError Code = 13 (Permission denied)"
        << "Quelldatei /a/same.txt konnte nicht geöffnet werden\nFehlercode = 13 (Permission "
           "denied)";
    // A text without a translation must still reach the user, changed in nothing but its line
    // breaks.
    QTest::newRow("unknown") << "Something new\rsame.txt"
                             << "Something new\nsame.txt";
  }

  void engineMessages() {
    QFETCH_GLOBAL(QString, language);
    QFETCH(QString, english);
    QFETCH(QString, german);
    TMessage message;
    message.Kind = mkConfirmation;
    message.Text = english.toStdString();
    // The buttons bring Qt's own words into the box; CheckWindow finds those in Allowed, not in
    // the catalogue.
    message.Buttons = mbOK | mbCancel;
    QMessageBox box;
    PrepareMessageBox(box, message);
    if (language == "de") QCOMPARE(box.text(), german);
    CheckWindow(&box, "message box");
    // "Something new" is meant to be missing from the catalogue, so Check has reported it; for
    // this row the comparison with the German column is what counts.
    if (QString(QTest::currentDataTag()) == "unknown") Failures.clear();
    ExpectNoFailures();
  }

 private:
  // Looks the text up at the moment of the call and gives it back unchanged when no installed
  // translator knows it.
  static QString TTrProbe(const char* text) { return QCoreApplication::translate("Duovex", text); }
};

DUOVEX_QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"

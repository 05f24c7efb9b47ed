#pragma once
// TViewerForm ("File Viewer"): two text files side by side, aligned by a TTextComparison, every
// row coloured by how its lines compare; navigation, search, edits through row marks, saving.
// Shown modally for one viewing by Open. The pair, its display items and its edits are the
// Document's. The form holds the controls and wires them to its parts: the actions and menus, the
// display (the list's items, focus and panels), the layout (sides, divider, scrolling), the
// painter, the commands, the search, the save flow, the file-change watch and the input.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <functional>
#include <string>

#include "core/ViewerOptions.h"
#include "text/ViewerDocument.h"
#include "tools/InvokePlugin.h"
#include "ui/viewer/ViewerActions.h"
#include "ui/viewer/ViewerCommands.h"
#include "ui/viewer/ViewerDisplay.h"
#include "ui/viewer/ViewerFileWatch.h"
#include "ui/viewer/ViewerInput.h"
#include "ui/viewer/ViewerLayout.h"
#include "ui/viewer/ViewerPainter.h"
#include "ui/viewer/ViewerSave.h"
#include "ui/viewer/ViewerSearch.h"

class QLabel;
class QMenuBar;
class QScrollArea;
class QScrollBar;
class QFrame;

namespace duovex {

class TViewerList;
class TViewerListModel;
class TViewerHeader;
class TThumbnailBox;
class TSyncProgress;
class TToolbarControl;

class TViewerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TViewerForm(QWidget* parent = nullptr);
  ~TViewerForm() override;

  // Shows the pair modally; true when a file was written (the document's Saved).
  bool Open(const TViewerRequest& request);
  // Prepares the viewing without entering the modal loop (tests and Open): sets the sides and runs
  // FormShow's loading; the window is shown but not modal.
  void Start(const TViewerRequest& request);
  // Escape, "&Close" and the window manager's close: ends the showing unless the save flow's
  // CanClose refuses.
  void reject() override;

  // The file dialogs: a title, the starting name and whether the name is for saving; the chosen
  // name or empty. QFileDialog unless a test puts its own here.
  std::function<std::string(const QString& title, const std::string& start, bool save)> AskFileName;
  // The encoding dialog: a title and the encoding shown now; the name chosen or typed, empty
  // for none. A list of the common encodings, editable, unless a test puts its own here.
  std::function<std::string(const QString& title, const std::string& current)> AskEncoding;
  // The rules dialog and the viewer options dialog, registered by the options work; true on OK.
  using TViewerDialogHook = std::function<bool(TViewerForm& form)>;
  static TViewerDialogHook& RulesDialog();
  static TViewerDialogHook& OptionsDialog();
  // The differences report command ("Differences &Report"), registered by the report work.
  static TViewerDialogHook& DifferencesReport();
  // The list's font and its text colour (matching rows) as set, the options dialog applies them;
  // Options.FontText and the item height (font height + 4) follow.
  QFont GetListFont() const { return ListFont; }
  QColor GetFontColor() const;
  void SetListFont(const QFont& font, const QColor& colour);
  // The list's colours from the window's palette and the font colour.
  void ApplyListColours();
  // The window's title from the two sides' file names.
  void UpdateTitle();

  TViewerDocument Document;
  // Settings of "Viewer Window"; the options dialog edits them in place.
  TViewerOptions Options;

  // The parts, each with one job; they reach the controls and each other through the form.
  TViewerActions Actions{*this};
  TViewerDisplay Display{*this};
  TViewerLayout Layout{*this};
  TViewerPainter Painter{*this};
  TViewerCommands Commands{*this};
  TViewerSearch Search{*this};
  TViewerSaveFlow Saving{*this};
  TViewerFileWatch FileWatch{*this};
  TViewerInput Input{*this};

  // Controls.
  QMenuBar* MainMenu;
  TToolbarControl* ViewerToolbar;
  TViewerHeader* Header;
  TViewerList* ListBox = nullptr;
  TViewerListModel* Items;
  QFrame* StatusBar;
  QLabel *LineNum1, *Info1, *Encoding1, *Summary, *LineNum2, *Info2, *Encoding2;
  QScrollBar* ScrollBar;
  QScrollArea* Thumbnail;
  TThumbnailBox* PaintBox;
  QFrame* ThumbBevel;
  QLabel *LeftPtr, *RightPtr;
  TSyncProgress* SyncProgress;
  QPixmap CopyRightGlyph, CopyLeftGlyph;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ReadSettings();
  void WriteSettings();
  void FormShow();
  void FormClose();

  QFont ListFont;
  QColor FontColor = Qt::black;
};

}  // namespace duovex

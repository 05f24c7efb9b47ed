#pragma once
// TViewerForm ("File Viewer"): two text files side by side, aligned by a TTextComparison, every
// row coloured by how its lines compare; navigation, search, edits through row marks, saving.
// Shown modally for one viewing by Open. The pair, its display items and its edits are the
// Document's; the form shows them, asks the questions and forwards its commands.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ViewerOptions.h"
#include "platform/Side.h"
#include "text/ViewerDocument.h"
#include "tools/InvokePlugin.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QScrollBar;
class QToolBar;
class QFrame;

namespace duovex {

class TViewerList;
class TViewerListModel;
class TViewerHeader;
class TThumbnailBox;
class TSyncProgress;
class TToolbarControl;
class TActivationWatch;

class TViewerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TViewerForm(QWidget* parent = nullptr);
  ~TViewerForm() override;

  // Shows the pair modally; true when a file was written (Saved).
  bool Open(const TViewerRequest& request);
  // Prepares the viewing without entering the modal loop (tests and Open): sets the sides and runs
  // FormShow's loading; the window is shown but not modal.
  void Start(const TViewerRequest& request);

  // Loading and display.
  void LoadSides();
  void Reload();
  void SynchronizeForDisplay();
  void BuildDisplayList(int top);
  void RememberPosition();
  void RestorePosition();
  void UpdateStatus();  // Modified flags, "Modified"/"Readonly" panels, "Save" enabled
  void UpdateCommands();

  // The items of the list as the list shows them: row index and section start ("x").
  int ItemCount() const;
  int ItemRow(int item) const;
  bool ItemStartsSection(int item) const;
  int FocusedItem() const;
  std::vector<int> SelectedItems() const;
  void SetSelected(int item, bool selected);
  void GoToItem(int index, bool deselect);
  int TopItem() const;
  void SetTopItem(int item);

  // Commands.
  void NextDifference();
  void PreviousDifference();
  void SelectSection(int item);
  bool GoToLine(int line, TSide side);  // false (and "Line number not found") when not there
  void GoToLineCommand();
  void FindCommand();
  void FindAgain();
  bool FindText(const std::string& text, bool matchCase);
  void Edit(int mark);
  void LinkCommand();
  void CopyToClipboard();
  int ClipboardChoice();  // 1 left, 2 right, 3 both, 0 stop
  void Save(bool asNew);
  int SaveModified(TSide side, bool asNew);
  void Refresh();
  void OpenFileCommand();
  void OpenFile(TSide side, const std::string& name);
  void OpenWithChoice(const QString& caption);
  void RulesCommand();
  void OptionsCommand();
  void ComparisonInfoCommand();
  void SetDisplayMode(TDisplayMode mode);
  void ToggleWhitespace();
  void ScrollHorizontally(int columns);
  void MoveDivider(int pixels);
  void SetCurrentSide(TSide side);
  void CheckFilesChanged();
  void DropFiles(const std::vector<std::string>& names, TSide side);
  // Closing: the save offers; false keeps the window open.
  bool CanClose();
  // Escape, "&Close" and the window manager's close: ends the showing unless CanClose refuses.
  void reject() override;

  int CharWidth() const;
  int MaxScrollOffset() const;
  void DrawItem(QPainter& painter, const QRect& rect, int item, bool selected, bool focused);
  void DrawBelowLastItem(QPainter& painter, const QRect& area);

  TViewerDocument Document;
  TSide CurrentSide = sdLeft;
  int HorizontalOffset = 0;
  int MaxLineWidth = 0;
  int DividerOffset = 0;
  bool ShowWhitespace = false;

  // Settings of "Viewer Window"; the options dialog edits them in place.
  TViewerOptions Options;

  // The file dialogs: a title, the starting name and whether the name is for saving; the chosen
  // name or empty. QFileDialog unless a test puts its own here.
  std::function<std::string(const QString& title, const std::string& start, bool save)> AskFileName;
  // The rules dialog and the viewer options dialog, registered by the options work; true on OK.
  using TViewerDialogHook = std::function<bool(TViewerForm& form)>;
  static TViewerDialogHook& RulesDialog();
  static TViewerDialogHook& OptionsDialog();
  // The differences report command ("Differences &Report"), registered by the report work.
  static TViewerDialogHook& DifferencesReport();
  // The list's font and its text colour (matching rows), as the options dialog applies them;
  // Options.FontText and the item height (font height + 4) follow.
  QFont GetListFont() const { return ListFont; }
  QColor GetFontColor() const;
  void SetListFont(const QFont& font, const QColor& colour);
  // After the rules dialog's OK: the session's text rules into the comparison and the rules list,
  // then the new alignment (after "Apply new rules and lose modifications?" when edited).
  void ApplyNewRules();

  // Controls.
  QMenuBar* MainMenu;
  TToolbarControl* ViewerToolbar;
  TViewerHeader* Header;
  TViewerList* ListBox;
  TViewerListModel* Items;
  QFrame* StatusBar;
  QLabel *LineNum1, *Info1, *Summary, *LineNum2, *Info2;
  QScrollBar* ScrollBar;
  QScrollArea* Thumbnail;
  TThumbnailBox* PaintBox;
  QFrame* ThumbBevel;
  QLabel *LeftPtr, *RightPtr;
  QMenu* FunctionsPopup;
  QMenu* ToolbarPopup;
  QMenu *OpenWithMenu, *PopupOpenWithMenu;
  QAction *OpenWithItem, *PopupOpenWithItem;
  TSyncProgress* SyncProgress;
  QPixmap CopyRightGlyph, CopyLeftGlyph;

  // Commands by name, for the menus, toolbar and popup.
  QAction *NextAct, *PrevAct, *GoToAct, *FindAct, *FindAgainAct, *CopyRightAct, *CopyLeftAct,
      *DeleteLeftAct, *DeleteRightAct, *UndoAct, *LinkAct, *ClipboardAct, *SaveAct, *SaveAsAct,
      *BackupAct, *OpenAct, *RefreshAct, *RulesAct, *OptionsAct, *InfoAct, *ShowAllAct,
      *JustChangesAct, *JustMajorChangesAct, *WhitespaceAct, *ShiftLeftAct, *ShiftRightAct,
      *ToolbarAct, *StatusbarAct, *CloseAct, *ReportAct, *ConfigureToolbarAct;
  QAction *PopupCopyRight, *PopupCopyLeft, *PopupDeleteLeft, *PopupDeleteRight, *PopupUndo;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolbar();
  void CreateControls();
  void ReadSettings();
  void WriteSettings();
  void FormShow();
  void FormClose();
  // Empties the display and comparison and closes both sides' files.
  void ReleaseSides();
  void LayoutStatusBar();
  void UpdateLinePanels();
  void UpdateThumbnailPointers();
  void ListMousePress(QMouseEvent* event);
  void ListContextMenu(const QPoint& pos);
  bool ListKeyPress(QKeyEvent* event);
  void ProgressHandler(int leftCount, int rightCount, int lastLeft, int lastRight, int searchLeft,
                       int searchRight, int currentMatch, bool& cancel);
  bool LoseModifications();
  void RebuildOpenWithMenus();
  TSide SideOfPoint(const QPoint& globalPos) const;

  int RememberedLeft = 1, RememberedRight = 1, RememberedDistance = 0;
  bool DividerDragging = false;
  int DragStartX = 0, DragStartOffset = 0;
  bool Closing = false;
  TActivationWatch* Activation = nullptr;
  QFont ListFont;
  QColor FontColor = Qt::black;
};

}  // namespace duovex

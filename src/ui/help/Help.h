#pragma once
// Help for every window: one help window over DUOVEX16.HLP beside the program, the Help menus'
// contents, and F1 anywhere showing the topic of the focused control or of its nearest parent
// that carries a help context.
#include <QString>

class QWidget;

namespace duovex {

class THelpWindow;

// Help contexts of the windows that have no number of their own in the dialogs' tables.
inline constexpr int HelpContentsContext = 1;
inline constexpr int TwoFileWindowHelp = 31001;
inline constexpr int FolderWindowHelp = 60001;
inline constexpr int ViewerWindowHelp = 70001;
inline constexpr int ToolbarConfigHelp = 45001;

// DUOVEX16.HLP in the program's folder, unless another file was set.
QString HelpFilePath();
void SetHelpFilePath(const QString& path);

// Binds HelpHandler to the help window and watches F1 in the whole application.
void InstallHelp();
void UninstallHelp();
// Forgets a chosen help file and closes the help window; the F1 filter stays installed.
void ResetHelpState();

// Open the help window on the contents or on a context's topic. A help file that cannot be read
// is reported in an error box; false then.
bool ShowHelpContents();
bool ShowHelpTopic(int context);
// Marks a window shown modally (the viewer) that the help beside it must not block: help opened
// while it is the modal window stays modeless, so both take input. Over any other modal dialog
// the help is modal itself.
void KeepHelpModeless(QWidget* window);
// The help window once it was opened, else null.
THelpWindow* HelpWindow();

}  // namespace duovex

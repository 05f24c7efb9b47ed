#pragma once
// Every section and key of the settings file, with its default. No other file spells a key: each
// reader and writer names it through this index.
#include <cstddef>

namespace duovex::settings {

// The file, in the settings folder.
inline constexpr const char* FileName = "DUOVEX16.INI";

// Name-value sections loaded at start-up.
inline constexpr const char* SessionsSection = "Sessions";
inline constexpr const char* PluginsSection = "Plugins";
inline constexpr const char* SendToSection = "Send To";
inline constexpr const char* RulesSection = "Rules";

// The name of the first rules set and of the plugin line of the internal viewer; and the name of
// the session no one has named.
inline constexpr char DefaultName[] = "<default>";
inline constexpr char UntitledName[] = "<untitled>";

// A "name=value" line joined at compile time.
template <std::size_t N>
struct TListLine {
  char Text[N]{};
};
template <std::size_t A, std::size_t B>
constexpr TListLine<A + B> JoinListLine(const char (&name)[A], const char (&value)[B]) {
  TListLine<A + B> line;
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < A; ++i) line.Text[at++] = name[i];
  line.Text[at++] = '=';
  for (std::size_t i = 0; i < B; ++i) line.Text[at++] = value[i];
  return line;
}

// First-start lines of the lists; held in memory only, never written.
inline constexpr auto DefaultSessionLineText = JoinListLine(UntitledName, "././*.*");
inline constexpr auto DefaultPluginLineText = JoinListLine(DefaultName, "*");
inline constexpr const char* DefaultSessionLine = DefaultSessionLineText.Text;
inline constexpr const char* DefaultPluginLine = DefaultPluginLineText.Text;

// The rules sets written to "Rules" when it is empty, in this order.
struct TBuiltInRules {
  const char* Name;
  const char* Rules;
};
inline constexpr const char* DefaultRulesName = DefaultName;
inline constexpr TBuiltInRules BuiltInRulesSets[] = {
    {DefaultName, "f30;t8;s1F40A00;mE"},
    {"Pascal",
     "f30;t4;s2581400;m701E;w14/procedure;w14/function;w14/constructor;w14/destructor;"
     "w14/object;w1/begin;w1/end"},
    {"C-C++", "f30;t4;s2581400;m4A1E;w14/function"},
    {"Quick", "f30;t8;s640501;mE"},
};

// "Directory Window": the folder comparison window and its options.
inline constexpr const char* DirectoryWindow = "Directory Window";
inline constexpr const char* WindowPosKey = "WindowPos";  // window position, default ""
inline constexpr const char* AutoPickKey = "AutoPick";
inline constexpr bool AutoPickDefault = true;
inline constexpr const char* MakeBackupsKey = "MakeBackups";
inline constexpr bool DirMakeBackupsDefault = false;
inline constexpr const char* ShowHiddenKey = "ShowHidden";
inline constexpr bool ShowHiddenDefault = false;
inline constexpr const char* SubdirectoriesKey = "Subdirectories";
inline constexpr bool SubdirectoriesDefault = true;
inline constexpr const char* ShowArchiveKey = "ShowArchive";
inline constexpr bool ShowArchiveDefault = false;
inline constexpr const char* FlatButtonsKey = "FlatButtons";
inline constexpr bool FlatButtonsDefault = true;
inline constexpr const char* ConfirmCopyKey = "ConfirmCopy";
inline constexpr bool ConfirmCopyDefault = true;
inline constexpr const char* ConfirmCreateKey = "ConfirmCreate";
inline constexpr bool ConfirmCreateDefault = true;
inline constexpr const char* ConfirmReadonlyKey = "ConfirmReadonly";
inline constexpr bool ConfirmReadonlyDefault = true;
inline constexpr const char* ConfirmFileViewKey = "ConfirmFileView";
inline constexpr bool ConfirmFileViewDefault = true;
inline constexpr const char* ToolbarKey = "Toolbar";
inline constexpr bool ToolbarDefault = true;
inline constexpr const char* StatusbarKey = "Statusbar";
inline constexpr bool StatusbarDefault = true;
inline constexpr const char* LegendKey = "Legend";
inline constexpr bool LegendDefault = true;
inline constexpr const char* TimeButtonsKey = "TimeButtons";
inline constexpr bool TimeButtonsDefault = false;
inline constexpr const char* FontKey = "Font";
inline constexpr const char* DirFontDefault = "MS Sans Serif;8";
inline constexpr const char* ReportFontKey = "ReportFont";
inline constexpr const char* ReportFontDefault = "Arial;10";
inline constexpr const char* NewerColorKey = "NewerColor";
inline constexpr int NewerColorDefault = 255;  // red
inline constexpr const char* OlderColorKey = "OlderColor";
inline constexpr int OlderColorDefault = 8421504;  // grey
inline constexpr const char* OlderThanColorKey = "OlderThanColor";
inline constexpr int OlderThanColorDefault = 8421376;  // teal
inline constexpr const char* SingleSideColorKey = "SingleSideColor";
inline constexpr int SingleSideColorDefault = 16711680;  // blue
inline constexpr const char* ColorSpotsKey = "ColorSpots";
inline constexpr bool ColorSpotsDefault = true;
inline constexpr const char* CutoffKey = "Cutoff";  // date-time text or "0" (none), default ""
inline constexpr const char* CutoffNone = "0";

// "Viewer Window": the file viewer.
inline constexpr const char* ViewerWindow = "Viewer Window";
// WindowPosKey, ToolbarKey, StatusbarKey, FontKey and MakeBackupsKey are shared with the folder
// window; their viewer defaults:
inline constexpr bool ViewerToolbarDefault = true;
inline constexpr bool ViewerStatusbarDefault = true;
inline constexpr bool ViewerMakeBackupsDefault = true;
inline constexpr const char* ViewerFontDefault = "Courier New;9";
inline constexpr const char* SimilarColorKey = "SimilarColor";
inline constexpr int SimilarColorDefault = 16711680;  // blue
inline constexpr const char* DifferentColorKey = "DifferentColor";
inline constexpr int DifferentColorDefault = 255;  // red
inline constexpr const char* MissingColorKey = "MissingColor";
inline constexpr int MissingColorDefault = 12632256;  // silver
inline constexpr const char* MissingStyleKey = "MissingStyle";
inline constexpr int MissingStyleDefault = 2;
inline constexpr const char* HorizLinesKey = "HorizLines";
inline constexpr bool HorizLinesDefault = false;
inline constexpr const char* DiffSelectStyleKey = "DiffSelectStyle";
inline constexpr int DiffSelectStyleDefault = 0;
inline constexpr const char* ReportFont1Key = "ReportFont1";
inline constexpr const char* ReportFont1Default = "Arial;10";
inline constexpr const char* ReportFont2Key = "ReportFont2";
inline constexpr const char* ReportFont2Default = "Courier;10";
inline constexpr const char* ReportStyleKey = "ReportStyle";
inline constexpr int ReportStyleDefault = 0;
inline constexpr const char* ThumbnailKey = "Thumbnail";
inline constexpr bool ThumbnailDefault = false;

// One section per toolbar: "Align" and one key per shown button.
inline constexpr const char* MainToolbarSection = "MainToolbar";
inline constexpr const char* ViewerToolbarSection = "ViewerToolbar";
inline constexpr const char* AlignKey = "Align";

}  // namespace duovex::settings

#pragma once
// The layout of a configurable toolbar without its widgets: which buttons show, where along the
// bar, on which edge the bar sits, how that is kept in the settings file, and the rules of the
// configuration dialog's two lists. The window half copies Buttons to and from real buttons.
#include <string>
#include <vector>

namespace duovex {

class TSettingsFile;

enum TToolbarAlign : int { alTop = 1, alBottom = 2, alLeft = 3, alRight = 4 };

struct TToolButtonInfo {
  std::string Name;  // the key in the settings section
  std::string Hint;  // the caption in the configuration dialog
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
};

// An item of the dialog's lists: a button index, or SpacerItem.
inline constexpr int SpacerItem = -1;
using TToolbarItems = std::vector<int>;

class TToolbarLayout {
 public:
  std::vector<TToolButtonInfo> Buttons;
  int Align = alTop;
  int AcrossSize = 0;  // the bar's height when horizontal, width when vertical

  // Values taken from the designed layout by Measure.
  int MaxButtonHeight = 0, MaxButtonWidth = 0;
  int LeadingMargin = 0, TrailingMargin = 0;
  int SpacerSize = 0;
  int DesignedAlign = alTop;
  int DesignedAcross = 0;
  std::vector<std::pair<std::string, int>> DesignedPositions;

  static bool IsHorizontal(int align) { return align == alTop || align == alBottom; }
  bool Horizontal() const { return IsHorizontal(Align); }
  // Across-size of the bar for its current alignment.
  int AcrossFor() const;
  int PositionAlong(const TToolButtonInfo& button) const;
  int SizeAlong(const TToolButtonInfo& button) const;

  // Takes the designed measurements from Buttons, Align and AcrossSize as they stand.
  void Measure();
  // Applies the section's stored layout; false (nothing changed) when the section has no keys.
  bool ApplyStored(const TSettingsFile& ini, const std::string& section);
  // The dialog's lists: the visible buttons ordered along the bar with spacers for the gaps, and
  // "spacer" followed by the hidden buttons.
  void FillLists(TToolbarItems& onToolbar, TToolbarItems& available) const;
  // Shows the items of onToolbar in order, spaced as listed, on the edge align.
  void Apply(int align, const TToolbarItems& onToolbar);
  // Replaces the section with "Align" and one key per visible button. Write errors are ignored:
  // the bar keeps its look even when it cannot be stored.
  void Store(TSettingsFile& ini, const std::string& section) const;
  // Back to the designed layout; the section is erased (errors ignored).
  void ResetDefaults(TSettingsFile& ini, const std::string& section);

 private:
  void Place(TToolButtonInfo& button, int along);
};

// The dialog's drag rules. List 0 is "Currently On Toolbar:", list 1 "Not Visible, Available:"
// whose item 0 is the unlimited "spacer"; target index == count means past the end.
bool CanDropItem(const TToolbarItems& source, int sourceList, int sourceIndex,
                 const TToolbarItems& target, int targetList, int targetIndex);
// Performs an accepted drop; returns the index of the dropped item in the target list, or -1 when
// it is not there (a spacer returned to the available list).
int DropItem(TToolbarItems& source, int sourceList, int sourceIndex, TToolbarItems& target,
             int targetList, int targetIndex);

}  // namespace duovex

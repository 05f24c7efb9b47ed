/*
 * Converts a toolbar's layout between button coordinates, settings keys and the item lists of a
 * dialog. Measure must run first, while Buttons still hold the designed layout, because the other
 * steps use the sizes, margins and positions it records. FillLists turns positions into ordered
 * lists, CanDropItem and DropItem edit such lists, and Apply turns them back into positions, which
 * Store writes and ApplyStored reads back.
 */
#include "core/ToolbarLayout.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/SettingsFile.h"
#include "platform/StringList.h"

namespace duovex {

namespace {

const char* const AlignKey = "Align";

// A number outside the four edges, such as one read from the settings, falls back to the top.
int ValidAlign(int align) {
  return align >= alTop && align <= alRight ? align : alTop;
}

}  // namespace

int TToolbarLayout::AcrossFor() const {
  int across = Horizontal() ? MaxButtonHeight : MaxButtonWidth;
  return across + LeadingMargin + TrailingMargin;
}

int TToolbarLayout::PositionAlong(const TToolButtonInfo& button) const {
  return Horizontal() ? button.Left : button.Top;
}

int TToolbarLayout::SizeAlong(const TToolButtonInfo& button) const {
  return Horizontal() ? button.Width : button.Height;
}

void TToolbarLayout::Place(TToolButtonInfo& button, int along) {
  button.Visible = true;
  if (Horizontal()) {
    button.Left = along;
    button.Top = LeadingMargin;
  } else {
    button.Top = along;
    button.Left = LeadingMargin;
  }
}

void TToolbarLayout::Measure() {
  MaxButtonHeight = MaxButtonWidth = 0;
  LeadingMargin = 0;
  DesignedPositions.clear();
  for (const TToolButtonInfo& button : Buttons) {
    MaxButtonHeight = std::max(MaxButtonHeight, button.Height);
    MaxButtonWidth = std::max(MaxButtonWidth, button.Width);
    // Hidden buttons count towards the largest sizes but not the margin or the designed positions,
    // so the bar has room when they are shown later.
    if (!button.Visible) continue;
    LeadingMargin = Horizontal() ? button.Top : button.Left;
    DesignedPositions.emplace_back(button.Name, PositionAlong(button));
  }
  TrailingMargin = AcrossSize - LeadingMargin - (Horizontal() ? MaxButtonHeight : MaxButtonWidth);
  SpacerSize = (Horizontal() ? MaxButtonWidth : MaxButtonHeight) / 2;
  DesignedAlign = Align;
  DesignedAcross = AcrossSize;
}

bool TToolbarLayout::ApplyStored(const TSettingsFile& ini, const std::string& section) {
  TStringList keys;
  ini.ReadSection(section, keys);
  if (keys.Empty()) return false;
  // Align is set first because AcrossFor and Place read it to choose the axis.
  Align = ValidAlign(ini.ReadInteger(section, AlignKey, alTop));
  AcrossSize = AcrossFor();
  for (TToolButtonInfo& button : Buttons) {
    bool shown = std::any_of(keys.Lines.begin(), keys.Lines.end(), [&](const std::string& key) {
      return SameTextIgnoringCase(key, button.Name);
    });
    if (shown)
      Place(button, ini.ReadInteger(section, button.Name, 0));
    else
      button.Visible = false;
  }
  return true;
}

void TToolbarLayout::FillLists(TToolbarItems& onToolbar, TToolbarItems& available) const {
  onToolbar.clear();
  available.assign(1, SpacerItem);
  for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
    const TToolButtonInfo& button = Buttons[static_cast<size_t>(i)];
    if (!button.Visible) {
      available.push_back(i);
      continue;
    }
    // The list holds button indices alone until the spacers go in below, so indexing Buttons is
    // valid here. Buttons at equal positions keep their order in Buttons.
    auto after = std::find_if(onToolbar.begin(), onToolbar.end(), [&](int item) {
      return PositionAlong(Buttons[static_cast<size_t>(item)]) > PositionAlong(button);
    });
    onToolbar.insert(after, i);
  }
  // Gaps of more than half a spacer become spacers.
  int end = 0;
  for (size_t i = 0; i < onToolbar.size(); ++i) {
    const TToolButtonInfo& button = Buttons[static_cast<size_t>(onToolbar[i])];
    int gap = PositionAlong(button) - end;
    // On a horizontal bar with buttons at 0 and 47, the first 24 wide, and spacers of 12, the gap
    // of 23 gives one spacer, the remaining 11 another, and -1 stops. Apply turns that list back
    // into 0 and 47. A zero SpacerSize would never shrink the gap, hence the test.
    while (SpacerSize > 0 && 2 * gap > SpacerSize) {
      onToolbar.insert(onToolbar.begin() + static_cast<std::ptrdiff_t>(i), SpacerItem);
      // Keeps i on the button that the insert pushed along.
      ++i;
      gap -= SpacerSize;
    }
    end = PositionAlong(button) + SizeAlong(button);
  }
}

void TToolbarLayout::Apply(int align, const TToolbarItems& onToolbar) {
  Align = ValidAlign(align);
  AcrossSize = AcrossFor();
  for (TToolButtonInfo& button : Buttons) button.Visible = false;
  int position = 0;
  for (int item : onToolbar) {
    if (item == SpacerItem) {
      position += SpacerSize;
      continue;
    }
    TToolButtonInfo& button = Buttons[static_cast<size_t>(item)];
    Place(button, position);
    // Neighbouring buttons of a horizontal bar share one pixel of their borders.
    position += Horizontal() ? button.Width - 1 : button.Height;
  }
}

void TToolbarLayout::Store(TSettingsFile& ini, const std::string& section) const {
  try {
    // A key's presence marks its button visible, so old keys must go first. Align is written even
    // with no visible button, which keeps the section from looking unstored to ApplyStored.
    ini.EraseSection(section);
    ini.WriteInteger(section, AlignKey, Align);
    for (const TToolButtonInfo& button : Buttons)
      if (button.Visible) ini.WriteInteger(section, button.Name, PositionAlong(button));
  } catch (const EDuovexError&) {
  }
}

void TToolbarLayout::ResetDefaults(TSettingsFile& ini, const std::string& section) {
  Align = DesignedAlign;
  AcrossSize = DesignedAcross;
  for (TToolButtonInfo& button : Buttons) {
    auto designed = std::find_if(DesignedPositions.begin(), DesignedPositions.end(),
                                 [&](const auto& entry) { return entry.first == button.Name; });
    // No designed position means the button was hidden when Measure ran.
    if (designed == DesignedPositions.end())
      button.Visible = false;
    else
      Place(button, designed->second);
  }
  try {
    ini.EraseSection(section);
  } catch (const EDuovexError&) {
  }
}

namespace {

bool IsAvailableSpacer(const TToolbarItems& list, int listId, int index) {
  return listId == 1 && index >= 0 && index < static_cast<int>(list.size()) &&
         list[static_cast<size_t>(index)] == SpacerItem;
}

}  // namespace

bool CanDropItem(const TToolbarItems& source, int sourceList, int sourceIndex,
                 const TToolbarItems& target, int targetList, int targetIndex) {
  const int sourceCount = static_cast<int>(source.size());
  if (sourceIndex < 0 || sourceIndex >= sourceCount) return false;
  if (targetIndex < 0 || targetIndex > static_cast<int>(target.size())) return false;
  const bool isSpacer = source[static_cast<size_t>(sourceIndex)] == SpacerItem;
  // A button from the other list may not land in front of the available list's spacer. A spacer
  // may be dropped there, since DropItem discards it instead of inserting it.
  if (sourceList != targetList)
    return isSpacer || !IsAvailableSpacer(target, targetList, targetIndex);
  if (targetIndex == sourceIndex) return false;
  if (IsAvailableSpacer(source, sourceList, sourceIndex)) return false;
  return !(sourceIndex == sourceCount - 1 && targetIndex == sourceCount);
}

// Relies on CanDropItem having accepted the same arguments; the indices are not checked here.
int DropItem(TToolbarItems& source, int sourceList, int sourceIndex, TToolbarItems& target,
             int targetList, int targetIndex) {
  const int item = source[static_cast<size_t>(sourceIndex)];
  if (sourceList == targetList) {
    source.erase(source.begin() + sourceIndex);
    // targetIndex is not adjusted for the erase, so an item moved down lands behind the one it was
    // dropped on: in a, b, c, d, moving a to index 2 gives b, c, a, d. Past the end becomes the
    // last place.
    int to = std::min(targetIndex, static_cast<int>(source.size()));
    source.insert(source.begin() + to, item);
    return to;
  }
  if (item == SpacerItem && targetList == 1) {
    // A spacer leaves the toolbar; the available list keeps its one unlimited "spacer".
    source.erase(source.begin() + sourceIndex);
    auto spacer = std::find(target.begin(), target.end(), SpacerItem);
    return spacer == target.end() ? -1 : static_cast<int>(spacer - target.begin());
  }
  target.insert(target.begin() + targetIndex, item);
  // The available spacer is copied, not moved; other items leave their source list.
  if (!IsAvailableSpacer(source, sourceList, sourceIndex))
    source.erase(source.begin() + sourceIndex);
  return targetIndex;
}

}  // namespace duovex

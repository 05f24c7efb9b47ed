#include "core/ToolbarLayout.h"

#include <gtest/gtest.h>

#include "platform/SettingsFile.h"
#include "platform/StringList.h"
#include "support/SettingsHome.h"

namespace duovex {
namespace {

// A top bar 26 high of buttons width x 22 at 2 down, laid out side by side as designed; names
// A, B, C, ...; the buttons after `visible` are hidden at design.
TToolbarLayout Designed(int count, int width = 23, int visible = -1) {
  TToolbarLayout layout;
  layout.Align = alTop;
  layout.AcrossSize = 26;
  for (int i = 0; i < count; ++i) {
    TToolButtonInfo button;
    button.Name = std::string(1, static_cast<char>('A' + i));
    button.Hint = "Hint " + button.Name;
    button.Width = width;
    button.Height = 22;
    button.Left = i * (width - 1);
    button.Top = 2;
    button.Visible = visible < 0 || i < visible;
    layout.Buttons.push_back(button);
  }
  layout.Measure();
  return layout;
}

std::vector<int> Lefts(const TToolbarLayout& layout) {
  std::vector<int> result;
  for (const auto& b : layout.Buttons) result.push_back(b.Visible ? b.Left : -1);
  return result;
}

TEST(ToolbarLayout, MeasuresTheDesign) {
  TToolbarLayout layout = Designed(4, 23, 3);
  EXPECT_EQ(layout.MaxButtonWidth, 23);
  EXPECT_EQ(layout.LeadingMargin, 2);
  EXPECT_EQ(layout.TrailingMargin, 2);
  EXPECT_EQ(layout.SpacerSize, 11);
  ASSERT_EQ(layout.DesignedPositions.size(), 3u);
  EXPECT_EQ(layout.DesignedPositions[2], (std::pair<std::string, int>{"C", 44}));
}

TEST(ToolbarLayout, ApplyPlacesButtonsAndSpacers) {
  struct Case {
    int align;
    TToolbarItems items;
    std::vector<int> along;  // per button, -1 hidden
    int across;
  } cases[] = {
      {alTop, {0, 1, 2}, {0, 22, 44}, 26},
      {alBottom, {0, SpacerItem, 1, 2}, {0, 33, 55}, 26},
      {alTop, {2, 0}, {22, -1, 0}, 26},
      // A vertical bar stacks by full height, across-size from the widest button.
      {alLeft, {0, 1, SpacerItem, 2}, {0, 22, 55}, 27},
  };
  for (const Case& c : cases) {
    TToolbarLayout layout = Designed(3);
    layout.Apply(c.align, c.items);
    EXPECT_EQ(layout.Align, c.align);
    EXPECT_EQ(layout.AcrossSize, c.across);
    for (size_t i = 0; i < 3; ++i) {
      const auto& b = layout.Buttons[i];
      int along = !b.Visible ? -1 : layout.Horizontal() ? b.Left : b.Top;
      EXPECT_EQ(along, c.along[i]) << "align " << c.align << " button " << i;
      if (b.Visible) {
        EXPECT_EQ(layout.Horizontal() ? b.Top : b.Left, 2);
      }
    }
  }
}

TEST(ToolbarLayout, StoredLayoutReadsBack) {
  test::SettingsHome home;
  TSettingsFile ini;
  ini.WriteString("Other", "Key", "kept");
  TToolbarLayout layout = Designed(3);
  layout.Apply(alRight, {2, SpacerItem, 0});
  layout.Store(ini, "MainToolbar");
  EXPECT_EQ(ini.ReadInteger("MainToolbar", "Align", 0), 4);
  EXPECT_EQ(ini.ReadInteger("MainToolbar", "C", -1), 0);
  EXPECT_EQ(ini.ReadInteger("MainToolbar", "A", -1), 33);
  EXPECT_EQ(ini.ReadString("MainToolbar", "B", "none"), "none");
  EXPECT_EQ(ini.ReadString("Other", "Key", ""), "kept");

  TToolbarLayout next = Designed(3);
  ASSERT_TRUE(next.ApplyStored(ini, "maintoolbar"));
  EXPECT_EQ(next.Align, alRight);
  EXPECT_EQ(next.AcrossSize, 27);
  EXPECT_FALSE(next.Buttons[1].Visible);
  EXPECT_EQ(next.Buttons[0].Top, 33);
  EXPECT_EQ(next.Buttons[0].Left, 2);
  EXPECT_EQ(next.Buttons[2].Top, 0);
  // Storing again writes the same section.
  next.Store(ini, "MainToolbar");
  TToolbarLayout third = Designed(3);
  third.ApplyStored(ini, "MainToolbar");
  EXPECT_EQ(Lefts(third), Lefts(next));
}

TEST(ToolbarLayout, StoredSectionEdgeCases) {
  struct Case {
    const char* section;
    bool applied;
    std::vector<int> lefts;
    int align;
  } cases[] = {
      {"", false, {0, 22, 44}, alTop},                         // designed layout
      {"[T]\nAlign=2\n", true, {-1, -1, -1}, alBottom},        // only Align hides every button
      {"[T]\nb=5\nGone=7\nc=30\n", true, {-1, 5, 30}, alTop},  // case, unknown key, missing key
      {"[T]\nAlign=9\nA=x\n", true, {0, -1, -1}, alTop},       // bad values read as defaults
  };
  for (const Case& c : cases) {
    test::SettingsHome home;
    home.WriteIni(c.section);
    TSettingsFile ini;
    TToolbarLayout layout = Designed(3);
    EXPECT_EQ(layout.ApplyStored(ini, "T"), c.applied) << c.section;
    EXPECT_EQ(Lefts(layout), c.lefts) << c.section;
    EXPECT_EQ(layout.Align, c.align) << c.section;
  }
}

TEST(ToolbarLayout, ResetDefaultsRestoresDesignAndErasesSection) {
  test::SettingsHome home;
  TSettingsFile ini;
  TToolbarLayout layout = Designed(4, 23, 3);
  layout.Apply(alLeft, {3, 0});
  layout.Store(ini, "T");
  layout.ResetDefaults(ini, "T");
  EXPECT_EQ(layout.Align, alTop);
  EXPECT_EQ(layout.AcrossSize, 26);
  EXPECT_EQ(Lefts(layout), (std::vector<int>{0, 22, 44, -1}));
  EXPECT_EQ(layout.Buttons[2].Top, 2);
  TStringList keys;
  ini.ReadSection("T", keys);
  EXPECT_TRUE(keys.Empty());
}

TEST(ToolbarLayout, StoreFailureLeavesTheBarAsApplied) {
  test::SettingsHome home;
  home.Tree.Write("file", "not a folder");
  TSettingsFile ini(home.Tree.Path("file/DUOVEX16.INI"));
  TToolbarLayout layout = Designed(3);
  layout.Apply(alTop, {1});
  EXPECT_NO_THROW(layout.Store(ini, "T"));
  EXPECT_NO_THROW(layout.ResetDefaults(ini, "T"));
  EXPECT_EQ(Lefts(layout), (std::vector<int>{0, 22, 44}));
}

TEST(ToolbarLayout, FillListsOrdersByPositionAndTurnsGapsIntoSpacers) {
  // Buttons 24 wide (spacer 12); C sits before A, and a 20-pixel gap lies between A and B.
  TToolbarLayout layout = Designed(4, 24, 3);
  layout.Buttons[2].Left = 0;
  layout.Buttons[0].Left = 23;
  layout.Buttons[1].Left = 23 + 24 + 20;
  TToolbarItems on, available;
  layout.FillLists(on, available);
  EXPECT_EQ(on, (TToolbarItems{2, 0, SpacerItem, SpacerItem, 1}));
  EXPECT_EQ(available, (TToolbarItems{SpacerItem, 3}));

  // What Apply lays out, FillLists reads back (one spacer between A and B).
  layout.Apply(alTop, {0, SpacerItem, 1});
  layout.FillLists(on, available);
  EXPECT_EQ(on, (TToolbarItems{0, SpacerItem, 1}));
}

TEST(ToolbarLayout, DragRules) {
  const TToolbarItems on{0, SpacerItem, 1};
  const TToolbarItems available{SpacerItem, 2, 3};
  struct Case {
    int sourceList, sourceIndex, targetList, targetIndex;
    bool accepted;
  } cases[] = {
      {0, 0, 1, 1, true},   // button to the available list
      {0, 0, 1, 0, false},  // a button onto the available "spacer"
      {0, 1, 1, 0, true},   // a spacer may go back onto it
      {1, 0, 0, 3, true},   // the available spacer onto the toolbar, past the end
      {1, 2, 0, 0, true},   // a hidden button onto the toolbar
      {0, 0, 0, 2, true},   // within one list
      {0, 1, 0, 1, false},  // onto itself
      {1, 0, 1, 2, false},  // the available spacer does not move
      {0, 2, 0, 3, false},  // the last item past the end
      {0, 0, 0, 3, true},   // another item past the end
      {0, 5, 1, 0, false},  // no such item
  };
  for (const Case& c : cases) {
    const TToolbarItems& source = c.sourceList == 0 ? on : available;
    const TToolbarItems& target = c.targetList == 0 ? on : available;
    EXPECT_EQ(CanDropItem(source, c.sourceList, c.sourceIndex, target, c.targetList, c.targetIndex),
              c.accepted)
        << c.sourceList << ":" << c.sourceIndex << " -> " << c.targetList << ":" << c.targetIndex;
  }
}

TEST(ToolbarLayout, DropsMoveItems) {
  TToolbarItems on{0, 1}, available{SpacerItem, 2};
  // The spacer supply is unlimited.
  EXPECT_EQ(DropItem(available, 1, 0, on, 0, 1), 1);
  EXPECT_EQ(DropItem(available, 1, 0, on, 0, 1), 1);
  EXPECT_EQ(on, (TToolbarItems{0, SpacerItem, SpacerItem, 1}));
  EXPECT_EQ(available, (TToolbarItems{SpacerItem, 2}));
  // A spacer dropped on the available list only leaves the toolbar.
  EXPECT_EQ(DropItem(on, 0, 1, available, 1, 2), 0);
  EXPECT_EQ(on, (TToolbarItems{0, SpacerItem, 1}));
  EXPECT_EQ(available, (TToolbarItems{SpacerItem, 2}));
  // A button moves between lists, and within one to the target index (past the end is last).
  EXPECT_EQ(DropItem(on, 0, 0, available, 1, 1), 1);
  EXPECT_EQ(available, (TToolbarItems{SpacerItem, 0, 2}));
  EXPECT_EQ(DropItem(on, 0, 0, on, 0, 2), 1);
  EXPECT_EQ(on, (TToolbarItems{1, SpacerItem}));
  EXPECT_EQ(DropItem(available, 1, 2, available, 1, 1), 1);
  EXPECT_EQ(available, (TToolbarItems{SpacerItem, 2, 0}));
}

}  // namespace
}  // namespace duovex

#pragma once
// The pictures of the folder window's speed buttons, drawn at 16 x 16.
#include <QIcon>

namespace duovex {

enum class ToolGlyph {
  Session,
  SyncRight,
  SyncLeft,
  AnyFiles,
  Mismatched,
  Matching,
  DoubleSides,
  MismatchedDouble,
  SingleSides,
  LeftOlder,
  LeftNewer,
  ExpandAll,
  CollapseAll,
  Refresh,
  SelectAll,
  SelectNewer,
  QuickCompare,
  CopyRight,
  CopyLeft,
  Delete,
  Backup,
  Rules,
  Options,
  Report,
  Exit,
  SortName,
  SortType,
  SortDate,
  SortSize,
};

QIcon ToolIcon(ToolGlyph glyph);

}  // namespace duovex

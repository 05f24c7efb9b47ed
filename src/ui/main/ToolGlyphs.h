#pragma once
// The pictures of the folder window's speed buttons, designed at 16 x 16 and drawn at any size
// and scale in the palette's button text colour.
#include <QIcon>
#include <cstdint>

namespace duovex {

enum TToolGlyph : uint8_t {
  tgSession,
  tgSyncRight,
  tgSyncLeft,
  tgAnyFiles,
  tgMismatched,
  tgMatching,
  tgDoubleSides,
  tgMismatchedDouble,
  tgSingleSides,
  tgLeftOlder,
  tgLeftNewer,
  tgExpandAll,
  tgCollapseAll,
  tgRefresh,
  tgSelectAll,
  tgSelectNewer,
  tgQuickCompare,
  tgCopyRight,
  tgCopyLeft,
  tgDelete,
  tgBackup,
  tgRules,
  tgOptions,
  tgReport,
  tgExit,
  tgSortName,
  tgSortType,
  tgSortDate,
  tgSortSize,
};

QIcon ToolIcon(TToolGlyph glyph);

}  // namespace duovex

// duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2: both files loaded
// and aligned as the viewer does, and the differences report written to standard output as the
// viewer saves it to a file.
#include <cstdio>
#include <ctime>

#include "app/HeadlessModes.h"
#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "platform/DosTime.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "report/DifferencesReport.h"
#include "text/ViewerSide.h"

namespace duovex {

namespace {

// Sections as the viewer's summary counts them: runs of rows that do not match.
int DifferentSections(const TTextComparison& c) {
  int sections = 0;
  bool previousMatched = true;
  for (int r = 0; r < c.RowCount(); ++r) {
    bool matched = c.RowKind(r) == skMatch;
    if (!matched && previousMatched) ++sections;
    previousMatched = matched;
  }
  return sections;
}

TDiffReportOptions ReportOptions(const THeadlessOptions& options, const TRulesObject& rules) {
  int style = TSettingsFile().ReadInteger(settings::ViewerWindow, settings::ReportStyleKey,
                                          settings::ReportStyleDefault);
  TDiffReportOptions o;
  o.SideBySide = options.SideBySide || (style & 1) != 0;
  o.LineNumbers = !options.NoLineNumbers && (style & 2) == 0;
  o.IgnoreMinor = rules.GetMinor(mdIgnoreMinor);
  o.TabStop = rules.GetTabStop();
  return o;
}

bool WriteLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += '\n';
  }
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
}

}  // namespace

int RunDiffMode(const THeadlessOptions& options) {
  if (options.RulesGiven && !UseRulesSet(options.Rules)) {
    std::fprintf(stderr, "Unknown rules set: %s\n", options.Rules.c_str());
    return 2;
  }
  TViewerSide left, right;
  left.FileName = MakeAbsolute(options.Operands[0], CurrentFolder());
  right.FileName = MakeAbsolute(options.Operands[1], CurrentFolder());
  LoadSide(left, true);
  LoadSide(right, true);
  if (!left.Stream || !right.Stream) return 2;

  TTextComparison comparison;
  comparison.Rules.Assign(CurrentSession.TextRules);
  comparison.AttachLeft(left.Stream.get());
  comparison.AttachRight(right.Stream.get());
  int result;
  std::vector<std::string> lines;
  try {
    result = comparison.Synchronize();
    lines = DifferencesReportText(comparison, left.FileName, right.FileName,
                                  ReportOptions(options, comparison.Rules),
                                  DateTimeText(LocalFields(std::time(nullptr))));
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), mkError, mbOK);
    return 2;
  }
  if (!WriteLines(lines)) return 2;
  if (result != 0) return 2;
  return DifferentSections(comparison) > 0 ? 1 : 0;
}

}  // namespace duovex

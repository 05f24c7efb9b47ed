#pragma once
// The printed layouts of the folder comparison report and the differences report: each sets up a
// report component (margins, paper, fonts, formats, the heading of every page) and writes the
// lines, ending with a rule and the closing line. Printing it is the caller's.
#include <string>

#include "report/DifferencesReport.h"

namespace duovex {

class TDisplayList;
class TQxReport;
class TStringList;

struct TFolderReportSource {
  const TDisplayList* List = nullptr;
  std::string LeftBase, RightBase;
  const TStringList* Filters = nullptr;
  std::string DateTime;    // the date-time text of every page's heading
  std::string ReportFont;  // font text of font 1
};
void BuildFolderReport(TQxReport& report, const TFolderReportSource& source);

struct TDifferencesReportSource {
  TTextComparison* Comparison = nullptr;
  std::string LeftName, RightName;
  TDiffReportOptions Options;
  int MaxLineWidth = 0;  // the longest line shown: above 90 the report is printed landscape
  std::string DateTime;
  std::string HeaderFont, BodyFont;  // font texts of fonts 1 and 3
};
void BuildDifferencesReport(TQxReport& report, const TDifferencesReportSource& source);

}  // namespace duovex

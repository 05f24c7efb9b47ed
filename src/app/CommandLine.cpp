/*
 * Turns the program's arguments into one result: a window start, a headless mode, help, version or
 * a mistake. The parser walks the leading options once, storing values and noting the options
 * seen, and only then checks that they fit the mode, because the mode may come after them. The
 * words left over are the operands, two of them unless a session stands in. A mistake ends the
 * parse at once with a translated message.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>

#include "platform/MessageCatalogue.h"
#include "text/TextEncoding.h"

namespace duovex {

namespace {

// Without the cast, bytes of 128 and above would be negative where char is signed, and every
// non-ASCII letter in UTF-8 would count as blank.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

bool NeedsQuotes(const std::string& word) {
  return word.empty() || std::any_of(word.begin(), word.end(), IsBlank);
}

// ModeOf in FolderModeSetup.cpp repeats these names in the order of TShowFilter. A name added only
// here would pass the parser and then act as "any".
constexpr std::array<const char*, 8> ShowModes = {"any",        "mismatched",      "matching",
                                                  "both",       "mismatched-both", "single",
                                                  "left-older", "left-newer"};

// What was wrong, in the user's language: problem is a marked text, args the words it names.
TProgramArguments Bad(const char* problem, std::initializer_list<std::string_view> args = {}) {
  // Starts from a fresh result, so no option stored before the mistake reaches the caller.
  TProgramArguments result;
  result.Action = paBadArguments;
  result.Problem = FormatText(Translated("Duovex", problem), args);
  return result;
}

// Which options each mode takes besides --rules; an empty mode is a window start, which takes
// only its own.
bool OptionFitsMode(const std::string& option, const std::string& mode) {
  if (option == "--view" || option == "--output") return mode.empty();
  if (mode.empty()) return false;
  if (option == "--show") return mode == "--report";
  if (option == "--filter" || option == "--hidden" || option == "--session")
    return mode == "--report" || mode == "--snapshot";
  if (option == "--side-by-side" || option == "--no-line-numbers" || option == "--encoding" ||
      option == "--left-encoding" || option == "--right-encoding")
    return mode == "--diff";
  // Left over are --rules and the mode options themselves, which the parser also puts in its list
  // of given options.
  return true;
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& words) {
  // An unquoted first name stops the analysis from reading quotes, so when the second word needs
  // them the first is quoted too: two words always arrive whole.
  bool quoteFirst =
      words.size() > 1 && NeedsQuotes(words[1]) && words[0].find('"') == std::string::npos;
  // For example, the words a and "b c" give "a" "b c" with both quoted, while "b c" followed by a
  // gives "b c" a.
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ' ';
    if (NeedsQuotes(words[i]) || (i == 0 && quoteFirst))
      text += '"' + words[i] + '"';
    else
      text += words[i];
  }
  return text;
}

void AnalyseCommandLine(const std::vector<std::string>& words, std::string& first,
                        std::string& second) {
  first = words.empty() ? std::string() : words[0];
  second = words.size() > 1 ? words[1] : std::string();
}

TProgramArguments ParseProgramArguments(int argc, const char* const* argv) {
  TProgramArguments result;
  // Needs argc of at least 1; with 0 the range would end before it begins.
  std::vector<std::string> words(argv + 1, argv + argc);
  // Only when alone: with further words, -h lacks the double dash and is an ordinary name for a
  // window start.
  if (words.size() == 1 && words[0] == "-h") words[0] = "--help";
  if (words.empty() || words[0].rfind("--", 0) != 0) {
    result.Words = std::move(words);
    return result;
  }
  THeadlessOptions& o = result.Options;
  // Options accepted so far, the mode included, kept for the fit check after the loop.
  std::vector<std::string> given;
  size_t i = 0;
  // Options that take values move i past them, so this test never sees a value, and a value may
  // itself begin with "--".
  for (; i < words.size() && words[i].rfind("--", 0) == 0; ++i) {
    const std::string& w = words[i];
    if (w == "--") {
      ++i;
      break;
    }
    if (w == "--help" || w == "--version") {
      if (words.size() != 1)
        return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "%1 takes no other arguments"), {w});
      result.Action = w == "--help" ? paHelp : paVersion;
      return result;
    }
    if (w == "--compare" || w == "--diff" || w == "--report" || w == "--snapshot") {
      // Also refuses the same mode given twice.
      if (!o.Mode.empty())
        return Bad(DUOVEX_TRANSLATE_NOOP(
            "Duovex", "only one of --compare, --diff, --report and --snapshot may be given"));
      o.Mode = w;
      if (w == "--snapshot") {
        // Both words must exist: "--snapshot left" has size 2 and i 0, so 0 + 2 >= 2 refuses it,
        // while a third word lets it pass.
        if (i + 2 >= words.size())
          return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "--snapshot needs a side and a file"));
        o.SnapshotSide = words[++i];
        o.SnapshotFile = words[++i];
        if (o.SnapshotSide != "left" && o.SnapshotSide != "right")
          return Bad(
              DUOVEX_TRANSLATE_NOOP("Duovex", "--snapshot takes the side left or right, not %1"),
              {o.SnapshotSide});
        if (o.SnapshotFile.empty())
          return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "--snapshot needs a file name"));
      }
    } else if (w == "--rules" || w == "--filter" || w == "--show" || w == "--output" ||
               w == "--session") {
      if (i + 1 >= words.size())
        return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "%1 needs a value"), {w});
      const std::string& value = words[++i];
      if (w == "--rules") {
        // An empty name still counts as given, which is why the modes test RulesGiven and not the
        // text.
        o.Rules = value;
        o.RulesGiven = true;
      } else if (w == "--filter") {
        // Repeated filters add up; for the other options with a value, the last one wins.
        o.Filters.push_back(value);
      } else if (w == "--output") {
        result.Output = value;
      } else if (w == "--session") {
        if (value.empty())
          return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "--session needs a session name"));
        o.Session = value;
      } else {
        if (std::find(ShowModes.begin(), ShowModes.end(), value) == ShowModes.end())
          return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "unknown display mode: %1"), {value});
        o.Show = value;
      }
    } else if (w == "--encoding" || w == "--left-encoding" || w == "--right-encoding") {
      if (i + 1 >= words.size())
        return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "%1 needs a value"), {w});
      const std::string& value = words[++i];
      // Parsed only to refuse an unknown name early; the name itself is stored, and RunDiffMode
      // parses it again.
      TTextEncoding known;
      if (!ParseEncodingName(value, known))
        return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "unknown encoding: %1"), {value});
      // --encoding sets both sides, and order matters: a later --left-encoding replaces the left
      // one, but a later --encoding replaces both.
      if (w != "--right-encoding") o.LeftEncoding = value;
      if (w != "--left-encoding") o.RightEncoding = value;
    } else if (w == "--side-by-side") {
      o.SideBySide = true;
    } else if (w == "--no-line-numbers") {
      o.NoLineNumbers = true;
    } else if (w == "--hidden") {
      o.ShowHidden = true;
    } else if (w == "--view") {
      result.View = true;
    } else {
      return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "unknown option: %1"), {w});
    }
    given.push_back(w);
  }
  // An empty --output value does not make a window start by itself.
  const bool windowStart = result.View || !result.Output.empty();
  if (o.Mode.empty() && !windowStart) {
    // "--" alone lets a window start take names that begin with "--".
    if (given.empty() && i > 0 && words[i - 1] == "--") {
      result.Words.assign(words.begin() + static_cast<long>(i), words.end());
      return result;
    }
    return Bad(DUOVEX_TRANSLATE_NOOP("Duovex",
                                     "no mode given: --compare, --diff, --report or --snapshot"));
  }
  // Used only in messages. The fit check gets o.Mode, which stays empty for a window start.
  const std::string mode = !o.Mode.empty() ? o.Mode : result.View ? "--view" : "--output";
  for (const std::string& option : given)
    if (!OptionFitsMode(option, o.Mode))
      return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "%1 does not go with %2"), {option, mode});
  o.Operands.assign(words.begin() + static_cast<long>(i), words.end());
  // Past the fit check, a session can only belong to --report or --snapshot, so --compare and
  // --diff always have two operands from here on.
  if (!o.Session.empty()) {
    if (!o.Operands.empty())
      return Bad(DUOVEX_TRANSLATE_NOOP(
          "Duovex", "--session takes its folders from the session, not operands"));
  } else if (o.Operands.size() != 2) {
    return Bad(DUOVEX_TRANSLATE_NOOP("Duovex", "%1 needs two operands"), {mode});
  }
  // The fit check has refused --view and --output beside a mode, so no headless mode is lost here.
  // The operands must be moved out before the options are reset, or they would be cleared with
  // them.
  if (windowStart) {
    result.Words = std::move(o.Operands);
    result.Options = THeadlessOptions();
    return result;
  }
  result.Action = paHeadless;
  return result;
}

}  // namespace duovex

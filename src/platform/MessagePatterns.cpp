#include "platform/MessagePatterns.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/MessageCatalogue.h"

namespace duovex {

namespace {

struct TPattern {
  const char* Source;
  // The variable parts are messages themselves (an error's text), translated in turn; they may
  // span lines, where a name or count stays on its line.
  bool Nested = false;
};

// The texts the engine composes for a run without windows: loading and comparing files, reading
// settings, writing reports and snapshots.
const TPattern Patterns[] = {
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Files are identical")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Files DO NOT match")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Quick compare failed")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Can't open %1 (%2).\n\nFile skipped."), true},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Error processing %1\n%2\n\nComparison skipped."), true},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Error loading %1: %2"), true},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "%1 is not in %2: %3"), true},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "the file has no byte order mark")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "the text is not valid UTF-8")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "byte %1 is not %2")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "the text does not convert back to the same bytes")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Not a regular file")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Unknown encoding: %1")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Unable to read %1: %2"), true},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Unable to write to %1: %2"), true},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Unable to write to %1")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Can't open %1")},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "Cannot open %1. %2"), true},
    {DUOVEX_TRANSLATE_NOOP("Duovex", "'%1' is not a valid date and time")},
};

// A pattern cut at its markers: Fixed holds one piece more than Markers.
struct TShape {
  std::vector<std::string_view> Fixed;
  std::vector<int> Markers;  // the %N of each marker, in the order they stand
  size_t FixedLength = 0;
  const TPattern* Pattern = nullptr;
};

std::vector<TShape> Shapes() {
  std::vector<TShape> shapes;
  for (const TPattern& p : Patterns) {
    TShape shape;
    shape.Pattern = &p;
    const std::string_view source = p.Source;
    size_t start = 0;
    for (size_t i = 0; i + 1 < source.size(); ++i) {
      if (source[i] != '%' || source[i + 1] < '1' || source[i + 1] > '9') continue;
      shape.Fixed.push_back(source.substr(start, i - start));
      shape.Markers.push_back(source[i + 1] - '0');
      start = i + 2;
      ++i;
    }
    shape.Fixed.push_back(source.substr(start));
    for (std::string_view piece : shape.Fixed) shape.FixedLength += piece.size();
    shapes.push_back(std::move(shape));
  }
  // The pattern with the most fixed text first: a short one only where nothing longer matches.
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const TShape& a, const TShape& b) { return a.FixedLength > b.FixedLength; });
  return shapes;
}

// Whether text from at on matches the shape's parts from marker on; parts receives the variable
// parts. Each part is at least one character, the longest that lets the rest match: a name that
// holds a pattern's separator (": ") stays whole, and the error's text after it is translated.
bool MatchFrom(const TShape& shape, std::string_view text, size_t at, size_t marker,
               std::vector<std::string_view>& parts) {
  const std::string_view next = shape.Fixed[marker + 1];
  auto fits = [&](std::string_view part) {
    return shape.Pattern->Nested || part.find('\n') == std::string_view::npos;
  };
  if (marker + 1 == shape.Markers.size()) {
    // The last part runs up to the pattern's closing piece.
    if (text.size() < at + 1 + next.size() || !text.ends_with(next)) return false;
    parts[marker] = text.substr(at, text.size() - next.size() - at);
    return fits(parts[marker]);
  }
  for (size_t end = text.rfind(next); end != std::string_view::npos && end > at;
       end = text.rfind(next, end - 1)) {
    parts[marker] = text.substr(at, end - at);
    if (fits(parts[marker]) && MatchFrom(shape, text, end + next.size(), marker + 1, parts))
      return true;
  }
  return false;
}

bool Match(const TShape& shape, std::string_view text, std::vector<std::string_view>& parts) {
  parts.assign(shape.Markers.size(), {});
  if (shape.Markers.empty()) return text == shape.Fixed[0];
  if (text.substr(0, shape.Fixed[0].size()) != shape.Fixed[0]) return false;
  return MatchFrom(shape, text, shape.Fixed[0].size(), 0, parts);
}

std::string TranslateLine(std::string_view text);

// The translation of text when a pattern matches it whole; false when none does.
bool TranslateWhole(std::string_view text, std::string& result) {
  static const std::vector<TShape> shapes = Shapes();
  std::vector<std::string_view> parts;
  for (const TShape& shape : shapes) {
    if (!Match(shape, text, parts)) continue;
    const char* translated = Translated("Duovex", shape.Pattern->Source);
    if (translated == shape.Pattern->Source && !shape.Pattern->Nested) {
      result = text;
      return true;
    }
    std::vector<std::string> arguments(9);
    for (size_t i = 0; i < parts.size(); ++i)
      arguments[static_cast<size_t>(shape.Markers[i] - 1)] =
          shape.Pattern->Nested ? TranslateLine(parts[i]) : std::string(parts[i]);
    result = FormatText(translated, arguments);
    return true;
  }
  return false;
}

// text translated whole, else each of its lines on its own.
std::string TranslateLine(std::string_view text) {
  std::string result;
  if (TranslateWhole(text, result)) return result;
  if (text.find('\n') == std::string_view::npos) return std::string(text);
  result.clear();
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    std::string translated;
    result += TranslateWhole(line, translated) ? translated : std::string(line);
    if (end == std::string_view::npos) break;
    result += '\n';
    start = end + 1;
  }
  return result;
}

}  // namespace

std::string TranslateComposed(const std::string& text) {
  if (!MessageCatalogueOpen()) return text;
  std::string lines = text;
  std::replace(lines.begin(), lines.end(), '\r', '\n');
  return TranslateLine(lines);
}

}  // namespace duovex

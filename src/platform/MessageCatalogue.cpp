#include "platform/MessageCatalogue.h"

#include <langinfo.h>
#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Paths.h"

namespace duovex {

namespace {

constexpr const char* Domain = "duovex";
// The C library's own domain: its error texts (strerror) follow the messages locale too.
constexpr const char* LibraryDomain = "libc";

bool Open = false;

// The locale the messages category takes from the environment, as setlocale reads it.
const char* MessagesLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

bool IsPlainC(const char* locale) {
  return !*locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// The character set of the user's terminal: that of the character type category the environment
// names, taken for a moment only, since the engine keeps "C" there. (newlocale would do without,
// but loses memory when LOCPATH is set.)
std::string UserCodeset() {
  const std::string kept = std::setlocale(LC_CTYPE, nullptr);
  std::string codeset = std::setlocale(LC_CTYPE, "") ? nl_langinfo(CODESET) : "UTF-8";
  std::setlocale(LC_CTYPE, kept.c_str());
  return codeset;
}

}  // namespace

bool OpenMessageCatalogue(const std::string& folder) {
  Open = false;
  if (IsPlainC(MessagesLocaleName())) return false;
  if (!std::setlocale(LC_MESSAGES, "")) return false;
  const std::string where = folder.empty() ? ProgramFolder() + "/locale" : folder;
  if (!bindtextdomain(Domain, where.c_str())) return false;
  // The catalogues hold UTF-8; gettext converts to what the terminal shows, and does the same for
  // the C library's texts, which it would otherwise give in ASCII under the "C" character type.
  const std::string codeset = UserCodeset();
  bind_textdomain_codeset(Domain, codeset.c_str());
  bind_textdomain_codeset(LibraryDomain, codeset.c_str());
  Open = true;
  return true;
}

void CloseMessageCatalogue() {
  Open = false;
}

bool MessageCatalogueOpen() {
  return Open;
}

const char* Translated(const char* context, const char* source) {
  if (!Open) return source;
  // lconvert writes a Linguist context as "context|comment" in the gettext catalogue; the texts
  // here have no comment.
  std::string key = context;
  key += "|\004";
  key += source;
  const char* found = dgettext(Domain, key.c_str());
  return found == key.c_str() ? source : found;
}

namespace {

template <typename TArgs>
std::string Format(std::string_view format, const TArgs& args) {
  std::string result;
  result.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const auto n = static_cast<size_t>(format[i + 1] - '1');
      if (n < args.size()) {
        result += args.begin()[n];
        ++i;
        continue;
      }
    }
    result += c;
  }
  return result;
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
  return Format(format, args);
}

std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
  return Format(format, args);
}

void WriteMessageLine(std::string_view format, std::initializer_list<std::string_view> args) {
  const std::string line = Format(format, args) + '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace duovex

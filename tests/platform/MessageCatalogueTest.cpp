// The message catalogue without the window library, on the built German catalogue: which
// locales open it, and the engine's composed texts matched and translated, names kept.
#include "platform/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/MessagePatterns.h"
#include "platform/Paths.h"
#include "platform/StderrMessages.h"

namespace duovex {
namespace {

// Sets the environment for a test and puts it back, with the catalogue closed and the messages
// locale "C" again.
class MessageLocale {
 public:
  MessageLocale(const char* all, const char* language) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
      const char* value = std::getenv(name);
      Saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      ::unsetenv(name);
    }
    if (all) ::setenv("LC_ALL", all, 1);
    if (language) ::setenv("LANGUAGE", language, 1);
  }
  ~MessageLocale() {
    CloseMessageCatalogue();
    std::setlocale(LC_MESSAGES, "C");
    for (const auto& [name, value] : Saved) {
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> Saved;
};

const std::string Catalogues = ExtractFileDir(DUOVEX_EXE) + "/locale";

TEST(MessageCatalogue, StaysClosedUnderCAndPosix) {
  // gettext ignores LANGUAGE under C as well: nothing is looked up.
  for (const char* all : {static_cast<const char*>(nullptr), "C", "POSIX"}) {
    MessageLocale locale(all, "de");
    EXPECT_FALSE(OpenMessageCatalogue(Catalogues));
    const char* source = "Error: %1";
    EXPECT_EQ(Translated("Duovex", source), source);
    EXPECT_EQ(TranslateComposed("Not a regular file\rx"), "Not a regular file\rx");
  }
}

TEST(MessageCatalogue, FormatReplacesMarkersInOnePass) {
  EXPECT_EQ(FormatText("%1 and %2%3", {"%2", "x"}), "%2 and x%3");
  EXPECT_EQ(FormatText("100%", {"a"}), "100%");
}

// LANGUAGE under C.UTF-8 needs no generated locale.
class GermanCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenMessageCatalogue(Catalogues)); }
  MessageLocale Locale{"C.UTF-8", "de"};
};

TEST_F(GermanCatalogue, ComposedTextsTranslatedWithNamesKept) {
  const struct {
    const char* English;
    const char* German;
  } cases[] = {
      // A name holding the separator stays whole; the nested error is translated.
      {"Error loading /x/a: b: Not a regular file",
       "Fehler beim Laden von /x/a: b: Keine reguläre Datei"},
      {"Can't open /n (Not a regular file).\r\rFile skipped.",
       "/n kann nicht geöffnet werden (Keine reguläre Datei).\n\nDatei übersprungen."},
      {"/p is not in UTF-16LE: the file has no byte order mark",
       "/p ist nicht in UTF-16LE: die Datei hat keine Bytereihenfolge-Markierung"},
      // A marker in a name is not replaced again.
      {"Unable to write to /a%1b%2", "In /a%1b%2 kann nicht geschrieben werden"},
      // A name does not span lines: each line is matched on its own.
      {"Can't open a\nb", "a kann nicht geöffnet werden\nb"},
      {"Not a regular file\rsomething new", "Keine reguläre Datei\nsomething new"},
      {"Something new: /x", "Something new: /x"},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateComposed(c.English), c.German) << c.English;
}

TEST_F(GermanCatalogue, StandardErrorLinesInTheLanguage) {
  TMessage m;
  m.Kind = mkWarning;
  m.Text = "Can't open /a\x1b b (Not a regular file).\r\rFile skipped.";
  EXPECT_EQ(TStderrMessages::LineOf(m),
            "Warnung: /a\\e b kann nicht geöffnet werden (Keine reguläre Datei). "
            "Datei übersprungen.");
  m.Kind = mkError;
  m.Text = "no pattern";
  EXPECT_EQ(TStderrMessages::LineOf(m), "Fehler: no pattern");
}

}  // namespace
}  // namespace duovex

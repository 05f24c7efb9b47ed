// The program's modes without windows under a German and a French locale: messages, usage and
// verdicts in the language, reports, snapshots and every machine-read output as under C.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <regex>

#include "support/SettingsHome.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

using test::SettingsHome;
using test::TempTree;

// "LOCPATH=... " when the system lacks the locales: they are then made once, into a folder of
// the test's own, with localedef.
const std::string& LocaleSetting() {
  static TempTree made;
  static const std::string setting = [] {
    std::string missing;
    for (const char* name : {"de_DE", "fr_FR"}) {
      const std::string locale = std::string(name) + ".UTF-8";
      locale_t found = newlocale(LC_MESSAGES_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
      if (found) {
        freelocale(found);
        continue;
      }
      const std::string command = std::string("localedef -i ") + name + " -f UTF-8 '" +
                                  made.Path(locale) + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot make the locale " << locale;
      missing = "LOCPATH='" + made.Root() + "' ";
    }
    return missing;
  }();
  return setting;
}

struct TRun {
  int Status;
  std::string Out, Err;
};

class HeadlessLanguages : public ::testing::Test {
 protected:
  // prefix: shell commands before the run (a ulimit).
  TRun Program(const std::string& lang, const std::vector<std::string>& words,
               const std::string& prefix = "") {
    std::string command = prefix + "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + LocaleSetting() +
                          "LANG=" + lang + " '" DUOVEX_EXE "'";
    for (const std::string& w : words) command += " '" + w + "'";
    command += " >'" + home.Tree.Path("out") + "' 2>'" + home.Tree.Path("err") + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, home.Tree.Read("out"),
            home.Tree.Read("err")};
  }
  std::string P(const std::string& name) { return home.Tree.Path(name); }
  SettingsHome home;
};

struct TLanguageCase {
  const char* Lang;
  const char* UnknownOption;  // the usage error's first line
  const char* Usage;          // --help's first two lines
  const char* Failed;         // --compare's verdict on a missing file
  const char* CantOpen;       // its warning, up to the file's name
  const char* LoadError;      // --diff's error on a missing file, up to the name
  const char* NoFolder;       // --report's on a missing folder
};

const TLanguageCase Languages[] = {
    {"de_DE.UTF-8", "duovex: unbekannte Option: --bogus\nAufruf:\n",
     "Aufruf:\n  duovex                        das Ordnerfenster mit der letzten Sitzung\n",
     "Schnellvergleich fehlgeschlagen\n", "Warnung: ", "Fehler: Fehler beim Laden von ",
     "Ordner kann nicht gelesen werden: "},
    {"fr_FR.UTF-8", "duovex : option inconnue : --bogus\nUtilisation :\n",
     "Utilisation :\n  duovex                        la fenêtre des dossiers sur la dernière "
     "session\n",
     "La comparaison rapide a échoué\n", "Avertissement : Impossible d'ouvrir ",
     "Erreur : Erreur au chargement de ", "Impossible de lire le dossier : "},
};

TEST_F(HeadlessLanguages, MessagesUsageAndVerdictsInTheLanguage) {
  home.Tree.Write("a", "x\n");
  for (const TLanguageCase& c : Languages) {
    SCOPED_TRACE(c.Lang);
    TRun r = Program(c.Lang, {"--bogus"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err.rfind(c.UnknownOption, 0), 0u) << r.Err;

    r = Program(c.Lang, {"--help"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out.rfind(c.Usage, 0), 0u) << r.Out;
    // Every command and option of the English usage is still named.
    const std::string english = Program("C", {"--help"}).Out;
    for (const char* word :
         {"--compare FILE1 FILE2", "--left-encoding NAME", "--filter MASK",
          "--snapshot SIDE FILE LEFT RIGHT", "left-older, left-newer", "--help | -h | --version"}) {
      EXPECT_NE(english.find(word), std::string::npos) << word;
      EXPECT_NE(r.Out.find(word), std::string::npos) << word;
    }

    // A missing file: the name kept as it is, the system's reason in the language too.
    r = Program(c.Lang, {"--compare", P("missing"), P("a")});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, c.Failed);
    EXPECT_EQ(r.Err.rfind(c.CantOpen, 0), 0u) << r.Err;
    EXPECT_NE(r.Err.find(P("missing")), std::string::npos) << r.Err;
    EXPECT_EQ(r.Err.find("File skipped"), std::string::npos) << r.Err;

    r = Program(c.Lang, {"--diff", P("missing"), P("a")});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err.rfind(std::string(c.LoadError) + P("missing"), 0), 0u) << r.Err;
    EXPECT_EQ(r.Err.find("No such file"), std::string::npos) << r.Err;

    r = Program(c.Lang, {"--report", P("none"), P("")});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err.rfind(std::string(c.NoFolder) + P("none"), 0), 0u) << r.Err;
  }
}

// A name holding "%1" and ": " stays whole in the translated message.
TEST_F(HeadlessLanguages, NamesAreKeptInTranslatedMessages) {
  home.Tree.Write("a", "x\n");
  const std::string name = P("100%1: b");
  const TRun r = Program("de_DE.UTF-8", {"--diff", name, P("a")});
  EXPECT_EQ(r.Err.rfind("Fehler: Fehler beim Laden von " + name + ": ", 0), 0u) << r.Err;
}

// The line written once memory has run out was looked up before: no catalogue is opened then.
TEST_F(HeadlessLanguages, OutOfMemoryInTheLanguage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "no address-space limit under the sanitizer";
#endif
  const std::string lines(size_t{64} << 20, '\n');
  home.Tree.Write("a", lines);
  home.Tree.Write("b", lines + "x\n");
  const TRun r = Program("fr_FR.UTF-8", {"--diff", P("a"), P("b")}, "ulimit -v 204800;");
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "Erreur : mémoire épuisée en comparant " + P("a") + " et " + P("b") + "\n");
}

// The report's header time is the run's own: written in its fixed form in every language.
std::string WithoutRunTime(const std::string& report) {
  static const std::regex time(R"(\n\d\d/\d\d/\d\d \d\d:\d\d:\d\d [ap]m\n)");
  return std::regex_replace(report, time, "\n<time>\n", std::regex_constants::format_first_only);
}

TEST_F(HeadlessLanguages, ReportsAndSnapshotsAreTheSameInEveryLanguage) {
  home.Tree.Add({"l/same.txt", "one\ntwo\n"});
  home.Tree.Add({"r/same.txt", "one\ntwo\n"});
  home.Tree.Add({"l/text.txt", "alpha\nbeta\ngamma\n"});
  home.Tree.Add({"r/text.txt", "alpha\nBETA\ngamma\ndelta\n"});
  home.Tree.Add({"l/only left.c", "x"});
  home.Tree.Add({"r/sub/deeper/n\xc3\xa4me", "y"});
  const std::vector<std::vector<std::string>> runs = {
      {"--report", P("l"), P("r")},
      {"--show", "mismatched", "--report", P("l"), P("r")},
      {"--diff", P("l/text.txt"), P("r/text.txt")},
      {"--side-by-side", "--diff", P("l/text.txt"), P("r/text.txt")},
      {"--compare", P("l/same.txt"), P("r/same.txt")},
      {"--snapshot", "right", "-", P("l"), P("r")},
  };
  for (const auto& words : runs) {
    SCOPED_TRACE(words.front());
    const TRun english = Program("C", words);
    ASSERT_EQ(english.Err, "");
    for (const char* lang : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
      const TRun translated = Program(lang, words);
      EXPECT_EQ(translated.Status, english.Status) << lang;
      EXPECT_EQ(translated.Err, "") << lang;
      if (words.front() == "--compare") {
        EXPECT_NE(translated.Out, english.Out) << "the verdict is a message";
        continue;
      }
      EXPECT_EQ(WithoutRunTime(translated.Out), WithoutRunTime(english.Out)) << lang;
    }
  }
  // The snapshot written to a file, byte for byte.
  ASSERT_EQ(Program("C", {"--snapshot", "left", P("c.snap"), P("l"), P("r")}).Status, 0);
  ASSERT_EQ(Program("de_DE.UTF-8", {"--snapshot", "left", P("de.snap"), P("l"), P("r")}).Status, 0);
  EXPECT_EQ(home.Tree.Read("de.snap"), home.Tree.Read("c.snap"));
}

// Under C, and under an English locale, every text is the program's own English.
TEST_F(HeadlessLanguages, EnglishUnderCAndEnglishLocales) {
  for (const char* lang : {"C", "POSIX", "en_US.UTF-8", "C.UTF-8"}) {
    SCOPED_TRACE(lang);
    const TRun r = Program(lang, {"--compare", P("missing"), P("missing2")});
    EXPECT_EQ(r.Out, "Quick compare failed\n");
    EXPECT_EQ(
        r.Err.rfind("Warning: Can't open " + P("missing") + " (No such file or directory).", 0), 0u)
        << r.Err;
    EXPECT_EQ(Program(lang, {"--help"}).Out.rfind("Usage:\n  duovex      ", 0), 0u);
  }
}

}  // namespace
}  // namespace duovex

/*
 * Turns a command template and two file names into an argument list, spawns the program and
 * reports a failure. LaunchApplication looks up the template, CommandWords splits and fills it,
 * and StartProgramWords spawns it and maps the error number to a small result code. Each started
 * pid goes into LaunchedChildren, which the next StartProgramWords call sweeps before it spawns.
 */
#include "tools/LaunchApplication.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

#include "core/Globals.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "tools/ToolsState.h"

namespace duovex {

namespace {

// A quote also marks a word as begun, so "" yields an empty word, and quotes may sit inside a
// word: a "b c"d gives a and b cd. An unclosed quote runs to the end of the text.
std::vector<std::string> SplitTemplate(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

bool HasFilePlaceholder(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && (text[i + 1] == 'f' || text[i + 1] == 'F')) return true;
  return false;
}

// Children are never waited for; the finished ones are reaped at the next launch.
void ReapFinishedChildren() {
  auto& children = LaunchedChildren;
  for (size_t i = 0; i < children.size();) {
    // Zero means still running. A reaped pid and an error such as ECHILD both drop the entry; the
    // last one takes its place, so i must stay to test it.
    if (waitpid(children[i], nullptr, WNOHANG) != 0) {
      children[i] = children.back();
      children.pop_back();
    } else {
      ++i;
    }
  }
}

bool FolderMissing(const std::string& program) {
  // A bare name is searched for in PATH, so it has no folder that could be missing.
  if (program.find('/') == std::string::npos) return false;
  struct stat st;
  std::string folder = ExtractFileDir(program);
  return stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<std::string> CommandWords(const std::string& commandTemplate, const std::string& first,
                                      const std::string& second, int line) {
  std::vector<std::string> words = SplitTemplate(commandTemplate);
  if (!HasFilePlaceholder(commandTemplate)) words.push_back("%f");
  int filesUsed = 0;
  bool lineUsed = false;
  std::vector<std::string> result;
  for (const std::string& word : words) {
    std::string out;
    bool substituted = false;
    for (size_t i = 0; i < word.size(); ++i) {
      char next = i + 1 < word.size() ? word[i + 1] : '\0';
      // Inserted names are not scanned again, so a "%l" inside a file name stays. Once both files
      // are used, a further "%f" is copied literally: "%f %f %f" with a and b gives a, b, %f.
      if (word[i] == '%' && (next == 'f' || next == 'F') && filesUsed < 2) {
        out += filesUsed++ == 0 ? first : second;
        substituted = true;
        ++i;
      } else if (word[i] == '%' && (next == 'l' || next == 'L') && !lineUsed) {
        out += std::to_string(line);
        lineUsed = substituted = true;
        ++i;
      } else {
        out += word[i];
      }
    }
    // An empty word written as "" had nothing substituted and stays as an empty argument.
    if (!out.empty() || !substituted) result.push_back(out);
  }
  return result;
}

std::string CommandText(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    bool quote = word.empty() || word.find(' ') != std::string::npos;
    text += quote ? "\"" + word + "\"" : word;
  }
  return text;
}

int StartProgramWords(const std::vector<std::string>& words, int& systemError) {
  ReapFinishedChildren();
  // Reported when there is no program name to spawn.
  systemError = ENOENT;
  if (words.empty() || words[0].empty()) return 2;
  std::vector<char*> argv;
  // The pointers borrow from words, which must outlive the spawn call.
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value; errno is not used.
  int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  systemError = error;
  if (error == 0) {
    LaunchedChildren.push_back(pid);
    return 33;
  }
  if (error == ENOMEM) return 0;
  if (error == ENOTDIR) return 3;
  // ENOENT alone does not tell a missing program from a missing folder.
  if (error == ENOENT) return FolderMissing(words[0]) ? 3 : 2;
  return 31;
}

void LaunchApplication(const std::string& name, const std::string& first, const std::string& second,
                       int line, TPrompter& prompter) {
  const std::string commandTemplate = SendToList.Value(name);
  const std::vector<std::string> words = CommandWords(commandTemplate, first, second, line);
  int systemError = 0;
  const int result = StartProgramWords(words, systemError);
  if (result >= 32) return;
  std::string text;
  if (result == 0)
    text = "Not enough memory";
  else if (result == 2)
    text = "Application not found\r\r" + name;
  else if (result == 3)
    text = "Path not found\r\r" + CommandText(words);
  else
    text = "Unable to run application\r\r" + CommandText(words) +
           "\rError = " + std::to_string(systemError);
  prompter.Tell(Failure("Unable to run application", name, systemError, mkError, text));
}

}  // namespace duovex

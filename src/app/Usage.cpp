/*
 * Builds the texts that main prints for help and version. The help is a constant table of English
 * pieces, marked for translation where they stand but looked up only when the text is asked for,
 * by which time main has opened the message catalogue. The pieces are joined in table order and
 * carry their own line ends, so a piece without a final newline would run into the next one. The
 * same text goes to standard output for --help, and to standard error after a message about bad
 * arguments.
 */
#include "app/Usage.h"

#include "platform/MessageCatalogue.h"

namespace duovex {

namespace {

// One text per command, so that a translation keeps each command's lines together; the command
// words, options and operand names stay as they are typed.
const char* const UsageParts[] = {
    DUOVEX_TRANSLATE_NOOP("Duovex", "Usage:\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "  duovex                        the folder window on the most recent "
                          "session\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "  duovex SESSION                the folder window on a saved session\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "  duovex LEFT RIGHT             two folders: the folder window;\n"
                          "                                two files: the two-file window\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "  duovex --view FILE1 FILE2     the two files straight in the viewer\n"
                          "                                (two folders: the folder window)\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "  duovex --output FILE FILE1 FILE2\n"
                          "      the two files in the viewer, Save writing the edited side to "
                          "FILE;\n"
                          "      exit 0 when FILE was written, 1 when not\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "  duovex [--rules NAME] --compare FILE1 FILE2\n"
                          "      compare the contents; exit 0 identical, 1 different, 2 failed\n"),
    DUOVEX_TRANSLATE_NOOP(
        "Duovex",
        "  duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2\n"
        "      write the differences report; exit 0 match, 1 differ, 2 failed\n"
        "      --encoding NAME (both sides), --left-encoding NAME, --right-encoding NAME:\n"
        "      read the files in NAME (any iconv name) instead of detecting it\n"),
    DUOVEX_TRANSLATE_NOOP(
        "Duovex",
        "  duovex [--rules NAME] [--filter MASK]... [--show MODE] [--hidden] --report LEFT RIGHT\n"
        "      write the folder comparison report (--hidden: hidden files too;\n"
        "      a MASK ending with \"/\" names folders: --filter '-node_modules/');\n"
        "      exit 0 match, 1 differ, 2 failed\n"
        "      MODE: any, mismatched, matching, both, mismatched-both, single,\n"
        "            left-older, left-newer\n"),
    DUOVEX_TRANSLATE_NOOP(
        "Duovex",
        "  duovex [--rules NAME] [--filter MASK]... [--hidden] --snapshot SIDE FILE LEFT RIGHT\n"
        "      write the snapshot of SIDE (left or right) to FILE (- for standard output)\n"
        "      with every folder listed; exit 0 written whole, 2 when a file or folder\n"
        "      could not be read or FILE not written\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "  --session NAME in place of LEFT RIGHT (--report, --snapshot): the "
                          "saved\n"
                          "      session's folders, filters, rules, time-zone offsets and display "
                          "filter,\n"
                          "      with hidden files, folders and the cutoff as the folder window "
                          "has them\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex", "  duovex --help | -h | --version\n"),
    DUOVEX_TRANSLATE_NOOP("Duovex",
                          "Options come before the operands; \"--\" ends them. /dev/null reads as "
                          "an empty file.\n"),
};

}  // namespace

// Nothing is kept between calls: each one looks the pieces up again and returns a new string.
std::string UsageText() {
  std::string text;
  // The context name must match the one in the table's marks. The loop takes its length from the
  // array, so a new command needs only a new marked entry. An entry of several lines, such as the
  // one for LEFT RIGHT, is looked up as one text.
  for (const char* part : UsageParts) text += Translated("Duovex", part);
  return text;
}

std::string VersionText() {
  // The first literal is made a std::string because two string literals cannot be joined with +.
  // With a version of "1.2" the result would be "duovex 1.2", with no line end: main prints it
  // with puts, which adds one, while the usage text goes through fputs, which does not.
  return std::string("duovex ") + DUOVEX_VERSION;
}

}  // namespace duovex

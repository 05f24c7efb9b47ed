#include "app/Usage.h"

namespace duovex {

const char* UsageText() {
  return "Usage:\n"
         "  duovex                        the folder window on the most recent session\n"
         "  duovex SESSION                the folder window on a saved session\n"
         "  duovex LEFT RIGHT             two folders: the folder window;\n"
         "                                two files: the two-file window\n"
         "  duovex [--rules NAME] --compare FILE1 FILE2\n"
         "      compare the contents; exit 0 identical, 1 different, 2 failed\n"
         "  duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2\n"
         "      write the differences report; exit 0 match, 1 differ, 2 failed\n"
         "  duovex [--rules NAME] [--filter MASK]... [--show MODE] --report LEFT RIGHT\n"
         "      write the folder comparison report; exit 0 match, 1 differ, 2 failed\n"
         "      MODE: any, mismatched, matching, both, mismatched-both, single,\n"
         "            left-older, left-newer\n"
         "  duovex --help | --version\n"
         "Options come before the operands; \"--\" ends them.\n";
}

std::string VersionText() {
  return std::string("duovex ") + DUOVEX_VERSION;
}

}  // namespace duovex

// Prints the content CRC of a file, so that a timing script can set it beside cksum.
#include <cstdio>

#include "content/Crc32.h"
#include "content/FileCrc.h"
#include "platform/Error.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench_file_crc FILE\n", stderr);
    return 2;
  }
  duovex::BuildCrcTable();
  try {
    std::printf("%08X\n", duovex::FileCrc(argv[1]));
  } catch (const duovex::EDuovexError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  return 0;
}

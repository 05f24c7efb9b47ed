// Writes the benchmark pairs into a folder: NAME.left and NAME.right for each pair.
#include <cstdio>
#include <fstream>

#include "Pairs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_make_pairs FOLDER\n");
    return 2;
  }
  for (const char* name : {"identical", "changed", "moved", "empty"}) {
    auto [left, right] = duovex::bench::MakePair(name);
    std::ofstream(std::string(argv[1]) + "/" + name + ".left", std::ios::binary) << left;
    std::ofstream(std::string(argv[1]) + "/" + name + ".right", std::ios::binary) << right;
  }
  return 0;
}

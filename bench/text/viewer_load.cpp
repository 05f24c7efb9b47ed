// Times what opening two files in the viewer does besides painting: loading both sides, the
// alignment and the display list, and prints the rows and the summary it would show.
// Usage: bench_viewer_load LEFT RIGHT
#include <chrono>
#include <cstdio>

#include "text/ViewerDocument.h"

using namespace duovex;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_viewer_load LEFT RIGHT\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  TViewerDocument document;
  document.Begin(argv[1], argv[2], "", false);
  document.LoadSides();
  const int result = document.Synchronize();
  document.BuildDisplayList();
  const auto ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  const bool complete =
      result == 0 && document.Comparison().Complete && document.Items().Complete();
  std::printf("%.0f ms, %d rows, %s\n", ms.count(), document.Comparison().RowCount(),
              !complete                     ? "incomplete"
              : document.Items().Sections() ? "differences"
                                            : "files match");
  return complete ? 0 : 1;
}

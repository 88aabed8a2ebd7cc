// A copy of the program as far as the store sees it: opens the store of a folder, gives
// verdicts and says "n" on stdout once verdict n is committed, as the feedback window
// shows it. Usage: progress_writer DIR COUNT TAG [--wait] [--pace MS]. With --wait it
// then sleeps until killed; --pace waits MS milliseconds between verdicts, as a student
// does. Exit status 1 when a verdict was not kept.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "progress/store.h"

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  using namespace verbarium::progress;
  OpenReport report;
  std::unique_ptr<Store> store = Store::Open(argv[1], &report);
  if (!store) {
    std::fprintf(stderr, "not kept: %s\n", report.why.c_str());
    return 1;
  }
  const int count = std::atoi(argv[2]);
  bool wait = false;
  int pace_ms = 0;
  for (int i = 4; i < argc; ++i) {
    if (std::string(argv[i]) == "--wait") wait = true;
    if (std::string(argv[i]) == "--pace" && i + 1 < argc) pace_ms = std::atoi(argv[++i]);
  }
  for (int n = 1; n <= count; ++n) {
    Verdict verdict;
    verdict.item = NounItem(1, argv[3], n % 10);
    verdict.expected = "puellae";
    verdict.given = std::to_string(n);
    if (!store->Record(verdict)) return 1;
    std::printf("%d\n", n);
    std::fflush(stdout);
    if (pace_ms > 0) usleep(static_cast<useconds_t>(pace_ms) * 1000);
  }
  if (wait) {
    for (;;) pause();
  }
  return 0;
}

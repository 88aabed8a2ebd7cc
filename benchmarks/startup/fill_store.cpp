// Fills the progress store of a folder with generated verdicts, for the start-up benchmark's
// large-store case. Usage: fill_store DIR COUNT
#include <cstdlib>
#include <string>

#include "generated_store.h"
#include "progress/item.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  namespace progress = verbarium::progress;
  verbarium::benchmarks::FillStore(argv[1], std::atoi(argv[2]), [](int n) {
    progress::Verdict v;
    v.item = progress::NounItem(n % 9 + 1, "puell" + std::to_string(n % 480), n % 10);
    v.expected = "puellae";
    v.right = n % 3 != 0;
    v.given = v.right ? v.expected : "puellis";
    v.seconds = 2.5;
    v.at_ms = 1'700'000'000'000 + static_cast<std::int64_t>(n) * 2'000;
    return v;
  });
  return 0;
}

// Reading and writing the lists of other programs: a long KVTML document and a long CSV
// table, and the refusal of an entity bomb (which must cost no more than a glance).
#include <benchmark/benchmark.h>

#include <string>

#include "vocab/csv_list.h"
#include "vocab/kvtml_list.h"

namespace {

using namespace verbarium;

vocab::VocabList Cards(int count) {
  vocab::VocabList cards;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    cards.push_back({"ami:cus" + n, "friend, companion " + n, "from amo: " + n});
  }
  return cards;
}

void BM_ReadKvtml(benchmark::State& state) {
  const std::string doc = vocab::FormatKvtml(Cards(static_cast<int>(state.range(0))), "bench");
  for (auto _ : state) {
    benchmark::DoNotOptimize(vocab::ParseKvtml(doc, base::Language::English));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ReadKvtml)->Arg(300)->Arg(5000);

void BM_ReadCsv(benchmark::State& state) {
  const std::string csv = vocab::FormatCsv(Cards(static_cast<int>(state.range(0))), ';');
  for (auto _ : state) {
    const vocab::CsvTable table = vocab::ParseCsv(csv);
    benchmark::DoNotOptimize(vocab::CardsFromCsv(table, vocab::DefaultColumns(table)));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_ReadCsv)->Arg(300)->Arg(5000);

// Anki's notes export as it writes it: header lines, HTML, the columns left out.
void BM_ReadAnkiExport(benchmark::State& state) {
  std::string text =
      "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n"
      "#tags column:6\n";
  for (int i = 0; i < state.range(0); ++i) {
    const std::string n = std::to_string(i);
    text += "g" + n + "\tBasic\tLatin\t<b>am&#299;cus " + n + "</b>\tfriend<br>companion &amp; " +
            n + "\tnoun\n";
  }
  for (auto _ : state) {
    const vocab::CsvTable table = vocab::ParseListTable(text, vocab::ListFormat::kText);
    benchmark::DoNotOptimize(vocab::CardsFromCsv(table, vocab::DefaultColumns(table)));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAnkiExport)->Arg(300)->Arg(5000);

void BM_RefuseEntityBomb(benchmark::State& state) {
  std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY a0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    bomb += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) bomb += "&a" + std::to_string(i - 1) + ";";
    bomb += "\">";
  }
  bomb += "]><kvtml version=\"2.0\"><entries>&a9;</entries></kvtml>";
  for (auto _ : state) {
    benchmark::DoNotOptimize(vocab::ParseKvtml(bomb, base::Language::English));
  }
}
BENCHMARK(BM_RefuseEntityBomb);

}  // namespace

// A teacher's view of the class: many students' progress merged into one report, as a
// text summary, a self-contained HTML page or CSV.
#include <cstdio>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "commands.h"
#include "progress/class_report.h"
#include "progress/store.h"
#include "reference/class_report_html.h"

namespace verbarium::tools {
namespace {

constexpr base::Language kLanguage = base::Language::English;

std::string Share(const progress::Tally& tally) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", 100.0 * tally.Share());
  return text;
}

std::string Figures(const progress::Tally& tally) {
  return Share(tally) + " right of " + std::to_string(tally.answers);
}

void PrintSummary(const progress::ClassReport& report, std::ostream& out) {
  out << report.students.size() << (report.students.size() == 1 ? " student, " : " students, ")
      << report.tally.answers << " answers, " << Share(report.tally) << " right";
  if (report.since_ms) out << " (since " << progress::UtcText(*report.since_ms).substr(0, 10) << ")";
  out << "\n";
  if (!report.cells.empty()) out << "\nweakest cells:\n";
  for (std::size_t i = 0; i < report.cells.size() && i < 10; ++i) {
    const progress::ClassCell& cell = report.cells[i];
    out << "  " << reference::ClassExerciseName(cell.key.exercise, kLanguage) << ": "
        << reference::ClassCellName(cell.key, kLanguage) << ": " << Figures(cell.tally) << ", "
        << cell.below_half << " of " << cell.students << " students below half\n";
  }
  if (!report.students.empty()) out << "\nstudents:\n";
  for (const progress::StudentFigures& student : report.students) {
    out << "  " << student.name << ": " << Figures(student.tally) << ", " << student.days_active
        << (student.days_active == 1 ? " day" : " days");
    if (student.tally.answers > 0) {
      out << ", last " << progress::UtcText(student.last_ms).substr(0, 10);
    }
    out << "\n";
    for (const auto& [key, tally] : student.weakest) {
      out << "    " << reference::ClassCellName(key, kLanguage) << ": " << tally.right << "/"
          << tally.answers << "\n";
    }
  }
  if (!report.confusions.empty()) out << "\nconfusions:\n";
  for (const progress::ClassConfusion& c : report.confusions) {
    out << "  " << reference::ClassConfusionText(c, kLanguage) << " (" << c.students
        << (c.students == 1 ? " student" : " students") << ")\n";
  }
}

constexpr const char* kHelp =
    "Usage: verbarium-lexicon class INPUT... [--html OUT] [--csv OUT] [--since YYYY-MM-DD]\n"
    "Merges many students' progress into one report for the teacher. Each INPUT is a\n"
    "student's working folder, a progress.sqlite, or a CSV that 'progress --csv' wrote; it is\n"
    "named by its folder or file name, or by NAME=INPUT. Inputs are only read, never\n"
    "changed (a store in use by a running program is read as it stands). Without --html or\n"
    "--csv it prints a summary: the weakest cells of the class, each student's figures and\n"
    "the most frequent confusions. --html OUT writes one self-contained page (coloured maps,\n"
    "printable), --csv OUT the same figures as CSV; both replace OUT atomically. --since\n"
    "counts only answers from that day on (UTC). An input that cannot be read is named on\n"
    "standard error and the rest are read. Exit status: 0 every input read, 1 one was not\n"
    "read or a file not written, 2 for a usage error.\n"
    "Example: verbarium-lexicon class anna=~/anna bruno.csv carla/progress.sqlite \\\n"
    "           --html class.html --since 2027-01-01\n";

}  // namespace

int ClassReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<progress::ClassInput> inputs;
  std::string html;
  std::string csv;
  std::optional<std::int64_t> since;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      out << kHelp;
      return 0;
    }
    if (arg == "--html" || arg == "--csv" || arg == "--since") {
      if (i + 1 == args.size()) {
        err << "verbarium-lexicon: " << arg << " needs a value\n";
        return 2;
      }
      const std::string& value = args[++i];
      if (arg == "--html") {
        html = value;
      } else if (arg == "--csv") {
        csv = value;
      } else if (!(since = progress::DateMs(value))) {
        err << "verbarium-lexicon: --since takes a date as YYYY-MM-DD, not '" << value << "'\n";
        return 2;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      err << "verbarium-lexicon: unknown option '" << arg << "' for class\n";
      return 2;
    } else {
      inputs.push_back(progress::ParseClassInput(arg));
    }
  }
  if (inputs.empty()) {
    err << "verbarium-lexicon: class needs at least one INPUT\n";
    return 2;
  }
  // An input is never written: an output that names one is refused.
  for (const std::string& output : {html, csv}) {
    std::error_code error;
    for (const progress::ClassInput& input : inputs) {
      if (!output.empty() && (std::filesystem::equivalent(output, input.path, error) ||
                              std::filesystem::equivalent(
                                  output, input.path / progress::kStoreFileName, error))) {
        err << "verbarium-lexicon: " << output << " is one of the inputs and is not written\n";
        return 2;
      }
    }
  }
  const progress::ClassReport report = progress::MakeClassReport(inputs, since);
  for (const progress::RefusedInput& refused : report.refused) {
    err << "verbarium-lexicon: " << refused.name << ": " << refused.why << "\n";
  }
  int status = report.refused.empty() ? 0 : 1;
  std::string why;
  if (!html.empty() &&
      !base::WriteFileAtomically(html, reference::ClassReportHtml(report, kLanguage,
                                                                   base::CaseOrder::kNGDAAb),
                                 &why)) {
    err << "verbarium-lexicon: " << html << " was not written: " << why << "\n";
    status = 1;
  }
  if (!csv.empty() && !base::WriteFileAtomically(csv, progress::ClassReportCsv(report), &why)) {
    err << "verbarium-lexicon: " << csv << " was not written: " << why << "\n";
    status = 1;
  }
  if (html.empty() && csv.empty()) PrintSummary(report, out);
  return status;
}

}  // namespace verbarium::tools

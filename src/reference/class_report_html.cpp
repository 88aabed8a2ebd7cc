#include "reference/class_report_html.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "progress/item.h"
#include "progress/store.h"
#include "reference/class_report_captions.h"
#include "reference/progress_window_maps.h"

namespace verbarium::reference {
namespace {

using base::Language;
using progress::ClassReport;
using progress::Tally;

// The weakest cells listed per exercise on the page; the CSV holds them all.
constexpr std::size_t kWeakestListed = 10;

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Filled(std::string text, std::string_view place, std::string_view value) {
  const std::string marker = "{" + std::string(place) + "}";
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
  return text;
}

std::string Percent(const Tally& tally) {
  return std::to_string(static_cast<int>(std::lround(100.0 * tally.Share())));
}

std::string Hex(const Rgb& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// A cell coloured by its share right, its figures written in it.
std::string ShareCell(const Tally& tally, std::string_view extra = {}) {
  const Rgb background = ShareColour(tally.Share());
  const Rgb text = TextColourOn(background);
  std::string html = "<td class=\"share\" style=\"background-color:" + Hex(background) +
                     ";color:" + Hex(text) + "\" bgcolor=\"" + Hex(background) + "\">" +
                     Percent(tally) + "%<br><span class=\"of\">" + std::to_string(tally.right) +
                     "/" + std::to_string(tally.answers) + "</span>";
  if (!extra.empty()) html += "<br><span class=\"of\">" + Escaped(extra) + "</span>";
  return html + "</td>";
}

std::string Day(std::int64_t ms) { return progress::UtcText(ms).substr(0, 10); }

struct Folded {
  Tally tally;
  int below_half = 0;
};

// The class's figures of one map grid by its keys: the stored cells folded as the
// progress window folds them, and per student, for the students below half right.
std::map<std::string, Folded> FoldGrid(const ClassReport& report, const MapGrid& grid) {
  const int exercise = static_cast<int>(grid.query.exercise);
  const auto key_of = [&](const progress::ClassCellKey& key) -> std::optional<std::string> {
    if (key.exercise != exercise) return std::nullopt;
    if (!grid.query.paradigms.empty() &&
        std::find(grid.query.paradigms.begin(), grid.query.paradigms.end(), key.paradigm) ==
            grid.query.paradigms.end()) {
      return std::nullopt;
    }
    return grid.query.key ? grid.query.key(key.paradigm, key.cell)
                          : std::optional<std::string>(key.cell);
  };
  std::map<std::string, Folded> folded;
  for (const progress::StudentFigures& student : report.students) {
    std::map<std::string, Tally> own;
    for (const auto& [key, tally] : student.cells) {
      if (const std::optional<std::string> k = key_of(key)) {
        own[*k].answers += tally.answers;
        own[*k].right += tally.right;
      }
    }
    for (const auto& [k, tally] : own) {
      Folded& f = folded[k];
      f.tally.answers += tally.answers;
      f.tally.right += tally.right;
      if (tally.right * 2 < tally.answers) ++f.below_half;
    }
  }
  return folded;
}

constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:1.5em;color:#000;background:#fff}"
    "h1{font-size:1.6em}h2{font-size:1.3em;margin-top:1.5em}h3{font-size:1.1em}"
    "table{border-collapse:collapse;margin:0.5em 0 1em 0}"
    "caption{text-align:left;font-weight:bold;padding:0.3em 0}"
    "th,td{border:1px solid #999;padding:0.2em 0.45em;vertical-align:top}"
    "th{background:#eee;text-align:left}td.n{text-align:right}"
    "td.share{text-align:center;min-width:3.5em}"
    "td.never{background:repeating-linear-gradient(45deg,#ddd 0,#ddd 3px,#f4f4f4 3px,"
    "#f4f4f4 7px);color:#555;text-align:center}"
    ".of{font-size:0.8em}"
    // Said by a screen reader, not shown: the grey says it.
    ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);"
    "white-space:nowrap}"
    ".grids{display:flex;flex-wrap:wrap;gap:0 1.5em}"
    "*{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    "@media print{body{margin:0;font-size:10pt}h2{break-after:avoid}"
    "table{break-inside:avoid}}";

class Page {
 public:
  Page(const ClassReport& report, Language language, base::CaseOrder order)
      : report_(report), language_(language), order_(order) {}

  std::string Make() {
    const std::string title = T("ClassReportWindow");
    html_ = "<!DOCTYPE html>\n<html lang=\"" + std::string(LanguageCode()) +
            "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(title) +
            "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + Escaped(title) +
            "</h1>\n";
    Summary();
    Refused();
    if (report_.tally.answers > 0) {
      Weakest();
      Maps();
      Students();
      Confusions();
    }
    html_ += "</body>\n</html>\n";
    return std::move(html_);
  }

 private:
  std::string T(std::string_view key) const { return ClassReportText(key, language_); }

  std::string_view LanguageCode() const {
    switch (language_) {
      case Language::French:
        return "fr";
      case Language::Italian:
        return "it";
      case Language::Latin:
        return "la";
      case Language::German:
        return "de";
      case Language::Spanish:
        return "es";
      case Language::English:
      case Language::Unknown:
        break;
    }
    return "en";
  }

  void Summary() {
    std::string summary = T(report_.students.size() == 1 ? "summary.one" : "summary");
    summary = Filled(summary, "students", std::to_string(report_.students.size()));
    summary = Filled(summary, "answers", std::to_string(report_.tally.answers));
    summary = Filled(summary, "share", Percent(report_.tally));
    html_ += "<p>" + Escaped(summary);
    if (report_.since_ms) html_ += " " + Escaped(Filled(T("since"), "date", Day(*report_.since_ms)));
    html_ += "</p>\n";
    if (report_.tally.answers == 0) {
      html_ += "<p>" + Escaped(T("none")) + "</p>\n";
    } else {
      html_ += "<p>" + Escaped(T("legend")) + "</p>\n";
    }
  }

  void Refused() {
    if (report_.refused.empty()) return;
    html_ += "<h2>" + Escaped(T("refused")) + "</h2>\n<ul>\n";
    for (const progress::RefusedInput& refused : report_.refused) {
      html_ += "<li><strong>" + Escaped(refused.name) + "</strong>: " + Escaped(refused.why) +
               "</li>\n";
    }
    html_ += "</ul>\n";
  }

  std::string Th(std::string_view text, std::string_view scope = "col") const {
    return "<th scope=\"" + std::string(scope) + "\">" + Escaped(text) + "</th>";
  }

  void Weakest() {
    html_ += "<h2>" + Escaped(T("weakest")) + "</h2>\n";
    // The six exercises in their order, and any a later version records after them.
    std::set<int> exercises;
    for (const progress::ClassCell& cell : report_.cells) exercises.insert(cell.key.exercise);
    for (int exercise : exercises) {
      std::vector<const progress::ClassCell*> cells;
      for (const progress::ClassCell& cell : report_.cells) {
        if (cell.key.exercise == exercise && cells.size() < kWeakestListed) cells.push_back(&cell);
      }
      if (cells.empty()) continue;
      html_ += "<table>\n<caption>" +
               Escaped(Filled(T("weakest.caption"), "exercise",
                              ClassExerciseName(exercise, language_))) +
               "</caption>\n<thead><tr>" + Th(T("col.cell")) + Th(T("col.right")) +
               Th(T("col.answers")) + Th(T("col.students")) + Th(T("col.below")) +
               "</tr></thead>\n<tbody>\n";
      for (const progress::ClassCell* cell : cells) {
        html_ += "<tr>" + Th(ClassCellName(cell->key, language_), "row") + ShareCell(cell->tally) +
                 "<td class=\"n\">" + std::to_string(cell->tally.answers) + "</td><td class=\"n\">" +
                 std::to_string(cell->students) + "</td><td class=\"n\">" +
                 std::to_string(cell->below_half) + "</td></tr>\n";
      }
      html_ += "</tbody>\n</table>\n";
    }
  }

  void Maps() {
    html_ += "<h2 id=\"maps\">" + Escaped(T("maps")) + "</h2>\n";
    for (MapKind kind : kMapKinds) {
      std::string tables;
      for (const MapGrid& grid : MapGrids(kind, language_, order_)) {
        const std::map<std::string, Folded> folded = FoldGrid(report_, grid);
        if (folded.empty()) continue;
        tables += Grid(grid, folded);
      }
      if (tables.empty()) continue;
      html_ += "<h3>" + Escaped(ClassExerciseName(static_cast<int>(ExerciseOf(kind)), language_)) +
               "</h3>\n<div class=\"grids\">\n" + tables + "</div>\n";
    }
  }

  std::string Grid(const MapGrid& grid, const std::map<std::string, Folded>& folded) const {
    std::string html = "<table>\n<caption>" + Escaped(grid.title) + "</caption>\n<thead><tr>" +
                       "<td></td>";
    for (const std::string& column : grid.columns) {
      std::string text = Escaped(column);
      for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, "<br>");
      }
      html += "<th scope=\"col\">" + text + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
      // A row nobody was asked (most of the 21 tenses in a class) is left out.
      const bool asked = std::any_of(grid.keys[r].begin(), grid.keys[r].end(),
                                     [&](const std::string& key) { return folded.contains(key); });
      if (!asked) continue;
      html += "<tr>" + Th(grid.rows[r], "row");
      for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        const auto found = folded.find(grid.keys[r][c]);
        if (found == folded.end() || found->second.tally.answers == 0) {
          html += "<td class=\"never\" bgcolor=\"#e6e6e6\">\u2013<span class=\"sr\">" +
                  Escaped(T("never")) + "</span></td>";
          continue;
        }
        const Folded& f = found->second;
        html += ShareCell(f.tally, f.below_half > 0
                                       ? Filled(T("below"), "n", std::to_string(f.below_half))
                                       : std::string());
      }
      html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
  }

  void Students() {
    html_ += "<h2 id=\"students\">" + Escaped(T("students")) + "</h2>\n<table>\n<caption>" +
             Escaped(T("students")) + "</caption>\n<thead><tr>" + Th(T("col.student")) +
             Th(T("col.right")) + Th(T("col.answers")) + Th(T("col.days")) + Th(T("col.last")) +
             Th(T("col.weakest")) + "</tr></thead>\n<tbody>\n";
    for (const progress::StudentFigures& student : report_.students) {
      html_ += "<tr>" + Th(student.name, "row");
      if (student.tally.answers > 0) {
        html_ += ShareCell(student.tally);
      } else {
        html_ += "<td class=\"never\">\u2013</td>";
      }
      html_ += "<td class=\"n\">" + std::to_string(student.tally.answers) +
               "</td><td class=\"n\">" + std::to_string(student.days_active) + "</td><td>" +
               (student.tally.answers > 0 ? Day(student.last_ms) : std::string("\u2013")) +
               "</td><td>";
      bool first = true;
      for (const auto& [key, tally] : student.weakest) {
        if (!first) html_ += "<br>";
        first = false;
        html_ += Escaped(ClassCellName(key, language_)) + " (" + std::to_string(tally.right) +
                 "/" + std::to_string(tally.answers) + ")";
      }
      html_ += "</td></tr>\n";
    }
    html_ += "</tbody>\n</table>\n";
  }

  void Confusions() {
    html_ += "<h2 id=\"confusions\">" + Escaped(T("confusions")) + "</h2>\n";
    if (report_.confusions.empty()) {
      html_ += "<p>" + Escaped(T("no_confusions")) + "</p>\n";
      return;
    }
    html_ += "<table>\n<caption>" + Escaped(T("confusions")) + "</caption>\n<thead><tr>" +
             Th(T("col.confusion")) + Th(T("col.students")) + Th(T("col.example")) +
             "</tr></thead>\n<tbody>\n";
    for (const progress::ClassConfusion& c : report_.confusions) {
      std::string example = Escaped(c.expected);
      if (!c.given.empty()) example += " \u2192 " + Escaped(c.given);
      html_ += "<tr>" + Th(ClassConfusionText(c, language_), "row") + "<td class=\"n\">" +
               std::to_string(c.students) + "</td><td>" + example + "</td></tr>\n";
    }
    html_ += "</tbody>\n</table>\n";
  }

  const ClassReport& report_;
  Language language_;
  base::CaseOrder order_;
  std::string html_;
};

}  // namespace

std::string ClassReportText(std::string_view key, Language language) {
  return std::string(ui::CaptionText(kClassReportCaptions, key, language).value_or(""));
}

std::string ClassExerciseName(int exercise, Language language) {
  constexpr const char* kKeys[] = {"ProgressNouns",    "ProgressVerbs",    "ProgressPronouns",
                                   "ProgressVerbQuiz", "ProgressNounQuiz", "ProgressVocabulary"};
  if (exercise >= 1 && exercise <= progress::kExerciseCount) {
    return ProgressText(kKeys[exercise - 1], language);
  }
  return std::to_string(exercise);
}

std::string ClassCellName(const progress::ClassCellKey& key, Language language) {
  using progress::Exercise;
  switch (key.exercise) {
    case static_cast<int>(Exercise::kDeclension):
    case static_cast<int>(Exercise::kNounQuiz):
      return CodeName(key.cell, language) + ", " + CodeName("decl" + key.paradigm, language);
    case static_cast<int>(Exercise::kConjugation):
    case static_cast<int>(Exercise::kVerbQuiz):
      return CodeName(key.cell, language) + ", " + CodeName("conj" + key.paradigm, language);
    case static_cast<int>(Exercise::kPronouns): {
      // The group by its first column, as the pronoun drill stores it.
      constexpr std::pair<std::string_view, std::string_view> kGroups[] = {
          {"1", "ego, tu, sui"},
          {"4", "is, ea, id"},
          {"7", "hic, haec, hoc"},
          {"10", "ille, illa, illud"},
          {"13", "qui, quae, quod"}};
      for (const auto& [base, group] : kGroups) {
        if (key.paradigm == base) return CodeName(key.cell, language) + " (" + std::string(group) + ")";
      }
      return CodeName(key.cell, language);
    }
    case static_cast<int>(Exercise::kVocabulary):
      return key.word + " (" + key.paradigm + ")";
    default:
      break;
  }
  return key.paradigm + " " + key.cell;
}

std::string ClassConfusionText(const progress::ClassConfusion& confusion, Language language) {
  return ClassExerciseName(confusion.exercise, language) + ": " +
         ConfusionSentence({confusion.asked, confusion.code, confusion.cells, confusion.count},
                           language);
}

std::string ClassReportHtml(const ClassReport& report, Language language, base::CaseOrder order) {
  return Page(report, language, order).Make();
}

}  // namespace verbarium::reference

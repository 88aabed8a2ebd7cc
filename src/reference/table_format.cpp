#include "reference/table_format.h"

#include <algorithm>

namespace verbarium::reference {
namespace {

// Characters on screen: UTF-8 continuation bytes take no column.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.append(width > Width(text) ? width - Width(text) : 0, ' ');
  return padded;
}

void TrimRight(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

std::size_t WidestCell(const ParadigmTable& table, std::size_t column) {
  std::size_t width = 0;
  for (const ParadigmBlock& block : table.blocks) {
    if (!block.column_headers.empty()) continue;  // a block with columns of its own
    for (const ParadigmRow& row : block.rows) {
      if (column < row.cells.size()) width = std::max(width, Width(row.cells[column]));
    }
  }
  return width;
}

void WriteHead(const ParadigmTable& table, std::string& out) {
  out += table.headword + "\n";
  if (!table.title.empty()) out += table.title + "\n";
  for (const std::string& line : table.gloss_lines) out += line + "\n";
}

// One block in rows under its own column headers (a verb's verbals).
void WriteBlockGrid(const ParadigmBlock& block, std::string& out) {
  std::size_t label = 0;
  for (const ParadigmRow& row : block.rows) label = std::max(label, Width(row.header));
  std::vector<std::size_t> widths;
  for (std::size_t c = 0; c < block.column_headers.size(); ++c) {
    std::size_t width = Width(block.column_headers[c]);
    for (const ParadigmRow& row : block.rows) {
      if (c < row.cells.size()) width = std::max(width, Width(row.cells[c]));
    }
    widths.push_back(width);
  }
  out += "\n" + block.heading + "\n";
  std::string line = "  " + Padded("", label);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    line += "  " + Padded(block.column_headers[c], widths[c]);
  }
  TrimRight(line);
  out += line + "\n";
  for (const ParadigmRow& row : block.rows) {
    line = "  " + Padded(row.header, label);
    for (std::size_t c = 0; c < widths.size() && c < row.cells.size(); ++c) {
      line += "  " + Padded(row.cells[c], widths[c]);
    }
    TrimRight(line);
    out += line + "\n";
  }
}

// A verb: each tense a block of three lines, the singular person beside the plural one.
void WriteTenseBlocks(const ParadigmTable& table, std::string& out) {
  std::size_t label = 0;
  for (const std::string& header : table.column_headers) label = std::max(label, Width(header));
  std::size_t cell = 0;
  for (std::size_t c = 0; c < 3; ++c) cell = std::max(cell, WidestCell(table, c));
  for (const ParadigmBlock& block : table.blocks) {
    if (!block.column_headers.empty()) {
      WriteBlockGrid(block, out);
      continue;
    }
    out += "\n" + block.heading + "\n";
    for (const ParadigmRow& row : block.rows) {
      out += "  " + row.header + "\n";
      for (std::size_t person = 0; person < 3; ++person) {
        // The imperative has second persons only.
        if (row.cells[person].empty() && row.cells[person + 3].empty()) continue;
        std::string line = "    " + Padded(table.column_headers[person], label) + "  " +
                           Padded(row.cells[person], cell) + "    " +
                           Padded(table.column_headers[person + 3], label) + "  " +
                           row.cells[person + 3];
        TrimRight(line);
        out += line + "\n";
      }
    }
  }
}

// Rows of cells under the column headers.
void WriteGrid(const ParadigmTable& table, std::string& out) {
  std::size_t label = 0;
  for (const ParadigmBlock& block : table.blocks) {
    for (const ParadigmRow& row : block.rows) label = std::max(label, Width(row.header));
  }
  std::vector<std::size_t> widths;
  for (std::size_t c = 0; c < table.column_headers.size(); ++c) {
    widths.push_back(std::max(Width(table.column_headers[c]), WidestCell(table, c)));
  }
  for (const ParadigmBlock& block : table.blocks) {
    if (!block.column_headers.empty()) {
      WriteBlockGrid(block, out);
      continue;
    }
    out += "\n";
    if (!block.heading.empty()) out += block.heading + "\n";
    std::string line = Padded("", label);
    for (std::size_t c = 0; c < widths.size(); ++c) {
      line += "  " + Padded(table.column_headers[c], widths[c]);
    }
    TrimRight(line);
    out += line + "\n";
    for (const ParadigmRow& row : block.rows) {
      line = Padded(row.header, label);
      for (std::size_t c = 0; c < widths.size() && c < row.cells.size(); ++c) {
        line += "  " + Padded(row.cells[c], widths[c]);
      }
      TrimRight(line);
      out += line + "\n";
    }
  }
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string TableAsText(const ParadigmTable& table) {
  std::string out;
  WriteHead(table, out);
  if (table.column_headers.size() == 6) {
    WriteTenseBlocks(table, out);
  } else {
    WriteGrid(table, out);
  }
  return out;
}

std::string TableAsHtml(const ParadigmTable& table, std::string_view language_code) {
  std::string out = "<!DOCTYPE html>\n<html lang=\"" + HtmlEscaped(language_code) +
                    "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscaped(table.headword) +
                    "</title>\n<style>\n"
                    "table { border-collapse: collapse; margin-bottom: 1em; }\n"
                    "th, td { border: 1px solid #888; padding: 2px 5px; text-align: left; "
                    "font-size: 9pt; }\n"
                    "caption { font-weight: bold; text-align: left; }\n"
                    "</style>\n</head>\n<body>\n<h1>" +
                    HtmlEscaped(table.headword) + "</h1>\n";
  if (!table.title.empty()) out += "<p>" + HtmlEscaped(table.title) + "</p>\n";
  for (const std::string& line : table.gloss_lines) out += "<p>" + HtmlEscaped(line) + "</p>\n";
  for (const ParadigmBlock& block : table.blocks) {
    out += "<table>\n";
    if (!block.heading.empty()) out += "<caption>" + HtmlEscaped(block.heading) + "</caption>\n";
    out += "<thead><tr><td></td>";
    const auto& headers =
        block.column_headers.empty() ? table.column_headers : block.column_headers;
    for (const std::string& header : headers) {
      out += "<th scope=\"col\">" + HtmlEscaped(header) + "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const ParadigmRow& row : block.rows) {
      out += "<tr><th scope=\"row\">" + HtmlEscaped(row.header) + "</th>";
      for (const std::string& cell : row.cells) out += "<td>" + HtmlEscaped(cell) + "</td>";
      out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

std::string TableAsTsv(const ParadigmTable& table) {
  std::string out;
  for (const std::string& header : table.column_headers) out += "\t" + header;
  out += "\n";
  for (const ParadigmBlock& block : table.blocks) {
    if (!block.heading.empty()) out += block.heading + "\n";
    if (!block.column_headers.empty()) {
      for (const std::string& header : block.column_headers) out += "\t" + header;
      out += "\n";
    }
    for (const ParadigmRow& row : block.rows) {
      out += row.header;
      for (const std::string& cell : row.cells) out += "\t" + cell;
      out += "\n";
    }
  }
  return out;
}

std::string TableAs(const ParadigmTable& table, TableFormat format) {
  switch (format) {
    case TableFormat::Text:
      return TableAsText(table);
    case TableFormat::Html:
      return TableAsHtml(table);
    case TableFormat::Tsv:
      return TableAsTsv(table);
  }
  return {};
}

}  // namespace verbarium::reference

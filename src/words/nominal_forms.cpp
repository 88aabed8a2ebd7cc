#include "words/nominal_forms.h"

#include <cctype>

namespace verbarium::words::nominal {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsVowel(char c) {
  switch (Lower(c)) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
      return true;
    default:
      return false;
  }
}

// The letters of a colon form, lower case, with where each stands in the form.
struct Letters {
  std::string letters;
  std::vector<std::size_t> at;
};

Letters LettersOf(std::string_view form) {
  Letters l;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == ':') continue;
    l.letters += Lower(form[i]);
    l.at.push_back(i);
  }
  return l;
}

// Whether letter `i` of `w` sounds as a vowel: not the u of "qu", not a consonantal i
// at the start of a word before a vowel (Iuppiter, iuvenis).
bool SoundsVowel(const std::string& w, std::size_t i) {
  if (!IsVowel(w[i])) return false;
  if (w[i] == 'u' && i > 0 && w[i - 1] == 'q') return false;
  if (w[i] == 'i' && i == 0 && w.size() > 1 && IsVowel(w[1])) return false;
  return true;
}

// Where the last vowel (or diphthong ae, oe, au) of `w` begins, and where it ends.
void LastVowel(const std::string& w, std::size_t* begin, std::size_t* end) {
  std::size_t i = w.size();
  while (i > 0 && !SoundsVowel(w, i - 1)) --i;
  if (i == 0) {
    *begin = *end = w.size();
    return;
  }
  *end = i;
  *begin = i - 1;
  if (*begin > 0) {
    const char a = w[*begin - 1], b = w[*begin];
    if ((b == 'e' && (a == 'a' || a == 'o')) || (b == 'u' && a == 'a')) --*begin;
  }
}

}  // namespace

std::string Bare(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (c != ':') out += Lower(c);
  return out;
}

bool CutSuffix(std::string_view form, std::string_view suffix, std::string* stem) {
  std::size_t i = form.size();
  for (std::size_t k = suffix.size(); k > 0; --k) {
    while (i > 0 && form[i - 1] == ':') --i;
    if (i == 0 || Lower(form[i - 1]) != suffix[k - 1]) return false;
    --i;
  }
  if (stem != nullptr) *stem = std::string(form.substr(0, i));
  return true;
}

bool HasSuffix(std::string_view form, std::string_view suffix) {
  return CutSuffix(form, suffix, nullptr);
}

std::string WholeForm(std::string_view nominative, std::string_view part) {
  if (part.empty() || part.front() != '-') return std::string(part);
  const std::string_view ending = part.substr(1);
  const Letters n = LettersOf(nominative);
  const std::string e = Bare(ending);
  if (e.empty() || n.letters.empty()) return std::string(part);
  const std::string& w = n.letters;
  std::size_t v = 0, v_end = 0;
  LastVowel(w, &v, &v_end);
  auto cut = [&](std::size_t letter) {
    const std::size_t at = letter < n.at.size() ? n.at[letter] : nominative.size();
    return std::string(nominative.substr(0, at)) + std::string(ending);
  };
  const char e0 = e.front();
  if (IsVowel(e0)) {
    // puer, -i:; vir, -i:: the ending follows the whole nominative.
    if (e == "i" && w.back() == 'r') return cut(w.size());
    for (std::size_t p = w.size(); p > v; --p)
      if (w[p - 1] == e0) return cut(p - 1);
    if (v > 0 && w[v - 1] == e0 && IsVowel(w[v - 1])) return cut(v - 1);
    // urbs, -is: the consonants after the vowel stay, the nominative's s goes.
    if (e == "is" && w.size() >= v_end + 2 && w.back() == 's') return cut(w.size() - 1);
    return cut(v);
  }
  // ager, -ri:: the e of -er is no part of the stem.
  if (w.size() >= 2 && w.compare(w.size() - 2, 2, "er") == 0 && e0 == 'r') return cut(w.size() - 2);
  if (v_end < w.size() && w[v_end] == e0) return cut(v_end);
  for (std::size_t p = v; p > 0; --p)
    if (w[p - 1] == e0) return cut(p - 1);
  return cut(v_end);
}

std::string WithHyphen(std::string_view part) {
  for (const std::string_view dash :
       {std::string_view("\xE2\x80\x93"), std::string_view("\xE2\x80\x94")})
    if (part.substr(0, dash.size()) == dash) return "-" + std::string(part.substr(dash.size()));
  return std::string(part);
}

std::vector<std::string> Words(std::string_view part) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < part.size()) {
    while (i < part.size() && (part[i] == ' ' || part[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < part.size() && part[i] != ' ' && part[i] != '\t') ++i;
    if (i > start) words.emplace_back(part.substr(start, i - start));
  }
  return words;
}

bool TakeMarker(std::string& text, std::string_view marker) {
  bool found = false;
  for (std::size_t at; (at = text.find(marker)) != std::string::npos;) {
    text.erase(at, marker.size());
    found = true;
  }
  return found;
}

void DropLength(std::vector<std::string>& forms) {
  for (auto& form : forms) {
    std::string out;
    for (const char c : form)
      if (c != ':') out += c;
    form = std::move(out);
  }
}

}  // namespace verbarium::words::nominal

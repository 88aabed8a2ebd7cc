#include "vocab/kvtml_list.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>
#include <vector>

namespace verbarium::vocab {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(QStringView text) { return text.toString().toStdString(); }

// Text as XML 1.0 can carry it: without the control characters it forbids.
QString XmlText(const std::string& text) {
  QString out = Q(text);
  out.removeIf([](QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF;
  });
  return out;
}

struct Translation {
  std::string text;
  std::string comment;
};
using Entry = std::map<std::string, Translation>;  // by the identifier's id

// Where in the document an element is, by the names from the root.
bool At(const std::vector<QString>& path, std::initializer_list<const char*> names) {
  if (path.size() != names.size()) return false;
  std::size_t i = 0;
  for (const char* name : names) {
    if (path[i++] != QLatin1String(name)) return false;
  }
  return true;
}

ImportedList Refused(ImportRefusal why, std::string detail = {}) {
  ImportedList list;
  list.refusal = why;
  list.detail = std::move(detail);
  return list;
}

bool Filled(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

// The cards of a KVTML 1.0 document: its first column (<o>) and its translations (<t>).
ImportedList OldEntries(const std::vector<std::vector<Translation>>& entries,
                        const std::vector<std::string>& locales, base::Language interface_language) {
  if (entries.empty()) return Refused(ImportRefusal::kNoCards);
  std::vector<ListLanguage> languages;
  bool named = false;
  for (const std::string& locale : locales) {
    languages.push_back({locale, locale});
    named = named || !locale.empty();
  }
  if (languages.size() < 2) return Refused(ImportRefusal::kOneLanguage);
  const LanguagePair pair = ChooseLanguagePair(languages, interface_language);
  ImportedList list;
  list.has_languages = named;
  list.word_language = languages[pair.word];
  list.translation_language = languages[pair.translation];
  const auto word_at = static_cast<std::size_t>(pair.word);
  const auto translation_at = static_cast<std::size_t>(pair.translation);
  for (const std::vector<Translation>& entry : entries) {
    if (entry.size() <= std::max(word_at, translation_at) || !Filled(entry[word_at].text) ||
        !Filled(entry[translation_at].text)) {
      ++list.skipped;
      continue;
    }
    const std::string& hint = entry[word_at].comment.empty() ? entry[translation_at].comment
                                                             : entry[word_at].comment;
    list.cards.push_back(ImportedCard({entry[word_at].text, entry[translation_at].text, hint}));
  }
  if (list.cards.empty()) list.refusal = ImportRefusal::kNoCards;
  return list;
}

}  // namespace

ImportedList ParseKvtml(std::string_view bytes, base::Language interface_language) {
  if (bytes.size() > kMaxKvtmlBytes) return Refused(ImportRefusal::kTooLarge);
  QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Entities are refused at the DTD before any could be expanded; the limit is a second
  // fence.
  xml.setEntityExpansionLimit(0);

  std::vector<QString> path;
  std::vector<ListLanguage> languages;
  std::vector<std::string> language_ids;
  std::vector<Entry> entries;
  std::string* collecting = nullptr;  // the text element being read
  std::string translation_id;
  bool root_seen = false;
  bool version_one = false;
  // KVTML 1.0: <e><o>word</o><t>translation</t>...</e>, columns in order; the language
  // of a column is the first "l" attribute given for it.
  std::vector<std::vector<Translation>> old_entries;
  std::vector<std::string> old_locales;

  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::DTD:
        if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty()) {
          return Refused(ImportRefusal::kEntities);
        }
        break;
      case QXmlStreamReader::EntityReference:
        return Refused(ImportRefusal::kEntities);
      case QXmlStreamReader::StartElement: {
        path.push_back(xml.name().toString());
        if (static_cast<int>(path.size()) > kMaxKvtmlDepth) return Refused(ImportRefusal::kTooDeep);
        collecting = nullptr;
        if (path.size() == 1) {
          root_seen = true;
          if (path[0] != QLatin1String("kvtml")) return Refused(ImportRefusal::kNotKvtml);
          const QStringView version = xml.attributes().value("version");
          version_one = version.isEmpty() || version.startsWith(QLatin1String("1"));
        } else if (version_one && path.back() == QLatin1String("e") &&
                   (path.size() == 2 || (path.size() == 3 && path[1] == QLatin1String("lesson")))) {
          old_entries.emplace_back();
        } else if (version_one && !old_entries.empty() && path.size() >= 3 &&
                   path[path.size() - 2] == QLatin1String("e") &&
                   (path.back() == QLatin1String("o") || path.back() == QLatin1String("t"))) {
          std::vector<Translation>& entry = old_entries.back();
          if (path.back() == QLatin1String("o")) {
            entry.insert(entry.begin(), Translation{});
          } else {
            entry.emplace_back();
          }
          Translation& column = path.back() == QLatin1String("o") ? entry.front() : entry.back();
          column.comment = S(xml.attributes().value("r"));
          const std::size_t index = path.back() == QLatin1String("o") ? 0 : entry.size() - 1;
          if (old_locales.size() <= index) old_locales.resize(index + 1);
          const QStringView locale = xml.attributes().value("l");
          if (old_locales[index].empty() && !locale.isEmpty()) old_locales[index] = S(locale);
          collecting = &column.text;
        } else if (At(path, {"kvtml", "identifiers", "identifier"})) {
          languages.emplace_back();
          language_ids.push_back(S(xml.attributes().value("id")));
        } else if (!languages.empty() && At(path, {"kvtml", "identifiers", "identifier", "name"})) {
          collecting = &languages.back().name;
        } else if (!languages.empty() &&
                   At(path, {"kvtml", "identifiers", "identifier", "locale"})) {
          collecting = &languages.back().locale;
        } else if (At(path, {"kvtml", "entries", "entry"})) {
          entries.emplace_back();
        } else if (!entries.empty() && At(path, {"kvtml", "entries", "entry", "translation"})) {
          translation_id = S(xml.attributes().value("id"));
          entries.back()[translation_id];
        } else if (!entries.empty() &&
                   At(path, {"kvtml", "entries", "entry", "translation", "text"})) {
          collecting = &entries.back()[translation_id].text;
        } else if (!entries.empty() &&
                   At(path, {"kvtml", "entries", "entry", "translation", "comment"})) {
          collecting = &entries.back()[translation_id].comment;
        }
        if (collecting != nullptr) collecting->clear();
        break;
      }
      case QXmlStreamReader::Characters:
        if (collecting != nullptr) *collecting += S(xml.text());
        break;
      case QXmlStreamReader::EndElement:
        if (!path.empty()) path.pop_back();
        collecting = nullptr;
        break;
      default:
        break;
    }
  }
  if (xml.hasError()) {
    return Refused(ImportRefusal::kMalformed, "line " + std::to_string(xml.lineNumber()) + ": " +
                                                  xml.errorString().toStdString());
  }
  if (!root_seen) return Refused(ImportRefusal::kNotKvtml);
  if (version_one && languages.empty()) return OldEntries(old_entries, old_locales, interface_language);
  const LanguagePair pair = ChooseLanguagePair(languages, interface_language);
  if (pair.word < 0) return Refused(ImportRefusal::kOneLanguage);
  if (entries.empty()) return Refused(ImportRefusal::kNoCards);
  ImportedList list;
  list.has_languages = true;
  list.word_language = languages[pair.word];
  list.translation_language = languages[pair.translation];
  const std::string& word_id = language_ids[pair.word];
  const std::string& translation_of = language_ids[pair.translation];
  for (const Entry& entry : entries) {
    const auto word = entry.find(word_id);
    const auto translation = entry.find(translation_of);
    if (word == entry.end() || translation == entry.end() || !Filled(word->second.text) ||
        !Filled(translation->second.text)) {
      ++list.skipped;
      continue;
    }
    const std::string& hint =
        word->second.comment.empty() ? translation->second.comment : word->second.comment;
    list.cards.push_back(ImportedCard({word->second.text, translation->second.text, hint}));
  }
  if (list.cards.empty()) list.refusal = ImportRefusal::kNoCards;
  return list;
}

std::string FormatKvtml(const VocabList& list, std::string_view title) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  // The KDE programs write this line; no reader of ours ever follows it.
  xml.writeDTD(R"(<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">)");
  xml.writeStartElement("kvtml");
  xml.writeAttribute("version", "2.0");
  xml.writeStartElement("information");
  xml.writeTextElement("generator", "Verbarium");
  xml.writeTextElement("title", XmlText(std::string(title)));
  xml.writeEndElement();

  xml.writeStartElement("identifiers");
  const char* const identifiers[][2] = {{"Latin", "la"}, {"English", "en"}};
  for (int id = 0; id < 2; ++id) {
    xml.writeStartElement("identifier");
    xml.writeAttribute("id", QString::number(id));
    xml.writeTextElement("name", identifiers[id][0]);
    xml.writeTextElement("locale", identifiers[id][1]);
    xml.writeEndElement();
  }
  xml.writeEndElement();

  xml.writeStartElement("entries");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const VocabRecord card = ExportedCard(list[i]);
    xml.writeStartElement("entry");
    xml.writeAttribute("id", QString::number(i));
    xml.writeStartElement("translation");
    xml.writeAttribute("id", "0");
    xml.writeTextElement("text", XmlText(card.Word));
    if (!card.Hint.empty()) xml.writeTextElement("comment", XmlText(card.Hint));
    xml.writeEndElement();
    xml.writeStartElement("translation");
    xml.writeAttribute("id", "1");
    xml.writeTextElement("text", XmlText(card.Translation));
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return out.toStdString();
}

}  // namespace verbarium::vocab

#include "vocab/list_files.h"

#include <fstream>
#include <iterator>

#include "base/atomic_file.h"
#include "vocab/kvtml_list.h"
#include "vocab/list_format_captions.h"

namespace verbarium::vocab {
namespace {

// The bytes of a regular file of at most kMaxKvtmlBytes, or why not.
ImportRefusal ReadBytes(const std::filesystem::path& path, std::string* bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return ImportRefusal::kUnreadable;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return ImportRefusal::kUnreadable;
  if (size > kMaxKvtmlBytes) return ImportRefusal::kTooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ImportRefusal::kUnreadable;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return in.bad() ? ImportRefusal::kUnreadable : ImportRefusal::kNone;
}

}  // namespace

ListFile ReadListFile(const std::filesystem::path& path, base::Language interface_language) {
  ListFile file;
  const ListFormat format = FormatOf(path);
  if (format == ListFormat::kUnknown) {
    file.list.refusal = UnreadFormatRefusal(path);
    return file;
  }
  std::string bytes;
  file.list.refusal = ReadBytes(path, &bytes);
  if (file.list.refusal != ImportRefusal::kNone) return file;
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
    file.list.refusal = ImportRefusal::kEmpty;
    return file;
  }
  if (format == ListFormat::kKvtml) {
    file.list = ParseKvtml(bytes, interface_language);
    return file;
  }
  const std::string text = DecodeListText(bytes);
  if (LooksBinary(text)) {
    file.list.refusal = ImportRefusal::kBinary;
    return file;
  }
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    file.list.refusal = ImportRefusal::kEmpty;  // UTF-16 of white space only
    return file;
  }
  if (format == ListFormat::kList) {
    std::optional<base::ReadFailure> unreadable;
    file.list.cards = ReadVocabList(path, &unreadable);
    if (unreadable) file.list.refusal = ImportRefusal::kUnreadable;
    else if (file.list.cards.empty()) file.list.refusal = ImportRefusal::kNoCards;
    return file;
  }
  file.table = ParseListTable(bytes, format);
  file.list = CardsFromCsv(*file.table, DefaultColumns(*file.table));
  return file;
}

ListFileWritten WriteListFile(const std::filesystem::path& path, const VocabList& list,
                              base::Language interface_language) {
  ListFileWritten result;
  const ListFormat format = FormatOf(path);
  if (format == ListFormat::kList) {
    const ListFilesResult written = WriteListFiles(path, list, interface_language);
    result.ok = written.ok;
    result.written = written.written;
    result.bad_record = written.bad_record;
    result.notices = written.notices;
    std::size_t kept = list.size();
    for (const CardNotice& notice : written.notices) kept -= notice.left_out ? 1 : 0;
    result.message = written.message;
    if (written.ok && written.written.size() == 1) {
      result.message += (result.message.empty() ? "" : " ") +
                        ListFormatText("Exported", interface_language,
                                       {path.filename().string(), std::to_string(kept)});
    }
    return result;
  }
  std::string bytes;
  switch (format) {
    case ListFormat::kKvtml:
      bytes = FormatKvtml(list, path.stem().string());
      break;
    case ListFormat::kCsv:
      bytes = FormatCsv(list, ',');
      break;
    case ListFormat::kTsv:
    case ListFormat::kText:
      bytes = FormatCsv(list, '\t');
      break;
    case ListFormat::kList:
    case ListFormat::kUnknown:
      result.message =
          ListFormatText("RefuseUnknown", interface_language, {path.filename().string()});
      return result;
  }
  std::string why;
  if (!base::WriteFileAtomically(path, bytes, &why)) {
    result.message =
        ListFormatText("ExportFailed", interface_language, {path.filename().string(), why});
    return result;
  }
  result.ok = true;
  result.written.push_back(path);
  result.message = ListFormatText("Exported", interface_language,
                                  {path.filename().string(), std::to_string(list.size())});
  return result;
}

}  // namespace verbarium::vocab

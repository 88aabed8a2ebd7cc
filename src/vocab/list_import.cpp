#include "vocab/list_import.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "ui/captions.h"
#include "ui/text.h"
#include "vocab/list_files.h"
#include "vocab/list_format_captions.h"
#include "vocab/vcabtester.h"

namespace verbarium::vocab {
namespace {

struct Filter {
  const char* caption;
  const char* extension;
};
constexpr std::array<Filter, 5> kFilters = {{{"FilterList", ".lst"},
                                             {"FilterKvtml", ".kvtml"},
                                             {"FilterCsv", ".csv"},
                                             {"FilterTsv", ".tsv"},
                                             {"FilterText", ".txt"}}};

QString FilterText(const Filter& filter, base::Language language) {
  return ui::ToQt(ListFormatText(filter.caption, language)) + " (*" + filter.extension + ")";
}

QString Text(std::string_view name, base::Language language,
             const std::vector<std::string>& values = {}) {
  return ui::ToQt(ListFormatText(name, language, values));
}

}  // namespace

QString ListFilters(base::Language language) {
  QString all = Text("FilterAll", language) + " (";
  for (const Filter& filter : kFilters) {
    all += QString("*") + filter.extension + (&filter == &kFilters.back() ? ")" : " ");
  }
  QStringList filters = {all};
  for (const Filter& filter : kFilters) filters << FilterText(filter, language);
  filters << Text("FilterEveryFile", language) + " (*)";
  return filters.join(";;");
}

std::string FilterExtension(const QString& filter, base::Language language) {
  for (const Filter& each : kFilters) {
    if (filter == FilterText(each, language)) return each.extension;
  }
  return "";
}

VcabColumns::VcabColumns(QWidget& parent, CsvTable table, base::Language language)
    : QDialog(&parent), table_(std::move(table)), language_(language) {
  setObjectName("VcabColumns");
  setWindowModality(Qt::WindowModal);
  setMinimumWidth(380);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(this);
  text_->setObjectName("VcabColumnsText");
  text_->setWordWrap(true);
  layout->addWidget(text_);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  // What the cut was: a separator is shown as its name when it is a tab or a line end.
  auto shown = [](const std::string& separator, const char* otherwise) {
    if (separator.empty()) return QString(otherwise);
    if (separator == "\t") return QString("tab");
    if (separator == "\n") return QString("newline");
    return ui::ToQt(separator);
  };
  auto line = [&](const char* name, const char* label_name, const QString& value) {
    auto* edit = new QLineEdit(value, this);
    edit->setObjectName(name);
    auto* label = new QLabel(this);
    label->setObjectName(label_name);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
  };
  const std::string between(1, table_.delimiter);
  VcabColumnsFieldSep = line("VcabColumnsFieldSep", "VcabColumnsFieldSepLabel",
                             shown(table_.field_separator.empty() ? between : table_.field_separator, ""));
  VcabColumnsCardSep = line("VcabColumnsCardSep", "VcabColumnsCardSepLabel",
                            shown(table_.card_separator, "newline"));
  auto* split = new QPushButton(this);
  split->setObjectName("VcabColumnsSplit");
  split->setAutoDefault(false);
  form->addRow(QString(), split);
  connect(split, &QPushButton::clicked, this, &VcabColumns::Split);

  auto box = [&](const char* name, const char* label_name) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    auto* label = new QLabel(this);
    label->setObjectName(label_name);
    label->setBuddy(combo);
    form->addRow(label, combo);
    return combo;
  };
  VcabColumnsWord = box("VcabColumnsWord", "VcabColumnsWordLabel");
  VcabColumnsTrans = box("VcabColumnsTrans", "VcabColumnsTransLabel");
  VcabColumnsHint = box("VcabColumnsHint", "VcabColumnsHintLabel");

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  ok->setObjectName("VcabColumnsOK");
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  cancel->setObjectName("VcabColumnsCancel");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  ui::ApplyCaptions(kListFormatCaptions, language, *this);
  FillColumns();
}

void VcabColumns::FillColumns() {
  // Each column by its number and its header name, or its first cell for a sample.
  const std::vector<std::string>& named =
      !table_.header.empty() ? table_.header
                             : (!table_.rows.empty() ? table_.rows.front() : table_.header);
  const CsvColumns columns = DefaultColumns(table_);
  auto fill = [&](QComboBox* combo, bool none, int chosen) {
    combo->clear();
    if (none) combo->addItem(Text("NoColumn", language_), -1);
    for (std::size_t i = 0; i < table_.columns; ++i) {
      combo->addItem(Text("ColumnNumber", language_,
                          {std::to_string(i + 1), i < named.size() ? named[i] : std::string()}),
                     static_cast<int>(i));
    }
    combo->setCurrentIndex(std::max(0, combo->findData(chosen)));
  };
  fill(VcabColumnsWord, false, columns.word);
  fill(VcabColumnsTrans, false, columns.translation);
  fill(VcabColumnsHint, true, columns.hint);
  text_->setText(Text("VcabColumnsText", language_, {std::to_string(table_.columns)}));
}

void VcabColumns::Split() {
  table_ = SplitAtSeparators(table_, ui::FromQt(VcabColumnsFieldSep->text()),
                             ui::FromQt(VcabColumnsCardSep->text()));
  FillColumns();
}

CsvColumns VcabColumns::Chosen() const {
  return {VcabColumnsWord->currentData().toInt(), VcabColumnsTrans->currentData().toInt(),
          VcabColumnsHint->currentData().toInt()};
}

void ImportList(QWidget& parent, base::Language language, const std::filesystem::path& path,
                std::function<void(ImportedList, std::string note)> done) {
  ListFile file = ReadListFile(path, language);
  const std::string name = path.filename().string();
  if (!file.table || !NeedsColumnChoice(*file.table)) {
    const std::string note = ImportNote(file.list, name, language);
    done(std::move(file.list), note);
    return;
  }
  auto* window = new VcabColumns(parent, std::move(*file.table), language);
  window->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(window, &QDialog::accepted, window,
                   [window, name, language, done] {
                     ImportedList list = CardsFromCsv(window->Table(), window->Chosen());
                     const std::string note = ImportNote(list, name, language);
                     done(std::move(list), note);
                   });
  window->open();
}

void OpenListInTest(Vcabtester& tester, base::Language language,
                    const std::filesystem::path& path) {
  const QPointer<Vcabtester> window = &tester;
  ImportList(tester, language, path, [window, path](ImportedList list, std::string note) {
    // The test may have been left, or a card judged, while the column window was open.
    if (!window || !window->isVisible() || window->drill().state() != drills::DrillState::kAsking) {
      return;
    }
    if (list.refusal == ImportRefusal::kNone) {
      VocabSource source;
      source.cards = std::move(list.cards);
      source.found = true;
      source.name = path.filename().string();
      window->LoadCards(std::move(source), path);
      const std::string no_card = window->drill().NoCardSentence();
      if (!no_card.empty()) note += " " + no_card;
    }
    window->VcabStatus->setText(ui::ToQt(note));
    window->VcabAnswer->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace verbarium::vocab

#include "vocab/vcab_manager_titles.h"

namespace verbarium::vocab {
namespace {

// Each row: objectName, as designed, then English, Spanish, German, French, Latin, Italian.
// clang-format off
constexpr ui::CaptionRow kRows[] = {
    {"VcabManager", "VcabManager",
     {"Vocabulary List Editor", "Editor de listas de vocabulario", "Vokabellisten bearbeiten",
      "Éditeur de listes de vocabulaire", "Indices verborum corrigendi",
      "Editor delle liste di vocaboli"}},
    {"VcabWarning", "Form1",
     {"Unsaved Changes", "Cambios sin guardar", "Ungespeicherte Änderungen",
      "Modifications non enregistrées", "Mutationes non servatae", "Modifiche non salvate"}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kVcabManagerTitles = {kRows, {}};

}  // namespace verbarium::vocab

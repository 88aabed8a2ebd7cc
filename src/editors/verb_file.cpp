#include "editors/verb_file.h"

namespace verbarium::editors {

const char* VerbFile::InfinitiveEnding(base::VerbClass c) {
  switch (c) {
    case base::VerbClass::First:
      return "are";
    case base::VerbClass::Fourth:
      return "ire";
    default:
      return "ere";
  }
}

}  // namespace verbarium::editors

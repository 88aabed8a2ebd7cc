#include "commands.h"

namespace verbarium::tools {

int PrintVerbs(const std::filesystem::path&, bool, std::ostream&) { return 1; }
int PrintNouns(const std::filesystem::path&, bool, std::ostream&) { return 1; }
int PrintPronouns(bool, std::ostream&) { return 1; }

}  // namespace verbarium::tools

#include "drills/drill_common.h"

namespace verbarium::drills {

CaseOrder ParseCaseOrder(std::string_view setting) {
  return setting == "NAGDAb" ? CaseOrder::kNAGDAb : CaseOrder::kNGDAAb;
}

DrillOrder ParseDrillOrder(std::string_view setting) {
  return setting == "Random" ? DrillOrder::kRandom : DrillOrder::kSequential;
}

int CaseRow(int case_index, CaseOrder order) {
  if (order == CaseOrder::kNGDAAb) return case_index;
  switch (case_index) {
    case 1:
      return 2;  // genitive
    case 2:
      return 3;  // dative
    case 3:
      return 1;  // accusative
    default:
      return case_index;
  }
}

}  // namespace verbarium::drills

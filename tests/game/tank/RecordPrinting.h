#pragma once
// Test messages show a record by its field list ("coinType=1, position=10.00,20.00, ...").

#include "game/tank/records/RecordFields.h"

#include <ostream>

namespace records {

template <class Record>
requires requires {
    Record::fields();
}
void PrintTo(const Record& record, std::ostream* out) {
    *out << "{" << describe(record) << "}";
}

} // namespace records

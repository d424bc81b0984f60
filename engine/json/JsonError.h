#pragma once
#include <stdexcept>

namespace engine::json {

// Thrown for any text or value the reader cannot take. The message says where: the source, the record
// index (for arrays), the key and the field's label, e.g.
//   Json/LetterMaster: record 3: key "Id": expected an integer, got a string
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace engine::json

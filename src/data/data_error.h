#pragma once

#include <stdexcept>

namespace quillory {

/// A data file is missing or broken. The message is one line that names the file and the key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quillory

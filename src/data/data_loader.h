#pragma once

#include "data/data_error.h"
#include "runtime/invoker.h"

namespace quillory {

struct DataTrees;

/// Where the parsed data files are found while the program launches.
class DataHub {
public:
    /// Null outside the callback of `DataLoader::loadData`.
    static const DataTrees* trees() { return _trees; }

private:
    friend class DataLoader;

    static inline const DataTrees* _trees = nullptr;
};

class DataLoader {
public:
    /// Parses the bundle's seven data files, calls back while `DataHub` holds them, and drops them.
    /// Throws a DataError when one is missing or malformed.
    static void loadData(const Invoker<void()>& launch);

    /// Builds the registry and nothing else, for tools and tests.
    static void loadRegistry();
};

} // namespace quillory

#pragma once

#include <string>
#include <string_view>

namespace quillory {

/// The few values that are remembered between launches. Until a file is named they live in memory only.
class LocalSavedData {
public:
    /// Reads the file and keeps it up to date from now on. A missing or damaged one reads as a first launch.
    static void useFile(std::string path);

    /// Starts afresh, and writes nowhere.
    static void useMemory();

    /// 0 when no integer is stored.
    static int getSavedInteger(std::string_view key);
    static std::string getSavedString(std::string_view key, std::string_view fallback);

    /// Both store at once.
    static void setSavedInteger(std::string_view key, int value);
    static void setSavedString(std::string_view key, std::string_view value);

    /// Writes what has changed. A disk that refuses is reported once, and play goes on.
    static void synchronize();

    /// While one lives, changes are held back, to be written together: all of them or none.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };
};

} // namespace quillory

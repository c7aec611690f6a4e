#pragma once

#include "bundler/content.h"

#include <functional>

namespace quillory::bundler {

/// A bundle file that is slow to make. It is made once for each recipe and set of inputs, and kept in a
/// cache.
struct Job {
    /// Its name within the bundle.
    std::string output;

    /// Everything but the inputs that decides its bytes.
    std::string recipe;
    std::vector<Path> inputs;

    /// Writes `target`, or throws. The target has the output's extension and lies in an empty folder of its
    /// own, which is there for scratch files. Jobs run side by side.
    std::function<void(const Path& target)> make;
};

/// Everything a bundle is to hold.
class Plan {
public:
    /// Both throw when the name is taken.
    void addFile(std::string output, std::string bytes);
    void addJob(Job job);

    /// Brings the bundle folder in line with the plan: files that are right stay untouched, and files that
    /// are not in the plan go. Answers how many jobs had to run.
    int carryOut(const Path& bundle, const Path& cache) const;

private:
    struct File {
        std::string output;
        std::string bytes;
    };

    void claim(const std::string& output);

    std::vector<std::string> _outputs;
    std::vector<File> _files;
    std::vector<Job> _jobs;
};

} // namespace quillory::bundler

/*
 * Brings a bundle folder in line with a list of files and jobs. Jobs whose results are not yet
 * cached run first, spread over worker threads, so a failing job throws before the bundle is
 * touched. Then leftovers of an earlier run go, and files and cached results are written where
 * their bytes differ. A cached result is found by a name hashed from recipe and inputs, so a
 * change to either leads to a new entry and no entry needs updating.
 */
#include "bundler/plan.h"

#include "bundler/text.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <future>
#include <map>
#include <thread>
#include <unistd.h>

namespace quillory::bundler {
namespace {

namespace fs = std::filesystem;

/// Inputs larger than this are installed instrument banks, which their size tells apart well enough.
constexpr std::uintmax_t LARGEST_INPUT_READ = 16 << 20;

size_t hashOf(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

/// Names the cache's entries after all that decides their bytes.
class Fingerprints {
public:
    std::string nameFor(const Job& job) {
        std::string facts = job.recipe;
        // Inputs count by content and order, not by path, so a moved file keeps its entry.
        for (const Path& input : job.inputs)
            facts += fmt::format("\n{:x}", ofFile(input));
        // The extension must stay, as the job's target takes its name from this. An output
        // "sounds/bell.mp3" becomes "bell-", 16 hex digits and ".mp3", without its folder.
        const Path output = job.output;
        return fmt::format("{}-{:016x}{}", output.stem().string(), hashOf(facts),
                           output.extension().string());
    }

private:
    size_t ofFile(const Path& file) {
        // Jobs may share inputs, so each file is hashed once and then remembered.
        const auto [entry, isNew] = _files.try_emplace(file);
        if (isNew) {
            const bool isHuge = fs::is_regular_file(file) && fs::file_size(file) > LARGEST_INPUT_READ;
            entry->second = isHuge ? fs::file_size(file) : hashOf(readFile(file));
        }
        return entry->second;
    }

    std::map<Path, size_t> _files;
};

struct Task {
    const Job* job = nullptr;
    Path cached;
};

/// A result enters the cache whole or not at all, so builds may share the cache and be interrupted.
void run(const Task& task, size_t serial) {
    // The folder goes when run() ends, also when make throws. The error code keeps remove_all from
    // throwing inside a destructor. Process id and serial keep apart the builds and the jobs that
    // work in one cache at the same time.
    struct Scratch {
        Path folder;
        ~Scratch() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } const scratch{task.cached.parent_path() / fmt::format("scratch-{}-{}", getpid(), serial)};

    fs::create_directories(scratch.folder);
    const Path target = scratch.folder / task.cached.filename();
    task.job->make(target);
    // The scratch folder lies inside the cache, so this is a move within one folder tree and not a
    // copy that others could see half done.
    fs::rename(target, task.cached);
}

void runSideBySide(const std::vector<Task>& tasks) {
    std::atomic<size_t> next = 0;
    // Each worker takes the next free index until none is left, so long jobs do not hold up the
    // rest. An exception ends its own worker; the others go on.
    const auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++)
            run(tasks[i], i);
    };
    // The standard lets hardware_concurrency answer 0, hence at least one. The futures are
    // declared after the counter and the lambda, so they are destroyed first, and a future from
    // std::async waits for its thread then: no worker outlives what it refers to.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    for (std::future<void>& worker : workers)
        worker.get();
}

void writeIfChanged(const Path& file, std::string_view bytes) {
    if (fs::exists(file) && readFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    writeFile(file, bytes);
}

/// The bundle lists its own files, so that nothing is ever deleted that the bundler did not write.
void removeLeftovers(const Path& bundle, const std::vector<std::string>& outputs) {
    // Without a listing, as on a first run, nothing is removed. The new listing is written after
    // the removals but before the files it names, so an interrupted run leaves no file unlisted;
    // removing a name that is not there is no error.
    const Path listing = bundle / ".contents";
    const std::string before = fs::exists(listing) ? readFile(listing) : "";
    for (const std::string& name : splitWords(before, "\n"))
        if (std::ranges::find(outputs, name) == outputs.end()) fs::remove(bundle / name);
    writeIfChanged(listing, fmt::format("{}\n", fmt::join(outputs, "\n")));
}

} // namespace

void Plan::addFile(std::string output, std::string bytes) {
    // The name is claimed before it is moved from, and a clash throws before anything is stored.
    claim(output);
    _files.push_back({std::move(output), std::move(bytes)});
}

void Plan::addJob(Job job) {
    claim(job.output);
    _jobs.push_back(std::move(job));
}

void Plan::claim(const std::string& output) {
    if (std::ranges::find(_outputs, output) != _outputs.end())
        throw ContentError({output}, "two sources make this bundle file");
    _outputs.push_back(output);
}

int Plan::carryOut(const Path& bundle, const Path& cache) const {
    Fingerprints fingerprints;
    std::vector<Task> all;
    std::vector<Task> stale;
    for (const Job& job : _jobs) {
        // Tasks point into _jobs, which stays unchanged throughout this const method.
        all.push_back({&job, cache / fingerprints.nameFor(job)});
        if (!fs::exists(all.back().cached)) stale.push_back(all.back());
    }
    runSideBySide(stale);

    removeLeftovers(bundle, _outputs);
    for (const File& file : _files)
        writeIfChanged(bundle / file.output, file.bytes);
    for (const Task& task : all)
        writeIfChanged(bundle / task.job->output, readFile(task.cached));
    return static_cast<int>(stale.size());
}

} // namespace quillory::bundler

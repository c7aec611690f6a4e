/*
 * Turns the sound designs of all modules into two XML documents, a job for each recording and a
 * page of credits. Each module with designs becomes a set of the same name in both documents.
 * While its groups are written, the planner hands out file names, adds the jobs to the plan and
 * notes which recordings they use. The documents and the credits are added to the plan at the end,
 * once all sets are in.
 */
#include "bundler/sound/sounds.h"

#include "bundler/sound/sound_design.h"
#include "bundler/text.h"
#include "runtime/strings.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace quillory::bundler {
namespace {

using Designs = std::vector<SoundDesign>;

constexpr std::string_view NAV_SET = "nav";

/// What the module's files give, and a spoken word for each label that they leave out.
Designs readDesigns(const Module& module) {
    Designs designs;
    for (const Path& file : module.files(".sounds"))
        for (const SoundEntry& entry : parseSoundScript(readFile(file), file))
            designs.emplace_back(entry);

    // The labels come after the files, so a design written for the same event wins. Designs added
    // here are counted too, so a repeated word gives just one.
    for (const std::string& word : module.words) {
        const std::string event = "voice." + word;
        if (std::ranges::count(designs, event, &SoundDesign::event) == 0)
            designs.emplace_back(SoundEntry{{module.folder / "letter.xml"}, event, {}, {{"say", word}}});
    }
    return designs;
}

// The node returned is a handle into the parent's document, so what callers add through it lands
// there.
pugi::xml_node addElement(pugi::xml_node parent, const char* tag, const SoundDesign::Attributes& attributes) {
    pugi::xml_node element = parent.append_child(tag);
    for (const auto& [name, value] : attributes)
        element.append_attribute(name.c_str()) = value.c_str();
    return element;
}

std::string textOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

/// Gathers the sets of all modules.
class SoundPlanner {
public:
    // Keeps a reference, so the plan must outlive the planner.
    explicit SoundPlanner(Plan& plan) : _plan(plan) {}

    void addSet(const std::string& name, const Designs& designs) {
        const pugi::xml_node groups = addElement(_sounds.document_element(), "set", {{"name", name}});
        const pugi::xml_node events = addElement(_events.document_element(), "set", {{"name", name}});
        for (const SoundDesign& design : designs) {
            // The navigation's set is searched first, and would speak its own letter in every scene.
            if (name == NAV_SET && design.event == "voice.letter")
                throw ContentError(design.place, "voice.letter belongs to each letter's own folder");
            declareEvent(events, design);
            // A design without recipes is still declared as an event, but has no group and no
            // files.
            if (!design.recipes.empty()) addGroup(groups, name, design);
        }
    }

    // Must follow the last addSet(), because the credits list the recordings of all sets.
    void finish(const Path& creditsTemplate) {
        _plan.addFile("sounds.xml", textOf(_sounds));
        _plan.addFile("events.xml", textOf(_events));
        if (exists(creditsTemplate)) _plan.addFile("pages/soundCredits/index.html", credits(creditsTemplate));
    }

private:
    // The root is made at once, since addSet() hangs its sets on document_element().
    static pugi::xml_document documentOf(const char* root) {
        pugi::xml_document document;
        document.append_child(root);
        return document;
    }

    // Declares an event once in its set. A fired event may have several entries, each with its own
    // group, and the later ones find it known and add nothing here. A rolling event may have one
    // entry only, and no event may be both. Other sets are not looked at.
    static void declareEvent(pugi::xml_node events, const SoundDesign& design) {
        const pugi::xml_node known = events.find_child_by_attribute("name", design.event.c_str());
        if (!known)
            addElement(events, "event",
                       {{"name", design.event}, {"isRolling", fmt::to_string(design.isRolling)}});
        else if (known.attribute("isRolling").as_bool() != design.isRolling)
            throw ContentError(design.place, design.event + " is both fired and rolling");
        else if (design.isRolling)
            throw ContentError(design.place, design.event +
                                                 " rolls, so it is written once: give its takes in braces or "
                                                 "after another \" = \"");
    }

    // Writes a group with one model for each recipe. A model's path and its job's target must
    // agree, so the name is drawn once and used for both: another call of nextFileName() would
    // give the next take.
    void addGroup(pugi::xml_node set, const std::string& setName, const SoundDesign& design) {
        pugi::xml_node group = addElement(set, "group", design.group);
        group.prepend_attribute("name") = design.event.c_str();
        addElement(group.append_child("bundles"), "bundle", design.bundle);
        const pugi::xml_node models = group.append_child("models");
        for (const Recipe& recipe : design.recipes) {
            const std::string name = nextFileName(setName, design.event);
            addElement(models, "model", design.model).prepend_attribute("path") = name.c_str();
            addJob(name, design, recipe);
        }
    }

    /// Without full stops, at the first of which the engine would cut the name off.
    std::string nextFileName(const std::string& setName, const std::string& event) {
        // Set "Ab" and event "voice.cat" give "ab_voice_cat", then "ab_voice_cat~2" for the next
        // take. The count belongs to the finished stem, so events that differ only in case, or in
        // a full stop against an underscore, still get different files.
        std::string stem = lowerCase(setName + "_" + event);
        std::ranges::replace(stem, '.', '_');
        const int take = ++_takesOfStem[stem];
        return take == 1 ? stem : fmt::format("{}~{}", stem, take);
    }

    void addJob(const std::string& name, const SoundDesign& design, const Recipe& recipe) {
        // The description covers the recipe and the finish but not the contents of the recordings,
        // so their files are listed as inputs below.
        Job job{"sounds/" + name + ".caf", describeRecording(recipe, design.finish)};
        for (const Layer& layer : recipe.layers) {
            if (!layer.file.empty()) job.inputs.push_back(layer.file);
            if (!layer.name.empty()) _recordingsUsed[layer.source].insert(layer.name);
        }
        // The job holds copies, because the designs live only until planSounds() turns to the next
        // module.
        job.make = [recipe, finish = design.finish, place = design.place,
                    event = design.event](const Path& target) {
            try {
                recordSound(recipe, finish, target);
            } catch (const std::runtime_error& error) {
                // A failure in the studio knows nothing of the script, so the entry's place and
                // event are added here.
                throw ContentError(place, fmt::format("{}: {}", event, error.what()));
            }
        };
        _plan.addJob(std::move(job));
    }

    // Splitting the page at a mark and joining it with the names replaces the mark wherever it
    // stands.
    std::string credits(const Path& creditsTemplate) {
        std::string page = readFile(creditsTemplate);
        for (const auto& [mark, source] :
             {std::pair{"$SAMPLES", Layer::Source::Sample}, {"$STAMPS", Layer::Source::Stamp}}) {
            // A source that no layer used gets an empty set here, and the page says "none". The
            // set also sorts the names and drops repeats. Only the two sources above are credited,
            // though addJob() notes names under any source.
            const std::set<std::string>& names = _recordingsUsed[source];
            page = joinArray(splitString(page, mark),
                             names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", ")));
        }
        return page;
    }

    Plan& _plan;
    pugi::xml_document _sounds = documentOf("sounds");
    pugi::xml_document _events = documentOf("events");
    // How many files each stem has so far, over all sets.
    std::map<std::string, int> _takesOfStem;
    // Filled by addJob() and read by credits().
    std::map<Layer::Source, std::set<std::string>> _recordingsUsed;
};

} // namespace

void planSounds(const Content& content, Plan& plan) {
    SoundPlanner planner(plan);
    // A module without designs gets no set. The key "Nav" is changed to the name that addSet()
    // compares with when it refuses a letter's voice.
    for (const Module& module : content.modules)
        if (const Designs designs = readDesigns(module); !designs.empty())
            planner.addSet(module.key == "Nav" ? std::string(NAV_SET) : module.key, designs);
    planner.finish(content.root / "sound_credits.html");
}

} // namespace quillory::bundler

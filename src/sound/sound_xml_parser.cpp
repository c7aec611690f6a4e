/*
 * Turns the parsed XML of sounds.xml and events.xml into sound sets and event tables, both keyed
 * by the name attribute. For sounds, each group is built from its own attributes, then its
 * bundles, then its models, and is checked before it joins its set. An unknown attribute is logged
 * and skipped, whereas data that could not play properly ends the whole read with an exception.
 */
#include "sound/sound_xml_parser.h"

#include "runtime/journal.h"
#include "runtime/strings.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace quillory {
namespace {

std::string_view nameOf(pugi::xml_node element) {
    return element.attribute("name").value();
}

// Comments and stray text are children too in pugixml, and would otherwise be read as nameless
// entries.
Array<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    Array<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent)
        if (child.type() == pugi::node_element) elements.push(child);
    return elements;
}

Array<pugi::xml_node> setsOf(pugi::xml_node root, std::string_view file) {
    Array<pugi::xml_node> sets = elementsOf(root);
    if (sets.isEmpty()) throw std::runtime_error(fmt::format("{}: there are no sets", file));
    return sets;
}

// Expects the group element itself, because the set's name is taken from its parent.
[[noreturn]] void refuseGroup(pugi::xml_node group, std::string_view fault) {
    throw std::runtime_error(fmt::format(R"(sounds.xml: set "{}", group "{}": {})",
                                         oneLine(nameOf(group.parent())), oneLine(nameOf(group)), fault));
}

template <class Props>
Props readProps(pugi::xml_node element) {
    Props props;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // The name attribute identifies the element and need not be a property, so it causes no
        // warning. Properties that are not mentioned keep their defaults.
        if (!props.set(name, attribute.value()) && name != "name")
            logLine(fmt::format("WARNING: sound property {} not found in map", name));
    }
    return props;
}

Array<Ref<SoundBundleProps>> parseBundles(pugi::xml_node group) {
    Array<Ref<SoundBundleProps>> bundles;
    // A missing bundles element yields an empty node with no children, so it is refused just like
    // an empty one.
    for (const pugi::xml_node bundle : elementsOf(group.child("bundles")))
        bundles.push(make<SoundBundleProps>(readProps<SoundBundleProps>(bundle)));
    if (bundles.isEmpty()) refuseGroup(group, "it has no bundles");
    return bundles;
}

Array<SoundModelProps> parseModels(pugi::xml_node group, double volumeMod) {
    Array<SoundModelProps> models;
    for (const pugi::xml_node element : elementsOf(group.child("models"))) {
        // This refers to the model inside the array, so the volume change below reaches the stored
        // copy. It must not be used after the next push, which may move the elements.
        SoundModelProps& model = models.push(readProps<SoundModelProps>(element));
        if (model.bundleIndex < 0) refuseGroup(group, "a bundleIndex is negative");
        if (model.timeRange.count() < 2) refuseGroup(group, "a timeRange needs two numbers");
        // The filter matters only when the gain follows it, so a short one passes otherwise.
        if (model.complexGain && model.signalToGainFilter.count() < 4)
            refuseGroup(group, "a signalToGainFilter needs four numbers");
        // Written as a negation so that a pitch that is not a number is refused as well. A
        // pitchShift of 1 with a spread of 1 gives a lowest pitch of 0 and is refused.
        if (!(model.lowestPitch() > 0)) refuseGroup(group, "a pitch could fall to 0, and never end");
        model.applyVolumeMod(volumeMod);
    }
    return models;
}

Ref<SoundGroup> parseGroupXml(pugi::xml_node element) {
    SoundGroupProps props = readProps<SoundGroupProps>(element);
    Array<Ref<SoundBundleProps>> bundles = parseBundles(element);
    // The models need the group's volumeMod, so the props are read first and moved away only
    // afterwards.
    Array<SoundModelProps> models = parseModels(element, props.volumeMod);
    return SoundGroup::createFromProps(std::move(props), std::move(bundles), std::move(models));
}

Ref<SoundSet> parseSetXml(pugi::xml_node setElement, bool includeDisabled) {
    Ref<SoundSet> set = make<SoundSet>();
    for (const pugi::xml_node element : elementsOf(setElement)) {
        const Ref<SoundGroup> group = parseGroupXml(element);
        // A disabled group that is left out skips findFault(), but its bundles and models have
        // already been checked by parseGroupXml().
        if (!group || !(group->getProps().enabled || includeDisabled)) continue;
        if (const std::string_view fault = group->findFault(); !fault.empty()) refuseGroup(element, fault);
        set->addGroup(nameOf(element), group);
    }
    return set;
}

} // namespace

Hash<Ref<SoundSet>> SoundXmlParser::parseXmlIntoSets(const pugi::xml_node& root, bool includeDisabled) {
    Hash<Ref<SoundSet>> sets;
    for (const pugi::xml_node set : setsOf(root, "sounds.xml"))
        sets.addObject(nameOf(set), parseSetXml(set, includeDisabled));
    return sets;
}

Hash<SoundEvents> EventXmlParser::getEventSets(const pugi::xml_node& root) {
    Hash<SoundEvents> sets;
    for (const pugi::xml_node set : setsOf(root, "events.xml")) {
        SoundEvents& events = sets.addObject(nameOf(set), {});
        for (const pugi::xml_node event : elementsOf(set)) {
            // Only the exact text "true" counts; a missing attribute reads as not rolling.
            const bool isRolling = std::string_view(event.attribute("isRolling").value()) == "true";
            events.addObject(nameOf(event), {std::string(nameOf(event)), isRolling});
        }
        if (events.getLength() == 0)
            throw std::runtime_error(
                fmt::format(R"(events.xml: set "{}" has no events)", oneLine(nameOf(set))));
    }
    return sets;
}

} // namespace quillory

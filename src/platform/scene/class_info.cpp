/*
 * Holds what a class has described about itself and uses it to move data by name. Loading goes
 * from a record through its entries to each field's own load function, while reading goes over
 * every described field. The add functions must have filled the maps before either can find
 * anything.
 */
#include "platform/scene/class_info.h"

namespace holdout {
namespace {

template <class Members>
auto& addMember(Members& members, std::string_view name, std::string_view owner) {
    // Map nodes do not move, so the returned reference stays valid while more members are added.
    const auto [place, added] = members.try_emplace(std::string(name));
    if (!added) throw std::logic_error(fmt::format("{} describes '{}' twice", owner, name));
    return place->second;
}

}  // namespace

Field& ClassInfo::addField(std::string_view fieldName) {
    return addMember(fields, fieldName, name);
}

Handler& ClassInfo::addHandler(std::string_view handlerName) {
    Handler& added = addMember(handlers, handlerName, name);
    // The handler carries its own name so that code holding just the handler can still name it in
    // an error.
    added.name = handlerName;
    return added;
}

const Field& ClassInfo::field(std::string_view fieldName) const {
    const auto found = fields.find(fieldName);
    if (found == fields.end()) throw DataError(fmt::format("unknown field '{}'", fieldName));
    return found->second;
}

const Handler& ClassInfo::handler(std::string_view handlerName) const {
    const auto found = handlers.find(handlerName);
    if (found == handlers.end()) throw DataError(fmt::format("{} has no handler '{}'", name, handlerName));
    return found->second;
}

void ClassInfo::loadField(void* owner, const Table::Entry& entry, Resolver& resolver) const {
    const Field& described = field(entry.key);
    try {
        // Thrown inside the try block so that this message also gets the field's name. Nested
        // records add one name per level, which leads to the faulty value.
        if (!described.load) throw DataError("a scene cannot set it");
        described.load(owner, entry.value, resolver);
    } catch (const DataError& error) {
        throw DataError(fmt::format("field '{}'", entry.key), error);
    }
}

void ClassInfo::loadRecord(void* record, const Value& value, Resolver& resolver) const {
    const Table& table = value.asTable();
    if (!table.items.empty()) throw DataError("expected named fields, found a list");
    // Entries are applied one by one, so a failure leaves the earlier ones already set in the
    // record.
    for (const Table::Entry& entry : table.entries) loadField(record, entry, resolver);
}

Reading ClassInfo::readRecord(void* record) const {
    Reading::Record values;
    // The map is sorted, so the values come out in order of field name, not of description.
    for (const auto& [fieldName, described] : fields) values.emplace_back(fieldName, described.read(record));
    return Reading(std::move(values));
}

}  // namespace holdout

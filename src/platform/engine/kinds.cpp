/*
 * Registers kinds and groups under one numbering, then works out who belongs to what. Names are
 * interned as they come up, so a group may be mentioned before it is defined or without ever
 * having a prototype. seal must follow the last definition: it resolves the groups and contacts to
 * indices and fills the member tables that countsAs reads.
 */
#include "platform/engine/kinds.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/error.h"

namespace zephlin {
namespace {

class Plain : public Instance {};

// `o_door` gets `s_door`. Without an underscore, npos + 1 wraps to 0 and the whole name is used.
void chooseDefaultSprite(KindInfo& info, const Assets& assets) {
  if (info.spriteChosen || info.prototype->sprite_index) return;
  const std::string_view name = info.name.text();
  info.prototype->sprite_index = assets.findSprite("s_" + std::string(name.substr(name.find('_') + 1)));
}

}  // namespace

KindBuilder<Instance> Kinds::addPlain(Kind kind) {
  add<Plain>(kind);
  return KindBuilder<Instance>(infos_[indexOf(kind)]);
}

void Kinds::nest(Kind group, Kind within) {
  const int index = intern(group);
  infos_[index].groups.push_back(within);
}

KindInfo& Kinds::define(Kind kind, Instance* prototype, std::size_t size, std::uint32_t events) {
  // Takes ownership first, so the prototype has an owner even when the checks below fail.
  std::shared_ptr<Instance> owned(prototype);
  const int index = intern(kind);
  KindInfo& info = infos_[index];
  // An entry alone is no duplicate, as nest may have interned the name; a prototype is.
  if (info.prototype) fail("the kind ", kind.text(), " is added twice");
  info.prototype = std::move(owned);
  info.size = size;
  info.events = events;
  return info;
}

int Kinds::intern(Kind kind) {
  if (const int index = indexOf(kind); index != NameIndex::kAbsent) {
    // Lookup goes by hash, so two names with the same hash must be caught here or they would share
    // an entry.
    if (infos_[index].name.text() != kind.text()) fail(kind.text(), " hashes like ", infos_[index].name.text());
    return index;
  }
  index_.add(kind.hash(), kind.text(), size());
  infos_.emplace_back().name = kind;
  return size() - 1;
}

void Kinds::seal(const Assets& assets) {
  for (int kind = 0; kind < size(); ++kind)
    for (Kind group : std::vector(infos_[kind].groups)) intern(group);
  for (int kind = 0; kind < size(); ++kind) {
    if (!infos_[kind].prototype) continue;
    chooseDefaultSprite(infos_[kind], assets);
    // Each kind is a member of itself, so contacts and countsAs need no special case for a single
    // kind.
    join(kind, kind);
    for (KindInfo::Contact& contact : infos_[kind].contacts) {
      contact.otherIndex = indexOf(contact.other);
      if (contact.otherIndex != NameIndex::kAbsent) listen(kind, contact.otherIndex);
    }
  }
}

void Kinds::join(int member, int group) {
  // Ends the recursion when a group is reached by two paths or groups nest in a circle.
  if (infos_[group].hasMember.test(member)) return;
  infos_[group].hasMember.set(member);
  infos_[group].members.push_back(static_cast<std::uint16_t>(member));
  infos_[member].answersTo.push_back(static_cast<std::uint16_t>(group));
  for (Kind wider : infos_[group].groups) join(member, indexOf(wider));
}

void Kinds::listen(int kind, int other) {
  auto entry = std::ranges::find(listeners_, other, &Listeners::other);
  if (entry == listeners_.end()) entry = listeners_.insert(entry, {other, {}});
  entry->kinds.push_back(kind);
}

Kind Kinds::find(std::string_view name) const {
  const int index = indexOf(Kind(name));
  if (index == NameIndex::kAbsent || !infos_[index].prototype) return {};
  // The hash may match another name, so the text decides.
  return infos_[index].name.text() == name ? infos_[index].name : Kind();
}

bool Kinds::countsAs(Kind kind, Kind group) const {
  const int member = indexOf(kind), index = indexOf(group);
  return member != NameIndex::kAbsent && index != NameIndex::kAbsent && infos_[index].hasMember[member];
}

}  // namespace zephlin

/*
 * Supplies the parts of SceneSingleton that do not depend on its template type: the readable class
 * name for its error line and the cache slot in the current GameData.
 */
#include "game/data/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "game/data/GameData.h"

namespace scene_singleton_detail {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Built anew rather than replaced in place: g++ 12 warns (wrongly) about overlapping copies otherwise.
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // For Quenhollow::AudioManager the match comes at i = 10: one dot is added and both colons
        // are skipped.
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

// Returns the slot itself, so the caller's assignment updates the cache.
engine::Ref<engine::Component>& CachedInstance(const std::type_info& type) {
    return Quenhollow::GameData::Current().sceneSingletons[std::type_index(type)];
}

}  // namespace scene_singleton_detail

#pragma once
// Setting an entity's field or attribute by name, as the runner's `set KIND.FIELD` does.
#include <string>

#include "runtime/world/entity.h"

namespace tr {

// The attributes every entity has and that can be set by name ("x", "speed", "alpha", ...).
bool isBuiltinAttribute(const std::string& name);

enum class SetResult { Done, NoSuchField, BadValue };
// Sets a record field or a built-in attribute from text: a number, or a text for a text field.
SetResult setFieldByName(Entity& e, const std::string& name, const std::string& value);
// What setFieldByName would answer, without writing anything (a blank entity will do).
SetResult checkFieldByName(Entity& e, const std::string& name, const std::string& value);

}  // namespace tr

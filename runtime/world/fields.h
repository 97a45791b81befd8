#pragma once
// Fields are declared once per kind, by name, through a visitor: the dump, the runner's
// `set` and the snapshot all read that one declaration.
#include <string>
#include <variant>

#include "runtime/types.h"

namespace tr {

// A stored reference to an entity by id; kNoEntity when it refers to none.
struct EntityRef {
    EntityId id = kNoEntity;
    friend bool operator==(EntityRef, EntityRef) = default;
};

// A field that holds a number most of the time and a text at others.
using NumberOrText = std::variant<double, std::string>;

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void field(const char* name, double& value) = 0;
    virtual void field(const char* name, EntityRef& value) = 0;
    virtual void field(const char* name, std::string& value) = 0;
    virtual void field(const char* name, NumberOrText& value) = 0;
    // State a kind keeps beside its record (a one-shot flag, an eased position, an age):
    // saved in snapshots with the record but no part of it, so visitors that read the record
    // leave it alone.
    virtual void hidden(const char* /*name*/, bool& /*value*/) {}
    virtual void hidden(const char* /*name*/, double& /*value*/) {}
    virtual void hidden(const char* /*name*/, int& /*value*/) {}
};

}  // namespace tr

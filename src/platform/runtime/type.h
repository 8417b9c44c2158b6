// Object types: each kind of thing in the game is a class with a parent, known to the runtime by a TypeInfo.
//
// A type declares itself in its class and registers itself in its source file, at the start of a line:
//   class objSkeleton : public parEnemy {
//     DECLARE_TYPE(objSkeleton, parEnemy)
//     ...
//   };
//   OBJECT_TYPE(objSkeleton)
// Code that cannot see the class (a folder above it) names it through the generated `types::objSkeleton`.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

class Instance;

struct TypeInfo {
  std::string_view name;
  const TypeInfo* parent = nullptr;
  Instance* (*make)() = nullptr;  // none for a type that cannot stand alone
  int index = -1;                 // dense, given at registration

  // True for this type and every type below it.
  bool is(const TypeInfo& ancestor) const {
    for (const TypeInfo* type = this; type; type = type->parent) {
      if (type == &ancestor) return true;
    }
    return false;
  }
};

namespace types {

// Every registered type, in order of index.
const std::vector<const TypeInfo*>& all();
// The type of that name, or none.
const TypeInfo* find(std::string_view name);
int register_type(TypeInfo& type);

// A type named where its class cannot be seen. The name is checked by the build (the constants are generated from
// the sources) and resolved on first use.
class Name {
 public:
  constexpr explicit Name(std::string_view name) : name_(name) {}
  const TypeInfo& info() const;
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

}  // namespace types

// What queries take: a type from its class (`objSkeleton::info()`) or from its generated name.
class TypeRef {
 public:
  TypeRef(const TypeInfo& type) : type_(&type) {}            // NOLINT: implicit on purpose
  TypeRef(const types::Name& name) : type_(&name.info()) {}  // NOLINT
  const TypeInfo& operator*() const { return *type_; }
  const TypeInfo* operator->() const { return type_; }
  const TypeInfo* get() const { return type_; }

 private:
  const TypeInfo* type_;
};

template <class T>
Instance* make_instance() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return new T();
  }
}

#define DECLARE_TYPE(Self, Parent)                               \
 public:                                                         \
  using parent_type = Parent;                                    \
  static const TypeInfo& info();                                 \
  const TypeInfo& type() const override { return Self::info(); } \
                                                                 \
 private:

// At the start of a line in the type's source file.
#define OBJECT_TYPE(Self)                                                          \
  const TypeInfo& Self::info() {                                                   \
    static TypeInfo type{#Self, &Self::parent_type::info(), &make_instance<Self>}; \
    return type;                                                                   \
  }                                                                                \
  [[maybe_unused]] static const int registered_##Self = types::register_type(const_cast<TypeInfo&>(Self::info()))

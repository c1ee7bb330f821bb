#pragma once
// Objects and components of the class library, headless.
//
// Every component has an owner that frees it, a name unique among the
// owner's components, a tag and the list of components it owns in creation
// order. ClassName() is the C++ class name without namespaces ("TSpeedButton",
// "TF_Faturamento"), so code that compares class names exactly works as it
// did; InheritsFrom() walks the class library's hierarchy, including the
// abstract ancestors code tests against ("TCustomEdit", "TCustomRadioGroup").
//
// Components are created through make<T>(owner, "Name", parent), which runs
// the AfterConstruction step (a form's OnCreate) once the object is complete,
// or through Create<T>(...) when there is no owner. They end with Free() or
// with their owner; BeforeDestruction (a form's OnDestroy) runs first.
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace vorta {

// One node of the class library's hierarchy. Abstract ancestors that have no
// C++ class of their own ("TCustomEdit") are nodes too.
struct TClassInfo {
  const char* Name;
  const TClassInfo* Parent;
};

// The C++ class name of a type without its namespaces.
std::string ClassNameOf(const std::type_info& type);

class TObject {
 public:
  virtual ~TObject() = default;
  std::string ClassName() const { return ClassNameOf(typeid(*this)); }
  // True when the class or one of its ancestors is called `className`.
  bool InheritsFrom(std::string_view className) const;
  // The nearest node of the class library's hierarchy for this class.
  virtual const TClassInfo& ClassInfo() const;
};

// Declares a class's place in the hierarchy: VORTA_CLASS(kTEdit).
#define VORTA_CLASS(info)                                              \
 public:                                                               \
  static const ::vorta::TClassInfo& StaticClassInfo() { return info; } \
  const ::vorta::TClassInfo& ClassInfo() const override { return info; }

inline constexpr TClassInfo kTObject{"TObject", nullptr};
inline constexpr TClassInfo kTPersistent{"TPersistent", &kTObject};
inline constexpr TClassInfo kTComponent{"TComponent", &kTPersistent};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TWinControl;  // the control layer's container of controls
class TComponent;
void LookupMismatch(const TComponent& found, const std::type_info& asked);

class TComponent : public TObject {
  VORTA_CLASS(kTComponent)
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // Raises when another component of the same owner has the name already
  // ("A component named X already exists"); forms name themselves by a rule
  // of their own (Forms.h).
  virtual void SetName(const std::string& name);
  int Tag = 0;

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  // Case-insensitive, among the directly owned components; nullptr if absent.
  TComponent* FindComponent(std::string_view name) const;
  // The owned component of that name when it is a T. One of another class
  // is a control looked up under the wrong class: the lookup answers
  // nullptr, and the handler set with SetLookupMismatchHandler hears of it.
  template <class T>
  T* FindComponent(std::string_view name) const {
    TComponent* found = FindComponent(name);
    T* typed = dynamic_cast<T*>(found);
    if (found && !typed) LookupMismatch(*found, typeid(T));
    return typed;
  }

  // Frees the component (its owner lets go of it). A component without an
  // owner must have been made with Create<T>() and is deleted here.
  void Free();
  // Frees every owned component, the last created first.
  void DestroyComponents();
  bool Destroying() const { return destroying_; }

  // Puts a control into its parent (make<T> with a parent). Only controls
  // have parents: the control layer overrides this; anything else refuses.
  virtual void SetParentComponent(TWinControl* parent);

  // Run by make<T>/Create<T> once the object is fully built.
  virtual void AfterConstruction() {}
  // Run before the object is deleted, while every part of it still exists.
  virtual void BeforeDestruction() {}

  // Deleter for components held without an owner.
  struct Deleter {
    void operator()(TComponent* c) const {
      if (c) c->Free();
    }
  };

 private:
  void removeOwned(TComponent* child);
  void destroyOwned(TComponent* child);

  TComponent* owner_;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
  bool destroying_ = false;
  bool freeing_ = false;
};

template <class T>
using Owned = std::unique_ptr<T, TComponent::Deleter>;

// Who hears of a component found by name under another class than the one
// asked for (the component, the class asked for). None by default; a tool
// that works every screen installs one to report such lookups.
using TLookupMismatchHandler =
    std::function<void(const TComponent& found, const std::string& asked)>;
void SetLookupMismatchHandler(TLookupMismatchHandler handler);

class TWinControl;

// Creates a component owned by `owner` (which frees it), names it and, for
// controls, puts it into `parent`. Returns a non-owning pointer.
template <class T, class... Args>
T* make(TComponent* owner, const std::string& name = {}, TWinControl* parent = nullptr,
        Args&&... args) {
  if (!owner) throw std::logic_error("make<T> needs an owner; use Create<T> for none");
  auto* object = new T(owner, std::forward<Args>(args)...);
  try {
    if (!name.empty()) object->SetName(name);
    if (parent) object->SetParentComponent(parent);
    object->AfterConstruction();
  } catch (...) {
    object->Free();
    throw;
  }
  return object;
}

// Creates a component without an owner; the returned handle frees it.
template <class T, class... Args>
Owned<T> Create(Args&&... args) {
  Owned<T> object(new T(nullptr, std::forward<Args>(args)...));
  object->AfterConstruction();
  return object;
}

// A list of texts: items of combos and lists, lines of memos, a query's SQL,
// an update object's statements, a database's name=value parameters. Every
// change runs OnChange (which is how a query learns its SQL was edited).
class TStrings {
 public:
  // Writable view of one line; assigning it counts as a change of the list.
  class LineRef {
   public:
    LineRef(TStrings& list, int index) : list_(list), index_(index) {}
    LineRef& operator=(const std::string& text) {
      list_.Put(index_, text);
      return *this;
    }
    operator const std::string&() const { return list_.Get(index_); }
    const std::string& str() const { return list_.Get(index_); }
    bool operator==(std::string_view other) const { return str() == other; }

   private:
    TStrings& list_;
    int index_;
  };

  // Writable view of the value of one name=value line.
  class ValueRef {
   public:
    ValueRef(TStrings& list, std::string name) : list_(list), name_(std::move(name)) {}
    ValueRef& operator=(const std::string& value) {
      list_.SetValue(name_, value);
      return *this;
    }
    operator std::string() const { return list_.Value(name_); }
    std::string str() const { return list_.Value(name_); }
    bool operator==(std::string_view other) const { return str() == other; }

   private:
    TStrings& list_;
    std::string name_;
  };

  TStrings() = default;
  TStrings(std::initializer_list<std::string> items) : items_(items) {}
  // Copies the lines, not the change handler.
  TStrings(const TStrings& other) : Sorted(other.Sorted), items_(other.items_) {}
  TStrings& operator=(const TStrings& other) {
    if (this != &other) SetItems(other.items_);
    return *this;
  }

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Get(int index) const;  // raises "List index out of bounds"
  void Put(int index, const std::string& text);
  const std::string& Strings(int index) const { return Get(index); }
  LineRef Strings(int index) { return LineRef(*this, index); }
  const std::string& operator[](int index) const { return Get(index); }
  LineRef operator[](int index) { return LineRef(*this, index); }
  int Add(const std::string& text);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  int IndexOf(std::string_view text) const;  // case-insensitive; -1 when absent
  void Assign(const TStrings& other) { SetItems(other.items_); }
  void Assign(const std::vector<std::string>& lines) { SetItems(lines); }
  // Lines joined by CR LF, each line ended by it. Setting splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view text);
  // Items separated by commas, quoted when they hold blanks, commas or quotes.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);
  const std::vector<std::string>& Items() const { return items_; }
  const std::vector<std::string>& Lines() const { return items_; }
  void SetItems(std::vector<std::string> items);

  // name=value lines: the first line whose name matches (case-insensitive) wins.
  int IndexOfName(std::string_view name) const;
  std::string Names(int index) const;
  std::string Value(std::string_view name) const;
  // An empty value removes the line, as the run-time's lists do.
  void SetValue(std::string_view name, const std::string& value);
  ValueRef Values(std::string_view name) { return ValueRef(*this, std::string(name)); }
  std::string Values(std::string_view name) const { return Value(name); }

  bool Sorted = false;  // Add keeps the list in case-insensitive order
  std::function<void()> OnChange;

 private:
  void changed();
  std::vector<std::string> items_;
};

}  // namespace vorta

#pragma once
// A list of text lines as the datasets use it: a query's SQL, an update
// object's statements, a database's name=value parameters. Every change runs
// OnChange, which is how a query learns that its SQL was edited.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

class TDbStrings {
 public:
  // Writable view of one line; assigning it counts as a change of the list.
  class LineRef {
   public:
    LineRef(TDbStrings& list, int index) : list_(list), index_(index) {}
    LineRef& operator=(const std::string& text) {
      list_.Put(index_, text);
      return *this;
    }
    operator std::string() const { return list_.Get(index_); }
    std::string str() const { return list_.Get(index_); }

   private:
    TDbStrings& list_;
    int index_;
  };

  // Writable view of the value of one name=value line.
  class ValueRef {
   public:
    ValueRef(TDbStrings& list, std::string name) : list_(list), name_(std::move(name)) {}
    ValueRef& operator=(const std::string& value) {
      list_.SetValue(name_, value);
      return *this;
    }
    operator std::string() const { return list_.Value(name_); }
    std::string str() const { return list_.Value(name_); }

   private:
    TDbStrings& list_;
    std::string name_;
  };

  TDbStrings() = default;
  TDbStrings(const TDbStrings& other) : lines_(other.lines_) {}
  TDbStrings& operator=(const TDbStrings& other);

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& Get(int index) const;
  void Put(int index, const std::string& text);
  LineRef Strings(int index) { return LineRef(*this, index); }
  const std::string& Strings(int index) const { return Get(index); }
  LineRef operator[](int index) { return LineRef(*this, index); }
  const std::string& operator[](int index) const { return Get(index); }

  void Clear();
  int Add(const std::string& line);
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Assign(const TDbStrings& other);
  void Assign(const std::vector<std::string>& lines);
  int IndexOf(const std::string& line) const;  // case-insensitive, -1 when absent

  // Lines joined by CR LF; a non-empty list ends with CR LF. Setting splits at
  // CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view text);

  // name=value lines: the first line whose name matches (case-insensitive) wins.
  int IndexOfName(std::string_view name) const;
  std::string Names(int index) const;
  std::string Value(std::string_view name) const;
  // An empty value removes the line, as the run-time's lists do.
  void SetValue(std::string_view name, const std::string& value);
  ValueRef Values(std::string_view name) { return ValueRef(*this, std::string(name)); }
  std::string Values(std::string_view name) const { return Value(name); }

  const std::vector<std::string>& Lines() const { return lines_; }

  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  std::vector<std::string> lines_;
};

}  // namespace vorta

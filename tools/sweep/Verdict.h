#pragma once
// What the sweep counts as the system's own behaviour and what as a fault.
//
// An error the application's handler takes is the system's when it is one
// of the system's messages: an application error the stored packages raise
// (ORA-20000 to ORA-20999), or a message the system's code writes (a text of
// its sources, found in the message shown), save the frame's guards against
// a name a screen passes into a statement. Anything else fails the sweep:
// an error of the platform or the engine (a field or a column that is not
// there, a statement that does not translate), an exception that is not the
// run-time's, a control looked up under another class, a binding to a field
// its dataset lacks, a list that does not open, a form that stays open, a
// transaction left open, a crash, a hang, a sanitizer's report. Some of
// these are the system's behaviour after all (a database error a rule
// raises on purpose): the allow-list names each, with why; the list of
// known faults names those being mended.
#include <map>
#include <string>
#include <vector>

namespace vorta::sweep {

// The texts the system's code writes, read from its sources.
class Catalogue {
 public:
  void Load(const std::string& sourceRoot);
  // Whether `message` shows one of them.
  bool Writes(const std::string& message) const;
  size_t Size() const { return texts_.size(); }

 private:
  std::vector<std::string> texts_;
  mutable std::map<std::string, bool> seen_;
};

// One entry of the allow-list or of the known faults: a kind of failure, the
// form's class (or *), a fragment of its text, and why.
struct Entry {
  std::string Kind, Form, Text, Why;
  mutable int Hits = 0;
};

class EntryList {
 public:
  void Load(const std::string& path);
  const Entry* Find(const std::string& kind, const std::string& form,
                    const std::string& text) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Whether an error the handler took is the system's: its class, Oracle code
// and message.
bool SystemError(const Catalogue& catalogue, const std::string& type, int code,
                 const std::string& message);

}  // namespace vorta::sweep

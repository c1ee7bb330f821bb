#pragma once
// Every save all or nothing, proved the way an embedded engine proves its
// own: the save runs once as it should, counting its statements, and then
// once more for each statement k with the database failing the k-th (the
// error a full disk gives). Each run happens in a process of its own, forked
// when the clerk is about to save, so every run starts from the same rows,
// the same screens and the same sequence numbers.
//
// After a failed run the database must hold, in every table, what it held
// before the save or what the run without faults left; a save that commits
// in steps on purpose (`Steps`) may also stop at the end of one of its
// steps. When it holds less than the whole save the screen must have told
// the clerk (the error dialog, or any message the faultless run did not
// show) and must not have shown `Success`. No run may leave a transaction
// open or let an exception past the screen.
//
// The error dialog that shows the fault is where the clerk learns of it, and
// the screen it came from may stay up (an error while a form comes up or
// closes keeps the form). From there on the clerk stops following the
// save's script, which was written for the faultless run: whatever the
// screens ask that it did not foresee is answered as a person leaving
// answers, and a form whose close the fault broke is asked to close once
// more when the script is done, as the clerk asks again. Only then is the
// database compared. A run whose screens stray from the script before the
// error dialog showed the fault still fails.
//
// The crash check kills the forked process outright (SIGKILL, as a power
// cut or `kill -9` would) before a few of the save's statements, on a
// database file in WAL mode, and then reads the file as the next start
// would: `PRAGMA integrity_check` and the same comparison.
//
//   FaultedSave save;
//   save.Name = "invoicing";
//   save.Save = [&] { ui.expectDlg(...); tela.b_faturar->userClick(); };
//   save.Success = "Processamento Concluído!";
//   ExpectWholeOrNothing(save);
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace vorta {

struct FaultedSave {
  std::string Name;
  // What the clerk does to save, scripted answers included.
  std::function<void()> Save;
  // Puts back, before each run, what lives outside the process and the
  // save changes: a loopback peer's memory of what it was sent.
  std::function<void()> Reset;
  // A text the screens show only when the save went through.
  std::string Success;
  // What else the screens tell the clerk, read once the save ran (the
  // console's progress lines in red); counted as shown, as dialogs are.
  std::function<std::vector<std::string>()> Told;
  // Tables (Oracle names) a failing save writes on purpose in a transaction
  // of their own, such as a log of the call that failed.
  std::vector<std::string> Ignored;
  // Columns ("SCHEMA.TABLE.COLUMN") a save writes on a best-effort basis,
  // the failure of which it ignores on purpose.
  std::vector<std::string> IgnoredColumns;
  // The save commits in steps on purpose: a failure may leave the end of a
  // step, each of which the screens can take up again.
  bool Steps = false;
  // The fault lasts: every statement from the k-th on fails, as after a
  // lost connection (the rollback the server makes itself still goes
  // through). For a run that takes up its next document after one fails,
  // where a passing fault rightly leaves the next one done.
  bool Lasting = false;
  // Queries (the system's SQL) listing what no state the save leaves may
  // hold, such as an item without its tax lines: asked of every step's end
  // and of what each run leaves; each row they give is a fault.
  std::vector<std::string> Invariants;
  // A long save's positions split between test cases that run side by
  // side: this case fails the positions k with (k - 1) % Shards == Shard.
  int Shard = 0;
  int Shards = 1;
};

struct FaultCoverage {
  int Statements = 0;  // statement positions of the save, each failed once
  int Commits = 0;     // durable states the save passes through before its end
};

// What a run showed the clerk, as the fixture recorded it.
struct ShownToClerk {
  std::vector<std::string> Errors;   // the error dialog's texts
  std::vector<std::string> Dialogs;  // every other dialog's text
  std::vector<std::string> ScriptFailures;
};

// The fixture as the checks see it (FrameTest builds one).
struct FaultHarness {
  sqlite3* Database = nullptr;
  // Forgets what was shown so far; called just before the save.
  std::function<void()> Arm;
  // What was shown since Arm.
  std::function<ShownToClerk()> Shown;
  // Whether a transaction of the screens is still open.
  std::function<bool()> TransactionOpen;
  // The rows of a query, each as one text.
  std::function<std::vector<std::string>(const std::string&)> Rows;
  // The fault struck: the statement it fails is failing now.
  std::function<void()> Struck;
  // Once the save's script is done: when the error dialog has shown the
  // fault, the clerk asks again, once, for the close the fault broke.
  std::function<void()> Leave;
};

// Reports each failure to the running test; returns what was covered.
FaultCoverage CheckWholeOrNothing(const FaultHarness& harness, const FaultedSave& save);
// Kills the save before `points` of its statements spread over it (the
// first, the last and the commits among them); the database must be a file.
FaultCoverage CheckCrashConsistent(const FaultHarness& harness, const FaultedSave& save,
                                   int points);

}  // namespace vorta

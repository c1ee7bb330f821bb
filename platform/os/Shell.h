#pragma once
// Starting other programs: opening or printing a file with the desktop's
// associated program, and running a program. A program is always an argument
// vector handed to the system as it is, never a text for a shell to read.
#include <functional>
#include <string>
#include <vector>

namespace vorta {

using ArgumentVector = std::vector<std::string>;

// What actually starts a program. The default one spawns it; tests install a
// ShellRecorder instead.
class ShellRunner {
 public:
  virtual ~ShellRunner() = default;
  // Starts argv[0] (found on PATH) with the rest as its arguments; false when
  // it could not be started. The child is reaped in the background.
  virtual bool Start(const ArgumentVector& argv) = 0;
  // Starts and waits until it ends, calling keepWaiting between polls; stops
  // waiting (the program keeps running) when keepWaiting answers false.
  // `exitStatus`, when given, receives the program's exit status (0 also
  // when it was left running, -1 when a signal ended it).
  virtual bool StartAndWait(const ArgumentVector& argv, const std::function<bool()>& keepWaiting,
                            int* exitStatus = nullptr) = 0;
};

// Captures the argument vectors instead of starting anything.
class ShellRecorder : public ShellRunner {
 public:
  bool Start(const ArgumentVector& argv) override;
  bool StartAndWait(const ArgumentVector& argv, const std::function<bool()>& keepWaiting,
                    int* exitStatus = nullptr) override;

  std::vector<ArgumentVector> Calls;
  bool Answer = true;  // what Start reports
  int ExitStatus = 0;  // what a waited-for program ends with
};

class Shell {
 public:
  // Opens a file with its associated program: the opener ("xdg-open" unless
  // the environment variable VORTA_OPENER or SetOpener names another) with the
  // path as its one argument. Answers whether the opener started.
  static bool Open(const std::string& path);
  // Opens a web address in the user's browser through the same opener. Only
  // an "http://" or "https://" address with a host is handed over (anything
  // else answers false and starts nothing), so text from data can never
  // become an option or a local program for the opener.
  static bool OpenURL(const std::string& url);
  // Prints a file. With a print command configured (VORTA_PRINT_COMMAND or
  // SetPrintCommand) that command with the path as its last argument,
  // waited for until it has taken the file (at most half a minute); without
  // one a copy of the file goes into the spool folder, as a report's print
  // does. A command that cannot be started or that fails raises Exception:
  // a print never goes nowhere without a word. Answers true.
  static bool Print(const std::string& path);
  // The opener runs on its own: before the temporary folder goes, a program
  // handed one of its files gets up to two seconds from that moment to open
  // it. Returns at once when nothing was opened lately.
  static void GraceForOpened();
  // Runs a program given as an argument vector; Wait waits for its end.
  static bool Run(const ArgumentVector& argv);
  static bool RunAndWait(const ArgumentVector& argv,
                         const std::function<bool()>& keepWaiting = nullptr);

  // The leading arguments of the commands; empty restores the default.
  static void SetOpener(ArgumentVector command);
  static void SetPrintCommand(ArgumentVector command);
  static ArgumentVector OpenCommand(const std::string& path);
  // The configured print command with the path; empty when none is.
  static ArgumentVector PrintCommand(const std::string& path);
  // The configured print command's leading arguments; empty when none is.
  static ArgumentVector ConfiguredPrintCommand();
  // Runs a configured print command on the file, waited for as Print waits;
  // raises Exception when it cannot start or fails.
  static void RunPrintCommand(const ArgumentVector& command, const std::string& path);

  // Installs a runner (not owned) for the whole process; nullptr restores spawning.
  static void SetRunner(ShellRunner* runner);
  static ShellRunner& Runner();
};

}  // namespace vorta

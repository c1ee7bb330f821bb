#pragma once
// The screen sweep: every screen export of a plug-in library opened on a
// copy of the demo database, every form reached from it by a part a person
// works (a button, a menu item, a key ...), and on each form every such part
// worked once, each in a process of its own on its own copy of the demo, with
// every question answered once with each answer it offers.
//
// A job is the way to one form (the export, then the parts worked and the
// answers given on the way) and the one part it works there. The scheduler
// (Sweep.cpp) runs jobs in waves, a wave's jobs in parallel; a job's child
// process (Job.cpp) works its way and reports what it saw as lines of
// tab-separated fields; the scheduler learns new forms and new questions from
// them, schedules the next wave, and judges what went wrong (Verdict.cpp).
//
// Besides what raises, a job holds the forms it meets to what a clerk sees
// (the survey's invariants: shown = stored, dates as dates, grids with
// columns) and each new form class gets a probe job (twice like once, typed
// text survives, saved = typed, states hold). The parts are worked through
// the console's command layer (FormDriver::Execute), as a person's script
// works them; what the console cannot work is a failure of its own.
#include <set>
#include <string>
#include <vector>

namespace vorta {

class Connection;
class FormDriver;
class Interaction;
class FormSurvey;
class PackageRegistry;

namespace sweep {

// One step of a way: a part worked on a form of the class named, as the
// survey's act line gives it, or the answer given to a question.
struct Step {
  bool Answer = false;
  std::string Form;   // the form's class
  std::string Act;    // the survey's act: verb \t path \t argument
  std::string Reply;  // an answer: ok, yes, no, cancel ... or "text:..." for an input box
};

struct Job {
  std::string Export;
  // The way to the form, then the act (at ActIndex), then the answers to the
  // questions it asks; ActIndex == Steps.size() opens the export only.
  std::vector<Step> Steps;
  size_t ActIndex = 0;
  std::string Text() const;              // one line per step, for a report
  static Job Parse(const std::string&);  // Text() read back
};

// What the child process has to work with, set up by the scheduler before
// it forks (the library is loaded and its main block has run; no connection
// is open).
struct ChildContext {
  std::string Library;
  std::string BaseDatabase;  // the demo every job copies
  // The demo's files (the suppliers' documents its stand-ins serve), which
  // each job's copy finds beside it.
  std::string DemoFiles;
  std::string Company = "1";
  PackageRegistry* Packages = nullptr;
  FormDriver* Driver = nullptr;
  FormSurvey* Survey = nullptr;
  void* Handle = nullptr;  // dlopen's
  // The form classes whose parts the scheduler knows already: a job lists
  // the parts of the others it meets.
  const std::set<std::string>* Known = nullptr;
  // The scheduler's connection whose translations each job's takes.
  const Connection* Warm = nullptr;
};

// What a job's connection translated itself, written where the scheduler
// reads it after the job, and read into the scheduler's warm connection.
void WriteStatements(const Connection& connection, const std::string& file);
void LearnStatements(Connection& warm, const std::string& file);

// Runs the job in this (child) process and writes its report to `report`;
// returns the exit status.
// The tab-separated fields of one line of the survey's answers.
std::vector<std::string> Fields(const std::string& line);

int RunJob(const ChildContext& context, const Job& job, const std::string& folder,
           const std::string& report);

// The person at the screen the library talks to: installed once, before
// the fork, and working each child's job.
Interaction* Person();

}  // namespace sweep
}  // namespace vorta

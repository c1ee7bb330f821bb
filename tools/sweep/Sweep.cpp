// vorta-sweep: works every screen of a plug-in library (see Sweep.h).
//
//   vorta-sweep --library PatchVendas --source DIR [--company N]
//               [--setting SQL]... [--jobs N] [--limit SECONDS]
//               [--allowed FILE] [--known FILE] [--codes FILE] [--export NAME]...
//               [--replay FILE] [--log FILE] [--name NAME] [--prelude FILE]...
//               [--way FILE]...
//
// Exit status 0 when nothing but the system's own behaviour (and the faults
// the known list names) was seen; 1 otherwise; 2 when the sweep could not run.
#include "tools/sweep/Sweep.h"

#include <dlfcn.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "database/demo/Demo.h"
#include "database/packages/AllPackages.h"
#include "host/Library.h"
#include "libraries/shell/HostGlue.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"
#include "tools/sweep/Verdict.h"

namespace vorta::sweep {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Questions of one act answered in every way, this deep; past it, the
// answer that lets nothing go ahead.
constexpr int kAnswerDepth = 3;
// The rows of a form's first grid its buttons are worked on, each in turn.
constexpr int kRowsWorked = 3;

struct Options {
  std::string library;
  std::string source;
  std::string company = "1";
  std::vector<std::string> settings;
  std::vector<std::string> exports;
  int jobs = 0;
  double limit = 20;
  std::string allowed, known, codes, replay, log, name;
  // Jobs run one after the other, each on what the one before left, whose
  // database every other job then starts from: the demo as a clerk leaves
  // it after some work (a load invoiced, a wholesaler's note made).
  std::vector<std::string> preludes;
  // Jobs whose act opens a form only a state reached on the way shows (a
  // return wizard's later page, a bank with boleto layouts chosen): the run
  // starts from the forms the act opens, besides the exports named; the
  // forms on the way are other runs' to work.
  std::vector<std::string> ways;
  // "kind=form": a failure the run must find (a test's fixture form that
  // breaks an invariant), which then does not fail it; one not found does.
  std::set<std::string> expected;
};

// A job as a file holds it (a prelude, a way, a job to replay).
Job ReadJob(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return Job::Parse(ss.str());
}

// A check box or radio item: its state, not an action, so the sweep
// ticks it as part of a way and never works it alone.
bool Toggles(const std::vector<std::string>& act) {
  return act[3] == "TCheckBox" || act[3] == "TDBCheckBox" || act[3] == "TRadioButton";
}

std::string Joined(const std::vector<std::string>& f, size_t from, size_t count) {
  std::string s;
  for (size_t i = from; i < from + count && i < f.size(); ++i) s += (i > from ? "\t" : "") + f[i];
  return s;
}

// The part a survey's act names on a form of class `cls`.
Step PartOf(const std::string& cls, const std::vector<std::string>& act) {
  Step s;
  s.Form = cls;
  s.Act = Joined(act, 0, 3);
  return s;
}

// The steps of `way` that open a form of class `cls` it passes: its parts
// are listed as it opens, in the state those steps leave, before the later
// steps work on it or open other forms over it.
std::vector<Step> WayTo(const std::vector<Step>& way, const std::string& cls) {
  auto at = std::find_if(way.begin(), way.end(),
                         [&](const Step& s) { return !s.Answer && s.Form == cls; });
  return {way.begin(), at};
}

// The job that takes `way` and then works `part` there.
Job JobAfter(const std::string& exportName, const std::vector<Step>& way, const Step& part) {
  Job j;
  j.Export = exportName;
  j.Steps = way;
  j.Steps.push_back(part);
  j.ActIndex = j.Steps.size() - 1;
  return j;
}

// A field as the child wrote it, line ends and backslashes escaped.
std::string Unescaped(const std::string& text) {
  std::string s;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char e = text[++i];
      s += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
    } else {
      s += text[i];
    }
  }
  return s;
}

// A failure's text with its numbers taken out, so that the same fault seen
// on other rows counts once.
std::string Shape(const std::string& text) {
  std::string s;
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (!digit) s += '#';
      digit = true;
    } else {
      digit = false;
      s += c;
    }
  }
  return s.size() > 300 ? s.substr(0, 300) : s;
}

// A part that ticks every row of its form ("Selecionar Todos", a button
// b_SelecionarTodos, "Marcar Todos").
bool SelectsAll(const std::string& nameAndCaption) {
  std::string s;
  for (char c : nameAndCaption)
    if (c != '&' && c != ' ' && c != '_')
      s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s.find("selecionartodos") != std::string::npos ||
         s.find("marcartodos") != std::string::npos;
}

// The names of the database's date columns: those declared as dates in
// every table that has a column of that name.
std::vector<std::string> DateColumnNames(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot read " + path);
  }
  std::map<std::string, bool> dated;
  sqlite3_stmt* stmt = nullptr;
  const char* sql =
      "SELECT UPPER(c.name), UPPER(c.type) FROM sqlite_master t, pragma_table_info(t.name) c "
      "WHERE t.type = 'table'";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      const char* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      const std::string declared = type ? type : "";
      const bool date = declared.rfind("DATE", 0) == 0 || declared.rfind("TIMESTAMP", 0) == 0;
      auto it = dated.find(name);
      if (it == dated.end())
        dated[name] = date;
      else
        it->second = it->second && date;
    }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  std::vector<std::string> names;
  for (const auto& [name, date] : dated)
    if (date) names.push_back(name);
  return names;
}

// The act of a probe job on a form of class `cls`: "0" the whole probe,
// "states" the states only, N the probe's acts from the Nth on.
Step ProbeStep(const std::string& cls, const std::string& from) {
  Step s;
  s.Form = cls;
  s.Act = "probe\t-\t" + from;
  return s;
}

bool IsProbe(const Job& job) {
  return job.ActIndex < job.Steps.size() && job.Steps[job.ActIndex].Act.rfind("probe\t", 0) == 0;
}

// What the invariants held, per invariant: the forms and the checks.
struct Held {
  std::set<std::string> Forms;
  long Checks = 0;
};

struct Failure {
  std::string Kind, Form, Text;
  std::string Job;  // the first job that saw it
  std::string Context;
  int Count = 0;
  const Entry* Known = nullptr;
};

struct Outcome {
  Job job;
  std::vector<std::string> lines;
  std::string output;  // the child's own output (sanitizers write there)
  int status = 0;
  int signal = 0;
  bool timedOut = false;
  double seconds = 0;
};

// A form whose grid an act filled: the way to it through that act, and the
// parts it then offers.
struct Filled {
  std::vector<Step> Way;
  std::vector<std::string> Acts;
  std::string Export;
  int Rows = 0;  // the rows its grids show then
};

struct FormInfo {
  std::string Caption;
  std::vector<Step> Way;
  std::vector<std::string> Acts;
  std::string Export;
};

class Sweep {
 public:
  explicit Sweep(Options o) : o_(std::move(o)) {}
  // The library lets go of what its main block made while this process's
  // statics still stand, as it does for the host.
  ~Sweep() {
    if (context_.Handle) DetachLibrary(context_.Handle);
    // The demo's copies live in memory: they go with the run.
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  int Run();

 private:
  void prepare();
  void buildBase();
  bool dayChanged() const;
  std::vector<Outcome> runAll(const std::vector<Job>& jobs);
  void runPrelude(const std::string& file);
  void learn(const Outcome& out, std::vector<Job>& next,
             std::map<std::string, std::pair<std::vector<Step>, std::vector<std::string>>>& found,
             std::map<std::string, std::string>& foundExport,
             std::map<std::string, std::string>& foundCaption,
             std::map<std::string, Filled>& filled, std::map<std::string, Filled>& enabled,
             std::map<std::string, Filled>& richer);
  void schedule(const std::string& cls, const std::string& exportName,
                const std::vector<Step>& way, const std::vector<std::string>& acts,
                std::vector<Job>& next, bool all);
  // `context`: when it was seen (as the form opened, after an act), told
  // with the first job that saw it, not part of what counts as the same.
  void fail(const std::string& kind, const std::string& form, const std::string& text,
            const Job& job, const std::string& context = "");
  // A form that gives way to another once confirmed, or that asks for a
  // code the sweep types into a plain edit of any form (a login's password).
  bool gateway(const std::string& cls);
  // A login met on the way `way` from another screen: its parts worked there.
  void regate(const std::string& key, const std::vector<Step>& way, const std::string& exportName,
              std::vector<Job>& next);
  std::string areaOf(const std::string& cls);
  // An editable grid column made the act of typing the demo's value of its
  // field on that form into its cell ("cell", path, field=value); false
  // when the codes give none. Other parts stand as they are.
  bool cell(const std::string& cls, std::vector<std::string>& act) const;
  // The demo's code of a form's code field (a "field" part) typed into it;
  // false when the codes give none.
  bool code(const std::string& cls, const std::vector<std::string>& field, Step& typed) const;
  int report();

  Options o_;
  std::string folder_;
  std::string base_;
  // The demo's dates follow the day its base was built: the day the jobs
  // run must be that day, or they meet other rows than the ones learnt.
  long baseDay_ = 0;
  int bases_ = 0;
  PackageRegistry packages_;
  // A connection to a copy of the database every job starts from, holding
  // the translations of the statements the jobs met: each job translates
  // only what none before it did (its SQL's translation is most of a job's
  // work under the sanitizers).
  std::unique_ptr<Connection> warm_;
  ChildContext context_;
  std::set<std::string> known_;
  std::map<std::string, FormInfo> forms_;
  std::set<std::string> filled_;  // the forms whose filled grids are worked
  // form \t verb \t path \t argument: the parts worked (or scheduled) on a form
  // class, in whatever state; a part an act switches on, or a form opened in
  // another state offers, is worked once more only when it is not here.
  std::set<std::string> worked_;
  // The rows a form class showed where it was first worked, and the classes
  // worked whole once more, opened with more rows (an order with its items
  // where the first way made a new one).
  std::map<std::string, int> rowsOf_;
  std::set<std::string> rewoked_;
  // The forms that give way to another once their act is done (a login and
  // the screen it guards), and, per such form and the form whose act opened
  // it, the way there: the login of another screen is typed into and
  // confirmed there too, once.
  std::set<std::string> gateways_;
  std::map<std::string, std::pair<std::vector<Step>, std::string>> gated_;
  std::set<std::string> gatedWorked_;
  std::map<std::string, Failure> failures_;
  std::map<std::string, int> actsDone_;      // per form class
  std::map<std::string, int> actsNotDone_;
  Catalogue catalogue_;
  EntryList allowed_, knownFaults_;
  std::map<std::string, std::string> areas_;
  // A field's code on the demo: by the field's name, or by form.field for
  // a form whose field takes another code.
  std::map<std::string, std::string> codes_;
  int jobsRun_ = 0;
  std::ofstream log_;
  // Where runAll keeps the database a finished job leaves (the prelude's).
  std::string keepDatabase_;
  // This wave's other ways to a form found in it, with the parts each
  // listed: a second row's record, opened in the same wave as the first's,
  // offers the parts its state switches on.
  std::map<std::string, std::vector<Filled>> alternatives_;
  std::set<std::string> ways_;  // the ways' jobs, as Text() gives them
  std::vector<Job> givenWays_;  // the same, read
  // The forms the ways passed on their way: known once the wave is learnt,
  // unless a way's act opened them or the run's own exports are to reach
  // them.
  std::set<std::string> passed_;
  // This wave's forms an act showed and closed again before it ended (a
  // progress window), with the shortest way there: reached, but with no
  // part left to work, unless another way shows them to stay.
  std::map<std::string, FormInfo> gone_;
  // The states of a form its locked controls show (class \t signature)
  // whose controls were typed into and pressed, or are to be.
  std::set<std::string> signatures_;
  std::map<std::string, Held> held_;
  // The invariants' findings the allow-list takes, per invariant.
  std::map<std::string, std::set<std::string>> allowedSeen_;
  bool dated_ = false;
};

void Sweep::prepare() {
  catalogue_.Load(o_.source);
  if (!o_.allowed.empty()) allowed_.Load(o_.allowed);
  if (!o_.known.empty()) knownFaults_.Load(o_.known);
  if (!o_.codes.empty()) {
    std::ifstream in(o_.codes);
    if (!in) throw std::runtime_error("cannot read " + o_.codes);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> f = Fields(line);
      if (f.size() >= 2) codes_[f.size() >= 3 && !f[2].empty() ? f[2] + "." + f[0] : f[0]] = f[1];
    }
  }
  // In memory when the machine has such a folder: every job writes a copy
  // of the demo and commits to it.
  const char* tmp = std::getenv("TMPDIR");
  std::string p = std::string(fs::is_directory("/dev/shm") ? "/dev/shm"
                              : tmp && *tmp               ? tmp
                                                          : "/tmp") +
                  "/vorta-sweep-XXXXXX";
  std::vector<char> buf(p.begin(), p.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a folder for the sweep");
  folder_ = buf.data();
  RegisterAllPackages(packages_);
  std::string path = ResolveLibrary(o_.library);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error(std::string("cannot load the library: ") + dlerror());
  auto* attach = reinterpret_cast<HostAttachFn*>(dlsym(handle, "vorta_host_attach"));
  auto* survey = reinterpret_cast<HostSurveyFn*>(dlsym(handle, "vorta_host_survey"));
  if (!attach || !survey) throw std::runtime_error(path + " has no host glue");
  context_.Library = path;
  context_.Company = o_.company;
  context_.Packages = &packages_;
  context_.Driver = attach(Person());
  context_.Survey = survey();
  context_.Handle = handle;
  context_.Known = &known_;
  if (o_.exports.empty() && o_.ways.empty()) o_.exports = ScreenExports(path);
}

// The demo with the run's settings, then its preludes, as of today.
void Sweep::buildBase() {
  if (!base_.empty()) {
    // No job is running: the last day's files go.
    std::error_code ignored;
    fs::remove_all(DemoFilesFolder(base_), ignored);
    fs::remove(base_, ignored);
    if (context_.BaseDatabase != base_) fs::remove(context_.BaseDatabase, ignored);
  }
  baseDay_ = static_cast<long>(std::floor(Date().Value));
  base_ = folder_ + "/demo" + std::to_string(bases_++) + ".db";
  BuildDemoDatabase(base_);
  if (!dated_) {
    context_.Survey->DateColumns(DateColumnNames(base_));
    dated_ = true;
  }
  {
    ConnectionOptions options;
    options.Packages = &packages_;
    Connection connection(base_, options);
    for (const std::string& sql : o_.settings) connection.Run(sql);
  }
  // Closed, the connection has put its journal into the file every job copies.
  context_.DemoFiles = DemoFilesFolder(base_);
  context_.BaseDatabase = base_;
  for (const std::string& file : o_.preludes) runPrelude(file);
  warm_.reset();
  context_.Warm = nullptr;
  const std::string warm = folder_ + "/warm" + std::to_string(bases_) + ".db";
  fs::copy_file(context_.BaseDatabase, warm, fs::copy_options::overwrite_existing);
  ConnectionOptions options;
  options.User = "DEMO";
  options.Packages = &packages_;
  warm_ = std::make_unique<Connection>(warm, options);
  context_.Warm = warm_.get();
}

bool Sweep::dayChanged() const { return static_cast<long>(std::floor(Date().Value)) != baseDay_; }

std::vector<Outcome> Sweep::runAll(const std::vector<Job>& jobs) {
  struct Running {
    pid_t pid;
    size_t index;
    Clock::time_point start;
    std::string folder;
    bool killed = false;
  };
  std::vector<Outcome> outcomes(jobs.size());
  std::vector<Running> running;
  size_t next = 0;
  // The processors this process may run on, not the machine's.
  cpu_set_t cpus;
  const int mine = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus)
                   : static_cast<int>(std::thread::hardware_concurrency());
  const int width = o_.jobs > 0 ? std::min(o_.jobs, std::max(mine, 1)) : std::max(mine, 1);
  std::cout.flush();
  std::cerr.flush();
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && static_cast<int>(running.size()) < width) {
      std::string folder = folder_ + "/job" + std::to_string(jobsRun_++);
      fs::create_directories(folder);
      pid_t pid = fork();
      if (pid < 0) throw std::runtime_error("fork failed");
      if (pid == 0) {
        setpgid(0, 0);
        std::freopen((folder + "/output").c_str(), "w", stdout);
        std::freopen((folder + "/output").c_str(), "a", stderr);
        if (chdir(folder.c_str()) != 0) _exit(2);
        setenv("HOME", folder.c_str(), 1);
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("VORTA_KEYSTORE", (folder + "/keystore").c_str(), 1);
        setenv("VORTA_OPENER", "true", 1);
        int status = 2;
        try {
          status = RunJob(context_, jobs[next], folder, folder + "/report");
        } catch (const std::exception& e) {
          std::ofstream(folder + "/report", std::ios::app) << "uncaught\t" << e.what() << "\n";
        }
        std::fflush(nullptr);
        if (status != 0) _exit(status);
        std::exit(0);
      }
      running.push_back({pid, next, Clock::now(), folder});
      ++next;
    }
    int st = 0;
    pid_t done = waitpid(-1, &st, WNOHANG);
    if (done <= 0) {
      auto now = Clock::now();
      for (Running& r : running)
        if (!r.killed && std::chrono::duration<double>(now - r.start).count() > o_.limit) {
          kill(-r.pid, SIGKILL);
          kill(r.pid, SIGKILL);
          r.killed = true;
        }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    auto it = std::find_if(running.begin(), running.end(),
                           [&](const Running& r) { return r.pid == done; });
    if (it == running.end()) continue;  // a stand-in
    Outcome& out = outcomes[it->index];
    out.job = jobs[it->index];
    out.seconds = std::chrono::duration<double>(Clock::now() - it->start).count();
    out.timedOut = it->killed;
    if (WIFEXITED(st)) out.status = WEXITSTATUS(st);
    if (WIFSIGNALED(st)) out.signal = WTERMSIG(st);
    kill(-done, SIGKILL);  // what the job started goes with it
    std::ifstream report(it->folder + "/report");
    std::string line;
    while (std::getline(report, line)) out.lines.push_back(line);
    if (warm_) LearnStatements(*warm_, it->folder + "/statements");
    std::ifstream output(it->folder + "/output");
    std::stringstream ss;
    ss << output.rdbuf();
    out.output = ss.str();
    std::error_code ignored;
    if (!keepDatabase_.empty())
      fs::copy_file(it->folder + "/demo.db", keepDatabase_, fs::copy_options::overwrite_existing,
                    ignored);
    fs::remove_all(it->folder, ignored);
    running.erase(it);
  }
  return outcomes;
}

void Sweep::fail(const std::string& kind, const std::string& form, const std::string& text,
                 const Job& job, const std::string& context) {
  std::string key = kind + "\t" + form + "\t" + Shape(text);
  if (allowed_.Find(kind, form, text)) {
    allowedSeen_[kind].insert(key);
    return;
  }
  Failure& f = failures_[key];
  if (f.Count++ == 0) {
    f.Kind = kind;
    f.Form = form;
    f.Text = text;
    f.Job = job.Text();
    f.Context = context;
    f.Known = knownFaults_.Find(kind, form, text);
  }
}

void Sweep::learn(
    const Outcome& out, std::vector<Job>& next,
    std::map<std::string, std::pair<std::vector<Step>, std::vector<std::string>>>& found,
    std::map<std::string, std::string>& foundExport,
    std::map<std::string, std::string>& foundCaption, std::map<std::string, Filled>& filled,
    std::map<std::string, Filled>& enabled, std::map<std::string, Filled>& richer) {
  const Job& job = out.job;
  const bool openOnly = job.ActIndex >= job.Steps.size();
  const bool given = ways_.count(job.Text()) > 0;  // a way the run was given
  // A job that goes on from a given way's act: the forms that way passes
  // on its way are not met here either (the steps before its act).
  size_t wayPasses = 0;
  bool beyondWay = false;
  for (const Job& w : givenWays_) {
    if (given || job.Export != w.Export || job.Steps.size() <= w.ActIndex) continue;
    bool same = true;
    for (size_t i = 0; same && i <= w.ActIndex; ++i) {
      const Step &a = job.Steps[i], &b = w.Steps[i];
      same = a.Answer == b.Answer && a.Form == b.Form && a.Act == b.Act && a.Reply == b.Reply;
    }
    if (!same) continue;
    beyondWay = true;
    wayPasses = static_cast<size_t>(std::count_if(
        w.Steps.begin(), w.Steps.begin() + w.ActIndex, [](const Step& st) { return !st.Answer; }));
    break;
  }
  size_t stepsSeen = 0;
  std::set<std::string> wayPassed;  // the forms those steps opened
  const std::string actForm = openOnly ? "" : job.Steps[job.ActIndex].Form;
  // The way as far as the act has gone: the steps up to the act, then the
  // answers given to its questions.
  std::vector<Step> way(job.Steps.begin(),
                        job.Steps.begin() + std::min(job.ActIndex + 1, job.Steps.size()));
  bool acting = false;
  int asked = 0;
  std::string richerNow;  // the class whose richer variant this job lists
  std::map<std::string, std::vector<std::string>> parts, filledParts;
  std::map<std::string, int> filledRows;
  std::string where = actForm;
  auto consider = [&](const std::string& cls, const std::vector<Step>& w) {
    if (known_.count(cls)) return;
    auto it = found.find(cls);
    auto text = [](const std::vector<Step>& s) {
      Job j;
      j.Steps = s;
      j.ActIndex = s.size();
      return j.Text();
    };
    if (it == found.end() || w.size() < it->second.first.size() ||
        (w.size() == it->second.first.size() && text(w) < text(it->second.first))) {
      found[cls] = {w, {}};
      foundExport[cls] = job.Export;
    }
  };
  std::vector<std::pair<std::string, std::vector<Step>>> opened;
  std::set<std::string> byAct;  // the forms the act opened
  // A probe job works the form's parts once more, typing first: what it
  // meets is no new way, only what goes wrong.
  const bool probeJob = IsProbe(job);
  bool byTheAct = false;  // the last form opened, opened by the act
  for (const std::string& line : out.lines) {
    std::vector<std::string> f = Fields(line);
    const std::string& kind = f[0];
    if (kind == "invariant" && f.size() >= 7) {
      // invariant, form, path, class, what the person did, what is wrong
      fail(f[1], f[2], f[3] + " (" + f[4] + "): " + Joined(f, 6, f.size() - 6), job, f[5]);
      continue;
    }
    if (kind == "console" && f.size() >= 6) {
      // form, path, class, verb, what the console answered
      fail("console", f[1],
           f[2] + " (" + f[3] + "): the console cannot " + f[4] +
               " it: " + Joined(f, 5, f.size() - 5),
           job);
      continue;
    }
    if (kind == "checked" && f.size() >= 4) {
      Held& h = held_[f[1]];
      h.Forms.insert(f[2]);
      h.Checks += StrToIntDef(f[3], 0);
      continue;
    }
    if (kind == "probed" && f.size() >= 3) {
      const int from = StrToIntDef(f[1], 0), count = StrToIntDef(f[2], 0);
      if (probeJob && from < count) {
        Job j = job;
        j.Steps[j.ActIndex] = ProbeStep(j.Steps[j.ActIndex].Form, std::to_string(from));
        j.Steps.resize(j.ActIndex + 1);
        next.push_back(j);
      }
      continue;
    }
    if (probeJob && kind != "dialog" && kind != "error" && kind != "check" && kind != "lookup" &&
        kind != "stuck" && kind != "transaction" && kind != "uncaught" && kind != "diverge")
      continue;
    if (kind == "open" && f.size() >= 5)
      byTheAct = f[4] == "act" || f[4] == "shown" || f[4] == "after" || f[4] == "error";
    if (kind == "signature" && f.size() >= 3) {
      // A form the act opened in a state of its controls not yet probed:
      // its locked controls typed into and pressed there.
      const std::string key = f[1] + "\t" + f[2];
      if (signatures_.insert(key).second && byTheAct && known_.count(f[1]) && !given)
        next.push_back(JobAfter(job.Export, way, ProbeStep(f[1], "states")));
      continue;
    }
    // What a given way passes is other runs' to work: only the forms its
    // act opens are this run's.
    if ((given || (beyondWay && f.size() > 1 && wayPassed.count(f[1]))) &&
        (kind == "enabled" || kind == "variant" || kind == "variantrows" || kind == "rows" ||
         kind == "filled"))
      continue;
    if (kind == "step") ++stepsSeen;
    if (kind == "open" && f.size() >= 5 && f[4] == "gone") {
      // Shown and closed again by the act: reached, with nothing to work.
      auto it = gone_.find(f[1]);
      if (it == gone_.end() || way.size() < it->second.Way.size())
        gone_[f[1]] = {f[2], way, {}, job.Export};
    } else if (kind == "open" && f.size() >= 5) {
      // An error dialog met on the act: its own form, but what follows is
      // still the act's form's.
      if (f[4] != "error") where = f[1];
      if (given && f[4] == "way") {
        passed_.insert(f[1]);
        continue;
      }
      if (beyondWay && f[4] == "way" && stepsSeen <= wayPasses) {
        wayPassed.insert(f[1]);
        continue;
      }
      if (f[4] == "way" && openOnly && f[3] == "1") opened.push_back({f[1], WayTo(way, f[1])});
      if (f[4] == "way" && !acting && f[3] != "1") opened.push_back({f[1], WayTo(way, f[1])});
      // "after": the act's form gave way to another (a login, then the
      // screen it guards).
      if (f[4] == "act" || f[4] == "shown" || f[4] == "after" || f[4] == "error") {
        opened.push_back({f[1], way});
        byAct.insert(f[1]);
      }
      if (f[4] == "after" && !actForm.empty() && f[1] != actForm &&
          gateways_.insert(actForm).second)
        for (auto& [key, g] : gated_)
          if (key.substr(0, key.find('\t')) == actForm) regate(key, g.first, g.second, next);
      if (!foundCaption.count(f[1])) foundCaption[f[1]] = f[2];
    } else if (kind == "part" && f.size() >= 4) {
      parts[f[1]].push_back(Joined(f, 2, 5));
    } else if (kind == "variantrows" && f.size() >= 3) {
      if (!actForm.empty() && f[1] != actForm) {
        const std::string key = f[1] + "\t" + actForm;
        if (gateway(f[1]))
          regate(key, way, job.Export, next);
        else if (!gated_.count(key))
          gated_[key] = {way, job.Export};
      }
      const int rows = StrToIntDef(f[2], 0);
      auto it = rowsOf_.find(f[1]);
      richerNow.clear();
      if (it != rowsOf_.end() && rows > it->second && !rewoked_.count(f[1])) {
        auto r = richer.find(f[1]);
        if (r == richer.end() || rows > r->second.Rows ||
            (rows == r->second.Rows && way.size() < r->second.Way.size())) {
          richer[f[1]] = {way, {}, job.Export, rows};
          richerNow = f[1];
        }
      }
    } else if ((kind == "enabled" || kind == "variant") && f.size() >= 5) {
      // A richer variant's parts are all worked again only where it is the
      // richest; those it alone offers are worked here as well.
      if (kind == "variant" && f[1] == richerNow) richer[f[1]].Acts.push_back(Joined(f, 2, 5));
      const std::string key = f[1] + "\t" + Joined(f, 2, 3);
      if (!worked_.count(key)) {
        auto it = enabled.find(key);
        if (it == enabled.end() || way.size() < it->second.Way.size())
          enabled[key] = {way, {Joined(f, 2, 5)}, job.Export, 0};
      }
    } else if (kind == "rows" && f.size() >= 3) {
      filledRows[f[1]] = StrToIntDef(f[2], 0);
    } else if (kind == "filled" && f.size() >= 5) {
      filledParts[f[1]].push_back(Joined(f, 2, 5));
    } else if (kind == "acting") {
      acting = true;
    } else if (kind == "done") {
      ++actsDone_[actForm];
    } else if (kind == "notdone") {
      ++actsNotDone_[actForm];
    } else if (kind == "dialog" && f.size() >= 6) {
      const std::string& how = f[5];
      if (f[1] == "error" && !catalogue_.Writes(Unescaped(f[2])))
        fail("message", where, f[2], job);
      if (acting && (how == "chosen" || how == "given")) {
        if (how == "chosen" && asked < kAnswerDepth) {
          std::vector<std::string> offered;
          std::stringstream ss(f[3]);
          std::string a;
          while (std::getline(ss, a, ',')) offered.push_back(a);
          for (const std::string& alt : offered) {
            if (alt == f[4]) continue;
            Job j;
            j.Export = job.Export;
            j.Steps = way;
            Step s;
            s.Answer = true;
            s.Reply = alt;
            j.Steps.push_back(s);
            j.ActIndex = job.ActIndex;
            next.push_back(j);
          }
        }
        Step s;
        s.Answer = true;
        s.Reply = f[4];
        way.push_back(s);
        ++asked;
      }
    } else if (kind == "error" && f.size() >= 4) {
      std::string text = Joined(f, 3, f.size() - 3);
      int code = StrToIntDef(f[2], 0);
      if (!SystemError(catalogue_, f[1], code, Unescaped(text)))
        fail("error", where, f[1] + (code ? " ORA-" + f[2] : "") + ": " + text, job);
    } else if (kind == "check" && f.size() >= 5) {
      fail("binding", f[1], f[2] + " (" + f[3] + "): " + Joined(f, 4, f.size() - 4), job);
    } else if (kind == "lookup" && f.size() >= 5) {
      fail("lookup", f[1], f[2] + " is a " + f[3] + ", looked up as " + f[4], job);
    } else if (kind == "stuck") {
      fail("stuck", f.size() > 1 ? f[1] : where, Joined(f, 2, f.size()), job);
    } else if (kind == "transaction") {
      fail("transaction", actForm, "a transaction is left open", job);
    } else if (kind == "uncaught") {
      fail("uncaught", where, Joined(f, 1, f.size()), job);
    } else if (kind == "diverge") {
      fail("replay", where, Joined(f, 1, f.size()), job);
    }
  }
  for (auto& [cls, w] : opened) consider(cls, w);
  // The way that shows the most rows (the most states of them) wins, then
  // the shortest, as for a form's own way.
  for (auto& [cls, acts] : filledParts) {
    if (filled_.count(cls)) continue;
    auto it = filled.find(cls);
    auto text = [](const std::vector<Step>& s) {
      Job j;
      j.Steps = s;
      j.ActIndex = s.size();
      return j.Text();
    };
    const int rows = filledRows[cls];
    if (it == filled.end() || rows > it->second.Rows ||
        (rows == it->second.Rows &&
         (way.size() < it->second.Way.size() ||
          (way.size() == it->second.Way.size() && text(way) < text(it->second.Way)))))
      filled[cls] = {way, acts, job.Export, rows};
  }
  for (auto& [cls, acts] : parts)
    for (auto& [c, w] : opened)
      if (c == cls) {
        alternatives_[cls].push_back({w, acts, job.Export, 0});
        break;
      }
  // A form first met in this wave on several ways (an order opened on each
  // planner item): the parts it offers on this one that the way chosen for
  // it lacks (a button only the calculated order enables) are worked here.
  for (auto& [cls, acts] : parts) {
    if (!byAct.count(cls)) continue;
    for (const std::string& act : acts) {
      std::vector<std::string> a = Fields(act);
      if (a[0] != "click" && a[0] != "menu" && a[0] != "cellbutton" && a[0] != "dblclick" &&
          a[0] != "column")
        continue;
      const std::string key = cls + "\t" + Joined(a, 0, 3);
      if (worked_.count(key)) continue;
      auto it = enabled.find(key);
      if (it == enabled.end() || way.size() < it->second.Way.size())
        enabled[key] = {way, {act}, job.Export, 0};
    }
  }
  for (auto& [cls, acts] : parts) {
    auto it = found.find(cls);
    if (it != found.end() && it->second.second.empty()) {
      // The parts were listed on this job's way; another way may still win,
      // and its own job lists them again.
      bool same = false;
      for (auto& [c, w] : opened)
        if (c == cls && w.size() == it->second.first.size()) {
          Job a, b;
          a.Steps = w;
          b.Steps = it->second.first;
          a.ActIndex = a.Steps.size();
          b.ActIndex = b.Steps.size();
          same = a.Text() == b.Text();
        }
      if (same) it->second.second = acts;
    }
  }
  std::string form = where.empty() ? "(export " + job.Export + ")" : where;
  if (out.timedOut)
    fail("hang", actForm.empty() ? form : actForm, "past " + std::to_string(int(o_.limit)) + " s",
         job);
  else if (out.signal)
    fail("crash", actForm.empty() ? form : actForm,
         std::string("signal ") + strsignal(out.signal), job);
  else if (out.status != 0 && out.status != 3)
    fail("exit", actForm.empty() ? form : actForm, "status " + std::to_string(out.status), job);
  for (const char* sign : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                           "terminate called"})
    if (size_t at = out.output.find(sign); at != std::string::npos)
      fail("sanitizer", actForm.empty() ? form : actForm, out.output.substr(at, 200), job);
  if (out.lines.empty() || out.lines.back() != "end")
    if (!out.timedOut && !out.signal && out.status == 0)
      fail("exit", actForm.empty() ? form : actForm, "the job ended without its report", job);
}

bool Sweep::gateway(const std::string& cls) {
  if (gateways_.count(cls)) return true;
  auto it = forms_.find(cls);
  if (it == forms_.end()) return false;
  for (const std::string& act : it->second.Acts) {
    std::vector<std::string> f = Fields(act);
    if (f[0] == "field" && f.size() > 2 && f[2].rfind("@", 0) == 0 && codes_.count(f[2]))
      return gateways_.insert(cls).second;
  }
  return false;
}

void Sweep::regate(const std::string& key, const std::vector<Step>& way,
                   const std::string& exportName, std::vector<Job>& next) {
  if (!gatedWorked_.insert(key).second) return;
  const std::string cls = key.substr(0, key.find('\t'));
  auto it = forms_.find(cls);
  if (it != forms_.end()) schedule(cls, exportName, way, it->second.Acts, next, true);
}

// The jobs of a form reached by `way`: with `all`, each part from the form
// as it stands; then the parts that act on rows once the first row of each
// grid is chosen, as the person picks the rows a button works on.
void Sweep::schedule(const std::string& cls, const std::string& exportName,
                     const std::vector<Step>& way, const std::vector<std::string>& acts,
                     std::vector<Job>& next, bool all) {
  // Each act: verb, path, argument, class, caption.
  auto Parts = [](const std::string& act) {
    std::vector<std::string> f = Fields(act);
    f.resize(std::max<size_t>(f.size(), 5));
    return f;
  };
  std::vector<Step> primed = way;
  std::vector<Step> typed;  // the demo's codes typed into the form's code fields
  for (const std::string& act : acts) {
    std::vector<std::string> f = Parts(act);
    Step s;
    s.Form = cls;
    s.Act = Joined(f, 0, 3);
    if (f[0] == "prime") {
      primed.push_back(s);
      continue;
    }
    if (f[0] == "field") {
      Step t;
      if (all && code(cls, f, t)) typed.push_back(t);
      continue;
    }
    if (!all && f[0] != "row" && f[0] != "tick" && f[0] != "cellclick" && f[0] != "title" &&
        f[0] != "header")
      continue;
    if (f[0] == "column") {
      if (!all || !cell(cls, f)) continue;
      worked_.insert(cls + "\t" + s.Act);
      s.Act = Joined(f, 0, 3);
    }
    next.push_back(JobAfter(exportName, way, s));
    worked_.insert(cls + "\t" + s.Act);
  }
  // After the rows are chosen, and after the codes are typed (a new record
  // whose buttons want its customer, product ...): the parts that act.
  std::vector<std::vector<Step>> prefixes;
  if (primed.size() > way.size()) prefixes.push_back(primed);
  // The next rows of the first grid, one at a time: a row in another state
  // (a load ready to invoice, a note still open) takes its buttons further.
  for (const std::string& act : acts) {
    std::vector<std::string> f = Parts(act);
    if (f[0] != "prime") continue;
    const int rows = std::min(StrToIntDef(f[4], 1), kRowsWorked);
    // That row alone: choosing the other grids' rows after it would take
    // the form elsewhere (their tab), away from what the row offers.
    for (int row = 1; row < rows; ++row) {
      prefixes.push_back(std::vector<Step>(primed.begin(), primed.begin() + way.size() + 1));
      prefixes.back()[way.size()].Act = f[0] + "\t" + f[1] + "\t" + std::to_string(row);
    }
    break;
  }
  // Every row ticked, as the person ticks the notes a print or a batch
  // works on before pressing it.
  for (const std::string& act : acts) {
    std::vector<std::string> f = Parts(act);
    if ((f[0] != "click" && f[0] != "menu") || !SelectsAll(f[1] + " " + f[4])) continue;
    prefixes.push_back(way);
    Step s;
    s.Form = cls;
    s.Act = Joined(f, 0, 3);
    prefixes.back().push_back(s);
    break;
  }
  if (!typed.empty()) {
    prefixes.push_back(way);
    prefixes.back().insert(prefixes.back().end(), typed.begin(), typed.end());
  }
  for (const std::vector<Step>& prefix : prefixes)
    for (const std::string& act : acts) {
      std::vector<std::string> f = Parts(act);
      if (f[0] != "click" && f[0] != "menu" && f[0] != "key" && f[0] != "dblclick" &&
          f[0] != "cellbutton")
        continue;
      if (Toggles(f)) continue;
      // Row parts and keys on the first row only.
      if (&prefix != &prefixes.front() || primed.size() == way.size())
        if (f[0] == "dblclick" || f[0] == "cellbutton" || f[0] == "key") continue;
      const Step s = PartOf(cls, f);
      next.push_back(JobAfter(exportName, prefix, s));
      worked_.insert(cls + "\t" + s.Act);
    }
}

bool Sweep::code(const std::string& cls, const std::vector<std::string>& field, Step& typed) const {
  auto code = codes_.find(cls + "." + field[2]);
  if (code == codes_.end()) code = codes_.find(field[2]);
  if (code == codes_.end()) return false;
  typed.Form = cls;
  std::string value = code->second;
  // A date the demo's rows need ahead of today (a due date): "today+N".
  if (value.rfind("today+", 0) == 0)
    value = FormatDateTime("dd/mm/yyyy", Date().Value + StrToIntDef(value.substr(6), 0));
  typed.Act = "type\t" + field[1] + "\t" + value;
  return true;
}

bool Sweep::cell(const std::string& cls, std::vector<std::string>& act) const {
  if (act[0] != "column") return true;
  // Only a value given for the form: a code typed into every grid that
  // shows its field would change rows no person changes there.
  auto code = codes_.find(cls + "." + act[2]);
  if (code == codes_.end()) return false;
  act[0] = "cell";
  act[2] += "=" + code->second;
  return true;
}

std::string Sweep::areaOf(const std::string& cls) {
  if (areas_.empty()) {
    for (const auto& e : fs::recursive_directory_iterator(o_.source)) {
      if (!e.is_regular_file() || e.path().extension() != ".h") continue;
      std::string rel = fs::relative(e.path(), o_.source).string();
      if (rel.rfind("build", 0) == 0 || rel.find("/tests/") != std::string::npos)
        continue;
      std::ifstream in(e.path());
      std::string line;
      std::string area = rel.substr(0, rel.find('/'));
      if (area == "finance" || area == "livestock" || area == "edocs" || area == "incoming" ||
          area == "integrations") {
        size_t second = rel.find('/', area.size() + 1);
        if (second != std::string::npos) area = rel.substr(0, second);
      }
      while (std::getline(in, line))
        if (line.rfind("class T", 0) == 0) {
          std::string name = line.substr(6, line.find_first_of(" :;", 6) - 6);
          if (!areas_.count(name)) areas_[name] = area;
        }
    }
  }
  auto it = areas_.find(cls);
  return it == areas_.end() ? "?" : it->second;
}

int Sweep::report() {
  struct Row {
    int forms = 0, acts = 0, failures = 0, known = 0;
  };
  std::map<std::string, Row> rows;
  for (const auto& [cls, info] : forms_) {
    Row& r = rows[areaOf(cls)];
    ++r.forms;
    r.acts += actsDone_[cls];
  }
  int open = 0;
  std::set<std::string> caught;
  for (const auto& [key, f] : failures_) {
    Row& r = rows[areaOf(f.Form)];
    if (f.Known)
      ++r.known;
    else if (o_.expected.count(f.Kind + "=" + f.Form))
      caught.insert(f.Kind + "=" + f.Form);
    else
      ++r.failures, ++open;
  }
  Row total;
  std::cout << "\n" << std::left << std::setw(28) << "area" << std::right << std::setw(7)
            << "forms" << std::setw(9) << "acts" << std::setw(10) << "failures" << std::setw(7)
            << "known" << "\n";
  for (const auto& [area, r] : rows) {
    std::cout << std::left << std::setw(28) << area << std::right << std::setw(7) << r.forms
              << std::setw(9) << r.acts << std::setw(10) << r.failures << std::setw(7) << r.known
              << "\n";
    total.forms += r.forms;
    total.acts += r.acts;
    total.failures += r.failures;
    total.known += r.known;
  }
  std::cout << std::left << std::setw(28) << "total" << std::right << std::setw(7) << total.forms
            << std::setw(9) << total.acts << std::setw(10) << total.failures << std::setw(7)
            << total.known << "\n";
  std::cout << "(" << jobsRun_ << " jobs)\n";
  // What the invariants held: on how many forms, how many checks, and the
  // violations, open, known and allowed.
  std::map<std::string, std::pair<int, int>> violations;  // open, known
  for (const auto& [key, f] : failures_)
    if (held_.count(f.Kind) || f.Kind == "twice" || f.Kind == "typed" || f.Kind == "saved" ||
        f.Kind == "state" || f.Kind == "shown" || f.Kind == "date" || f.Kind == "grid")
      (f.Known ? violations[f.Kind].second : violations[f.Kind].first) += 1;
  std::cout << "\n"
            << std::left << std::setw(12) << "invariant" << std::right << std::setw(7) << "forms"
            << std::setw(9) << "checks" << std::setw(12) << "violations" << std::setw(7) << "known"
            << std::setw(9) << "allowed"
            << "\n";
  for (const char* kind : {"shown", "date", "grid", "twice", "typed", "saved", "state"}) {
    const Held& h = held_[kind];
    std::cout << std::left << std::setw(12) << kind << std::right << std::setw(7) << h.Forms.size()
              << std::setw(9) << h.Checks << std::setw(12) << violations[kind].first << std::setw(7)
              << violations[kind].second << std::setw(9) << allowedSeen_[kind].size() << "\n";
  }
  for (const std::string& e : o_.expected)
    if (!caught.count(e)) {
      std::cout << "\nMISSED " << e.substr(0, e.find('=')) << " on " << e.substr(e.find('=') + 1)
                << ": the run was to find it and did not\n";
      ++open;
    }
  for (const auto& [key, f] : failures_) {
    const bool expected = !f.Known && o_.expected.count(f.Kind + "=" + f.Form);
    std::cout << "\n"
              << (f.Known    ? "KNOWN "
                  : expected ? "CAUGHT "
                             : "FAIL ")
              << f.Kind << " on " << f.Form << " (" << f.Count << "x): " << f.Text
              << (f.Context.empty() ? "" : " (" + f.Context + ")") << "\n";
    if (f.Known)
      std::cout << "  known: " << f.Known->Why << "\n";
    else {
      std::istringstream way(f.Job);
      std::string line;
      while (std::getline(way, line)) std::cout << "  | " << line << "\n";
    }
  }
  if (log_.is_open()) {
    for (const auto& [cls, info] : forms_) {
      log_ << "form\t" << cls << "\t" << areaOf(cls) << "\t" << info.Export << "\t"
           << info.Caption << "\t" << actsDone_[cls] << "\t" << actsNotDone_[cls] << "\n";
    }
    for (const auto& [key, f] : failures_)
      log_ << "failure\t" << f.Form << "\t" << areaOf(f.Form) << "\t" << f.Kind << "\t"
           << (f.Known ? "known" : "open") << "\n";
    // What each invariant held, for a sum over the sweeps: the forms, the
    // checks, the violations open and known, and those the allow-list took.
    for (const char* kind : {"shown", "date", "grid", "twice", "typed", "saved", "state"}) {
      const Held& h = held_[kind];
      log_ << "invariant\t" << kind << "\t" << h.Checks << "\t" << violations[kind].first << "\t"
           << violations[kind].second << "\t" << allowedSeen_[kind].size();
      for (const std::string& form : h.Forms) log_ << "\t" << form;
      log_ << "\n";
    }
  }
  return open ? 1 : 0;
}

void Sweep::runPrelude(const std::string& file) {
  Job job = ReadJob(file);
  keepDatabase_ = folder_ + "/prelude" + std::to_string(jobsRun_) + ".db";
  std::vector<Outcome> outs = runAll({job});
  const std::string kept = keepDatabase_;
  keepDatabase_.clear();
  // What the prelude met counts as what any job meets; it must also have
  // done its act, or every job would start from the plain demo unawares.
  std::vector<Job> none;
  std::map<std::string, std::pair<std::vector<Step>, std::vector<std::string>>> found;
  std::map<std::string, std::string> foundExport, foundCaption;
  std::map<std::string, Filled> filled, enabled, richer;
  learn(outs[0], none, found, foundExport, foundCaption, filled, enabled, richer);
  alternatives_.clear();  // a prelude's way is no way to work a form from
  gone_.clear();
  const auto& lines = outs[0].lines;
  if (std::find(lines.begin(), lines.end(), "done") == lines.end() || !fs::exists(kept)) {
    for (const std::string& l : lines) std::cerr << l << "\n";
    throw std::runtime_error("the prelude " + file + " did not do its act");
  }
  context_.BaseDatabase = kept;
}

int Sweep::Run() {
  prepare();
  buildBase();
  if (!o_.log.empty()) log_.open(o_.log);
  auto started = Clock::now();
  if (!o_.replay.empty()) {
    const Job job = ReadJob(o_.replay);
    if (std::getenv("VORTA_SWEEP_INLINE")) {
      // In this process, for a debugger: the job's report on the output.
      std::string folder = folder_ + "/inline";
      fs::create_directories(folder);
      int status = RunJob(context_, job, folder, "/dev/stdout");
      std::cout << "status " << status << "\n";
      return 0;
    }
    std::vector<Outcome> outs = runAll({job});
    for (const std::string& l : outs[0].lines) std::cout << l << "\n";
    std::cout << outs[0].output;
    std::cout << "status " << outs[0].status << " signal " << outs[0].signal
              << (outs[0].timedOut ? " timed out" : "") << "\n";
    return 0;
  }
  std::vector<Job> wave;
  for (const std::string& e : o_.exports) {
    Job j;
    j.Export = e;
    j.ActIndex = 0;
    wave.push_back(j);
  }
  for (const std::string& file : o_.ways) {
    Job j = ReadJob(file);
    if (j.ActIndex >= j.Steps.size()) throw std::runtime_error("the way " + file + " has no act");
    ways_.insert(j.Text());
    givenWays_.push_back(j);
    wave.push_back(j);
  }
  int number = 0;
  while (!wave.empty()) {
    auto t0 = Clock::now();
    if (dayChanged()) buildBase();
    std::vector<Outcome> outs = runAll(wave);
    // Past midnight the wave's later jobs met the next day's rows on the
    // last day's demo: the whole wave again on the day's own.
    if (dayChanged()) {
      std::cerr << "sweep " << o_.name << ": the day changed; the demo is built again\n";
      buildBase();
      outs = runAll(wave);
    }
    std::vector<Job> next;
    std::map<std::string, std::pair<std::vector<Step>, std::vector<std::string>>> found;
    std::map<std::string, std::string> foundExport, foundCaption;
    std::map<std::string, Filled> filled, enabled, richer;
    for (const Outcome& out : outs)
      learn(out, next, found, foundExport, foundCaption, filled, enabled, richer);
    // A run of exports besides its ways works what they lead to itself.
    if (o_.exports.empty())
      for (const std::string& cls : passed_)
        if (!found.count(cls)) known_.insert(cls);
    passed_.clear();
    int newForms = 0;
    for (auto& [cls, wa] : found) {
      if (known_.count(cls)) continue;
      known_.insert(cls);
      FormInfo& info = forms_[cls];
      info.Way = wa.first;
      info.Acts = wa.second;
      info.Export = foundExport[cls];
      info.Caption = foundCaption[cls];
      ++newForms;
      int rows = 0;
      for (const std::string& act : wa.second)
        if (act.rfind("prime\t", 0) == 0)
          rows += std::max(StrToIntDef(act.substr(act.rfind('\t') + 1), 1), 1);
      rowsOf_[cls] = rows;
      schedule(cls, info.Export, wa.first, wa.second, next, true);
      next.push_back(JobAfter(info.Export, wa.first, ProbeStep(cls, "0")));
    }
    for (auto& [cls, info] : gone_) {
      if (known_.count(cls)) continue;
      known_.insert(cls);
      forms_[cls] = info;
      ++newForms;
    }
    gone_.clear();
    // The forms whose grids an act filled (a search run, a filter picked):
    // their row parts once, after that act, on the rows it brought.
    int refilled = 0;
    for (auto& [cls, fi] : filled) {
      if (filled_.count(cls) || !known_.count(cls)) continue;
      filled_.insert(cls);
      ++refilled;
      schedule(cls, fi.Export, fi.Way, fi.Acts, next, false);
    }
    // The parts an act switched on (a button shown for the row chosen):
    // each once, after that act.
    int switched = 0;
    for (auto& [key, en] : enabled) {
      if (!worked_.insert(key).second) continue;
      const std::string cls = key.substr(0, key.find('\t'));
      std::vector<std::string> f = Fields(en.Acts.front());
      f.resize(std::max<size_t>(f.size(), 5));
      if (Toggles(f) || !cell(cls, f)) continue;
      next.push_back(JobAfter(en.Export, en.Way, PartOf(cls, f)));
      ++switched;
    }
    // The parts a form found this wave offers on another of its ways and
    // not on the way it is worked from: once in each state the other ways
    // show it in (a new record, another row's record), after the first way
    // to that state.
    for (auto& [cls, alternatives] : alternatives_) {
      auto info = forms_.find(cls);
      if (info == forms_.end()) continue;
      auto verbOf = [](const std::vector<std::string>& f) {
        return f[0] == "click" || f[0] == "menu" || f[0] == "cellbutton" || f[0] == "dblclick" ||
               f[0] == "column";
      };
      std::set<std::string> offered, states;
      for (const std::string& act : info->second.Acts) offered.insert(Joined(Fields(act), 0, 3));
      for (const Filled& alt : alternatives) {
        std::string state;
        for (const std::string& act : alt.Acts) state += Joined(Fields(act), 0, 3) + "\n";
        if (!states.insert(state).second) continue;
        // The codes of the fields only that state shows (the tax page's
        // nature of operation on a note whose category keeps the tax books),
        // typed before its own buttons are pressed once more.
        std::vector<Step> typed = alt.Way;
        for (const std::string& act : alt.Acts) {
          std::vector<std::string> f = Fields(act);
          f.resize(std::max<size_t>(f.size(), 5));
          Step t;
          if (f[0] == "field" && !offered.count(Joined(f, 0, 3)) && code(cls, f, t))
            typed.push_back(t);
        }
        for (const std::string& act : alt.Acts) {
          std::vector<std::string> f = Fields(act);
          f.resize(std::max<size_t>(f.size(), 5));
          if (!verbOf(f) || offered.count(Joined(f, 0, 3))) continue;
          if (Toggles(f) || !cell(cls, f)) continue;
          const Step s = PartOf(cls, f);
          worked_.insert(cls + "\t" + s.Act);
          next.push_back(JobAfter(alt.Export, alt.Way, s));
          ++switched;
          if (typed.size() > alt.Way.size() && (f[0] == "click" || f[0] == "menu")) {
            next.push_back(JobAfter(alt.Export, typed, s));
            ++switched;
          }
        }
      }
    }
    alternatives_.clear();
    // A form class opened with more rows than where it was first worked:
    // its parts once more there, once.
    for (auto& [cls, ri] : richer) {
      if (!rewoked_.insert(cls).second) continue;
      for (const std::string& act : ri.Acts) {
        std::vector<std::string> f = Fields(act);
        f.resize(std::max<size_t>(f.size(), 5));
        if (Toggles(f) || !cell(cls, f)) continue;
        const Step s = PartOf(cls, f);
        next.push_back(JobAfter(ri.Export, ri.Way, s));
        worked_.insert(cls + "\t" + s.Act);
        ++switched;
      }
    }
    double secs = std::chrono::duration<double>(Clock::now() - t0).count();
    std::cerr << "sweep " << o_.name << ": wave " << number++ << ": " << wave.size() << " jobs in "
              << std::fixed << std::setprecision(1) << secs << " s, " << newForms
              << " new forms, " << refilled << " filled, " << switched << " switched on\n";
    if (log_.is_open())
      for (const Outcome& out : outs)
        log_ << "job\t" << std::fixed << std::setprecision(2) << out.seconds << "\t"
             << StringReplace(out.job.Text(), "\n", " | ", true, false) << "\n";
    wave = std::move(next);
  }
  std::cerr << "sweep " << o_.name << ": "
            << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
  return report();
}

}  // namespace

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  size_t start = 0;
  for (;;) {
    size_t end = line.find('\t', start);
    f.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return f;
}

}  // namespace vorta::sweep

int main(int argc, char** argv) {
  using namespace vorta::sweep;
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    for (size_t i = 0; i < args.size(); ++i) {
      auto value = [&]() -> std::string {
        if (i + 1 >= args.size()) throw std::runtime_error(args[i] + " needs a value");
        return args[++i];
      };
      const std::string& a = args[i];
      if (a == "--library") o.library = value();
      else if (a == "--source") o.source = value();
      else if (a == "--company") o.company = value();
      else if (a == "--setting") o.settings.push_back(value());
      else if (a == "--export") o.exports.push_back(value());
      else if (a == "--jobs") o.jobs = std::stoi(value());
      else if (a == "--limit") o.limit = std::stod(value());
      else if (a == "--allowed") o.allowed = value();
      else if (a == "--known") o.known = value();
      else if (a == "--codes") o.codes = value();
      else if (a == "--replay") o.replay = value();
      else if (a == "--log") o.log = value();
      else if (a == "--name") o.name = value();
      else if (a == "--prelude") o.preludes.push_back(value());
      else if (a == "--way") o.ways.push_back(value());
      else if (a == "--expect")
        o.expected.insert(value());
      else throw std::runtime_error("unknown argument " + a);
    }
    if (o.library.empty() || o.source.empty())
      throw std::runtime_error("--library and --source are needed");
    if (o.name.empty()) o.name = o.library;
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers every job runs a few times slower.
    o.limit *= 3;
#endif
    if (const char* jobs = std::getenv("VORTA_SWEEP_JOBS")) o.jobs = std::atoi(jobs);
    // A slower build's (the coverage counters') time for each act.
    if (const char* limit = std::getenv("VORTA_SWEEP_LIMIT")) o.limit = std::atof(limit);
    return Sweep(o).Run();
  } catch (const std::exception& e) {
    std::cerr << "vorta-sweep: " << e.what() << "\n";
    return 2;
  }
}

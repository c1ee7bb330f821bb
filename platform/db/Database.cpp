/*
 * Finds databases by name and manages the connection and open datasets of each. A name set on a
 * database enters it in the session's list, from which OpenDatabase connects it on demand. Work
 * then goes through handle_, which points either at the connection held in own_ or at one the host
 * attached, so transaction calls treat both alike and raise when it is null. Datasets are closed
 * before the connection under them is dropped or replaced.
 */
#include "platform/db/Database.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"

namespace vorta {

TSession& Session() {
  // Never destroyed: the databases of a data module the application still
  // owns at exit leave the session after the function statics made later
  // than the application are gone.
  static TSession* session = new TSession;
  return *session;
}

// Names are compared without regard to case; when two databases share one, the first registered is
// returned.
TDatabase* TSession::FindDatabase(std::string_view name) const {
  std::string wanted(name);
  for (TDatabase* db : databases_)
    if (SameText(db->DatabaseName(), wanted)) return db;
  return nullptr;
}

TDatabase& TSession::OpenDatabase(std::string_view name) {
  TDatabase* db = FindDatabase(name);
  if (!db) throw EDatabaseError("Database '" + std::string(name) + "' not found");
  if (!db->Connected()) db->Open();
  return *db;
}

void TSession::Add(TDatabase* database) {
  if (std::find(databases_.begin(), databases_.end(), database) == databases_.end())
    databases_.push_back(database);
}

void TSession::Remove(TDatabase* database) { std::erase(databases_, database); }

TDatabase::TDatabase(TComponent* owner) : TComponent(owner) {}

TDatabase::~TDatabase() {
  CloseDataSets();
  Session().Remove(this);
}

// Renaming keeps the one registry entry, since Add ignores a database already listed; an empty
// name takes it out.
void TDatabase::SetDatabaseName(const std::string& name) {
  databaseName_ = name;
  if (name.empty())
    Session().Remove(this);
  else
    Session().Add(this);
}

void TDatabase::Open() {
  if (Connected()) return;
  // Read before BeforeConnect runs, so a handler that changes SERVER NAME affects only the next
  // Open, while its changes to USER NAME, PASSWORD or Options still count here.
  std::string target = Params.Value("SERVER NAME");
  if (target.empty())
    throw EDatabaseError("Database " + databaseName_ + ": SERVER NAME is not set");
  if (BeforeConnect) BeforeConnect(*this);
  // A copy, so the Uid and User of this login don't stay behind in Options.
  ConnectionOptions options = Options;
  if (Session().LoginCheck)
    options.Uid = Session().LoginCheck(Params.Value("USER NAME"), Params.Value("PASSWORD"));
  std::string user = Params.Value("USER NAME");
  if (!user.empty()) options.User = user;
  own_ = std::make_unique<Connection>(target, options);
  handle_ = own_.get();
  if (!AfterConnect) return;
  try {
    AfterConnect(*this);
  } catch (...) {
    // A connection its preparation refused is no connection at all.
    CloseDataSets();
    handle_ = nullptr;
    own_.reset();
    throw;
  }
}

void TDatabase::Close() {
  if (!Connected()) return;
  CloseDataSets();
  if (BeforeDisconnect) BeforeDisconnect(*this);
  handle_ = nullptr;
  own_.reset();
  if (AfterDisconnect) AfterDisconnect(*this);
}

void TDatabase::SetHandle(Connection* handle) {
  // Attaching the current handle again must do nothing: if it is the owned connection, the reset
  // below would destroy it.
  if (handle == handle_) return;
  if (handle_) CloseDataSets();
  own_.reset();
  handle_ = handle;
}

Connection& TDatabase::RequireHandle() const {
  if (!handle_) throw EDatabaseError("Database " + databaseName_ + " is not connected");
  return *handle_;
}

void TDatabase::StartTransaction() { RequireHandle().StartTransaction(); }
void TDatabase::Commit() { RequireHandle().Commit(); }
void TDatabase::Rollback() { RequireHandle().Rollback(); }
void TDatabase::Savepoint(const std::string& name) { RequireHandle().Savepoint(name); }
void TDatabase::RollbackToSavepoint(const std::string& name) {
  RequireHandle().RollbackToSavepoint(name);
}
void TDatabase::ReleaseSavepoint(const std::string& name) {
  RequireHandle().ReleaseSavepoint(name);
}

void TDatabase::CloseDataSets() {
  // Iterates over a copy because a dataset that unregisters itself while closing erases from
  // dataSets_, which would invalidate the loop's iterators.
  std::vector<TDataSet*> open = dataSets_;
  for (TDataSet* ds : open) ds->Close();
  dataSets_.clear();
}

void TDatabase::RegisterDataSet(TDataSet* dataSet) {
  if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end())
    dataSets_.push_back(dataSet);
}

void TDatabase::UnregisterDataSet(TDataSet* dataSet) { std::erase(dataSets_, dataSet); }

}  // namespace vorta
